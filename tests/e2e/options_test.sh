#!/usr/bin/env bash
# The program's options end it before any window opens: --help and --version print on standard
# output and end with 0, an unknown option prints the usage on standard error and ends with 2.
# No display is needed, and none is used.
set -u
ZOP=$1
source "$(dirname "$0")/lib.sh"

e2e_tmpdir

# Runs the game (at most 30 s) without a display; sets STATUS, OUT and ERR.
run_game() {
    (cd "$E2E_TMP" && exec timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        "$ZOP" "$@" >"$E2E_TMP/out.txt" 2>"$E2E_TMP/err.txt")
    STATUS=$?
    OUT=$(cat "$E2E_TMP/out.txt")
    ERR=$(cat "$E2E_TMP/err.txt")
}

while IFS='|' read -r args status stream expected; do
    # shellcheck disable=SC2086 # the arguments are separate words on purpose
    run_game $args
    [ "$STATUS" = "$status" ] || e2e_fail "zop $args: status $STATUS, not $status ($ERR)"
    if [ "$stream" = out ]; then text=$OUT other=$ERR; else text=$ERR other=$OUT; fi
    grep -q -- "$expected" <<<"$text" || e2e_fail "zop $args: '$expected' not on std$stream: $text"
    [ -z "$other" ] || e2e_fail "zop $args: the other stream holds: $other"
    echo "zop $args: status $STATUS"
done <<CASES
--help|0|out|usage: zop
-h|0|out|zop compile LIST SCENARIO
--version|0|out|^zop [0-9]*\.[0-9]*\.[0-9]*\.[0-9]*$
--bogus|2|err|unknown option '--bogus'
--bogus|2|err|usage: zop
CASES
[ -z "$(ls -A "$E2E_TMP" | grep -v -e out.txt -e err.txt)" ] ||
    e2e_fail "an option left files behind: $(ls -A "$E2E_TMP")"
echo "options test passed"
