#!/usr/bin/env bash
# The real program in a real window under Xvfb: the first frame is drawn, xdotool clicks reach
# buttons, the window's screenshot is not blank, closing the window ends the program cleanly,
# and so does SIGTERM.
#   smoke.sh GAME CLOSE-WINDOW
set -euo pipefail
game=$1
close_window=$2
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "smoke: $*" >&2; [ -f "$work/data/pawnvale.log" ] && tail -20 "$work/data/pawnvale.log" >&2; exit 1; }

# Polls a condition every 0.1 s for at most $1 seconds.
wait_for() {
  local limit=$1; shift
  for _ in $(seq $((limit * 10))); do "$@" && return 0; sleep 0.1; done
  return 1
}
log_has() { grep -q "$1" "$work/data/pawnvale.log" 2>/dev/null; }

Xvfb -displayfd 9 -screen 0 1280x1100x24 -nolisten tcp 9>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
export SDL_AUDIODRIVER=dummy

start_game() {
  "$game" --data-dir "$work/data" "$@" >"$work/game.out" 2>&1 &
  game_pid=$!
  wait_for 20 log_has "first frame drawn" || fail "no first frame"
  window=""
  find_window() { window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1); [ -n "$window" ]; }
  wait_for 10 find_window || fail "no window"
}

stop_expecting_clean_exit() {
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game exited with $status"
  log_has "stopped cleanly" || fail "no clean stop in the log"
}

# Canvas point (y-up, 1080 x 1920) to window pixels of the default 540 x 960 window.
click_canvas() {
  xdotool mousemove --window "$window" $(($1 / 2)) $(((1920 - $2) / 2)) click 1
}

start_game --start-scene GameOffline --session playercount=2
wait_for 20 log_has 'scene "GameOffline" is active' || fail "the match scene never started"
sleep 0.8
import -window "$window" "$work/match.png"
deviation=$(convert "$work/match.png" -format '%[fx:standard_deviation]' info:)
awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || fail "the match screenshot is blank (deviation $deviation)"
# The pause button sits between the upper seats, the pause panel's menu button below the
# middle (scenes/MatchLayout.h, scenes/MatchPanels.cpp).
click_canvas 540 1690
sleep 0.5
click_canvas 540 690
wait_for 10 log_has 'scene "Splash" is active' || fail "the clicks on the pause and menu buttons did not reach them"
"$close_window" "$window"
stop_expecting_clean_exit

start_game
kill -TERM "$game_pid"
stop_expecting_clean_exit
echo "smoke: passed"
