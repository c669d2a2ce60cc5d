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
expect_refused --autoplay --autoplay
expect_refused --reduce-motion --headless --frames 1 --reduce-motion maybe
expect_refused --reduce-motion --headless --frames 1 --reduce-motion
expect_refused --players --headless --autoplay --players 5
expect_refused --players --headless --frames 1 --players 2
expect_refused --bot --headless --autoplay --bot clever
expect_refused --decks --headless --autoplay --decks all
expect_refused --stacking --headless --frames 1 --stacking
expect_refused --quest --headless --autoplay --quest ""
expect_refused --quest --headless --autoplay --quest quest_millbrook_errand --players 2
expect_refused --quest --headless --autoplay --quest no_such_quest
exit $failed
