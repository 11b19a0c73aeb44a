#!/usr/bin/env bash
# Two copies of the real program in one folder share one records table. Copy B starts and reads
# the empty table; copy A starts, wins a game and saves "Alice"; then B, which read its table
# before Alice was saved, wins and saves "Bob". The table on disk must hold both names, and B's
# records screen shows both.
#
#   bash two_copies_test.sh <zop> <game-dir>
#
# Screenshots of the records screens go to $ZOP_FRAME_DIR when it is set.
set -u

ZOP=${1:?usage: two_copies_test.sh <zop> <game-dir>}
GAME_DIR=${2:?usage: two_copies_test.sh <zop> <game-dir>}
ZOP=$(readlink -f "$ZOP")
GAME_DIR=$(readlink -f "$GAME_DIR")
source "$(dirname "$0")/lib.sh"

e2e_require import convert xwininfo
e2e_require_files "$GAME_DIR/back.ccg" "$GAME_DIR/targets.ccg" "$GAME_DIR/font.ccg"
e2e_start_x 1600x768x24  # room for both windows side by side, so neither hides the other
e2e_tmpdir
WORK=$E2E_TMP/game
mkdir "$WORK"
cd "$WORK" || exit 1
for f in back.ccg targets.ccg font.ccg zop.ttf; do
    [ -f "$GAME_DIR/$f" ] && cp "$GAME_DIR/$f" .
done

fail() {
    echo "FAIL: $*"
    [ -n "${ZOP_FRAME_DIR:-}" ] && e2e_capture root "$ZOP_FRAME_DIR/two_copies_failure.png"
    [ -f "$WORK/stderr.txt" ] && sed 's/^/  game: /' "$WORK/stderr.txt"
    exit 1
}

# A one-level scenario whose only target stands where the sight starts (as in play_test.sh).
level=$'T1_VISIBLE=1\rT1_NEEDHIT=1\rT1_X=15\rT1_Y=489\rISUNIFORMBACKGROUND=1\rBACKGROUNDCOLOR=$77E907\r'
{
    printf '\001\000\000\000'
    head -c 252 /dev/zero
    head -c 512 /dev/zero
    printf '%s' "$level"
} >main.lev

FIELD='rgb(7,233,119)'
level_shown() { [ "$(e2e_colour_pixels "$1" "$FIELD")" -gt 100000 ]; }
victory_shown() {
    [ "$(e2e_colour_pixels "$1" "$FIELD")" -lt 20 ] && [ "$(e2e_lit_pixels "$1")" -gt 5000 ]
}
name_entry_shown() { [ "$(e2e_lit_pixels "$1" 120x519+0+0)" -eq 0 ]; }

at_x() { [ "$(xdotool getwindowgeometry "$1" | awk '/Position/ {split($2, p, ","); print p[1]}')" = "$2" ]; }

# Starts a copy and waits for its menu; prints its window id (the copy's pid in $2's variable).
start_copy() {
    local x=$1 window
    e2e_start_game "$WORK"
    window=$(e2e_wait_output 60 timeout 10 xdotool search --all --onlyvisible --pid "$E2E_GAME_PID" \
        --name '^Zop$') || fail "no window of the copy at x $x"
    take "$window"
    e2e_wait_menu "$window" || fail "the copy at x $x showed no menu"
    # Moved once it shows its menu: a move before that may be undone as the window is set up.
    xdotool windowmove "$window" "$x" 0
    e2e_wait_until 30 at_x "$window" "$x" || fail "the copy's window did not move to x $x"
    COPY_WINDOW=$window
    COPY_PID=$E2E_GAME_PID
}

# Gives window $1 the pointer and the keyboard (a copy's timer only ticks while it has the
# keyboard) and presses keys there.
take() {
    xdotool mousemove --window "$1" 700 480 2>/dev/null
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null
}
press() {
    take "$1"
    shift
    xdotool key --delay 40 "$@"
}

# Wins the one-level game in window $1 and enters the name $2; the records screen is left in
# $E2E_TMP/records-$2.png.
win_and_save() {
    local window=$1 name=$2 shot=$E2E_TMP/screen.png
    press "$window" Return
    e2e_wait_picture "$window" "$shot" 60 level_shown || fail "$name: the level did not start"
    press "$window" space space
    e2e_wait_picture "$window" "$shot" 60 victory_shown || fail "$name: no victory screen"
    press "$window" space
    e2e_wait_picture "$window" "$shot" 60 name_entry_shown || fail "$name: no name entry"
    cp "$shot" "$E2E_TMP/entry.png"
    press "$window" Right
    xdotool type --delay 80 "$name"
    press "$window" Return
    e2e_wait_change "$window" "$E2E_TMP/entry.png" 60 15000 || fail "$name: no records screen"
    cp "$E2E_TMP/entry.png.changed.png" "$E2E_TMP/records-$name.png"
    if [ -n "${ZOP_FRAME_DIR:-}" ]; then
        mkdir -p "$ZOP_FRAME_DIR"
        cp "$E2E_TMP/records-$name.png" "$ZOP_FRAME_DIR/two_copies_$name.png"
    fi
}

start_copy 800
B_WINDOW=$COPY_WINDOW B_PID=$COPY_PID
start_copy 0
A_WINDOW=$COPY_WINDOW A_PID=$COPY_PID

win_and_save "$A_WINDOW" Alice
grep -aq Alice main.tbl || fail "main.tbl does not hold Alice after A saved"
win_and_save "$B_WINDOW" Bob

[ "$(stat -c %s main.tbl)" -eq 396 ] || fail "main.tbl is not 396 bytes"
grep -aq Alice main.tbl || fail "B's save lost A's result: main.tbl holds no Alice"
grep -aq Bob main.tbl || fail "main.tbl does not hold Bob"
[ -f 1.win ] && [ -f 2.win ] || fail "not one certificate for each won game: $(ls)"
# B's records screen shows two rows: more lit pixels than A's screen, which shows one.
[ "$(e2e_lit_pixels "$E2E_TMP/records-Bob.png")" -gt "$(e2e_lit_pixels "$E2E_TMP/records-Alice.png")" ] ||
    fail "B's records screen does not show more than A's"

for pid in "$A_PID" "$B_PID"; do
    kill -TERM "$pid"
    e2e_wait_exit "$pid" 30 || fail "a copy did not end on SIGTERM"
done
leftovers=$(ls -A | grep -v -e '^main\.' -e '^[12]\.win$' -e '\.ccg$' -e '^zop\.ttf$' \
    -e '^std\(err\|out\)\.txt$')
[ -z "$leftovers" ] || fail "the saves left files behind: $leftovers"
echo "passed: two copies saved Alice and Bob into one main.tbl"
