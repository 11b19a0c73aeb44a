#!/usr/bin/env bash
# zop-player asked for its usage, or given anything it does not know, prints the usage and
# ends without playing: nothing is written into the game folder it runs in.
# Usage: player_options_test.sh <zop-player> <game-dir>
set -u
PLAYER=$(readlink -f "${1:?path to zop-player}")
GAME_DIR=$(readlink -f "${2:?game folder}")

work=$(mktemp -d "${TMPDIR:-/tmp}/zop-player-options-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/game" "$work/output"
for f in "$GAME_DIR"/*; do ln -s "$f" "$work/game/"; done
cd "$work/game" || exit 1
listing() { find . -printf '%P %y %s\n' | sort; }
before=$(listing)

failures=0
fail() {
    echo "FAIL [$args]: $*" >&2
    failures=$((failures + 1))
}

# Each case: the arguments | the exit status | the stream that holds the usage.
while IFS='|' read -r args status stream; do
    out="$work/output/stdout" err="$work/output/stderr"
    # A run that plays every scenario takes minutes; one that only prints takes a moment.
    # shellcheck disable=SC2086  # the arguments are split on purpose
    timeout 60 "$PLAYER" $args >"$out" 2>"$err"
    got=$?
    [ "$got" -eq "$status" ] || fail "exit status $got, expected $status"
    quiet=$([ "$stream" = stdout ] && echo "$err" || echo "$out")
    grep -q '^usage: zop-player' "$work/output/$stream" || fail "no usage on $stream"
    [ ! -s "$quiet" ] || fail "unexpected output: $(head -c 300 "$quiet")"
    [ "$(listing)" = "$before" ] || fail "the game folder changed: $(listing)"
done <<'CASES'
--help|0|stdout
-h|0|stdout
--seed 3 --help|0|stdout
--bogus|2|stderr
--seed|2|stderr
--seed x|2|stderr
--seed 12x|2|stderr
--seed 4294967296|2|stderr
--soak 0|2|stderr
--soak|2|stderr
--trace extra|2|stderr
CASES

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
