#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, the format check included.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
tools/check_format.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci
