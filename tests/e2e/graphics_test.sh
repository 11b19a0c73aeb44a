#!/usr/bin/env bash
# The graphics start-up of the real program under a virtual X server: with three small graphics
# containers it shows the loading screen and reaches the menu; without "font.ccg" it reports
# "Ошибка инициализации графики!" and ends once the message box is dismissed.
# Usage: graphics_test.sh <zop> <game-dir>
set -uo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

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

alive() { kill -0 "$1" 2>/dev/null; }

# Waits up to $2 seconds for the process to end.
wait_end() {
    local pid=$1 t
    for ((t = 0; t < $2 * 10; t++)); do alive "$pid" || return 0; sleep 0.1; done
    return 1
}

stop() { alive "$1" && kill "$1" 2>/dev/null; wait_end "$1" 5 || kill -9 "$1" 2>/dev/null; }

# The largest channel value of a screenshot: 0 when it is all black.
brightest() { convert "$1" -format '%[fx:int(255*maxima)]' info:; }

inside() {
    local zop=$1 work=$2 pid win
    # 1. Start-up reaches the menu.
    cd "$work/ok" || fail "no work folder"
    "$zop" 2>stderr.txt &
    pid=$!
    win=$(timeout 20 xdotool search --sync --name '^Zop$' | head -n 1) || { stop "$pid"; fail "no window appeared"; }
    xdotool windowfocus "$win" 2>/dev/null
    import -window root loading.png
    sleep 3
    alive "$pid" || fail "the program ended during start-up: $(cat stderr.txt)"
    import -window root menu.png
    stop "$pid"
    [ "$(brightest loading.png)" -gt 0 ] || fail "the loading screen is all black"
    [ "$(brightest menu.png)" -gt 0 ] || fail "the screen after start-up is all black"
    grep -q . stderr.txt && fail "unexpected messages: $(cat stderr.txt)"
    echo "start-up reached the menu"

    # 2. Without the font the start-up fails with a message box, then the program ends.
    cd "$work/nofont" || fail "no work folder"
    "$zop" 2>stderr.txt &
    pid=$!
    for ((t = 0; t < 200; t++)); do
        grep -q 'Ошибка инициализации графики!' stderr.txt && break
        alive "$pid" || break
        sleep 0.1
    done
    grep -q 'Ошибка инициализации графики!' stderr.txt || { stop "$pid"; fail "no failure message: $(cat stderr.txt)"; }
    sleep 1
    alive "$pid" || fail "the program ended before the message box was dismissed"
    # The message box is a small window also named "Zop"; its name is UTF-8 only, which
    # xdotool's name search does not read, so the window tree is asked instead.
    for ((t = 0; t < 10; t++)); do
        for win in $(xwininfo -root -tree | awk '/"Zop"/ && !/750x519/ {print $1}'); do
            xdotool windowfocus "$win" key Return 2>/dev/null
        done
        wait_end "$pid" 1 && break
    done
    if alive "$pid"; then stop "$pid"; fail "the program did not end after the message box"; fi
    echo "missing font reported and the program ended"
}

if [ "${1:-}" = "--inside" ]; then
    inside "$2" "$3"
    exit $?
fi

zop=$(realpath "$1")
gamedir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/ok" "$work/nofont"
write_containers "$work/ok"
cp "$work/ok/back.ccg" "$work/ok/targets.ccg" "$work/nofont/"
for dir in ok nofont; do
    [ -f "$gamedir/zop.ttf" ] && cp "$gamedir/zop.ttf" "$work/$dir/"
done
export SDL_AUDIODRIVER=dummy
timeout 150 xvfb-run -a -s "-screen 0 800x600x24" bash "$0" --inside "$zop" "$work"
status=$?
[ -n "${ZOP_FRAME_DIR:-}" ] && mkdir -p "$ZOP_FRAME_DIR" && cp "$work"/ok/*.png "$ZOP_FRAME_DIR/" 2>/dev/null
[ $status -eq 0 ] && echo "PASS" || echo "FAIL (status $status)"
exit $status
