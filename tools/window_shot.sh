#!/usr/bin/env bash
# Plays the game in a real window on a virtual X server and saves what the window shows.
#   tools/window_shot.sh OUT.png SECONDS [game options...]
# The game starts with the given options (for example --display 960x540 --input run.txt
# --workdir /tmp/w) and the window is captured SECONDS after the start. Needs Xvfb and
# ImageMagick's import (apt-get install xvfb imagemagick).
set -euo pipefail
out=$1 secs=$2
shift 2
cd "$(dirname "$0")/.."
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1200x24 >/dev/null 2>&1 &
xpid=$!
trap 'kill $gpid $xpid 2>/dev/null || true' EXIT
sleep 0.5
DISPLAY=$display SDL_AUDIODRIVER=dummy build/zorbel_hop "$@" >/dev/null 2>&1 &
gpid=$!
sleep "$secs"
win=$(DISPLAY=$display xwininfo -root -tree | awk '/"Zorbel Hop"/ {print $1; exit}')
if [[ -z $win ]]; then
  echo "window_shot: no game window on $display" >&2
  exit 1
fi
DISPLAY=$display import -window "$win" "$out"
echo "$out"
