#!/usr/bin/env bash
# Builds the game and starts it (in a window when a display exists; otherwise a short
# headless run). Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target zorbel_hop
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && "$*" != *--headless* ]]; then
  echo "No display found: running headless for 600 frames (pass options to change this)."
  exec build/zorbel_hop --headless --frames 600 "$@"
fi
exec build/zorbel_hop "$@"
