#!/usr/bin/env bash
# The cost of a window left alone: runs the game in a window on a private Xvfb display, lets it
# start for 8 s, then reports the share of one core it used over the next 20 s and its peak
# resident memory. The player is past the login; adverts do not fill, so the home screen stays
# uncovered but for its daily reward card. Extra arguments go to the game (for example
# `--start-scene GameOffline --session playercount=4 --all-seats-computer` for a match).
#   bench/window-idle.sh PATH/TO/pawnvale [GAME ARGUMENTS...]
set -euo pipefail
game="$1"
shift
display=":$(( 100 + RANDOM % 800 ))"
data=$(mktemp -d)
script=$(mktemp)
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$data" "$script"' EXIT
cat >"$script" <<'SCRIPT'
wait-until-active LoginPanel 60
tap GuestLoginButton
wait 0.6
type Ada
tap ConfirmNameButton
wait-until-active InterstitialPanel/CloseAdButton 10
tap InterstitialPanel/CloseAdButton
wait 1
quit
SCRIPT
"$game" --headless --data-dir "$data" --script "$script" >/dev/null 2>&1
sleep 0.5
DISPLAY="$display" SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --run-for 40 \
  --ads primary.interstitial=nofill,secondary.interstitial=nofill "$@" >/dev/null 2>&1 &
pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep 8
before=$(ticks)
sleep 20
after=$(ticks)
peak=$(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
awk -v t=$(( after - before )) -v hz="$(getconf CLK_TCK)" -v peak="$peak" \
  'BEGIN {printf "%.1f %% of a core over 20 s, peak %d MiB\n", 100 * t / hz / 20, peak}'
