#!/usr/bin/env bash
# The game ended at any frame of a spin loses no coins and no unlock: the 100 coins are on
# disk from the frame they were spent, "spin" is raised at the spin's start, and the won
# character is saved in the frame it shows. The coins come from a first payday.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  cat "$(dirname "$0")/first_death.script"
  printf '400 press 81.8%% 83.8%%\n401 release 81.8%% 83.8%%\n600 press 50%% 50%%\n601 release 50%% 50%%\n'
} >"$work/in.txt"
"$game" --headless --frames 900 --workdir "$work/paid" --input "$work/in.txt" --seed 1 \
  --now 2026-01-31T12:00:00Z --dump "$work/d.json" >/dev/null
field() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['files'][sys.argv[2]].get(sys.argv[3], 'missing'))" "$@"; }
coins=$(field "$work/d.json" settingdata.dat score)
spins=$(field "$work/d.json" settingdata.dat spin)
[[ $coins == 101 ]] || { echo "FAIL: the payday left $coins coins"; exit 1; }
for end in 402 450 560 700 800 900; do
  rm -rf "$work/w"
  cp -r "$work/paid" "$work/w"
  "$game" --headless --frames "$end" --workdir "$work/w" --input "$work/in.txt" --seed 2 \
    --now 2026-01-31T12:01:00Z --dump "$work/e.json" --trace "$work/t.jsonl" >/dev/null
  now_coins=$(tail -n 1 "$work/t.jsonl" | python3 -c "import json,sys; print(json.loads(sys.stdin.read())['coins'])")
  (( $(printf '%.0f' "$now_coins") < 100 )) || { echo "FAIL: ended at $end, no spin was bought"; exit 1; }
  [[ $(field "$work/e.json" settingdata.dat score) == "$now_coins" ]] || { echo "FAIL: ended at $end, the price is not on disk"; exit 1; }
  [[ $(field "$work/e.json" settingdata.dat spin) == $((spins + 1)) ]] || { echo "FAIL: ended at $end, spin not raised"; exit 1; }
done
won=$(tail -n 1 "$work/t.jsonl" | python3 -c "import json,sys; r=json.loads(sys.stdin.read())['front']['reel']; print(r['entry'] if r['h'] == 1 else '')")
[[ -n $won ]] || { echo "FAIL: no prize by the last frame"; exit 1; }
[[ $(field "$work/e.json" chardata.dat "$won") == 1 ]] || { echo "FAIL: $won was not saved"; exit 1; }
echo ok
