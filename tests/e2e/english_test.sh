#!/usr/bin/env bash
# The real program speaks English where the locale asks for it: LANG=en_US.UTF-8 reports a
# damaged records table in English and shows an English menu (another picture than the Russian
# one); ZOP_LANG=en does the same for the win mode, and the C locale keeps Russian.
set -u
ZOP=$(readlink -f "$1")
GAME_DIR=$(readlink -f "$2")
source "$(dirname "$0")/lib.sh"
unset ZOP_LANG LANGUAGE LC_ALL LC_MESSAGES

e2e_require import compare xwininfo
e2e_start_x
e2e_tmpdir
for f in "$GAME_DIR"/*.ccg "$GAME_DIR"/*.lev "$GAME_DIR"/zop.ttf; do ln -s "$f" "$E2E_TMP/"; done
head -c 100 /dev/zero >"$E2E_TMP/main.tbl"  # too short: a read error at start-up

# Waits (up to a minute on a busy machine) for standard error to hold $1.
said() { e2e_wait_until 60 grep -qF "$1" "$E2E_TMP/stderr.txt" 2>/dev/null; }

# Starts the game in language settings "$@", answers the records message and waits for the
# menu; leaves its picture in $E2E_TMP/menu_<first setting>.png.
menu_in() {
    local name=$1
    shift
    rm -f "$E2E_TMP/stderr.txt"  # so that the wait below reads this run's messages only
    (cd "$E2E_TMP" && exec env "$@" "$ZOP" 2>"$E2E_TMP/stderr.txt" >/dev/null) &
    E2E_GAME_PID=$!
    E2E_PIDS+=("$E2E_GAME_PID")
    # The records table is read before the window opens.
    said "main.tbl" || e2e_fail "$name: no records message"
    MESSAGE=$(grep -m 1 . "$E2E_TMP/stderr.txt")
    e2e_dismiss_message 10 || e2e_fail "$name: no message box"
    WIN=$(e2e_wait_window '^Zop$') || e2e_fail "$name: no window"
    e2e_focus "$WIN"
    e2e_wait_menu "$WIN" || e2e_fail "$name: the menu did not appear"
    import -window "$WIN" -crop 400x260+175+190 "$E2E_TMP/menu_$name.png" ||
        e2e_fail "$name: no screenshot"
    e2e_screenshot "english_menu_$name"
    kill -TERM "$E2E_GAME_PID"
    e2e_wait_exit "$E2E_GAME_PID" 10 || e2e_fail "$name: SIGTERM did not end the game"
}

menu_in english LANG=en_US.UTF-8
[ "$MESSAGE" = "Could not read the records table main.tbl" ] ||
    e2e_fail "the English records message is '$MESSAGE'"
menu_in c LANG=C
[ "$MESSAGE" = "Ошибка чтения таблицы рекордов main.tbl" ] ||
    e2e_fail "the C locale's records message is '$MESSAGE'"
differing=$(compare -metric AE "$E2E_TMP/menu_english.png" "$E2E_TMP/menu_c.png" null: 2>&1 || true)
[ "${differing%% *}" != "0" ] || e2e_fail "the English menu looks like the Russian one"

# The win mode's message in English.
rm -f "$E2E_TMP/main.tbl"
rm -f "$E2E_TMP/stderr.txt"
ZOP_LANG=en e2e_start_game "$E2E_TMP" win missing.win
e2e_wait_window '^Zop$' >/dev/null || e2e_fail "no window in the win mode"
said "The file missing.win contains an error" ||
    e2e_fail "the win mode's message is not English: $(cat "$E2E_TMP/stderr.txt")"
e2e_dismiss_message 10 || e2e_fail "no message box in the win mode"
e2e_wait_exit "$E2E_GAME_PID" 10 || e2e_fail "the win mode did not end after the message"
[ "$E2E_STATUS" = 0 ] || e2e_fail "the win mode ended with status $E2E_STATUS"
echo "english test passed"
