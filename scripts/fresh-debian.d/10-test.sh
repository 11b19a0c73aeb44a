#!/usr/bin/env bash
# The test command, run as a new user runs it on a fresh machine: it installs what it needs,
# builds and runs every test. The build folders stay for the checks after this one.
set -euo pipefail
exec scripts/test
