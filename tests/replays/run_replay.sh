#!/usr/bin/env bash
# Replays one recorded game in the current folder (a fresh game folder) and checks it:
#   run_replay.sh ZOP_PLAYER RECORDING [OPTIONS]   (OPTIONS go to zop-player --replay)
# The test scenarios kept beside the recordings are put in the folder first.
set -euo pipefail
player=$1
recording=$2
shift 2
here=$(dirname "$recording")
for scenario in "$here"/*.lev; do
    [ -e "$scenario" ] && cp -f "$scenario" .
done
exec "$player" --replay "$recording" --check "$@"
