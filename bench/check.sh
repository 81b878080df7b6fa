#!/usr/bin/env bash
# Runs every benchmark of a Release build briefly and checks the checksums of their results: each
# fast form's against its literal twin's, and every one against bench/checksums.txt, the reference
# kept in the repository (a change in any result shows there, as a chess engine's bench signature).
#   bench/check.sh BUILD_DIR            check; exit status 1 on any difference or failed run
#   bench/check.sh BUILD_DIR --update   write the reference afresh from this run
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [--update]" >&2; exit 2; }
build=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for exe in "$build"/bench_*; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  run=("$exe")
  # The window renderer's half needs a display; without one it reports an error and skips it.
  if [ "$name" = bench_engine_draw ] || [ "$name" = bench_help_sheet ]; then
    command -v xvfb-run >/dev/null && run=(xvfb-run -a "$exe")
  fi
  code=0
  "${run[@]}" --benchmark_min_time=0.01 --benchmark_out="$out/$name.json" --benchmark_out_format=json \
    >"$out/$name.txt" 2>"$out/$name.err" || code=$?
  if [ $code -ne 0 ]; then
    echo "$name: exit status $code"
    tail -n 5 "$out/$name.err"
    status=1
  fi
done
python3 "$here/check_checksums.py" "$out" "$here/checksums.txt" "$@" || status=1
exit $status
