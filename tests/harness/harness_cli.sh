#!/usr/bin/env bash
# The harness's command line: bad input is refused before any frame, a headless run plays
# its frames and writes its trace, dump and shots, and the desktop keys act.
set -euo pipefail
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A bad option, an unreadable script, an output that cannot be written or a save folder that
# cannot be made: one line on stderr, status 2, no frame played and no save file.
touch "$work/a_file"
long_name=$(printf 'w%.0s' {1..256})
for args in "--frames" "--frames x" "--frames=x" "--bogus" "--headless=1" "--display 0x10" "--now yesterday" \
            "--input $work/none.txt" "--input $work" "--input /dev/zero" "--chain level_352_480_1" "--shot 10" \
            "--workdir $work/$long_name" "--workdir $work/a_file/saves" "--trace $work" \
            "--trace $work/no_folder/t.jsonl" "--dump $work/no_folder/d.json" "--shot 5:$work/no_folder/s.png" \
            "--shot 5:$work/a_file/s.png" "--shot 5:$work" "--frames 10 --shot 10:$work/late.png"; do
  set +e
  # shellcheck disable=SC2086
  "$game" --headless --workdir "$work/bad" $args 2>"$work/err" >"$work/out"
  rc=$?
  set -e
  [[ $rc -eq 2 ]] || fail "'$args' gave status $rc: $(cat "$work/err")"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "'$args' did not print one line: $(cat "$work/err")"
  [[ ! -s "$work/out" ]] || fail "'$args' played: $(cat "$work/out")"
done
[[ ! -e "$work/bad/settingdata.dat" ]] || fail "a refused run wrote a save file"
[[ ! -e "$work/no_folder" ]] || fail "a refused run made a folder for its output"

# --help and -h list the options on standard output and end at once.
for help in --help -h; do
  out=$("$game" "$help") || fail "$help did not end with status 0"
  for option in --headless --frames --workdir --input --trace --dump --shot --chain; do
    grep -qF -- "$option" <<<"$out" || fail "$help does not mention $option"
  done
done

# --option=value is --option value.
"$game" --headless --frames=25 --workdir="$work/joined" --trace="$work/joined.jsonl" >/dev/null
[[ $(wc -l <"$work/joined.jsonl") -eq 25 ]] || fail "--frames=25 did not play 25 frames"
[[ -f "$work/joined/settingdata.dat" ]] || fail "--workdir=DIR did not take the folder"

# A write that fails after the start is an error, never a quiet success.
if [[ -w /dev/full ]]; then
  for out in "--trace /dev/full" "--dump /dev/full"; do
    set +e
    # shellcheck disable=SC2086
    "$game" --headless --frames 30 --workdir "$work/full" $out 2>"$work/err" >/dev/null
    rc=$?
    set -e
    [[ $rc -eq 1 ]] || fail "'$out' gave status $rc"
    grep -q "No space left" "$work/err" || fail "'$out' did not say why: $(cat "$work/err")"
  done
fi

# Without --workdir the saves go to the user's data folder, never to the current folder.
mkdir -p "$work/cwd"
(cd "$work/cwd" && XDG_DATA_HOME="$work/xdg" "$game" --headless --frames 5 >/dev/null)
[[ -f "$work/xdg/zorbel-hop/settingdata.dat" ]] || fail "no save in \$XDG_DATA_HOME/zorbel-hop"
(cd "$work/cwd" && env -u XDG_DATA_HOME HOME="$work/home" "$game" --headless --frames 5 >/dev/null)
[[ -f "$work/home/.local/share/zorbel-hop/chardata.dat" ]] || fail "no save in ~/.local/share/zorbel-hop"
[[ -z $(ls -A "$work/cwd") ]] || fail "a start without --workdir wrote into the current folder"

