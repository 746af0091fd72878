#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Pawnvale, builds it, and plays or tests it.
#   ./run.sh play [GAME OPTIONS]   install packages, build a release, start the game
#   ./run.sh test                  install packages, build, run every test (release and sanitizer)
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libfontconfig-dev fonts-dejavu-core fonts-noto-color-emoji
  libcairo2-dev libtweeny-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev
  libnotify-dev libfmt-dev libspdlog-dev libcli11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  sox libsox-fmt-mp3 xvfb xdotool imagemagick libx11-dev sqlite3 clang-format
)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(nproc)"
}

case "${1:-}" in
  play)
    shift
    install_packages
    build release
    exec ./build/release/src/pawnvale "$@"
    ;;
  test)
    install_packages
    build release
    ctest --preset release -j "$(nproc)"
    build sanitize
    # The preset turns LeakSanitizer on with the suppressions in tests/sanitize/.
    ctest --preset sanitize -j "$(nproc)" -LE e2e
    ;;
  *)
    sed -n '2,4p' "$0"
    exit 2
    ;;
esac
