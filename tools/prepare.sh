#!/usr/bin/env bash
# Shared by run.sh and test.sh: install the Debian packages the build needs
# when they are missing, then configure and build into build/.
set -euo pipefail

ROLVANE_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  xvfb xauth fonts-dejavu-core
  # the tests read numbers under a decimal-comma locale (de_DE.UTF-8)
  locales
  # the check of the tree's layers (tools/check_layers.py)
  python3
  # the fuzz targets (tools/fuzz.sh): clang with its libFuzzer runtime
  clang libclang-rt-14-dev
)

rolvane_install_missing() {
  local missing=()
  for pkg in "${ROLVANE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# The tests need a locale whose decimal mark is a comma; Debian generates
# only the locales listed in /etc/locale.gen, so make this one when missing.
rolvane_generate_test_locales() {
  locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' && return 0
  echo "Generating the locale de_DE.UTF-8"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
}

# rolvane_build <build dir> [extra cmake arguments...]
rolvane_build() {
  local build_dir="$1"
  shift
  # Continuous integration keeps the build free of warnings.
  local werror=OFF
  [ -n "${CI:-}" ] && werror=ON
  # A compiler cache, where the machine has one, makes rebuilds quick.
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROLVANE_WERROR="$werror" "${launcher[@]}" "$@"
  cmake --build "$build_dir" -j"$(nproc)"
}
