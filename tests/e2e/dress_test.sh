#!/usr/bin/env bash
# The game's window and its message box carry the game's icon; the message box is centred on
# the game's window, keeps its text and ends with Return. The message is the one a folder
# without "font.ccg" gives at start-up.
set -u
ZOP=$1
GAME_DIR=$2
source "$(dirname "$0")/lib.sh"

e2e_require xwininfo xprop
e2e_start_x 1280x900x24
e2e_tmpdir
e2e_link_game_files "$GAME_DIR" "$E2E_TMP" font.ccg

# "x y w h" of a window from the window tree.
geometry() {
    xwininfo -root -tree | awk -v id="$1" '$1 == id {
        split($0, a, /\)  /); split(a[2], g, /[x+ ]/); print g[3], g[4], g[1], g[2]; exit }'
}
has_icon() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (64 x 64)'; }

e2e_start_game "$E2E_TMP"
MAIN="" BOX=""
both_shown() {
    MAIN=$(xwininfo -root -tree | awk '$2 == "\"Zop\":" && / 750x519\+/ {print $1; exit}')
    BOX=$(e2e_message_windows | head -n 1)
    [ -n "$MAIN" ] && [ -n "$BOX" ]
}
e2e_wait_until 60 both_shown
[ -n "$MAIN" ] || e2e_fail "no game window"
[ -n "${BOX:-}" ] || e2e_fail "no message box: $(cat "$E2E_TMP/stderr.txt")"
grep -q 'Ошибка инициализации графики!' "$E2E_TMP/stderr.txt" || e2e_fail "not the expected message"
e2e_screenshot dress_message_box

has_icon "$MAIN" || e2e_fail "the game's window has no icon"
has_icon "$BOX" || e2e_fail "the message box has no icon"

read -r mx my mw mh <<<"$(geometry "$MAIN")"
read -r bx by bw bh <<<"$(geometry "$BOX")"
dx=$(((bx + bw / 2) - (mx + mw / 2)))
dy=$(((by + bh / 2) - (my + mh / 2)))
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] ||
    e2e_fail "the box ($bw x $bh at $bx,$by) is not centred on the window ($mw x $mh at $mx,$my)"
echo "message box centred on the game's window, both with the icon"

e2e_dismiss_message 5 || e2e_fail "the message box could not be dismissed"
e2e_wait_exit "$E2E_GAME_PID" 10 || e2e_fail "the program did not end after the message box"
echo "the message box ended with Return and the program with it"
