#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Pawnvale, builds it, and plays or tests it.
#   ./run.sh play [GAME OPTIONS]   install packages, build a release, start the game
#   ./run.sh test                  install packages, build, run every test (release and sanitizer)
#   ./run.sh fuzz [SECONDS]        build the fuzz targets (clang) and run each for SECONDS (600)
#   ./run.sh soak [MATCHES]        play MATCHES (1,000,000) checked simulator matches, sanitized
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libfontconfig-dev fonts-dejavu-core fonts-noto-color-emoji
  libcairo2-dev libtweeny-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev
  libnotify-dev libfmt-dev libspdlog-dev libcli11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  sox libsox-fmt-mp3 xvfb xdotool imagemagick libx11-dev sqlite3 clang-format clang libclang-rt-14-dev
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

# Each fuzz target in parallel (4 at most), from its committed seeds in tests/fuzz/NAME; what
# it learns goes to build/fuzz/corpus/NAME and anything it finds to build/fuzz/findings/.
fuzz() {
  local seconds="$1"
  build fuzz
  rm -rf build/fuzz/findings
  mkdir -p build/fuzz/findings
  for target in build/fuzz/fuzz/fuzz-*; do
    local name="${target##*/fuzz-}"
    mkdir -p "build/fuzz/corpus/$name"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/findings/$name-" "build/fuzz/corpus/$name" "tests/fuzz/$name" \
      >"build/fuzz/$name.log" 2>&1 &
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n || true; done
  done
  wait
  for target in build/fuzz/fuzz/fuzz-*; do
    local name="${target##*/fuzz-}"
    echo "fuzz $name: $(awk '/^stat::number_of_executed_units/ {print $2}' "build/fuzz/$name.log") runs"
  done
  if [ -n "$(ls -A build/fuzz/findings)" ]; then
    echo "the fuzz targets found faults: $(ls build/fuzz/findings); see build/fuzz/*.log" >&2
    return 1
  fi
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
    fuzz 5
    ;;
  fuzz)
    install_packages
    fuzz "${2:-600}"
    ;;
  soak)
    install_packages
    build sanitize
    bench/soak.sh build/sanitize/src/pawnvale-sim "${2:-1000000}"
    ;;
  *)
    sed -n '2,6p' "$0"
    exit 2
    ;;
esac
