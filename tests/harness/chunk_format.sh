#!/usr/bin/env bash
# Every chunk file is in its canonical form: what chunk_tool fmt would write.
set -euo pipefail
game=$1
tool=$(dirname "$game")/chunk_tool
chunks_dir=$(cd "$(dirname "$0")/../../chunks" && pwd)
[[ -x $tool ]] || { echo "FAIL: no chunk_tool beside the game"; exit 1; }
mapfile -t files < <(find "$chunks_dir" -name '*.chunk' | sort)
[[ ${#files[@]} -gt 0 ]] || { echo "FAIL: no chunk files"; exit 1; }
"$tool" fmt --check "${files[@]}" || { echo "FAIL: run chunk_tool fmt on the files above"; exit 1; }
echo "ok: ${#files[@]} files"
