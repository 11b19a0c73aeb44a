#!/usr/bin/env bash
# F11 and Alt+Enter switch the game to the whole screen and back; the field is scaled up with
# black bars and the window returns to 750 x 519.
# Usage: fullscreen_test.sh <zop> <game-dir>   (env ZOP_E2E_LIB, ZOP_CLOSE_WINDOW)
set -euo pipefail
ZOP=$1
GAME_DIR=$2
source "$ZOP_E2E_LIB"

e2e_start_x 1920x1080x24
e2e_tmpdir

# A bare X server has no window manager, and fullscreen is the window manager's job: build
# and start the smallest one that honours fullscreen requests.
cc -O1 -o "$E2E_TMP/mini_wm" "$(dirname "$0")/mini_wm.c" -lX11 || e2e_fail "cannot build mini_wm"
"$E2E_TMP/mini_wm" >"$E2E_TMP/wm.txt" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 1 50); do grep -q ready "$E2E_TMP/wm.txt" && break; sleep 0.1; done
grep -q ready "$E2E_TMP/wm.txt" || e2e_fail "mini_wm did not start"

# The game in a folder of its own holding links to the game's files.
mkdir "$E2E_TMP/run"
e2e_link_game_files "$GAME_DIR" "$E2E_TMP/run"
e2e_start_game "$E2E_TMP/run"
id=$(e2e_wait_window '^Zop$' 20) || e2e_fail "no game window"
e2e_focus "$id"

geometry() { xdotool getwindowgeometry "$id" | awk '/Geometry:/ {print $2}'; }

# Waits up to 5 s for the window to take size $1.
expect_size() {
    local want=$1 got=""
    for _ in $(seq 1 50); do
        got=$(geometry)
        [ "$got" = "$want" ] && return 0
        sleep 0.1
    done
    e2e_fail "window is $got, expected $want ($2)"
}

expect_size 750x519 "at start"
xdotool key --clearmodifiers F11
expect_size 1920x1080 "after F11"
sleep 0.5
e2e_screenshot fullscreen

# The menu follows the mouse at 2x (field at 210, 21 on this screen). Needs the game's data.
if [ -e "$GAME_DIR/font.ccg" ]; then
    shot() { import -window root "$E2E_TMP/$1.png"; }
    changed() {  # number of pixels that differ between two shots
        compare -metric AE "$E2E_TMP/$1.png" "$E2E_TMP/$2.png" null: 2>&1 | cut -d' ' -f1 || true
    }
    # "Рекорды" is the fifth item: field (230, 333), on screen (210 + 2 * 230, 21 + 2 * 333).
    xdotool mousemove 230 333 click 1  # where the item would be without scaling: nothing
    sleep 0.5
    shot menu
    xdotool mousemove 100 500 click 1  # on the black bar: nothing
    sleep 0.5
    shot bar
    [ "$(changed menu bar)" -lt 20000 ] || e2e_fail "a click off the field did something"
    xdotool mousemove 671 688 click 1
    sleep 0.5
    shot records
    [ "$(changed menu records)" -gt 20000 ] || e2e_fail "a click on the item did not open it"
    [ -n "${ZOP_FRAME_DIR:-}" ] && cp "$E2E_TMP/records.png" "$ZOP_FRAME_DIR/fullscreen_records.png"
    xdotool key Escape
    sleep 0.3
else
    echo "no game data in $GAME_DIR: the menu is not checked"
fi

xdotool key --clearmodifiers F11
expect_size 750x519 "after the second F11"

xdotool key alt+Return
expect_size 1920x1080 "after Alt+Enter"
xdotool key alt+Return
expect_size 750x519 "after the second Alt+Enter"

# Still running and answering: a desktop close request ends it cleanly.
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended"
"$ZOP_CLOSE_WINDOW" "$id"
e2e_wait_exit "$E2E_GAME_PID" 10 || e2e_fail "the game did not close"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
