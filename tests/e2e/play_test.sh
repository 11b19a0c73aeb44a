#!/usr/bin/env bash
# Plays one short game with the real program under a virtual X server, with keys only, as a
# player would: a new game from the menu, one shot that clears the only level, the victory
# screen, a name for the records table, the records screen, back to the menu and out through
# "Выход". Then the records table and the certificate must be on disk, and the certificate
# must be shown by the "win" mode.
#
#   bash play_test.sh <zop> <game-dir>
#
# Every key is sent once the screen that takes it is seen. Screenshots of every step go to
# $ZOP_FRAME_DIR when it is set.
set -u

ZOP=${1:?usage: play_test.sh <zop> <game-dir>}
GAME_DIR=${2:?usage: play_test.sh <zop> <game-dir>}
ZOP=$(readlink -f "$ZOP")
GAME_DIR=$(readlink -f "$GAME_DIR")
source "$(dirname "$0")/lib.sh"

e2e_require import convert xwininfo
e2e_require_files "$GAME_DIR/back.ccg" "$GAME_DIR/targets.ccg" "$GAME_DIR/font.ccg"
e2e_start_x 1024x768x24
e2e_tmpdir
WORK=$E2E_TMP/game
mkdir "$WORK"

fail() {
    echo "FAIL: $*"
    [ -f "$WORK/stderr.txt" ] && sed 's/^/  game: /' "$WORK/stderr.txt"
    exit 1
}

shot() {
    if [ -n "${ZOP_FRAME_DIR:-}" ]; then
        mkdir -p "$ZOP_FRAME_DIR"
        cp "$E2E_TMP/screen.png" "$ZOP_FRAME_DIR/play_$1.png"
    fi
}

# Gives the game's window the keyboard (its timer only ticks while it has it) and presses keys.
press() {
    xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus --sync "$WIN" 2>/dev/null
    xdotool key --delay 40 "$@"
}

# Waits for the screen that the test "$1" recognises in a picture of the window.
wait_screen() {
    e2e_wait_picture "$WIN" "$E2E_TMP/screen.png" 60 "$1" || fail "$2"
}

# The level below is drawn on a plain field of this colour, which no picture of the game uses.
FIELD='rgb(7,233,119)'
field_pixels() { e2e_colour_pixels "$1" "$FIELD"; }
level_shown() { [ "$(field_pixels "$1")" -gt 100000 ]; }
# The victory screen: the field is gone and the screen is not the black of the transition.
victory_shown() { [ "$(field_pixels "$1")" -lt 20 ] && [ "$(e2e_lit_pixels "$1")" -gt 5000 ]; }
# The name entry: the column of pictures along the left edge of the victory screen is gone.
name_entry_shown() { [ "$(e2e_lit_pixels "$1" 120x519+0+0)" -eq 0 ]; }

cd "$WORK" || exit 1
for f in back.ccg targets.ccg font.ccg zop.ttf; do
    [ -f "$GAME_DIR/$f" ] && cp "$GAME_DIR/$f" .
done

# A one-level scenario whose only target stands where the sight starts (15, 489). The file:
# a 256-byte count block (1 level), a 512-byte offset table (level 1 at 0), the level text
# with CR after every line.
level=$'T1_VISIBLE=1\rT1_NEEDHIT=1\rT1_X=15\rT1_Y=489\rISUNIFORMBACKGROUND=1\rBACKGROUNDCOLOR=$77E907\r'
{
    printf '\001\000\000\000'
    head -c 252 /dev/zero
    head -c 512 /dev/zero
    printf '%s' "$level"
} >main.lev
[ "$(stat -c %s main.lev)" -eq $((768 + ${#level})) ] || fail "main.lev was not written"

e2e_start_game "$WORK"
WIN=$(e2e_wait_window '^Zop$') || fail "no game window appeared"
e2e_focus "$WIN"
e2e_wait_menu "$WIN" || fail "the menu did not appear"  # keys are ignored while loading
cp "$E2E_SCRATCH/menu.png" "$E2E_TMP/screen.png"
shot 1_menu

press Return  # "Новая игра"
wait_screen level_shown "the level did not start"
shot 2_level
# The first Space sets the sight flying, the second fires while it is still over the target.
press space space
wait_screen victory_shown "no victory screen after the level-cleared transition"
shot 3_victory

press space  # leaves the victory screen: the result earns a place in the empty table
wait_screen name_entry_shown "no name entry after the victory screen"
shot 4_name_entry
cp "$E2E_TMP/screen.png" "$E2E_TMP/name_entry.png"
press Right  # nothing happens on a key the name entry does not use; it focuses the window
xdotool type --delay 80 Tester
press BackSpace r  # the last letter rubbed out and typed again
press Return       # the name is entered, the table saved, the certificate written
# The records screen has no title: the picture changes far more than the typed name does.
e2e_wait_change "$WIN" "$E2E_TMP/name_entry.png" 60 15000 || fail "no records screen after the name entry"
cp "$E2E_TMP/name_entry.png.changed.png" "$E2E_TMP/screen.png"
shot 5_records

press Return  # back to the menu
e2e_wait_menu "$WIN" || fail "the records screen did not return to the menu"
cp "$E2E_SCRATCH/menu.png" "$E2E_TMP/screen.png"
shot 6_menu_again
press Up Return  # Up from "Новая игра" selects "Выход"
e2e_wait_exit "$E2E_GAME_PID" || fail "the game did not end through the exit item"
[ "$E2E_STATUS" -eq 0 ] || fail "the game ended with status $E2E_STATUS"

[ -f main.tbl ] || fail "no records table main.tbl"
[ "$(stat -c %s main.tbl)" -eq 396 ] || fail "main.tbl is not 396 bytes"
head -c 12 main.tbl | grep -aq 'Tester' ||
    fail "main.tbl does not hold the name Tester"
[ -f 1.win ] || fail "no certificate 1.win"

# The win mode shows the certificate in a message box, which is also written to stderr:
# show_certificate LOG LAST-LABEL SHOT [VARIABLE=VALUE...] shows it with those settings and
# keeps its standard error in $WORK/LOG.
show_certificate() {
    local log=$1 last=$2 name=$3
    shift 3
    [ $# -eq 0 ] || export "$@"
    e2e_start_game "$WORK" win 1.win
    e2e_wait_line "$WORK/stderr.txt" "$last" || fail "the win mode showed no certificate"
    e2e_wait_message >/dev/null || fail "no message box in the win mode"
    e2e_capture root "$E2E_TMP/screen.png" && shot "$name"
    e2e_dismiss_until_exit "$E2E_GAME_PID" || fail "the win mode did not end after the message"
    cp "$WORK/stderr.txt" "$WORK/$log"
}

show_certificate win.log 'Медали' 7_certificate
for label in 'Уровень main.lev' 'Игрок Tester' 'Контрольная сумма уровня' 'Очки' \
    'Уровень 1' 'Мишени 1' 'Медали'; do
    grep -q "$label" "$WORK/win.log" || fail "the certificate lacks \"$label\": $(cat "$WORK/win.log")"
done

# The same certificate read by the game in English.
show_certificate win_en.log 'Medals' 8_certificate_english ZOP_LANG=en
for label in 'Scenario main.lev' 'Player Tester' 'Level checksum' 'Points' 'Level 1' \
    'Targets 1' 'Medals'; do
    grep -q "$label" "$WORK/win_en.log" ||
        fail "the English certificate lacks \"$label\": $(cat "$WORK/win_en.log")"
done
echo "passed: played one game, wrote main.tbl and 1.win, showed the certificate in Russian and English"
