#!/usr/bin/env bash
# The desktop game told to quit, as at a logout: SIGTERM (or SIGINT) alone must end it cleanly;
# SIGTERM sent to the game and its X server at the same moment must end it within a few seconds,
# and an unclean end must say that the display went away. The race is lost often but not always,
# so the second case runs several times. A window destroyed by another program (xdotool
# windowclose) ends the game as a close does: exit status 0, the finished hands' coins kept.
#   quit_with_display.sh GAME ASSET_DIR [RUNS]
set -u
game=$1 assets=$2 runs=${3:-6}
suppressions=$(cd "$(dirname "$0")/../.." && pwd)/scripts/lsan-system.supp
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed" >&2
    exit 1
fi

# Starts an X server on a free display and the game on it (with any further arguments); sets
# xvfb, display, pid and log.
start() {
    name=$1; shift
    log=$work/game-$name.log
    : >"$work/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=:$(head -n1 "$work/display")
    DISPLAY=$display SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=0 \
        env --default-signal=INT "$game" --assets "$assets" --settings "$work/settings-$name.txt" "$@" >"$log" 2>&1 &
    pid=$!
    # The game has launched once it logs its frame; then give its run loop a moment.
    for _ in $(seq 300); do grep -qs '^w:' "$log" && break; sleep 0.1; done
    grep -qs '^w:' "$log" || { echo "$name: the game did not start"; cat "$log"; failed=1; }
    sleep "0.$((2 + RANDOM % 5))"
}

# Waits up to five seconds for the game to end; sets status (empty when it is still running).
finish() {
    status=
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
    else
        wait "$pid"
        status=$?
    fi
    kill -KILL "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
}

for signal in TERM INT; do
    start "$signal"
    kill -"$signal" "$pid"
    finish
    if [ "$status" != 0 ]; then
        echo "SIG$signal: exit status '${status:-still running}', want 0"; cat "$log"; failed=1
    fi
done

for run in $(seq "$runs"); do
    start "lost-$run"
    kill -TERM "$pid" "$xvfb"
    finish
    if [ -z "$status" ]; then
        echo "run $run: still running five seconds after SIGTERM"; cat "$log"; failed=1
    elif [ "$status" != 0 ] && ! grep -q 'display' "$log"; then
        echo "run $run: exit status $status without a line about the display"; cat "$log"; failed=1
    else
        echo "run $run: exit status $status"
    fi
done
# A quick game plays hand after hand in the window; once one has been won and paid, the window is
# destroyed. The payments of a hand reach the file together.
start closed --quick-game 1000
settings=$work/settings-closed.txt
for _ in $(seq 900); do grep -qs '^score_' "$settings" && break; sleep 0.1; done
grep -qs '^score_' "$settings" || { echo "closed: no hand was won and paid in 90 s"; failed=1; }
DISPLAY=$display xdotool search --onlyvisible --pid "$pid" | head -n1 | DISPLAY=$display xargs -r xdotool windowclose
finish
if [ "$status" != 0 ] || grep -q 'X Error' "$log"; then
    echo "windowclose: exit status '${status:-still running}', want 0"; cat "$log"; failed=1
fi
# The paid coins are kept: the four seats' (10000 for one not written) still add up to 40000.
coins=0
for seat in 0 1 2 3; do v=$(sed -n "s/^score_$seat = int://p" "$settings"); coins=$((coins + ${v:-10000})); done
if ! grep -qs '^score_' "$settings" || [ "$coins" != 40000 ]; then
    echo "windowclose: the paid coins were not kept"; cat "$settings"; failed=1
fi
exit $failed
