#!/usr/bin/env bash
# Ten thousand frames of play through the harness: runs started by taps, jumps at a steady
# beat, deaths, restarts of the game and a resize, without a crash (the sanitizer build
# runs this too).
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script="$work/play.txt"
for ((f = 10; f < 10000; f += 37)); do
  echo "$f key-down space" >>"$script"
  echo "$((f + 6)) key-up space" >>"$script"
done
for ((f = 900; f < 10000; f += 900)); do echo "$f key-up r" >>"$script"; done
echo "4000 display 960x540" >>"$script"
echo "7000 display 540x960" >>"$script"
"$game" --headless --frames 10000 --workdir "$work/w" --input "$script" --seed 11 --trace "$work/t.jsonl"
[[ $(wc -l <"$work/t.jsonl") -eq 10000 ]] || { echo "FAIL: the run did not play 10000 frames"; exit 1; }
echo ok
