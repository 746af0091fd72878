#!/usr/bin/env bash
# The road of an online match in a real window under Xvfb, driven by xdotool clicks as a new
# player takes it: name, online table, search, the match (auto-play plays it), the finish panel,
# back to the menu. --fast runs game time ahead of the clock, so every screen that waits for the
# player is reached within a moment and stays until the next click (ctest runs it alone, so the
# machine is not busy elsewhere). A screenshot per stage; with a third argument they are kept in
# that folder.
#   road-window.sh GAME CLOSE-WINDOW [SHOTS-FOLDER]
set -euo pipefail
game=$1
close_window=$2
shots=${3:-}
source "$(dirname "$0")/xvfb.sh"

# Canvas points of the buttons (scenes/MenuScene.cpp, scenes/MenuModePanels.cpp,
# scenes/MatchPanels.cpp, platform/AdvertPanel.cpp).
guest_login=(540 760)
name_field=(540 1000)
confirm_name=(540 780)
close_advert=(540 580)
online_button=(540 1200)
bet_play=(540 630)
finish_menu=(740 495)
confirm_quit=(340 790)

stage() {
  sleep "$2"
  shot_not_blank "$1"
  [ -z "$shots" ] || cp "$work/$1.png" "$shots/"
}
prefs() { sqlite3 "$work/data/prefs.sqlite" "select value from prefs where key='$1'"; }

start_game --fast --seed 2
wait_for 20 log_has 'scene "Launcher" is active' || fail "the menu never started"
stage 1-login 3
click_canvas "${guest_login[@]}"
stage 2-name 1
click_canvas "${name_field[@]}"
xdotool type --window "$window" --delay 50 "Ada"
click_canvas "${confirm_name[@]}"
stage 3-home 1
[ "$(prefs PlayerName)" = "Ada" ] || fail "the name was not stored"
# The menu's first start shows its start-up advert over the home screen; the player closes it.
wait_for 10 log_has 'interstitial shown' || fail "the start-up advert never showed"
sleep 1
click_canvas "${close_advert[@]}"
sleep 0.5
click_canvas "${online_button[@]}"
stage 4-tables 3
click_canvas "${bet_play[@]}"
wait_for 30 log_has 'scene "GameOffline" is active' || fail "the search never led to the match"
[ "$(prefs Coins)" = "4750" ] || fail "the entry fee was not taken once: coins $(prefs Coins)"
wait_for 60 log_has 'has won' || fail "the match did not end"
stage 5-finish 1
# Who wins depends on when the clicks landed; the record must match the outcome either way.
if log_has 'seat 1 has won'; then
  [ "$(prefs GamesWon)" = "1" ] && [ "$(prefs Coins)" = "5250" ] ||
    fail "the prize of the win was not paid: coins $(prefs Coins), wins $(prefs GamesWon)"
else
  [ -z "$(prefs GamesWon)" ] && [ "$(prefs Coins)" = "4750" ] ||
    fail "a lost match changed the record: coins $(prefs Coins), wins $(prefs GamesWon)"
fi
click_canvas "${finish_menu[@]}"
sleep 0.5
click_canvas "${confirm_quit[@]}"
wait_for 20 log_has 'scene "Splash" is active' || fail "leaving the match did not reach the start-up scene"
stage 6-menu 2
"$close_window" "$window"
stop_expecting_clean_exit
echo "road-window: passed"
