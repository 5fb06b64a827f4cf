#!/usr/bin/env bash
# Installs what is missing, builds, and starts Rolvane. With no display and no
# arguments it runs the shipped settings unattended and says where the report is.
set -euo pipefail
caller_folder="$PWD"
cd "$(dirname "$0")"
source tools/prepare.sh
rolvane_install_missing
rolvane_build build
if [ -x build/bin/rolvane ]; then
  # Arguments such as a settings file path are meant from the caller's folder.
  launcher="$PWD/tools/launch.sh"
  cd "$caller_folder"
  exec "$launcher" "$@"
fi
echo "Built:"
find build/bin build/lib build/BetModules -maxdepth 1 -type f 2>/dev/null | sort
