#!/usr/bin/env bash
# Plays one short game with the real program under a virtual X server, with keys only, as a
# player would: a new game from the menu, one shot that clears the only level, the victory
# screen, a name for the records table, the records screen, back to the menu and out through
# "Выход". Then the records table and the certificate must be on disk, and the certificate
# must be shown by the "win" mode.
#
#   bash play_test.sh <zop> <game-dir>
#
# Screenshots of every step go to $ZOP_FRAME_DIR when it is set.
set -u

ZOP=${1:?usage: play_test.sh <zop> <game-dir>}
GAME_DIR=${2:?usage: play_test.sh <zop> <game-dir>}
ZOP=$(readlink -f "$ZOP")
GAME_DIR=$(readlink -f "$GAME_DIR")

for container in back.ccg targets.ccg font.ccg; do
    if [ ! -f "$GAME_DIR/$container" ]; then
        echo "skipped: no game data"
        exit 0
    fi
done
for tool in xdotool import; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 0
    fi
done

# Without a display, run again inside a virtual one.
if [ -z "${DISPLAY:-}" ]; then
    if ! command -v xvfb-run >/dev/null; then
        echo "skipped: no X display and no xvfb-run"
        exit 0
    fi
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$ZOP" "$GAME_DIR"
fi

export SDL_AUDIODRIVER=dummy
WORK=$(mktemp -d)
ZOP_PID=""
cleanup() {
    if [ -n "$ZOP_PID" ] && kill -0 "$ZOP_PID" 2>/dev/null; then kill "$ZOP_PID"; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -f "$WORK/game.log" ] && sed 's/^/  game: /' "$WORK/game.log"
    exit 1
}

shot() {
    if [ -n "${ZOP_FRAME_DIR:-}" ]; then
        mkdir -p "$ZOP_FRAME_DIR"
        import -window root "$ZOP_FRAME_DIR/play_$1.png" 2>/dev/null || true
    fi
}

# Waits at most $1 tenths of a second for the command after it to succeed.
wait_until() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

game_window() { xdotool search --name '^Zop$' 2>/dev/null | head -1; }
has_window() { [ -n "$(game_window)" ]; }
running() { kill -0 "$ZOP_PID" 2>/dev/null; }
stopped() { ! running; }

# Gives the game's window the keyboard (its timer only ticks while it has it) and presses keys.
press() {
    local w
    w=$(game_window)
    [ -n "$w" ] || fail "the game window is gone before: $*"
    xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w" 2>/dev/null
    xdotool key --delay 40 "$@"
}

cd "$WORK" || exit 1
for f in back.ccg targets.ccg font.ccg zop.ttf; do
    [ -f "$GAME_DIR/$f" ] && cp "$GAME_DIR/$f" .
done

# A one-level scenario whose only target stands where the sight starts (15, 489). The file:
# a 256-byte count block (1 level), a 512-byte offset table (level 1 at 0), the level text
# with CR after every line.
level=$'T1_VISIBLE=1\rT1_NEEDHIT=1\rT1_X=15\rT1_Y=489\r'
{
    printf '\001\000\000\000'
    head -c 252 /dev/zero
    head -c 512 /dev/zero
    printf '%s' "$level"
} >main.lev
[ "$(stat -c %s main.lev)" -eq $((768 + ${#level})) ] || fail "main.lev was not written"

"$ZOP" >"$WORK/game.log" 2>&1 &
ZOP_PID=$!
wait_until 200 has_window || fail "no game window appeared"
sleep 6  # the graphics are built behind the loading screen; keys are ignored meanwhile
running || fail "the game ended during start-up"
shot 1_menu

press Return  # "Новая игра"
sleep 1
shot 2_level
# The first Space sets the sight flying, the second fires while it is still over the target.
press space space
sleep 2  # the level-cleared transition, then the victory screen
shot 3_victory

press space  # leaves the victory screen: the result earns a place in the empty table
sleep 0.5
shot 4_name_entry
press Right  # nothing happens on a key the name entry does not use; it focuses the window
xdotool type --delay 80 Tester
press BackSpace r  # the last letter rubbed out and typed again
sleep 0.3
press Return  # the name is entered, the table saved, the certificate written
sleep 0.5
shot 5_records

press Return  # back to the menu
sleep 0.5
shot 6_menu_again
press Up Return  # Up from "Новая игра" selects "Выход"
wait_until 100 stopped || fail "the game did not end through the exit item"
wait "$ZOP_PID"
status=$?
ZOP_PID=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"

[ -f main.tbl ] || fail "no records table main.tbl"
[ "$(stat -c %s main.tbl)" -eq 396 ] || fail "main.tbl is not 396 bytes"
head -c 12 main.tbl | grep -aq 'Tester' ||
    fail "main.tbl does not hold the name Tester"
[ -f 1.win ] || fail "no certificate 1.win"

# The message box is a small window also named "Zop" (one that xdotool's search may not list):
# give each such window the keyboard and press Return until the program ends.
zop_windows() {
    { xwininfo -root -tree 2>/dev/null | awk '$2 == "\"Zop\":" {print $1}'
      xdotool search --name '^Zop$' 2>/dev/null; } | sort -u
}

# The win mode shows the certificate in a message box, which is also written to stderr:
# show_certificate LOG LAST-LABEL SHOT [VARIABLE=VALUE...] runs it in that environment.
show_certificate() {
    local log=$1 last=$2 name=$3
    shift 3
    env "$@" "$ZOP" win 1.win >"$log" 2>&1 &
    ZOP_PID=$!
    message_shown() { grep -q "$last" "$log"; }
    wait_until 150 message_shown || fail "the win mode showed no certificate: $(cat "$log")"
    sleep 0.5
    shot "$name"
    for attempt in 1 2 3; do
        for w in $(zop_windows); do
            running || break
            xdotool windowfocus --sync "$w" 2>/dev/null && xdotool key Return 2>/dev/null
            sleep 0.3
        done
        running || break
    done
    wait_until 100 stopped || fail "the win mode did not end after the message"
    ZOP_PID=""
}

show_certificate "$WORK/win.log" 'Медали' 7_certificate
for label in 'Уровень main.lev' 'Игрок Tester' 'Контрольная сумма уровня' 'Очки' \
    'Уровень 1' 'Мишени 1' 'Медали'; do
    grep -q "$label" "$WORK/win.log" || fail "the certificate lacks \"$label\": $(cat "$WORK/win.log")"
done

# The same certificate read by the game in English.
show_certificate "$WORK/win_en.log" 'Medals' 8_certificate_english ZOP_LANG=en
for label in 'Scenario main.lev' 'Player Tester' 'Level checksum' 'Points' 'Level 1' \
    'Targets 1' 'Medals'; do
    grep -q "$label" "$WORK/win_en.log" ||
        fail "the English certificate lacks \"$label\": $(cat "$WORK/win_en.log")"
done
echo "passed: played one game, wrote main.tbl and 1.win, showed the certificate in Russian and English"
