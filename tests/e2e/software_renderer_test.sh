#!/usr/bin/env bash
# On a machine whose OpenGL could only run on the processor (no GPU render node, as under
# Xvfb in a virtual machine), the window draws with SDL's own software renderer and loads no
# OpenGL driver: no Mesa rasteriser threads, no DRI driver in the process.
set -u
ZOP=$1
GAME_DIR=$2
source "$(dirname "$0")/lib.sh"

has_render_node=0
for node in /dev/dri/renderD*; do
    [ -r "$node" ] && [ -w "$node" ] && has_render_node=1
done
[ -e /dev/nvidiactl ] && has_render_node=1
if [ "$has_render_node" = 1 ]; then
    e2e_skip "this machine has a graphics device, so OpenGL may be the right choice"
fi

e2e_start_x
e2e_tmpdir
e2e_link_game_files "$GAME_DIR" "$E2E_TMP"
e2e_start_game "$E2E_TMP"
# The renderer is chosen before the window is shown.
WIN=$(e2e_wait_window '^Zop$') || e2e_fail "no window titled Zop"
pid=$E2E_GAME_PID
threads=$(cat /proc/"$pid"/task/*/comm 2>/dev/null | sort | uniq -c | tr -s ' \n' ' ')
grep -q llvmpipe /proc/"$pid"/task/*/comm 2>/dev/null &&
    e2e_fail "OpenGL's software rasteriser runs in the game: $threads"
grep -Eq '_dri\.so|libGLX_mesa|libgallium' /proc/"$pid"/maps &&
    e2e_fail "an OpenGL driver is loaded: $(grep -Eo '[^ /]*(_dri\.so|libGLX_mesa[^ ]*)' /proc/"$pid"/maps | sort -u | tr '\n' ' ')"
echo "threads:$threads; $(grep VmRSS /proc/"$pid"/status | tr -s ' \t' ' ')"
kill -TERM "$pid"
e2e_wait_exit "$pid" 10 || e2e_fail "SIGTERM did not end the game"
echo "software renderer test passed"
