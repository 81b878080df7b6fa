#!/usr/bin/env bash
# The desktop game's CPU share while the player does nothing, under a virtual X display: at the
# start menu, then in a hand of the 0-point room while it waits for the human (who deals first).
#   bench/idle_cpu.sh [--seconds S] GAME...
# Several games run at once, each on its own display, so that they share the machine's load alike.
# Prints one line a game: "menu_cpu_pct: M hand_cpu_pct: H GAME" (100 is one core busy).
# Needs xvfb-run and xdotool.
set -euo pipefail
seconds=10
if [ "${1:-}" = --seconds ]; then seconds=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: $0 [--seconds S] GAME..." >&2; exit 2; }
for t in xvfb-run xdotool; do command -v $t >/dev/null || { echo "$0: $t is not installed" >&2; exit 2; }; done

# One game on the display xvfb-run gave: CPU ticks of the process over the measuring time.
if [ "${IDLE_CPU_INNER:-}" = 1 ]; then
  game=$1
  ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
  share() { echo "scale=1; ($2 - $1) * 100 / ($(getconf CLK_TCK) * $seconds)" | bc; }
  "$game" --settings "$WORK/settings.txt" --size 1280x720 >"$WORK/log.txt" 2>&1 & pid=$!
  sleep 4
  a=$(ticks); sleep "$seconds"; b=$(ticks)
  xdotool mousemove 640 475 click 1; sleep 1.5   # start game
  xdotool mousemove 640 225 click 1; sleep 20    # the 0-point room; the deal ends on the human's turn
  c=$(ticks); sleep "$seconds"; d=$(ticks)
  kill $pid; wait $pid 2>/dev/null || true
  echo "menu_cpu_pct: $(share $a $b) hand_cpu_pct: $(share $c $d) $game"
  exit 0
fi

outputs=()
for game in "$@"; do
  work=$(mktemp -d)
  out=$(mktemp)
  outputs+=("$out")
  HOME=$work XDG_DATA_HOME=$work WORK=$work IDLE_CPU_INNER=1 \
    xvfb-run -a -s "-screen 0 1280x720x24" "$0" --seconds "$seconds" "$(realpath "$game")" >"$out" 2>&1 &
done
wait
for out in "${outputs[@]}"; do grep cpu_pct "$out" || cat "$out"; rm -f "$out"; done
