# Shared helpers for the end-to-end tests: a private X server, the game started in a folder,
# its window found and focused, screenshots and their pixels, message boxes dismissed.
#
# Every wait is a bounded wait for an event (a window, a pixel, a file, a line, an exit), never
# a fixed sleep: on a busy machine an event only comes later, and the bounds are generous
# because a wait ends as soon as its event comes. A test that misses a program it needs exits
# with status 77, which ctest shows as skipped.
#
# Usage: source lib.sh; e2e_require ...; e2e_start_x; ... ; (cleanup runs on exit)

E2E_PIDS=()
# Ends what the test started. It never fails, so that the test's own exit status stands.
e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [ -n "${E2E_XVFB_PID:-}" ]; then kill "$E2E_XVFB_PID" 2>/dev/null || true; fi
    if [ -n "${E2E_TMP:-}" ]; then rm -rf "$E2E_TMP" || true; fi
    if [ -n "${E2E_SCRATCH:-}" ]; then rm -rf "$E2E_SCRATCH" || true; fi
    return 0
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Ends the test as skipped.
e2e_skip() {
    echo "SKIP: $*"
    exit 77
}

# Skips the test unless every named program is installed.
e2e_require() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null 2>&1 || e2e_skip "$tool is not installed"
    done
}

# Skips the test unless every named file exists (helpers built with the tests, game data).
e2e_require_files() {
    local file
    for file; do
        [ -n "$file" ] && [ -e "$file" ] || e2e_skip "${file:-a helper program} is missing"
    done
}

# Runs the command "$@" until it succeeds, at most $1 seconds; false when time runs out.
e2e_wait_until() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    while :; do
        "$@" && return 0
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# A fresh temporary folder for the test in $E2E_TMP, and one for the helpers' own pictures in
# $E2E_SCRATCH (so that a game started in $E2E_TMP finds nothing there but the test's files).
e2e_tmpdir() {
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zop-e2e-XXXXXX")
    E2E_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/zop-e2e-scratch-XXXXXX")
}