# A window without a display is refused in one line, unless SDL's off-screen driver was
# asked for; then the window plays and its shots are the frames as drawn.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --frames 5 --workdir "$work/nodisplay" 2>"$work/err"
rc=$?
set -e
[[ $rc -eq 2 && $(wc -l <"$work/err") -eq 1 ]] || fail "a window without a display gave $rc: $(cat "$work/err")"
grep -qF -- "--headless" "$work/err" || fail "the refusal does not point to --headless"
# (SDL's off-screen driver starts the system's EGL libraries, whose own allocations outlive
# their unloading: the leak check of a sanitizer build is not for them.)
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$game" --frames 30 --workdir "$work/offscreen" --shot 20:"$work/window.png" --dump "$work/window.json"
[[ -s "$work/window.png" ]] || fail "a window run wrote no shot"
grep -qF '"frame": 30' "$work/window.json" || fail "a window run wrote no dump"
# F6 in a window saves the frame shown last. A window of exactly the frame's size is drawn
# into straight and keeps no frame once shown: there F6 saves the next frame drawn, whole.
# (The script holds the measured rate, so no frame is skipped as on a slow device.)
printf '0 fps 60\n19 key-up f6\n' >"$work/f6win.txt"
for display in 540x960 500x889; do
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$game" --frames 25 --display "$display" --workdir "$work/f6win_$display" --input "$work/f6win.txt"
  saved=$(find "$work/f6win_$display" -name 'zorbel_hop_*.png')
  [[ -n $saved ]] || fail "F6 in a $display window saved nothing"
  size=$(od -An -tu1 -j16 -N8 "$saved" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
  [[ $size == "${display%%x*}x$((${display#*x} * 500 / ${display%%x*}))" || $size == "500x889" ]] ||
    fail "F6 in a $display window saved a $size picture"
done
# A shot of a frame that a slow device skips (it draws every other frame) is the frame on
# screen then, the one before.
printf '0 fps 5\n' >"$work/slow.txt"
for display in 540x960 500x889; do
  shots=()
  for f in 18 19 20; do shots+=(--shot "$f:$work/slow_${display}_$f.png"); done
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$game" --frames 25 --display "$display" --workdir "$work/slow_$display" --input "$work/slow.txt" "${shots[@]}"
  for f in 18 19 20; do
    [[ -s "$work/slow_${display}_$f.png" ]] || fail "a $display window on a slow device lost the shot of frame $f"
  done
  cmp -s "$work/slow_${display}_18.png" "$work/slow_${display}_19.png" ||
    cmp -s "$work/slow_${display}_19.png" "$work/slow_${display}_20.png" ||
    fail "a $display window on a slow device shot three frames it drew"
done

# A headless run ends with one summary line.
printf '10 press 50%% 50%%\n11 release 50%% 50%%\n' >"$work/tap.txt"
summary=$("$game" --headless --frames 400 --workdir "$work/summary" --input "$work/tap.txt" --seed 3)
[[ $(wc -l <<<"$summary") -eq 1 ]] || fail "more than one summary line: $summary"
grep -qE '^zorbel_hop: 400 frames headless, 1 run, best distance [1-9][0-9]* m, [0-9]+ coins, [0-9]+ frames per second$' \
  <<<"$summary" || fail "unexpected summary: $summary"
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
# A shot whose frame a quit cut off is an error, not a quiet success.
set +e
"$game" --headless --frames 500 --workdir "$work/esc" --input "$work/esc.txt" --shot 100:"$work/never.png" \
  2>"$work/err" >/dev/null
rc=$?
set -e
[[ $rc -eq 1 ]] && grep -q "never.png: the run ended at frame 12" "$work/err" ||
  fail "a shot after the quit gave status $rc: $(cat "$work/err")"
printf '10 key-down r\n11 key-up r\n' >"$work/r.txt"
"$game" --headless --frames 20 --workdir "$work/r" --input "$work/r.txt" --trace "$work/r.jsonl"
sed -n 12p "$work/r.jsonl" | grep -qF '"rooms": 2' || fail "R did not restart the game"

# F6 screenshots keep their name form and never overwrite one another.
printf '10 key-up f6\n20 key-up f6\n' >"$work/f6.txt"
"$game" --headless --frames 30 --workdir "$work/f6" --input "$work/f6.txt" --now 2026-03-04T05:06:07Z
shots=$(find "$work/f6" -name 'zorbel_hop_*.png' | wc -l)
[[ $shots -eq 2 ]] || fail "F6 made $shots screenshots, not 2"
find "$work/f6" -name 'zorbel_hop_*_2.png' | grep -q . || fail "the second F6 screenshot did not get its own name"
# A folder at a screenshot's name, or a link planted where its picture might be written,
# neither loses the picture nor sends it elsewhere.
mkdir -p "$work/f6trap/zorbel_hop_342026567.png"
ln -s "$work/outside.png" "$work/f6trap/zorbel_hop_342026567.png.partial"
printf '10 key-up f6\n' >"$work/f6trap.txt"
TZ=UTC "$game" --headless --frames 15 --workdir "$work/f6trap" --input "$work/f6trap.txt" --now 2026-03-04T05:06:07Z
[[ -f "$work/f6trap/zorbel_hop_342026567_2.png" && ! -L "$work/f6trap/zorbel_hop_342026567_2.png" ]] ||
  fail "F6 beside a folder of its name did not take the next name: $(ls "$work/f6trap")"
[[ ! -e "$work/outside.png" ]] || fail "F6 wrote through a planted link"
echo "ok"
