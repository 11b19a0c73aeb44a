#!/usr/bin/env bash
# A player's installation of a built Zop package on a fresh Debian system, and its removal:
# `apt-get install ./zop_<version>_<arch>.deb` pulls the dependencies; `zop win missing.win`
# shows its message and ends; the menu entry's command opens the game's window; `apt-get
# purge` leaves nothing of the package outside the player's own folder.
# Usage: fresh_install.sh ROOT PACKAGE.deb
#   ROOT is the fresh system's root folder (/ when this runs on that system itself). Run as
#   root; the system needs its apt sources. The test's own tools (a virtual X server, xdotool,
#   xwininfo) are installed there first. Set ZOP_FRAME_DIR to keep a picture of the window.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 ROOT PACKAGE.deb" >&2; exit 2; }
root=$(readlink -f -- "$1")
deb=$(readlink -f -- "$2")
[ "$(id -u)" -eq 0 ] || { echo "$0: run as root" >&2; exit 2; }
[ -d "$root/etc" ] && [ -f "$deb" ] || { echo "usage: $0 ROOT PACKAGE.deb" >&2; exit 2; }
# The player is an ordinary user of that system: its root folder must let them in.
[ $((8#$(stat -c %a "$root") & 8#005)) -eq 5 ] || { echo "$0: $root is closed to other users" >&2; exit 2; }

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Commands on the fresh system, with its own plain environment. Every command of the prefix
# executes the next, so a command started in the background has the id $! names.
system=(env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8
    DEBIAN_FRONTEND=noninteractive)
[ "$root" = / ] || system=(chroot "$root" "${system[@]}")
on_system() { "${system[@]}" "$@"; }

mounted=()
pids=()
work=""
made_player=""
cleanup() {
    local i pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
        for _ in $(seq 1 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    [ -z "$made_player" ] || on_system userdel -r "$made_player" >/dev/null 2>&1 || true
    [ -z "$work" ] || rm -rf -- "${root%/}$work"
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" || echo "cannot unmount ${mounted[i]}" >&2
    done
}
trap cleanup EXIT

# What a chroot needs of the kernel, unless it is there already.
mount_into_root() {
    local target="$root$2"
    mountpoint -q "$target" && return 0
    if [ "$1" = proc ]; then mount -t proc proc "$target"; else mount --rbind "$1" "$target"; fi
    mount --make-rslave "$target"
    mounted+=("$target")
}
if [ "$root" != / ]; then
    mount_into_root proc /proc
    mount_into_root /sys /sys
    mount_into_root /dev /dev
fi

work=$(on_system mktemp -d /tmp/zop-fresh-install.XXXXXX)
chmod 755 "$root$work"
package="$work/$(basename -- "$deb")"
cp -- "$deb" "$root$package"
chmod 644 "$root$package"

echo "-- the test's own tools"
on_system apt-get update -qq
on_system apt-get install -y -qq --no-install-recommends xvfb xdotool x11-utils >/dev/null

# The player: an ordinary user with Debian's default search path, which holds /usr/games.
player=zop-player
if ! on_system id -u "$player" >/dev/null 2>&1; then
    on_system useradd -m -s /bin/bash "$player"
    made_player=$player
fi
player_home=$(on_system getent passwd "$player" | cut -d: -f6)
player_folder="$player_home/.local/share/zop"
player_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
display=""
as_player=()  # the prefix that runs a command as the player, once the display is known
on_display() { on_system env DISPLAY=":$display" "$@"; }

# Everything on the system named zop (as a word: zop.6.gz, org.zop_game.zop, not x-lzop.xml),
# but the player's own folder and this test's.
zop_names() {
    on_system find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run \
        -o -path "$work" -o -path "$player_folder" \) -prune -o -iname '*zop*' -print |
        awk '{ n = tolower($0); sub(/.*\//, "", n) } n ~ /(^|[^a-z])zop([^a-z]|$)/' | sort
}
zop_names >"$root$work/names-before.txt"
on_system dpkg-query -W -f='${Package}\n' | sort >"$root$work/packages-before.txt"

echo "-- apt-get install ./$(basename -- "$deb")"
on_system apt-get install -y "$package" >"$root$work/install.txt" 2>&1 ||
    { cat "$root$work/install.txt" >&2; fail "apt-get install failed"; }
[ "$(on_system dpkg-query -W -f='${Status}' zop)" = "install ok installed" ] ||
    fail "zop is not installed"
on_system dpkg-query -W -f='${Package}\n' | sort >"$root$work/packages-after.txt"
echo "pulled in: $(comm -13 "$root$work/packages-before.txt" "$root$work/packages-after.txt" |
    grep -vx zop | tr '\n' ' ')"
missing=$(on_system ldd /usr/libexec/zop/zop /usr/games/zop-levelcheck | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries the package does not pull: $missing"

echo "-- a virtual X server"
fifo=$(mktemp -u /tmp/zop-fresh-xvfb.XXXXXX)
mkfifo "$fifo"
"${system[@]}" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
pids+=($!)
read -r -t 20 display <"$fifo" || fail "Xvfb did not start"
rm -f "$fifo"
as_player=("${system[@]}" runuser -u "$player" -- env -i -C "$player_home" HOME="$player_home"
    USER="$player" LOGNAME="$player" SHELL=/bin/bash PATH="$player_path" DISPLAY=":$display"
    SDL_AUDIODRIVER=dummy)

# The id of the first visible window named exactly "Zop" (waits up to $1 seconds).
wait_zop_window() {
    local id
    for _ in $(seq 1 $(($1 * 10))); do
        id=$(on_display xdotool search --onlyvisible --name '^Zop$' 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# Waits up to $2 seconds for process $1, a child of this shell; its status goes to $status.
status=""
wait_exit() {
    for _ in $(seq 1 $(($2 * 10))); do
        if ! kill -0 "$1" 2>/dev/null; then
            status=0
            wait "$1" || status=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

echo "-- zop win missing.win"
"${as_player[@]}" zop win missing.win >"$root$work/win.out" 2>"$root$work/win.err" &
win_pid=$!
pids+=("$win_pid")
id=$(wait_zop_window 30) || { cat "$root$work/win.err" >&2; fail "no message window"; }
message_pid=$(on_display xdotool getwindowpid "$id" 2>/dev/null) && pids+=("$message_pid")
grep -q 'missing\.win' "$root$work/win.err" || fail "the message does not name the file"
on_display xdotool windowfocus --sync "$id" 2>/dev/null || true
on_display xdotool key --window "$id" Return
wait_exit "$win_pid" 15 || fail "zop win did not end after its message"
[ "$status" -eq 0 ] || fail "zop win ended with status $status"
echo "message: $(head -n 1 "$root$work/win.err")"

# The menu entry's command, split as desktop entries quote their arguments (one argument per
# line). Field codes are not expected: the game opens no files from the desktop.
desktop_exec_arguments() {
    local s=$1 arg="" quoted=0 have=0 i c
    for ((i = 0; i < ${#s}; i++)); do
        c=${s:i:1}
        if ((quoted)); then
            if [ "$c" = '\' ]; then
                i=$((i + 1))
                arg+=${s:i:1}
            elif [ "$c" = '"' ]; then
                quoted=0
            else
                arg+=$c
            fi
        elif [ "$c" = '"' ]; then
            quoted=1
            have=1
        elif [ "$c" = ' ' ]; then
            ((have)) && printf '%s\n' "$arg"
            arg=""
            have=0
        else
            arg+=$c
            have=1
        fi
    done
    ((have)) && printf '%s\n' "$arg"
    return 0
}

echo "-- the menu entry's command"
exec_value=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/zop.desktop" | head -n 1)
mapfile -t command < <(desktop_exec_arguments "$exec_value")
[ ${#command[@]} -gt 0 ] || fail "the desktop entry has no command"
for arg in "${command[@]}"; do
    [[ "$arg" != *%[a-zA-Z]* ]] || fail "unexpected field code in Exec=$exec_value"
done
echo "Exec: ${command[*]}"
"${as_player[@]}" "${command[@]}" >"$root$work/game.out" 2>"$root$work/game.err" &
game_pid=$!
pids+=("$game_pid")
id=$(wait_zop_window 60) || { cat "$root$work/game.err" >&2; fail "the game's window did not show"; }
geometry=$(on_display xwininfo -id "$id" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$geometry" = 750x519 ] || fail "the window is $geometry, not the game's 750x519"
program_pid=$(on_display xdotool getwindowpid "$id")
pids+=("$program_pid")
[ "$(on_system readlink "/proc/$program_pid/exe")" = /usr/libexec/zop/zop ] ||
    fail "the window belongs to $(on_system readlink "/proc/$program_pid/exe")"
[ "$(on_system readlink "/proc/$program_pid/cwd")" = "$player_folder" ] ||
    fail "the game does not run in the player's folder"
for data in "$root"/usr/share/games/zop/*; do
    name=$(basename -- "$data")
    [ "$(readlink -- "$root$player_folder/$name")" = "/usr/share/games/zop/$name" ] ||
        fail "$name is not linked into the player's folder"
done
if [ -n "${ZOP_FRAME_DIR:-}" ] && command -v import >/dev/null; then
    sleep 3  # past the loading screen
    mkdir -p "$ZOP_FRAME_DIR"
    DISPLAY=":$display" import -window root "$ZOP_FRAME_DIR/fresh-install.png" || true
fi
kill -TERM "$program_pid"
wait_exit "$game_pid" 15 || fail "the game did not end on SIGTERM"
[ "$status" -eq 0 ] || fail "the game ended with status $status"

echo "-- apt-get purge zop"
on_system dpkg-query -L zop >"$root$work/files.txt"
on_system apt-get purge -y zop >"$root$work/purge.txt" 2>&1 ||
    { cat "$root$work/purge.txt" >&2; fail "apt-get purge failed"; }
state=$(on_system dpkg-query -W -f='${Status}' zop 2>/dev/null || true)
case "$state" in "" | *" not-installed") ;; *) fail "after the purge zop is '$state'" ;; esac
if grep -qx 'Package: zop' "$root/var/lib/dpkg/status"; then fail "zop is still in dpkg's status"; fi
left=()
while IFS= read -r path; do
    [ -n "$path" ] && [ "$path" != /. ] || continue
    [ -e "$root$path" ] || [ -L "$root$path" ] || continue
    # A folder other packages share stays.
    if [ -d "$root$path" ] && [ ! -L "$root$path" ] && on_system dpkg-query -S "$path" >/dev/null 2>&1; then
        continue
    fi
    left+=("$path")
done <"$root$work/files.txt"
[ ${#left[@]} -eq 0 ] || fail "left behind: ${left[*]}"
zop_names >"$root$work/names-after.txt"
new=$(comm -13 "$root$work/names-before.txt" "$root$work/names-after.txt")
[ -z "$new" ] || fail "left behind: $new"
[ -d "$root$player_folder" ] || fail "the player's own folder went too"
echo "PASS"