# Links every file of the game folder $1 but the program, and but the names after $2, into the
# folder $2, so that the game can run there and write its files there.
e2e_link_game_files() {
    local from=$1 to=$2 f
    shift 2
    for f in "$from"/*; do
        case " zop $* " in *" $(basename "$f") "*) continue ;; esac
        ln -s "$f" "$to/"
    done
}

# Starts Xvfb on a free display (chosen by the server itself, so parallel tests never collide)
# and exports DISPLAY. The server never resets: by default an X server starts afresh whenever
# its last client leaves, and on a busy machine a program that connects during that reset is
# turned away ("cannot open the display").
e2e_start_x() {
    local geometry=${1:-1024x768x24} fifo number
    e2e_require Xvfb xdotool
    fifo=$(mktemp -u "${TMPDIR:-/tmp}/zop-xvfb-XXXXXX")
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    read -r -t 60 number <"$fifo" || {
        rm -f "$fifo"
        e2e_fail "Xvfb did not start"
    }
    rm -f "$fifo"
    export DISPLAY=":$number"
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
}

# Starts the game in folder $1 with further arguments; stderr goes to $1/stderr.txt.
# Sets E2E_GAME_PID.
e2e_start_game() {
    local dir=$1
    shift
    (cd "$dir" && exec "$ZOP" "$@" 2>"$dir/stderr.txt" >"$dir/stdout.txt") &
    E2E_GAME_PID=$!
    E2E_PIDS+=("$E2E_GAME_PID")
}

# Runs the command "$@" until it prints something, at most $1 seconds; prints its first line.
e2e_wait_output() {
    local limit=$1 deadline line
    shift
    deadline=$((SECONDS + limit))
    while :; do
        line=$("$@" | head -n 1)
        [ -n "$line" ] && {
            echo "$line"
            return 0
        }
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Waits (up to $2 seconds, default 60) for a visible window whose name matches $1; prints its id.
e2e_wait_window() {
    e2e_wait_output "${2:-60}" timeout 10 xdotool search --onlyvisible --name "$1" 2>/dev/null
}

e2e_focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

e2e_alive() { kill -0 "$1" 2>/dev/null; }
e2e_ended() { ! kill -0 "$1" 2>/dev/null; }

# Waits up to $2 seconds (default 30) for process $1 (a child of this shell) to end; its exit
# status is left in E2E_STATUS. Not to be called in a subshell.
e2e_wait_exit() {
    local pid=$1 limit=${2:-30}
    e2e_wait_until "$limit" e2e_ended "$pid" || return 1
    wait "$pid"
    E2E_STATUS=$?
    return 0
}

# Waits up to $3 seconds (default 30) for a line matching $2 in file $1.
e2e_wait_line() { e2e_wait_until "${3:-30}" grep -q -- "$2" "$1" 2>/dev/null; }

# Saves a picture of window $1 in file $2.
e2e_capture() { timeout 20 import -window "$1" "$2" 2>/dev/null; }

# The number of pixels of picture $1 that are not black, within the geometry $2 (WxH+X+Y)
# when it is given.
e2e_lit_pixels() {
    convert "$1" ${2:+-crop "$2"} -alpha off -colorspace gray -threshold 0 \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null
}

# The number of pixels of picture $1 that have the colour $2 (as "rgb(r,g,b)").
e2e_colour_pixels() {
    convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -colorspace gray \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null
}

# The number of pixels in which pictures $1 and $2 differ (compare may print it in exponent form).
e2e_changed_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 | awk 'NR == 1 {printf "%d\n", $1}'
}

# Waits up to $3 seconds for window $1 to show a picture that differs from picture $2 in more
# than $4 pixels (default 0); the picture is left in $2.changed.png.
e2e_wait_change() {
    local window=$1 reference=$2 limit=$3 least=${4:-0}
    _e2e_changed() {
        e2e_capture "$window" "$reference.changed.png" || return 1
        local n
        n=$(e2e_changed_pixels "$reference" "$reference.changed.png")
        [ -n "$n" ] && [ "$n" -gt "$least" ] 2>/dev/null
    }
    e2e_wait_until "$limit" _e2e_changed
}

# Waits up to $3 seconds until the picture of window $1 passes the test "$4 ...", which is
# called with the picture's file name after its own arguments; the picture is left in $2.
e2e_wait_picture() {
    local window=$1 file=$2 limit=$3
    shift 3
    _e2e_picture_passes() { e2e_capture "$window" "$file" && "$@" "$file"; }
    e2e_wait_until "$limit" _e2e_picture_passes "$@"
}

# The menu follows the mouse with a sight of its own, which the loading screen does not draw:
# moves the pointer to the empty corner at (700, 480) of window $1 and waits up to $2 seconds
# (default 60) for the sight to appear there. From then on the game takes keys in its menu.
# The picture is left in $E2E_SCRATCH/menu.png.
e2e_wait_menu() {
    local window=$1 limit=${2:-60}
    [ -n "${E2E_SCRATCH:-}" ] || e2e_fail "e2e_wait_menu needs e2e_tmpdir first"
    xdotool mousemove --window "$window" 700 480 2>/dev/null
    _e2e_sight_shown() { [ "$(e2e_lit_pixels "$1" 60x60+670+450)" -gt 20 ] 2>/dev/null; }
    e2e_wait_picture "$window" "$E2E_SCRATCH/menu.png" "$limit" _e2e_sight_shown
}

e2e_screenshot() {
    local name=$1
    [ -n "${ZOP_FRAME_DIR:-}" ] || return 0
    mkdir -p "$ZOP_FRAME_DIR"
    import -window root "$ZOP_FRAME_DIR/$name.png" 2>/dev/null || true
}

# Ids of top-level windows titled exactly "Zop" that are not 750 x 519 (message boxes). Their
# title is UTF-8 only, which xdotool's name search may not read, so the window tree is asked.
e2e_message_windows() {
    timeout 10 xwininfo -root -tree 2>/dev/null |
        awk '$2 == "\"Zop\":" && $0 !~ / 750x519\+/ {print $1}'
}

# Waits up to $1 seconds (default 30) for a message box titled "Zop" and prints its id.
e2e_wait_message() { e2e_wait_output "${1:-30}" e2e_message_windows; }

# Focuses window $1 and presses Return in it.
e2e_press_return() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null
    xdotool key --window "$1" Return 2>/dev/null || true
}

# Ids of the about boxes shown now (the box is 273 x 233).
e2e_about_boxes() { xwininfo -root -tree 2>/dev/null | awk '/ 273x233\+/ {print $1}'; }

# Presses Return in the first message box titled "Zop" (waits up to $1 seconds, default 30).
e2e_dismiss_message() {
    local id
    id=$(e2e_wait_message "${1:-30}") || return 1
    e2e_press_return "$id"
}

# Presses Return in message boxes until process $1 ends, at most $2 seconds (default 30); its
# exit status is left in E2E_STATUS.
e2e_dismiss_until_exit() {
    local pid=$1 limit=${2:-30} deadline id
    deadline=$((SECONDS + limit))
    while e2e_alive "$pid"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        for id in $(e2e_message_windows); do e2e_press_return "$id"; done
        e2e_wait_until 1 e2e_ended "$pid" || true
    done
    wait "$pid"
    E2E_STATUS=$?
    return 0
}
