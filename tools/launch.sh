#!/usr/bin/env bash
# Starts the built program. With arguments they are handed to rolvane as they
# are. Without arguments the program starts in the build folder (its program
# folder), where it keeps its default settings file; without a display it
# runs the shipped settings unattended and says where the report was written.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -gt 0 ]; then
  # Relative paths in the arguments stay relative to the caller's folder.
  exec "$root/build/bin/rolvane" "$@"
fi
cd "$root/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # The program prints "Report written to: <path>" after the run. Its exit
  # code is 1 for a run without errors, 0 for a run with errors or for
  # settings that could not be read (the reason is on standard error).
  status=0
  bin/rolvane "load_file: $PWD/resources/startup.dat#autorun:" || status=$?
  case "$status" in
    1) exit 0 ;;
    0) echo "The simulation ended with errors or did not run (see above and the report)." >&2; exit 1 ;;
    *) echo "Rolvane did not run (exit code $status)." >&2; exit "$status" ;;
  esac
fi
exec bin/rolvane
