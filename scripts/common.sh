# Shared by scripts/run and scripts/test: install what is missing, then build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QUORVEL_BUILD:-$ROOT/build}"

PACKAGES=(build-essential cmake ninja-build libgtest-dev libbenchmark-dev libboost-dev
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libgl1-mesa-dev
  gstreamer1.0-plugins-good qt6-translations-l10n fonts-liberation fonts-dejavu-core poppler-utils
  libreoffice-calc-nogui unzip xvfb xauth clang-format libxcb-damage0-dev)

install_packages() {
  if [ "$(uname)" = "Darwin" ]; then
    if command -v brew >/dev/null; then
      brew list qt >/dev/null 2>&1 || brew install qt googletest boost cmake ninja poppler
    fi
    return
  fi
  command -v dpkg-query >/dev/null || return 0
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The targets to build; all of them when empty.
TARGETS=()

# build [cmake options]: the options are given when the folder is first configured.
build() {
  local generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "$@"
  fi
  cmake --build "$BUILD" --parallel "${QUORVEL_JOBS:-$(nproc 2>/dev/null || sysctl -n hw.ncpu)}" \
    ${TARGETS[@]:+--target "${TARGETS[@]}"}
}
