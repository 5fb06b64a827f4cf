#!/usr/bin/env bash
# Starts the built program; without a display and without arguments it runs
# the shipped settings with autorun.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
  exec build/bin/rolvane "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/rolvane "load_file: resources/startup.dat#autorun: 1"
fi
exec build/bin/rolvane
