#!/usr/bin/env bash
# A first run that jumps the tutorial's first two steps and then drops into its dip of
# floor spikes dies there: the frame of the touch plays the spike's haptic effect and turns
# the runner into the death body; the next frame saves the run.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --frames 330 --workdir "$work/w" --input "$(dirname "$0")/first_death.script" --seed 1 --now 2026-01-31T12:00:00Z \
  --trace "$work/t.jsonl" --dump "$work/d.json"
touch_line=$(grep -n '"haptics": \[94\]' "$work/t.jsonl" | head -n 1 | cut -d: -f1)
[[ -n "$touch_line" ]] || { echo "FAIL: the runner never touched a spike"; exit 1; }
sed -n "${touch_line}p" "$work/t.jsonl" | grep -qF '"player": null' || { echo "FAIL: no hand-over in the touch frame"; exit 1; }
sed -n "${touch_line}p" "$work/t.jsonl" | grep -qF '"obj_player_die": 1' || { echo "FAIL: no death body"; exit 1; }
sed -n "${touch_line}p" "$work/t.jsonl" | grep -qF '"current_level": "level_480_480_999"' || { echo "FAIL: not in the tutorial"; exit 1; }
grep -qF '"obj_player_ghost": 1' "$work/t.jsonl" || { echo "FAIL: no ghost rose"; exit 1; }
grep -qF '"deaths": 1' "$work/d.json" || { echo "FAIL: the run was not saved"; exit 1; }
echo ok
