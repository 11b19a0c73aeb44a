# Shared helpers for the end-to-end tests: a private X server, the game started in a folder,
# its window found and focused, screenshots, message boxes dismissed. Every wait is bounded.
# Usage: source lib.sh; e2e_start_x; ... ; (cleanup runs on exit)

E2E_PIDS=()
e2e_cleanup() {
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -n "${E2E_XVFB_PID:-}" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
    [ -n "${E2E_TMP:-}" ] && rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# A fresh temporary folder in $E2E_TMP.
e2e_tmpdir() { E2E_TMP=$(mktemp -d /tmp/zop-e2e-XXXXXX); }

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

# Starts Xvfb on a free display and exports DISPLAY.
e2e_start_x() {
    local geometry=${1:-1024x768x24}
    local fifo
    fifo=$(mktemp -u /tmp/zop-xvfb-XXXXXX)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    local number
    read -r -t 10 number <"$fifo" || e2e_fail "Xvfb did not start"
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

# Waits (up to $2 seconds, default 10) for a window whose name matches $1; prints its id.
e2e_wait_window() {
    local name=$1 limit=${2:-10} id=""
    for _ in $(seq 1 $((limit * 10))); do
        id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

e2e_focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

# Waits up to $2 seconds for process $1 (a child of this shell) to end; its exit status is
# left in E2E_STATUS. Not to be called in a subshell.
e2e_wait_exit() {
    local pid=$1 limit=${2:-10}
    for _ in $(seq 1 $((limit * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            E2E_STATUS=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

e2e_screenshot() {
    local name=$1
    [ -n "${ZOP_FRAME_DIR:-}" ] || return 0
    mkdir -p "$ZOP_FRAME_DIR"
    import -window root "$ZOP_FRAME_DIR/$name.png" 2>/dev/null || true
}

# Ids of top-level windows titled exactly "Zop" that are not 750 x 519 (message boxes).
e2e_message_windows() {
    xwininfo -root -tree 2>/dev/null |
        awk '$2 == "\"Zop\":" && $0 !~ / 750x519\+/ {print $1}'
}

# Presses Return in the first message box titled "Zop" (waits up to $1 seconds).
e2e_dismiss_message() {
    local limit=${1:-10}
    for _ in $(seq 1 $((limit * 10))); do
        for id in $(e2e_message_windows); do
            xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id" 2>/dev/null
            xdotool key --window "$id" Return 2>/dev/null || true
            return 0
        done
        sleep 0.1
    done
    return 1
}

# Waits up to $2 seconds (default 20) until window $1 shows the main menu: the marker in front
# of its sixth item, "О программе", is drawn (the loading screen has none there).
e2e_wait_menu() {
    local win=$1 limit=${2:-20} pixel
    for _ in $(seq 1 $((limit * 10))); do
        pixel=$(import -window "$win" -crop 1x1+187+364 -depth 8 txt:- 2>/dev/null | tail -n 1)
        case $pixel in *"#000000"* | "") sleep 0.1 ;; *) return 0 ;; esac
    done
    return 1
}
