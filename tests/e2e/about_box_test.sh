#!/usr/bin/env bash
# The about box under a held key and under quick presses: holding Enter on "О программе" opens
# the box once and leaves it open (the key's auto-repeat neither closes nor reopens it); a fresh
# Enter closes it; opening and closing it as fast as keys can be typed never ends the program.
set -u
ZOP=$1
GAME_DIR=$2
source "$(dirname "$0")/lib.sh"

e2e_require xset xwininfo
e2e_start_x
e2e_tmpdir
e2e_link_game_files "$GAME_DIR" "$E2E_TMP"
[ "$(xset q 2>/dev/null | awk '/auto repeat:/ {print $3}')" = on ] ||
    e2e_fail "the X server does not repeat held keys, so the test would prove nothing"

# Waits up to $1 seconds until exactly $2 about boxes are shown.
boxes_shown() { [ "$(e2e_about_boxes | wc -l)" = "$1" ]; }
wait_boxes() { e2e_wait_until "$1" boxes_shown "$2"; }

alive() { e2e_alive "$E2E_GAME_PID" || e2e_fail "the game ended $1: $(tail -n 3 "$E2E_TMP/stderr.txt")"; }

e2e_start_game "$E2E_TMP"
WIN=$(e2e_wait_window '^Zop$') || e2e_fail "no window titled Zop"
e2e_focus "$WIN"
e2e_wait_menu "$WIN" || e2e_fail "the menu did not appear"
for _ in $(seq 1 7); do xdotool key Down; done  # "О программе"

# Hold Enter for three seconds, long past the keyboard's repeat delay; note every box seen.
xdotool keydown Return
seen=$E2E_TMP/seen.txt
: >"$seen"
end=$((SECONDS + 3))
while [ $SECONDS -lt $end ]; do e2e_about_boxes >>"$seen"; sleep 0.05; done
xdotool keyup Return
alive "while Enter was held"
wait_boxes 10 1 || e2e_fail "the box is not open after Enter was held (seen: $(sort -u "$seen" | wc -l))"
boxes=$(sort -u "$seen" | wc -l)
[ "$boxes" -le 1 ] || e2e_fail "a held Enter opened $boxes about boxes one after another"
e2e_screenshot about_box_held
xdotool key Return
wait_boxes 10 0 || e2e_fail "a fresh Enter did not close the box"

# Open and close as fast as keys can be typed; keys typed while the keyboard moves between the
# windows may be lost, so the box may end up open or closed.
xdotool key --delay 10 $(printf 'Return %.0s' $(seq 1 200))
alive "while the box was opened and closed quickly"
# Wait (up to 60 s) until the game has worked through the keys: no box opens or closes for two
# seconds. (Nothing outside the game shows when its input is used up; on a busy machine the
# game may pause for a moment while keys are still waiting, so the quiet time is generous.)
last=x
quiet_since=$SECONDS
deadline=$((SECONDS + 60))
while [ $SECONDS -lt $deadline ] && [ $((SECONDS - quiet_since)) -lt 3 ]; do
    now=$(e2e_about_boxes | tr '\n' ' ')
    [ "$now" = "$last" ] || quiet_since=$SECONDS
    last=$now
    sleep 0.1
done
if [ "$(e2e_about_boxes | wc -l)" -gt 0 ]; then
    xdotool key Return
    wait_boxes 10 0 || e2e_fail "the box does not close after the quick presses"
fi
# Still working: one press opens the box, one closes it.
e2e_focus "$WIN"
xdotool key Return
wait_boxes 10 1 || e2e_fail "Enter no longer opens the box after the quick presses"
xdotool key Return
wait_boxes 10 0 || e2e_fail "Enter no longer closes the box after the quick presses"
alive "after the quick presses"
kill -TERM "$E2E_GAME_PID"
e2e_wait_exit "$E2E_GAME_PID" 10 || e2e_fail "SIGTERM did not end the game"
[ "$E2E_STATUS" = 0 ] || e2e_fail "the game ended with status $E2E_STATUS"
echo "about box test passed"
