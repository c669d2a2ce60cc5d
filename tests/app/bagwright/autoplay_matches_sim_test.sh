#!/bin/sh
# The screens, the input and the rules agree: the robot playing a whole game through the screens
# ends with the simulator's final scores for the same seed, players, decks, variant, quest and
# bot, each on the same data folder (fresh, or with the expansion and Zizu earned); with Reduce
# motion set on the screens' side only, since motion is show alone.
# usage: autoplay_matches_sim_test.sh BAGWRIGHT BAGWRIGHT_SIM CONTENT WORK
game=$1; sim=$2; content=$3; work=$4
rm -rf "$work"; mkdir -p "$work"
failed=0
# An unlocked folder as the preference store writes it.
unlocked() {
    mkdir -p "$1"
    printf '{\n  "floats": {},\n  "ints": {\n    "glimmerfallunlocked": 1,\n    "lunaunlocked": 1\n  },\n  "texts": {},\n  "version": 1\n}\n' > "$1/preferences.json"
}
# A fresh folder where the player has set Reduce motion on.
still() {
    mkdir -p "$1"
    printf '{\n  "floats": {},\n  "ints": {\n    "reduce_motion": 1\n  },\n  "texts": {},\n  "version": 1\n}\n' > "$1/preferences.json"
}
check() {
    name=$1; unlock=$2; seed=$3; shift 3
    for who in screens sim; do
        rm -rf "$work/$name-$who"; mkdir -p "$work/$name-$who"
        [ "$unlock" = unlocked ] && unlocked "$work/$name-$who"
    done
    [ "$unlock" = still ] && still "$work/$name-screens"
    screens=$("$game" --headless --autoplay --seed "$seed" --content "$content" --data-dir "$work/$name-screens" "$@" 2>"$work/$name.err" | tail -n 1)
    rc=$?
    expected=$("$sim" --games 1 --seed "$seed" --content "$content" --data-dir "$work/$name-sim" "$@" 2>/dev/null | tail -n 1)
    case "$expected" in "final scores: "*) ;; *) echo "$name: the simulator gave no final scores: $expected"; failed=1; return ;; esac
    if [ "$screens" != "$expected" ]; then
        echo "$name (seed $seed $*): the screens gave \"$screens\", the simulator \"$expected\""
        tail -n 3 "$work/$name.err"
        failed=1
    elif [ -e "$work/$name-screens/game.json" ]; then
        echo "$name: the finished game left its save behind"
        failed=1
    fi
}
check solo_base fresh 11
check two_players_both_sets_stacking unlocked 5 --players 2 --decks both --stacking
check three_players fresh 4 --players 3
check quest_turn_count fresh 6 --quest quest_millbrook_errand
check quest_min_item_type fresh 7 --quest quest_armoury_muster
check quest_item_type_penalty fresh 8 --quest quest_cellar_rot
check random_bot fresh 9 --bot random
check reduced_motion still 11
check reduced_motion_two_players still 5 --players 2

# Stuck (the expansion is not unlocked on a fresh folder): exit 3, naming the screen.
rm -rf "$work/stuck"; mkdir -p "$work/stuck"
"$game" --headless --autoplay --decks expansion --content "$content" --data-dir "$work/stuck" >/dev/null 2>"$work/stuck.err"
rc=$?
if [ "$rc" -ne 3 ] || ! grep -q "stuck on DeckSelectScreen" "$work/stuck.err"; then
    echo "a locked deck: exit $rc, expected 3 naming DeckSelectScreen; got: $(tail -n 1 "$work/stuck.err")"
    failed=1
fi
exit $failed
