#!/bin/sh
# Runs a test binary as an unprivileged user, for tests that rely on permission bits: root
# ignores them, so those tests skip under root, and CI runs as root. Fails when any test skips.
# usage: run_unprivileged.sh TEST_BINARY GTEST_FILTER
if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the ordinary test entries already run these with permission bits binding"
    exit 77
fi
out=$(setpriv --reuid=65534 --regid=65534 --clear-groups -- "$1" --gtest_filter="$2" 2>&1)
rc=$?
echo "$out"
[ "$rc" -eq 0 ] || exit "$rc"
if echo "$out" | grep -q '^\[  SKIPPED \]'; then
    echo "run_unprivileged: a test skipped although it ran unprivileged"
    exit 1
fi
