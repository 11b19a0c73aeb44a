#!/usr/bin/env bash
# F11 and Alt+Enter switch the game to the whole screen and back; the field is scaled up with
# black bars and the window returns to 750 x 519.
# Usage: fullscreen_test.sh <zop> <game-dir>   (env ZOP_E2E_LIB, ZOP_CLOSE_WINDOW)
set -euo pipefail
ZOP=$1
GAME_DIR=$2
source "$ZOP_E2E_LIB"

e2e_require import compare convert
e2e_require_files "${ZOP_CLOSE_WINDOW:-}" "${ZOP_MINI_WM:-}" "$GAME_DIR/font.ccg"
e2e_start_x 1920x1080x24
e2e_tmpdir

# A bare X server has no window manager, and fullscreen is the window manager's job: start
# the smallest one that honours fullscreen requests.
"$ZOP_MINI_WM" >"$E2E_TMP/wm.txt" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_line "$E2E_TMP/wm.txt" ready || e2e_fail "mini_wm did not start"

# The game in a folder of its own holding links to the game's files.
mkdir "$E2E_TMP/run"
e2e_link_game_files "$GAME_DIR" "$E2E_TMP/run"
e2e_start_game "$E2E_TMP/run"
id=$(e2e_wait_window '^Zop$') || e2e_fail "no game window"
e2e_focus "$id"

geometry() { xdotool getwindowgeometry "$id" | awk '/Geometry:/ {print $2}'; }

# Waits for the window to take size $1.
expect_size() {
    has_size() { [ "$(geometry)" = "$1" ]; }
    e2e_wait_until 30 has_size "$1" || e2e_fail "window is $(geometry), expected $1 ($2)"
}

expect_size 750x519 "at start"
e2e_wait_menu "$id" || e2e_fail "the menu did not appear"
xdotool key --clearmodifiers F11
expect_size 1920x1080 "after F11"

# The menu follows the mouse at 2x (field at 210, 21 on this screen). The sight drawn under the
# pointer at a new place shows that the game has taken every input sent before the pointer
# moved there. Field (650, 470) and (600, 470) are empty; on the screen they are at
# (1510, 961) and (1410, 961).
sight_at() {
    xdotool mousemove "$1" 961
    sight_shown() { [ "$(e2e_lit_pixels "$2" 60x60+$(($1 - 30))+931)" -gt 20 ] 2>/dev/null; }
    e2e_wait_picture root "$E2E_TMP/$2.png" 30 sight_shown "$1"
}
sight_at 1510 menu || e2e_fail "the scaled menu does not follow the mouse"
e2e_screenshot fullscreen
# "Рекорды" is the sixth item: field (230, 364), on screen (210 + 2 * 230, 21 + 2 * 364).
xdotool mousemove 230 364 click 1  # where the item would be without scaling: nothing
xdotool mousemove 100 500 click 1  # on the black bar: nothing
sight_at 1410 bar || e2e_fail "the menu stopped following the mouse"
[ "$(e2e_changed_pixels "$E2E_TMP/menu.png" "$E2E_TMP/bar.png")" -lt 20000 ] ||
    e2e_fail "a click off the field did something"
xdotool mousemove 671 749 click 1
e2e_wait_change root "$E2E_TMP/menu.png" 30 20000 || e2e_fail "a click on the item did not open it"
[ -n "${ZOP_FRAME_DIR:-}" ] && cp "$E2E_TMP/menu.png.changed.png" "$ZOP_FRAME_DIR/fullscreen_records.png"
xdotool key Escape

xdotool key --clearmodifiers F11
expect_size 750x519 "after the second F11"

xdotool key alt+Return
expect_size 1920x1080 "after Alt+Enter"
xdotool key alt+Return
expect_size 750x519 "after the second Alt+Enter"

# Still running and answering: a desktop close request ends it cleanly.
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended"
"$ZOP_CLOSE_WINDOW" "$id"
e2e_wait_exit "$E2E_GAME_PID" || e2e_fail "the game did not close"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
