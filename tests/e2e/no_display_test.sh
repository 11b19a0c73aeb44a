#!/usr/bin/env bash
# Without a display the game says so on standard error and ends with a failure status; it never
# runs invisibly. A video driver that the user names explicitly is still used.
set -u
ZOP=$1
GAME_DIR=$2
source "$(dirname "$0")/lib.sh"

e2e_tmpdir
e2e_link_game_files "$GAME_DIR" "$E2E_TMP"

# A display number that no server holds.
free_display() {
    local n=917
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo ":$n"
}

# Runs the game (at most 10 s) with the environment settings in $1 (words VAR=value) and the
# arguments after it; sets STATUS and MS.
run_game() {
    local settings=$1 start
    shift
    start=$(date +%s%N)
    # shellcheck disable=SC2086 # the settings are separate words on purpose
    (cd "$E2E_TMP" && exec timeout 30 env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u DISPLAY \
        SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$E2E_TMP" $settings "$ZOP" "$@" \
        2>"$E2E_TMP/stderr.txt" >/dev/null)
    STATUS=$?
    MS=$((($(date +%s%N) - start) / 1000000))
}

nowhere=$(free_display)
while IFS='|' read -r label settings expected; do
    run_game "$settings"
    [ "$STATUS" != 124 ] || e2e_fail "$label: the game still ran after 30 s"
    [ "$STATUS" != 0 ] || e2e_fail "$label: the game ended with status 0"
    grep -q "$expected" "$E2E_TMP/stderr.txt" ||
        e2e_fail "$label: standard error does not say '$expected': $(cat "$E2E_TMP/stderr.txt")"
    echo "$label: status $STATUS after $MS ms"
done <<CASES
no display set||needs a desktop session
a display without a server|DISPLAY=$nowhere|DISPLAY=$nowhere
CASES

# Named explicitly, the dummy driver runs the win mode: its message, then a normal end.
run_game SDL_VIDEODRIVER=dummy win missing.win
[ "$STATUS" = 0 ] || e2e_fail "the win mode on the dummy driver ended with status $STATUS"
grep -q "Файл missing.win содержит ошибку" "$E2E_TMP/stderr.txt" ||
    e2e_fail "the win mode on the dummy driver did not show its message"
echo "no display test passed"
