#!/usr/bin/env bash
# Records a game with the real program ("--record FILE"), ended by SIGTERM as a window manager
# would close it; the recording replays to its last tick in the headless player and in the
# program itself ("--replay FILE --replay-speed 4"), which shows the game being played.
set -u
ZOP=$(readlink -f "$1")
GAME_DIR=$(readlink -f "$2")
PLAYER=$(readlink -f "$GAME_DIR/../tools/zop-player" 2>/dev/null || true)
source "$(dirname "$0")/lib.sh"

e2e_require import
e2e_require_files "$PLAYER"
e2e_start_x
e2e_tmpdir
for f in "$GAME_DIR"/*.ccg "$GAME_DIR"/*.lev "$GAME_DIR"/zop.ttf; do ln -s "$f" "$E2E_TMP/"; done

e2e_start_game "$E2E_TMP" --record game.zrec
WIN=$(e2e_wait_window '^Zop$') || e2e_fail "no window"
e2e_focus "$WIN"
e2e_wait_menu "$WIN" || e2e_fail "the menu did not appear"
xdotool key Down Down Return Up Up Return  # the difficulty changed, then a new game
cp "$E2E_SCRATCH/menu.png" "$E2E_SCRATCH/before.png"
e2e_wait_change "$WIN" "$E2E_SCRATCH/before.png" 30 5000 || e2e_fail "the game did not start"
xdotool key Space Right Right Up Space
e2e_wait_change "$WIN" "$E2E_SCRATCH/before.png.changed.png" 30 || e2e_fail "no play"
kill -TERM "$E2E_GAME_PID"
e2e_wait_exit "$E2E_GAME_PID" 20 || e2e_fail "SIGTERM did not end the game"
[ "$E2E_STATUS" = 0 ] || e2e_fail "the recording run ended with $E2E_STATUS"
head -n 1 "$E2E_TMP/game.zrec" | grep -qx "zop-recording 1" || e2e_fail "no recording written"
grep -q " key 13 0$" "$E2E_TMP/game.zrec" || e2e_fail "the Return key is not in the recording"
grep -q " char 13 0$" "$E2E_TMP/game.zrec" || e2e_fail "Return's character is not recorded"
end=$(awk '$1 == "end" {print $2}' "$E2E_TMP/game.zrec")
[ -n "$end" ] && [ "$end" -gt 0 ] || e2e_fail "the recording covers no tick"

# Headless, in a folder of its own: every tick is replayed.
mkdir "$E2E_TMP/headless"
for f in "$GAME_DIR"/*.ccg "$GAME_DIR"/*.lev "$GAME_DIR"/zop.ttf; do ln -s "$f" "$E2E_TMP/headless/"; done
(cd "$E2E_TMP/headless" && "$PLAYER" --replay ../game.zrec >out.txt 2>err.txt) ||
    e2e_fail "the headless replay failed: $(cat "$E2E_TMP/headless/err.txt")"
grep -q ": $end of $end ticks" "$E2E_TMP/headless/out.txt" ||
    e2e_fail "the headless replay stopped early: $(head -n 1 "$E2E_TMP/headless/out.txt")"

# The program shows the replay, four ticks a frame, to its end; it writes no file of its own.
e2e_start_game "$E2E_TMP" --replay game.zrec --replay-speed 4
WIN=$(e2e_wait_window '^Zop$') || e2e_fail "no window for the replay"
e2e_focus "$WIN"
e2e_wait_line "$E2E_TMP/stderr.txt" "the recording ends at tick $end" 120 ||
    e2e_fail "the replay did not reach tick $end: $(cat "$E2E_TMP/stderr.txt")"
e2e_screenshot "replay_end"
kill -TERM "$E2E_GAME_PID"
e2e_wait_exit "$E2E_GAME_PID" 20 || e2e_fail "SIGTERM did not end the replay"
[ ! -e "$E2E_TMP/main.tbl" ] || e2e_fail "the replay wrote a records table"
echo "PASS"
