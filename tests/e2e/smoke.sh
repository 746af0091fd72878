#!/usr/bin/env bash
# The real program in a real window under Xvfb: the first frame is drawn, xdotool clicks reach
# buttons, the window's screenshot is not blank, closing the window ends the program cleanly,
# and so does SIGTERM, with the status a shell gives a terminated command. Xvfb has no direct
# rendering, so the automatic choice draws in software and never loads OpenGL; asked for, the
# accelerated renderer still comes up. An idle window that is exposed or resized shows its screen
# again.
#   smoke.sh GAME CLOSE-WINDOW
set -euo pipefail
game=$1
close_window=$2
source "$(dirname "$0")/xvfb.sh"

start_game --start-scene GameOffline --session playercount=2
log_has 'renderer: software' || fail "the automatic choice did not pick the software renderer"
grep -q libGL "/proc/$game_pid/maps" && fail "the software renderer loaded OpenGL"
wait_for 20 log_has 'scene "GameOffline" is active' || fail "the match scene never started"
sleep 0.8
shot_not_blank match
# The pause button sits between the upper seats, the pause panel's menu button below the
# middle (scenes/MatchLayout.h, scenes/MatchPanels.cpp).
click_canvas 540 1690
sleep 0.5
click_canvas 540 690
wait_for 10 log_has 'scene "Splash" is active' || fail "the clicks on the pause and menu buttons did not reach them"
"$close_window" "$window"
stop_expecting_clean_exit

# An idle screen is drawn once and then left alone; mapped again or resized, the window must
# still show it.
rm "$work/data/pawnvale.log"
start_game --fast
wait_for 20 log_has 'scene "Launcher" is active' || fail "the menu never started"
sleep 2
xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
sleep 0.5
shot_not_blank exposed
xdotool windowsize --sync "$window" 400 900
sleep 0.5
shot_not_blank resized
"$close_window" "$window"
stop_expecting_clean_exit

rm "$work/data/pawnvale.log"
start_game --renderer accelerated
log_has 'renderer: opengl' || fail "--renderer accelerated did not draw with OpenGL"
kill -TERM "$game_pid"
stop_expecting_clean_exit 143
echo "smoke: passed"
