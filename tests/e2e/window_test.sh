#!/usr/bin/env bash
# The real program opens a 750 x 519 window titled "Zop" whose timer runs, and ends with status 0
# when the window is closed by its close button or by SIGTERM; the win mode with a missing file
# shows its message and ends without a loading screen.
# Usage: window_test.sh <zop> <game-dir>   (env ZOP_CLOSE_WINDOW)
set -u
ZOP=$1
GAME_DIR=$2
source "$(dirname "$0")/lib.sh"

e2e_require import compare convert xwininfo
e2e_require_files "${ZOP_CLOSE_WINDOW:-}"
e2e_start_x
e2e_tmpdir
e2e_link_game_files "$GAME_DIR" "$E2E_TMP"

# The menu comes up and animates: the timer ticks.
start_and_check_window() {
    e2e_start_game "$E2E_TMP"
    WIN=$(e2e_wait_window '^Zop$') || e2e_fail "no window titled Zop"
    local geometry
    geometry=$(xdotool getwindowgeometry "$WIN" | awk '/Geometry/ {print $2}')
    [ "$geometry" = "750x519" ] || e2e_fail "client area is $geometry, not 750x519"
    e2e_focus "$WIN"
    e2e_wait_menu "$WIN" || e2e_fail "the menu did not appear: $(cat "$E2E_TMP/stderr.txt")"
    e2e_capture "$WIN" "$E2E_TMP/a.png" || e2e_fail "no screenshot"
    e2e_wait_change "$WIN" "$E2E_TMP/a.png" 30 ||
        e2e_fail "the picture does not change: the timer does not run"
    e2e_screenshot window_menu
}

start_and_check_window
"$ZOP_CLOSE_WINDOW" "$WIN"
e2e_wait_exit "$E2E_GAME_PID" || e2e_fail "the close button did not end the game"
[ "$E2E_STATUS" = 0 ] || e2e_fail "closing by the close button ended with status $E2E_STATUS"

start_and_check_window
kill -TERM "$E2E_GAME_PID"
e2e_wait_exit "$E2E_GAME_PID" || e2e_fail "SIGTERM did not end the game"
[ "$E2E_STATUS" = 0 ] || e2e_fail "SIGTERM ended the game with status $E2E_STATUS"

# The win mode with a missing certificate: its message box stands alone, with no game window
# of the field's size behind it.
e2e_start_game "$E2E_TMP" win missing.win
e2e_wait_window '^Zop$' >/dev/null || e2e_fail "no window in the win mode"
e2e_wait_line "$E2E_TMP/stderr.txt" "Файл missing.win содержит ошибку" ||
    e2e_fail "no error message on standard error"
e2e_wait_message >/dev/null || e2e_fail "no message box"
e2e_screenshot win_mode_message
for shown in $(xdotool search --onlyvisible --name '^Zop$' 2>/dev/null); do
    size=$(xdotool getwindowgeometry "$shown" | awk '/Geometry/ {print $2}')
    [ "$size" != "750x519" ] || e2e_fail "the win mode shows the empty game window ($size)"
done
e2e_dismiss_until_exit "$E2E_GAME_PID" || e2e_fail "the win mode did not end after the message"
[ "$E2E_STATUS" = 0 ] || e2e_fail "the win mode ended with status $E2E_STATUS"
echo "window test passed"
