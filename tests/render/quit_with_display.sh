#!/usr/bin/env bash
# The desktop game told to quit, as at a logout: SIGTERM (or SIGINT) alone must end it cleanly;
# SIGTERM sent to the game and its X server at the same moment must end it within a few seconds,
# and an unclean end must say that the display went away. The race is lost often but not always,
# so the second case runs several times.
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

# Starts an X server on a free display and the game on it; sets xvfb, pid and log.
start() {
    log=$work/game-$1.log
    : >"$work/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=:$(head -n1 "$work/display") SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=0 \
        env --default-signal=INT "$game" --assets "$assets" --settings "$work/settings-$1.txt" >"$log" 2>&1 &
    pid=$!
    # The game has launched once it logs its frame; then give its run loop a moment.
    for _ in $(seq 300); do grep -qs '^w:' "$log" && break; sleep 0.1; done
    grep -qs '^w:' "$log" || { echo "$1: the game did not start"; cat "$log"; failed=1; }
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
exit $failed
