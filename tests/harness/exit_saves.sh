#!/usr/bin/env bash
# A run that ends right after the frame that saved has that save on disk when the process
# exits: the coins of a pick-up and the best distance of a death, read from the file itself.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
script="$work/play.txt"
echo "10 press 50% 50%" >"$script"
echo "11 release 50% 50%" >>"$script"
for ((f = 60; f < 900; f += 37)); do
  echo "$f key-down space" >>"$script"
  echo "$((f + 6)) key-up space" >>"$script"
done
"$game" --headless --frames 900 --workdir "$work/whole" --input "$script" --seed 5 \
  --now 2026-01-31T12:00:00Z --trace "$work/t.jsonl" >/dev/null
# The frames in which the coins or the best distance changed, each one ending a run below.
ends=$(python3 - "$work/t.jsonl" <<'PY'
import json, sys
last = None
ends = []
for line in open(sys.argv[1]):
    d = json.loads(line)
    now = (d["coins"], d["hi_score"])
    if last is not None and now != last:
        ends.append(d["frame"] + 1)
    last = now
print(" ".join(map(str, ends[:6])))
PY
)
[[ -n $ends ]] || fail "no coin and no best in 900 frames"
[[ $(wc -w <<<"$ends") -ge 2 ]] || fail "only one save worth checking: $ends"
for end in $ends; do
  rm -rf "$work/w"
  "$game" --headless --frames "$end" --workdir "$work/w" --input "$script" --seed 5 \
    --now 2026-01-31T12:00:00Z --trace "$work/e.jsonl" >/dev/null
  python3 - "$work/e.jsonl" "$work/w/settingdata.dat" "$end" <<'PY' || exit 1
import json, sys
last = json.loads(open(sys.argv[1]).read().splitlines()[-1])
held = {}
for line in open(sys.argv[2], encoding="latin-1").read().splitlines()[1:-1]:
    key, _, value = line.partition(" ")
    held[key.strip('"')] = value
for key, field in (("score", "coins"), ("hi", "hi_score")):
    want = last[field]
    got = held.get(key, "")
    if not got.startswith("n") or float(got[1:]) != want:
        print(f"FAIL: ended after frame {sys.argv[3]}: {key} on disk is {got!r}, the game had {want}")
        sys.exit(1)
PY
done
echo ok
