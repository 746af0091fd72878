# Shared by the end-to-end tests: a private Xvfb display, the game in a window on it, clicks at
# canvas points, screenshots, and the checks of a clean stop. Source it with $game set.
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$(basename "$0"): $*" >&2; [ -f "$work/data/pawnvale.log" ] && tail -20 "$work/data/pawnvale.log" >&2; exit 1; }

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

# Waits for the game; it must exit with $1 (default 0) after a clean stop.
stop_expecting_clean_exit() {
  local expected="${1:-0}" status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq "$expected" ] || fail "the game exited with $status, not $expected"
  log_has "stopped cleanly" || fail "no clean stop in the log"
}

# Canvas point (y-up, 1080 x 1920) to window pixels of the default 540 x 960 window.
click_canvas() {
  xdotool mousemove --window "$window" $(($1 / 2)) $(((1920 - $2) / 2)) click 1
}

# Saves the window as $work/$1.png and fails when the picture is a flat colour.
shot_not_blank() {
  import -window "$window" "$work/$1.png"
  local deviation
  deviation=$(convert "$work/$1.png" -format '%[fx:standard_deviation]' info:)
  awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || fail "the $1 screenshot is blank (deviation $deviation)"
}

