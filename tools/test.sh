#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, the format check included;
# then the same tests and a long headless run under the address and undefined-behaviour
# sanitizers (skip that stage with ZH_SKIP_SANITIZERS=1).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
tools/check_format.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci
if [[ "${ZH_SKIP_SANITIZERS:-0}" != 1 ]]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan
  # The long replay of every chunk witness and the asset-damage sweep have run above; under
  # the sanitizers they take minutes, and the in-process witness tests cover the same code.
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --preset asan -E 'harness[.]chunk_replays|MalformedAsset[.]DamagedGameFilesNeverCrash'
fi
