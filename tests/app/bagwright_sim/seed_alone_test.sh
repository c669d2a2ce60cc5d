#!/bin/sh
# A game of a simulator run plays as the same seed played alone on the data folder the run
# began with, whatever the earlier games of the run unlocked.
sim="$1"; content="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
"$sim" --games 4 --seed 1 --content "$content" --data-dir "$work/run" | grep '^game ' > "$work/run.txt" || exit 1
: > "$work/alone.txt"
for seed in 1 2 3 4; do
    rm -rf "$work/alone"
    "$sim" --games 1 --seed "$seed" --content "$content" --data-dir "$work/alone" | grep '^game ' >> "$work/alone.txt" || exit 1
done
diff "$work/run.txt" "$work/alone.txt" || { echo "games of a run differ from their seeds played alone"; exit 1; }
grep -q "scores" "$work/run.txt"
