#!/usr/bin/env bash
# Compiles a scenario with the real program's "compile" mode under a virtual X server: checks the
# scenario file byte for byte, and that a missing list is reported and writes nothing. After each
# run the game goes on starting up; it is closed with SIGTERM, which must end it with status 0.
# Usage: bash compile_test.sh <path-to-zop> <game-dir>
set -u

ZOP=$(readlink -f "${1:?path to zop}")
GAME_DIR=${2:-}

# Everything below runs on one virtual X server.
if [ -z "${ZOP_E2E_DISPLAY_READY:-}" ]; then
    exec timeout 150 xvfb-run -a env ZOP_E2E_DISPLAY_READY=1 bash "$0" "$ZOP" "$GAME_DIR"
fi

export SDL_AUDIODRIVER=dummy
RUN_SECONDS=4
MAIN_SIZE=750x519

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zop-compile-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

# The game's own data files, so start-up after the compile goes on as usual.
if [ -n "$GAME_DIR" ] && [ -d "$GAME_DIR" ]; then
    find "$GAME_DIR" -maxdepth 1 -type f ! -name zop -exec cp {} "$WORK" \;
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Windows titled "Zop" other than the main window: the message boxes.
message_boxes() {
    {
        timeout 5 xdotool search --name '^Zop$' 2>/dev/null
        if command -v xwininfo >/dev/null; then
            timeout 5 xwininfo -root -tree 2>/dev/null | awk '$2 == "\"Zop\":" {print $1}'
        fi
    } | sort -u | while read -r w; do
        size=$(timeout 5 xwininfo -id "$w" 2>/dev/null |
            awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
        [ "$size" != "$MAIN_SIZE" ] && echo "$w"
    done
}

# Runs zop with the given arguments for a few seconds, pressing Return on every message box,
# then sends SIGTERM. Standard error goes to $ERRFILE; the result is zop's exit status.
run_zop() {
    "$ZOP" "$@" 2>"$ERRFILE" </dev/null &
    local pid=$!
    for _ in $(seq 1 $((RUN_SECONDS * 2))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
        for w in $(message_boxes); do
            timeout 5 xdotool key --window "$w" Return 2>/dev/null
        done
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid"
        for _ in $(seq 1 40); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.25
        done
        if kill -0 "$pid" 2>/dev/null; then
            echo "zop did not end on SIGTERM" >&2
            kill -KILL "$pid"
            wait "$pid"
            return 99
        fi
    fi
    wait "$pid"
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
