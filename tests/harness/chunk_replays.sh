#!/usr/bin/env bash
# Plays runs of the real game, headless, that between them cross every seam of the chunk
# library: each run chains the chunks' stored witnesses from the title on, and the game's
# trace must follow the crossing frame by frame, the runner alive, to the last chunk's end.
set -euo pipefail
game=$1
tool=$(dirname "$game")/chunk_tool
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
[[ -x $tool ]] || fail "no chunk_tool beside the game"

"$tool" chains >"$work/chains.txt" || fail "chunk_tool chains failed"
n=0
while read -r chain; do
  n=$((n + 1))
  frames=$("$tool" script "$chain" "$work/in$n.txt") || fail "run $n cannot be planned: $chain"
  "$game" --headless --frames "$frames" --workdir "$work/w$n" --input "$work/in$n.txt" \
    --trace "$work/t$n.jsonl" --chain "$chain" >/dev/null || fail "run $n: the game stopped"
  "$tool" compare "$chain" "$work/t$n.jsonl" || fail "run $n: $chain"
done <"$work/chains.txt"
[[ $n -gt 0 ]] || fail "no runs to play"
echo "ok: $n runs"
