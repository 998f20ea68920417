#!/usr/bin/env bash
# The harness's command line: bad input is refused before any frame, a headless run plays
# its frames and writes its trace, dump and shots, and the desktop keys act.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A bad option or an unreadable script: one line on stderr, status 2, no files.
for args in "--frames" "--frames x" "--bogus" "--display 0x10" "--now yesterday" "--input $work/none.txt" \
            "--chain level_352_480_1" "--shot 10"; do
  set +e
  # shellcheck disable=SC2086
  "$game" --headless --workdir "$work/bad" $args 2>"$work/err" >/dev/null
  rc=$?
  set -e
  [[ $rc -eq 2 ]] || fail "'$args' gave status $rc"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "'$args' printed more than one line"
done
[[ ! -e "$work/bad/settingdata.dat" ]] || fail "a refused run wrote a save file"
printf '5 jump up\n' >"$work/badscript.txt"
set +e
"$game" --headless --input "$work/badscript.txt" --workdir "$work/bad2" 2>"$work/err"
rc=$?
set -e
[[ $rc -eq 2 ]] && grep -q "line 1" "$work/err" || fail "a bad script line is not reported with its line"

# A plain headless run.
"$game" --headless --frames 300 --workdir "$work/run" --seed 3 --now 2026-01-31T12:00:00Z \
  --trace "$work/t.jsonl" --dump "$work/d.json" --shot 120:"$work/shot.png"
[[ $(wc -l <"$work/t.jsonl") -eq 300 ]] || fail "the trace does not have one line per frame"
for field in '"frame": 299' '"mode": 0' '"player": {' '"carrier": {' '"counts": {' '"current_level": "level_480_480_999"'; do
  tail -n 1 "$work/t.jsonl" | grep -qF "$field" || fail "trace line lacks $field"
done
grep -qF '"settingdata.dat": {' "$work/d.json" || fail "the dump lacks the settings file"
grep -qF '"chardata.dat": {' "$work/d.json" || fail "the dump lacks the character file"
grep -qF '"chain": ["level_480_480_999"' "$work/d.json" || fail "the dump's chain does not start with the tutorial"
[[ -s "$work/shot.png" ]] || fail "no shot was written"
[[ -f "$work/run/settingdata.dat" && -f "$work/run/chardata.dat" ]] || fail "no save files"

# Esc quits before the frame count; R restarts the whole game.
printf '10 key-down escape\n11 key-up escape\n' >"$work/esc.txt"
"$game" --headless --frames 500 --workdir "$work/esc" --input "$work/esc.txt" --trace "$work/esc.jsonl"
[[ $(wc -l <"$work/esc.jsonl") -eq 12 ]] || fail "Esc did not end the game at its release"
printf '10 key-down r\n11 key-up r\n' >"$work/r.txt"
"$game" --headless --frames 20 --workdir "$work/r" --input "$work/r.txt" --trace "$work/r.jsonl"
sed -n 12p "$work/r.jsonl" | grep -qF '"rooms": 2' || fail "R did not restart the game"

# F6 screenshots keep their name form and never overwrite one another.
printf '10 key-up f6\n20 key-up f6\n' >"$work/f6.txt"
"$game" --headless --frames 30 --workdir "$work/f6" --input "$work/f6.txt" --now 2026-03-04T05:06:07Z
shots=$(find "$work/f6" -name 'zorbel_hop_*.png' | wc -l)
[[ $shots -eq 2 ]] || fail "F6 made $shots screenshots, not 2"
find "$work/f6" -name 'zorbel_hop_*_2.png' | grep -q . || fail "the second F6 screenshot did not get its own name"
echo "ok"
