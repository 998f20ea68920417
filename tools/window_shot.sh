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
# The game of the newest build: tools/play.sh builds build/, tools/test.sh builds build-ci/.
game=${ZH_GAME:-}
if [[ -z $game ]]; then
  for candidate in build/zorbel_hop build-ci/zorbel_hop; do
    if [[ -x $candidate && (-z $game || $candidate -nt $game) ]]; then game=$candidate; fi
  done
fi
if [[ -z $game ]]; then
  echo "window_shot.sh: no build/zorbel_hop or build-ci/zorbel_hop; run tools/play.sh or tools/test.sh first" >&2
  exit 2
fi
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1200x24 >/dev/null 2>&1 &
xpid=$!
trap 'kill $gpid $xpid 2>/dev/null || true' EXIT
sleep 0.5
DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" "$@" >/dev/null 2>&1 &
gpid=$!
sleep "$secs"
win=$(DISPLAY=$display xwininfo -root -tree | awk '/"Zorbel Hop"/ {print $1; exit}')
if [[ -z $win ]]; then
  echo "window_shot: no game window on $display" >&2
  exit 1
fi
DISPLAY=$display import -window "$win" "$out"
echo "$out"
