#!/usr/bin/env bash
# A first start's first death offers the piggy bank; the payday pours it and claims it.
# The game ended at any frame before the claim has saved nothing of it (the same piggy
# bank is ready at the next start, no coins lost or paid twice); ended after it, the coins
# and the next pay time are saved together, and the share picture was taken once.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ cat "$(dirname "$0")/first_death.script"; cat <<'SCRIPT'; } >"$work/in.txt"
400 press 81.8% 83.8%   # the reward button, on its line
401 release 81.8% 83.8%
600 press 50% 50%       # flips the pig
601 release 50% 50%
602 press 20% 20%       # a second press changes nothing
603 release 20% 20%
SCRIPT
field() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['files']['settingdata.dat'][sys.argv[2]])" "$@"; }
run() {
  rm -rf "$work/w"
  "$game" --headless --frames "$1" --workdir "$work/w" --input "$work/in.txt" --seed 1 \
    --now 2026-01-31T12:00:00Z --trace "$work/t.jsonl" --dump "$work/d.json" >/dev/null
}
run 300
first_pt=$(field "$work/d.json" pt)
first_score=$(field "$work/d.json" score)
for end in 402 610 640 680 720; do
  run "$end"
  [[ $(field "$work/d.json" pt) == "$first_pt" ]] || { echo "FAIL: ended at $end, the schedule moved"; exit 1; }
  [[ $(field "$work/d.json" score) == "$first_score" ]] || { echo "FAIL: ended at $end, coins were saved early"; exit 1; }
  [[ $(field "$work/d.json" dn) == 0 ]] || { echo "FAIL: ended at $end, a day was skipped"; exit 1; }
done
run 900
grep -qF '"mode": -4' "$work/t.jsonl" || { echo "FAIL: the payday never opened"; exit 1; }
amount=$(sed -n 401p "$work/t.jsonl" | python3 -c "import json,sys; print(json.loads(sys.stdin.read())['carrier']['pay_amount'])")
python3 - "$work/d.json" "$first_pt" "$first_score" "$amount" <<'PY' || exit 1
import json, sys
s = json.load(open(sys.argv[1]))['files']['settingdata.dat']
first_pt, first_score = float(sys.argv[2]), float(sys.argv[3])
amount = float(sys.argv[4])
assert s['score'] == first_score + amount, ('coins', s['score'], first_score, amount)
assert s['dn'] == 1 and s['pay'] == 1, ('streak', s['dn'], s['pay'])
minutes = (s['pt'] - first_pt) * 1440
assert 3 < minutes < 3 + 1000 / 60 / 60, ('pay time', minutes)
assert abs((s['pd'] - s['pt']) * 24 - 1) < 1e-6, ('deadline', s['pd'] - s['pt'])
PY
[[ -f "$work/w/screenshot.png" ]] || { echo "FAIL: no share picture"; exit 1; }
echo ok
