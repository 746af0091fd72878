#!/usr/bin/env bash
# The whole road of an online match, headless in virtual time: runs road.script on a fresh
# data folder with a seed whose match the local player's auto-play wins.
#   road.sh GAME
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --data-dir "$data" --seed 3 --script "$(dirname "$0")/road.script"
