#!/usr/bin/env bash
# The graphics start-up of the real program under a virtual X server: with three small graphics
# containers it shows the loading screen and reaches the menu; without "font.ccg" it reports
# "Ошибка инициализации графики!" and ends once the message box is dismissed.
# Usage: graphics_test.sh <zop> <game-dir>
set -uo pipefail
ZOP=$(realpath "$1")
GAME_DIR=$2
source "$(dirname "$0")/lib.sh"

# Little-endian integer of n bytes.
le() {
    local v=$1 n=$2 i byte
    for ((i = 0; i < n; i++)); do
        printf -v byte '\\x%02x' $(((v >> (8 * i)) & 255))
        printf "$byte"
    done
}

# A 24-bit BMP of w x h pixels: colour r g b, with a black border when the fifth argument is set.
bmp() {
    local w=$1 h=$2 r=$3 g=$4 b=$5 border=${6:-0} stride=$((($1 * 3 + 3) / 4 * 4)) x y
    local ink black pad
    printf -v ink '\\x%02x\\x%02x\\x%02x' "$b" "$g" "$r"
    black='\x00\x00\x00'
    printf 'BM'; le $((54 + stride * h)) 4; le 0 4; le 54 4
    le 40 4; le "$w" 4; le "$h" 4; le 1 2; le 24 2; le 0 4; le 0 4; le 0 4; le 0 4; le 0 4; le 0 4
    for ((y = 0; y < h; y++)); do
        for ((x = 0; x < w; x++)); do
            if ((border && (x == w - 1 || y == 0))); then printf "$black"; else printf "$ink"; fi
        done
        for ((pad = w * 3; pad < stride; pad++)); do printf '\x00'; done
    done
}

# One container record of kind 1 (bitmap): name, then the bmp arguments.
record() {
    local name=$1
    shift
    le $((${#name} + 1)) 4; printf '\x01%s' "$name"; le $((54 + ($1 * 3 + 3) / 4 * 4 * $2)) 4
    bmp "$@"
}

# A record whose picture is an existing BMP file.
record_file() {
    le $((${#1} + 1)) 4; printf '\x01%s' "$1"; le "$(stat -c %s "$2")" 4; cat "$2"
}

write_containers() {
    local dir=$1 code
    { record sky 96 64 40 90 200; record sea 64 48 20 60 120; } >"$dir/back.ccg"
    { record duck 40 30 230 200 40; record can 24 32 200 40 40; } >"$dir/targets.ccg"
    bmp 9 13 255 255 255 1 >"$dir/glyph.bmp"
    for ((code = 32; code < 256; code++)); do record_file "$code" "$dir/glyph.bmp"; done >"$dir/font.ccg"
}

e2e_require import convert xwininfo
e2e_start_x 800x600x24
e2e_tmpdir
mkdir -p "$E2E_TMP/ok" "$E2E_TMP/nofont"
write_containers "$E2E_TMP/ok"
cp "$E2E_TMP/ok/back.ccg" "$E2E_TMP/ok/targets.ccg" "$E2E_TMP/nofont/"
for dir in ok nofont; do
    [ -f "$GAME_DIR/zop.ttf" ] && cp "$GAME_DIR/zop.ttf" "$E2E_TMP/$dir/"
done

# 1. Start-up reaches the menu.
ok=$E2E_TMP/ok
e2e_start_game "$ok"
win=$(e2e_wait_window '^Zop$') || e2e_fail "no window appeared"
e2e_focus "$win"
# The window shows before its first frame: the first picture that is not all black is the
# loading screen, or the menu on a fast machine.
lit() { [ "$(e2e_lit_pixels "$1")" -gt 0 ]; }
e2e_wait_picture "$win" "$ok/loading.png" 60 lit || e2e_fail "the loading screen is all black"
e2e_wait_menu "$win" || e2e_fail "no menu after start-up: $(cat "$ok/stderr.txt")"
cp "$E2E_SCRATCH/menu.png" "$ok/menu.png"
kill -TERM "$E2E_GAME_PID"
e2e_wait_exit "$E2E_GAME_PID" || e2e_fail "SIGTERM did not end the game"
grep -q . "$ok/stderr.txt" && e2e_fail "unexpected messages: $(cat "$ok/stderr.txt")"
echo "start-up reached the menu"

# 2. Without the font the start-up fails with a message box, then the program ends.
nofont=$E2E_TMP/nofont
e2e_start_game "$nofont"
e2e_wait_line "$nofont/stderr.txt" 'Ошибка инициализации графики!' ||
    e2e_fail "no failure message: $(cat "$nofont/stderr.txt")"
e2e_wait_message >/dev/null || e2e_fail "no message box"
e2e_alive "$E2E_GAME_PID" || e2e_fail "the program ended before the message box was dismissed"
e2e_dismiss_until_exit "$E2E_GAME_PID" || e2e_fail "the program did not end after the message box"
echo "missing font reported and the program ended"

[ -n "${ZOP_FRAME_DIR:-}" ] && mkdir -p "$ZOP_FRAME_DIR" && cp "$ok"/*.png "$ZOP_FRAME_DIR/"
echo "PASS"
