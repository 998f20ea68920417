#!/usr/bin/env bash
# The save files survive the traps of a file system: a pipe at a save file's name, the
# temporaries of saves that a killed game left, and a disk that takes no more bytes.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A pipe where the settings file belongs is moved aside and the file rebuilt; the start-up
# never waits on it (the time limit turns a wait into a failure).
mkdir "$work/pipe"
mkfifo "$work/pipe/settingdata.dat"
timeout 60 "$game" --headless --frames 5 --workdir "$work/pipe" >/dev/null || fail "a pipe as save file stopped the game"
[[ -f "$work/pipe/settingdata.dat" && ! -p "$work/pipe/settingdata.dat" ]] || fail "the settings file was not rebuilt"
[[ -p "$work/pipe/settingdata.dat.bad" ]] || fail "the pipe was not moved aside"

# The temporaries of saves cut short by a kill are cleared at the next start.
"$game" --headless --frames 5 --workdir "$work/kill" >/dev/null
for left in settingdata.dat.tmp.4242.0 settingdata.dat.tmp.0123456789abcdef chardata.dat.tmp.4242.7; do
  printf 'zh-map/1\n"score" n' >"$work/kill/$left"
done
"$game" --headless --frames 5 --workdir "$work/kill" >/dev/null
leftovers=$(find "$work/kill" -name '*.tmp.*')
[[ -z $leftovers ]] || fail "temporaries were left: $leftovers"

# A save that cannot be written is said on standard error, and tried again. (The words go
# through a pipe: the file size limit holds for every file the game writes.)
set +e
said=$(
  trap '' XFSZ
  ulimit -f 0
  "$game" --headless --frames 5 --workdir "$work/full" 2>&1 >/dev/null
)
rc=$?
set -e
[[ $rc -eq 0 ]] || fail "the game stopped when its saves failed ($rc)"
grep -q 'settingdata.dat was not saved (.*); trying again$' <<<"$said" || fail "no word of the lost save: $said"
grep -q 'settingdata.dat was not saved ([^;]*)$' <<<"$said" || fail "no word that the second try failed too"
echo ok
