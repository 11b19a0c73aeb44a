#!/usr/bin/env bash
# An installation into a fresh prefix: the launcher starts the game in the player's own folder
# with the shipped data linked there, keeps the player's files, and passes arguments on with
# relative paths meaning the folder the command was typed in.
# Usage: install_test.sh <zop> <game-dir>   (env ZOP_E2E_LIB, ZOP_CLOSE_WINDOW)
set -euo pipefail
ZOP=$1
GAME_DIR=$2
source "$ZOP_E2E_LIB"
BUILD_DIR=$(cd "$(dirname "$ZOP")/.." && pwd)

e2e_require cmake file
e2e_require_files "${ZOP_CLOSE_WINDOW:-}"
e2e_start_x 1024x768x24
e2e_tmpdir
# Spaces in every path the launcher handles.
prefix="$E2E_TMP/pre fix"
export HOME="$E2E_TMP/home dir"
export XDG_DATA_HOME="$E2E_TMP/data home"
mkdir -p "$HOME"
userdir="$XDG_DATA_HOME/zop"

cmake --install "$BUILD_DIR" --prefix "$prefix" >"$E2E_TMP/install.txt" 2>&1 ||
    { cat "$E2E_TMP/install.txt" >&2; e2e_fail "cmake --install failed"; }
for f in bin/zop bin/zop-levelcheck share/applications/zop.desktop \
    share/icons/hicolor/64x64/apps/zop.png share/icons/hicolor/256x256/apps/zop.png \
    share/man/man6/zop.6.gz share/man/man6/zop-levelcheck.6.gz \
    share/metainfo/org.zop_game.zop.metainfo.xml share/doc/zop/copyright; do
    [ -e "$prefix/$f" ] || e2e_fail "not installed: $f"
done
[ -x "$prefix/libexec/zop/zop" ] || [ -x "$prefix/lib/zop/zop" ] || e2e_fail "no program"
[ ! -e "$prefix/share/zop/zop" ] || e2e_fail "the program is among the data"
grep -qx "Exec=\"$prefix/bin/zop\"" "$prefix/share/applications/zop.desktop" ||
    e2e_fail "desktop entry does not start the launcher"
file "$prefix/share/icons/hicolor/64x64/apps/zop.png" | grep -q "64 x 64" || e2e_fail "icon size"
# The manual page names the installed data folder (as roff writes it, and quoted). grep reads
# the page to its end: with -q it would stop at the line, and under pipefail the writer it
# leaves behind would fail the check.
zcat "$prefix/share/man/man6/zop.6.gz" | sed 's/\\-/-/g' | grep -xF ".I \"$prefix/share/zop\"" >/dev/null ||
    e2e_fail "the manual page does not name $prefix/share/zop"

