#!/usr/bin/env bash
# The real program in the level editor: while it holds an unsaved change (a scenario being made
# and not compiled) the window's close button asks first (one click is one request: the window
# stays with the question) and closes on the second; once compiled (F9), the close button
# closes at once; SIGTERM closes without asking. The same on the level page with a target
# placed, and Ctrl+S saving the level.
# Usage: editor_close_test.sh <zop> <game-dir>   (env ZOP_CLOSE_WINDOW)
set -u
ZOP=$1
GAME_DIR=$2
source "$(dirname "$0")/lib.sh"

e2e_require import compare convert xdotool
e2e_require_files "${ZOP_CLOSE_WINDOW:-}"
e2e_start_x
e2e_tmpdir
e2e_link_game_files "$GAME_DIR" "$E2E_TMP"
printf 'NAME=A\r\n' >"$E2E_TMP/a.txt"  # a level file to make a scenario of

# From the menu into the editor's files page, then the level file into the scenario being made;
# the page shows each step.
open_editor_with_a_change() {
    rm -f "$E2E_TMP/my.lev"
    e2e_start_game "$E2E_TMP"
    WIN=$(e2e_wait_window '^Zop$') || e2e_fail "no window titled Zop"
    e2e_focus "$WIN"
    e2e_wait_menu "$WIN" || e2e_fail "the menu did not appear: $(cat "$E2E_TMP/stderr.txt")"
    for _ in $(seq 1 6); do xdotool key Down; done  # "Редактор уровней"
    xdotool key Return
    e2e_wait_change "$WIN" "$E2E_SCRATCH/menu.png" 30 50000 || e2e_fail "the editor did not open"
    cp "$E2E_SCRATCH/menu.png.changed.png" "$E2E_TMP/editor.png"
    xdotool key Insert
    e2e_wait_change "$WIN" "$E2E_TMP/editor.png" 30 || e2e_fail "Insert added no level"
    cp "$E2E_TMP/editor.png.changed.png" "$E2E_TMP/changed.png"
}

open_editor_with_a_change
"$ZOP_CLOSE_WINDOW" "$WIN"
# The question about the unsaved change is drawn, and the program goes on.
e2e_wait_change "$WIN" "$E2E_TMP/changed.png" 30 || e2e_fail "no question after the close button"
e2e_alive "$E2E_GAME_PID" || e2e_fail "the first close request ended the game"
e2e_screenshot editor_close_question
"$ZOP_CLOSE_WINDOW" "$WIN"
e2e_wait_exit "$E2E_GAME_PID" || e2e_fail "the second close request did not end the game"
[ "$E2E_STATUS" = 0 ] || e2e_fail "closing ended with status $E2E_STATUS"
[ ! -e "$E2E_TMP/my.lev" ] || e2e_fail "closing without compiling wrote the scenario"

open_editor_with_a_change
xdotool key F9
e2e_wait_until 30 test -s "$E2E_TMP/my.lev" || e2e_fail "F9 compiled no scenario"
"$ZOP_CLOSE_WINDOW" "$WIN"
e2e_wait_exit "$E2E_GAME_PID" || e2e_fail "the close button did not end the game after compiling"
[ "$E2E_STATUS" = 0 ] || e2e_fail "closing after compiling ended with status $E2E_STATUS"

open_editor_with_a_change
kill -TERM "$E2E_GAME_PID"
e2e_wait_exit "$E2E_GAME_PID" || e2e_fail "SIGTERM did not end the game in the editor"
[ "$E2E_STATUS" = 0 ] || e2e_fail "SIGTERM ended the game with status $E2E_STATUS"
# The level page, opened from the command line: N places a target; the close button asks
# first, the second closes; Ctrl+S saves, after which the close button closes at once.
open_level_with_a_change() {
    rm -f "$E2E_TMP/level.txt"
    e2e_start_game "$E2E_TMP" edit level.txt
    WIN=$(e2e_wait_window '^Zop$') || e2e_fail "no window titled Zop"
    e2e_focus "$WIN"
    e2e_capture "$WIN" "$E2E_TMP/loading.png" || e2e_fail "no screenshot"
    e2e_wait_change "$WIN" "$E2E_TMP/loading.png" 90 50000 ||
        e2e_fail "the level page did not appear: $(cat "$E2E_TMP/stderr.txt")"
    cp "$E2E_TMP/loading.png.changed.png" "$E2E_TMP/level.png"
    xdotool key --window "$WIN" n
    e2e_wait_change "$WIN" "$E2E_TMP/level.png" 30 || e2e_fail "N placed no target"
    cp "$E2E_TMP/level.png.changed.png" "$E2E_TMP/changed.png"
}

open_level_with_a_change
"$ZOP_CLOSE_WINDOW" "$WIN"
e2e_wait_change "$WIN" "$E2E_TMP/changed.png" 30 || e2e_fail "no question on the level page"
e2e_alive "$E2E_GAME_PID" || e2e_fail "the first close request ended the game on the level page"
"$ZOP_CLOSE_WINDOW" "$WIN"
e2e_wait_exit "$E2E_GAME_PID" || e2e_fail "the second close request did not end the game"
[ "$E2E_STATUS" = 0 ] || e2e_fail "closing ended with status $E2E_STATUS"
[ ! -e "$E2E_TMP/level.txt" ] || e2e_fail "closing without saving wrote the level"

open_level_with_a_change
xdotool key --window "$WIN" ctrl+s
e2e_wait_until 30 test -s "$E2E_TMP/level.txt" || e2e_fail "Ctrl+S saved no level file"
"$ZOP_CLOSE_WINDOW" "$WIN"
e2e_wait_exit "$E2E_GAME_PID" || e2e_fail "the close button did not end the game after a save"
[ "$E2E_STATUS" = 0 ] || e2e_fail "closing after a save ended with status $E2E_STATUS"
echo "editor close test passed"
