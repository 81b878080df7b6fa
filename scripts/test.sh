#!/usr/bin/env bash
# Sets everything up, builds with ASan+UBSan and runs the whole suite, then the threaded tests under TSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
# The sanitizers' leak check, past what system libraries keep until the process ends.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-system.supp:print_suppressions=0
cmake --preset asan >/dev/null
cmake --build build/asan -j"$jobs"
ctest --test-dir build/asan --output-on-failure -j"$jobs"
cmake --preset tsan >/dev/null
cmake --build build/tsan -j"$jobs"
ctest --test-dir build/tsan --output-on-failure -j"$jobs" -R 'Thread|Scenario|HandFlow'
# Every benchmark of the Release build, briefly: each checksum against its literal twin's and against
# bench/checksums.txt.
cmake --preset release >/dev/null
cmake --build build/release -j"$jobs"
# What a sanitizer cannot run: a read that finds no memory for a file must fail as a read.
ctest --test-dir build/release --output-on-failure -R '^FileBytes\.'
bench/check.sh build/release
