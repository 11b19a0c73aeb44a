#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the game promptly also while a dialog is up: a message box (the game's
# own window, or SDL's, which SDL shows in a process of its own) or the about box. The dialog
# goes away with the game, the exit is orderly (status 0) and no file appears in the game
# folder. The message for a file name that Windows-1251 cannot hold shows that name exactly as
# given on standard error.
set -u
ZOP=$1
GAME_DIR=$2
source "$(dirname "$0")/lib.sh"

e2e_require xwininfo
e2e_start_x
e2e_tmpdir
e2e_link_game_files "$GAME_DIR" "$E2E_TMP"
about_box_shown() { [ -n "$(e2e_about_boxes)" ]; }
listing() { (cd "$E2E_TMP" && ls -A | grep -v -e '^stderr.txt$' -e '^stdout.txt$'); }
before=$(listing)

# Sends signal $1 to the game and waits (up to 30 s on a busy machine) for it to end in order, its dialog gone.
end_by_signal() {
    local signal=$1 what=$2 start
    start=$(date +%s%N)
    kill -"$signal" "$E2E_GAME_PID"
    e2e_wait_exit "$E2E_GAME_PID" 30 || e2e_fail "SIG$signal did not end the game $what"
    [ "$E2E_STATUS" = 0 ] || e2e_fail "SIG$signal $what ended the game with status $E2E_STATUS"
    echo "SIG$signal $what: ended after $((($(date +%s%N) - start) / 1000000)) ms"
    [ -z "$(e2e_message_windows)" ] || e2e_fail "a message box outlived the game ($what)"
    [ -z "$(e2e_about_boxes)" ] ||
        e2e_fail "the about box outlived the game ($what)"
    [ "$(listing)" = "$before" ] || e2e_fail "the game left files behind ($what): $(listing)"
}

for signal in TERM INT HUP; do
    # The win mode's message for a certificate that cannot be read, under a name that cp1251
    # has no characters for.
    e2e_start_game "$E2E_TMP" win "日本.win"
    e2e_wait_message >/dev/null || e2e_fail "no message box in the win mode"
    grep -q "Файл 日本.win содержит ошибку" "$E2E_TMP/stderr.txt" ||
        e2e_fail "standard error does not name the file as given: $(cat "$E2E_TMP/stderr.txt")"
    end_by_signal "$signal" "while a message box is shown"

    # The about box, opened from the menu with the mouse.
    e2e_start_game "$E2E_TMP"
    WIN=$(e2e_wait_window '^Zop$') || e2e_fail "no window titled Zop"
    e2e_focus "$WIN"
    e2e_wait_menu "$WIN" || e2e_fail "the menu did not appear"
    xdotool mousemove --window "$WIN" 260 426 click 1  # "О программе"
    e2e_wait_until 60 about_box_shown || e2e_fail "no about box"
    end_by_signal "$signal" "while the about box is shown"
done
echo "terminate test passed"