# Every shipped file is linked into the player's folder (but $KEEP, the player's own).
KEEP=""
check_links() {
    local f name
    for f in "$prefix/share/zop"/*; do
        name=$(basename "$f")
        [ "$name" != "$KEEP" ] || continue
        [ -L "$userdir/$name" ] || e2e_fail "$name is not linked ($1)"
        [ "$(readlink -f "$userdir/$name")" = "$(readlink -f "$f")" ] || e2e_fail "$name link ($1)"
    done
}

# Runs the launcher from folder $1 with arguments, waits for the window, closes it; the exit
# status must be 0.
run_and_close() {
    local dir=$1
    shift
    (cd "$dir" && exec "$prefix/bin/zop" "$@" >"$E2E_TMP/stdout.txt" 2>"$E2E_TMP/stderr.txt") &
    E2E_GAME_PID=$!
    E2E_PIDS+=("$E2E_GAME_PID")
    local id
    id=$(e2e_wait_window '^Zop$') || { cat "$E2E_TMP/stderr.txt" >&2; e2e_fail "no window"; }
    e2e_focus "$id"
    check_links "while running"
    "$ZOP_CLOSE_WINDOW" "$id"
    e2e_wait_exit "$E2E_GAME_PID" || e2e_fail "the game did not close"
    [ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS"
}

# First start: the folder is made and filled.
run_and_close "$HOME"
[ -d "$userdir" ] || e2e_fail "no per-user folder"

# The player's files stay as they are; a link left from an older version that is gone goes;
# a shipped file the player replaced by one of their own stays theirs.
echo "records" >"$userdir/other.tbl"  # (not main.tbl: the game would read it at start)
echo "certificate" >"$userdir/1.win"
echo "own scenario" >"$userdir/own.lev"
ln -s "$prefix/share/zop/removed.ccg" "$userdir/removed.ccg"
first=zop.ttf  # a file the game can do without (or the scenario, read only for a new game)
[ -e "$prefix/share/zop/main.lev" ] && first=main.lev
rm "$userdir/$first"
# A count of no levels first: a main.lev that cannot be a scenario is reported at start.
printf '\0\0\0\0mine' >"$userdir/$first"
KEEP=$first
run_and_close "$E2E_TMP"
[ "$(cat "$userdir/other.tbl")" = records ] || e2e_fail "records table touched"
[ "$(cat "$userdir/1.win")" = certificate ] || e2e_fail "certificate touched"
[ "$(cat "$userdir/own.lev")" = "own scenario" ] || e2e_fail "own scenario touched"
[ "$(tr -d '\0' <"$userdir/$first")" = mine ] || e2e_fail "the player's own $first replaced"
[ ! -L "$userdir/removed.ccg" ] || e2e_fail "stale link kept"
rm "$userdir/$first"

# Arguments: a stand-in program records where it runs and what it is given.
program="$prefix/libexec/zop/zop"
[ -x "$program" ] || program="$prefix/lib/zop/zop"
mv "$program" "$program.real"
record="$E2E_TMP/record.txt"
cat >"$program" <<STANDIN
#!/usr/bin/env bash
{ printf 'cwd=%s\n' "\$PWD"; for a in "\$@"; do printf 'arg=%s\n' "\$a"; done; } >"$record"
if [ "\${1-}" = compile ]; then cp -- "\$2" "$record.list"; fi
exit 3
STANDIN
chmod +x "$program"

work="$E2E_TMP/my levels"
mkdir -p "$work/sub"
printf 'level1.txt\r\n\r\nsub/level2.txt\r/abs/level3.txt\r\n\032ignored\r\n' >"$work/list.txt"
status=0
(cd "$work" && "$prefix/bin/zop" compile list.txt "out put.lev") || status=$?
[ "$status" -eq 3 ] || e2e_fail "launcher exit status $status, the program's was 3"
expected="cwd=$userdir
arg=compile
arg=$(sed -n 3p "$record" | sed 's/^arg=//')
arg=$work/out put.lev"
[ "$(cat "$record")" = "$expected" ] || e2e_fail "compile arguments: $(cat "$record")"
case "$(sed -n 3p "$record")" in */list.txt) ;; *) e2e_fail "list file: $(sed -n 3p "$record")" ;; esac
printf '%s/level1.txt\r\r%s/sub/level2.txt\r/abs/level3.txt\r' "$work" "$work" >"$E2E_TMP/want.list"
cmp -s "$record.list" "$E2E_TMP/want.list" || e2e_fail "list not made absolute: $(od -c "$record.list")"
[ ! -e "$(sed -n 3p "$record" | sed 's/^arg=//')" ] || e2e_fail "temporary list left behind"

# Compiling over the linked shipped scenario makes the player's own file; the shipped one stays.
if [ -e "$prefix/share/zop/main.lev" ]; then
    (cd "$userdir" && "$prefix/bin/zop" compile "$work/list.txt" main.lev) || true
    [ ! -L "$userdir/main.lev" ] || e2e_fail "main.lev still a link to the shipped file"
    rm -f "$userdir/main.lev"
fi

# win: a certificate beside the player is taken from there; otherwise the name goes on as
# given, for the game to find in its folder.
echo x >"$work/2.win"
(cd "$work" && "$prefix/bin/zop" win 2.win) || true
grep -qx "arg=$work/2.win" "$record" || e2e_fail "win path: $(cat "$record")"
(cd "$work" && "$prefix/bin/zop" win 1.win) || true
grep -qx "arg=1.win" "$record" || e2e_fail "win name: $(cat "$record")"
grep -qx "cwd=$userdir" "$record" || e2e_fail "win cwd: $(cat "$record")"

# Without XDG_DATA_HOME the folder is under HOME.
(unset XDG_DATA_HOME; cd "$work" && "$prefix/bin/zop") || true
grep -qx "cwd=$HOME/.local/share/zop" "$record" || e2e_fail "default folder: $(cat "$record")"
echo "PASS"
