#!/usr/bin/env bash
# Sets everything up, builds the game and starts it. Extra arguments go to the game (e.g. --size 1280x720).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build build/release -j"$(nproc)" --target zandrelle
exec build/release/zandrelle --assets build/release/assets "$@"
