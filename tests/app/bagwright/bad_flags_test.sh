#!/bin/sh
# Command lines the game must refuse with exit 2 and a message naming the flag, rather than
# fall back to a default or carry on without saving.
# usage: bad_flags_test.sh BAGWRIGHT A_REGULAR_FILE
game=$1
file=$2
failed=0
expect_refused() {
    flag=$1
    shift
    out=$("$game" "$@" 2>&1 >/dev/null)
    rc=$?
    if [ "$rc" -ne 2 ]; then
        echo "bagwright $*: exit $rc, expected 2"
        failed=1
    elif ! echo "$out" | grep -q -- "$flag:"; then
        echo "bagwright $*: no message naming $flag, got: $out"
        failed=1
    fi
}
expect_refused --data-dir --headless --frames 1 --data-dir ""
expect_refused --data-dir --headless --frames 1 --data-dir "$file"
expect_refused --data-dir --headless --frames 1 --data-dir "$file/inside"
expect_refused --screenshot --headless --frames 1 --screenshot ""
expect_refused --content --headless --frames 1 --content ""
expect_refused --scenario --scenario ""
exit $failed
