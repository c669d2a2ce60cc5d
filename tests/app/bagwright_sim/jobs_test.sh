#!/bin/sh
# A run on several threads reports what the same run on one thread reports, for solo games,
# games of several players and a quest; only the time differs.
sim="$1"; content="$2"
for run in "--games 12 --seed 3" "--games 7 --seed 40 --players 3 --bot random --stacking" \
           "--games 6 --seed 9 --quest quest_cursed_hoard" "--games 5 --seed 2 --decks both --players 2"; do
    one=$("$sim" $run --jobs 1 --content "$content" | grep -v '^games per second') || { echo "$run: failed alone"; exit 1; }
    many=$("$sim" $run --jobs 3 --content "$content" | grep -v '^games per second') || { echo "$run: failed on threads"; exit 1; }
    [ "$one" = "$many" ] || { echo "$run: the reports differ"; echo "$one"; echo "---"; echo "$many"; exit 1; }
    echo "$one" | grep -q 'games played' || exit 1
done
