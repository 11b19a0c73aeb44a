#!/usr/bin/env bash
# Compiles a scenario with the real program's "compile" mode under a virtual X server: checks the
# scenario file byte for byte, and that a missing list is reported and writes nothing. After each
# run the game goes on starting up; once its window shows it is closed with SIGTERM, which must
# end it with status 0.
# Usage: bash compile_test.sh <path-to-zop> <game-dir>
set -u
ZOP=$(readlink -f "${1:?path to zop}")
GAME_DIR=${2:-}
source "$(dirname "$0")/lib.sh"

e2e_require xwininfo
e2e_start_x
e2e_tmpdir
cd "$E2E_TMP" || exit 1

# The game's own data files, so start-up after the compile goes on as usual.
if [ -n "$GAME_DIR" ] && [ -d "$GAME_DIR" ]; then
    find "$GAME_DIR" -maxdepth 1 -type f ! -name zop -exec cp {} "$E2E_TMP" \;
fi

fail() { e2e_fail "$@"; }

# Presses Return in every message box; true once the main window (750 x 519) is shown, which
# happens only after the compile mode has done its work.
dismiss_until_main_window() {
    local w
    for w in $(e2e_message_windows); do e2e_press_return "$w"; done
    for w in $(timeout 10 xdotool search --onlyvisible --name '^Zop$' 2>/dev/null); do
        [ "$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry:/ {print $2}')" = 750x519 ] &&
            return 0
    done
    return 1
}

# Runs zop with the given arguments until its main window shows, pressing Return on every
# message box, then sends SIGTERM. Standard error goes to $ERRFILE; the result is zop's exit
# status.
run_zop() {
    "$ZOP" "$@" 2>"$ERRFILE" </dev/null &
    local pid=$!
    E2E_PIDS+=("$pid")
    if ! e2e_wait_until 60 dismiss_until_main_window; then
        echo "the main window did not appear: $(cat "$ERRFILE")" >&2
        return 98
    fi
    kill -TERM "$pid"
    if ! e2e_wait_exit "$pid"; then
        echo "zop did not end on SIGTERM" >&2
        kill -KILL "$pid"
        wait "$pid"
        return 99
    fi
    return "$E2E_STATUS"
}

hex() { od -An -v -tx1 "$@" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# --- A list of three names: two level files and one that does not exist.
printf 'NAME=One\r\n; a comment\r\n\r\nISNIGHT=1\r\n' >one.txt
printf 'T1_VISIBLE=1\nT1_X=5' >two.txt # LF only: one line
printf 'one.txt\r\nabsent.txt\r\ntwo.txt\r\n' >list.txt

ERRFILE=err1.txt run_zop compile list.txt out.lev
status=$?
[ "$status" -eq 0 ] || fail "zop compile ended with status $status: $(cat err1.txt)"
[ -f out.lev ] || fail "out.lev was not written"
grep -q 'Ошибка компиляции' err1.txt && fail "unexpected compile error: $(cat err1.txt)"

block=$(printf 'NAME=One\rISNIGHT=1\rT1_VISIBLE=1\nT1_X=5\r' | hex)
size=$(stat -c %s out.lev)
[ "$size" -eq $((768 + 39)) ] || fail "out.lev has $size bytes, expected 807"
[ "$(head -c 4 out.lev | hex)" = "02 00 00 00" ] || fail "count is not 2"
[ "$(tail -c +257 out.lev | head -c 8 | hex)" = "00 00 00 00 13 00 00 00" ] ||
    fail "offsets are not 0 and 19"
[ "$(tail -c +769 out.lev | hex)" = "$block" ] || fail "text block differs"
padding=$( (head -c 256 out.lev | tail -c 252; tail -c +265 out.lev | head -c 504) | tr -d '\0' |
    wc -c)
[ "$padding" -eq 0 ] || fail "padding is not zero"

# --- A missing list: one message on standard error, no scenario file.
ERRFILE=err2.txt run_zop compile missing.txt out2.lev
status=$?
[ "$status" -eq 0 ] || fail "zop with a missing list ended with status $status"
grep -q 'Ошибка компиляции файла missing.txt' err2.txt ||
    fail "no compile error on standard error: $(cat err2.txt)"
[ -e out2.lev ] && fail "out2.lev was written for a missing list"

echo "PASS"
