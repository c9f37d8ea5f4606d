#!/usr/bin/env bash
# The window's cost: runs the game in its window on a virtual display (Xvfb) on a fresh save folder
# and prints the share of one core the game's process (and the X server) used over SECONDS each:
#   1. the first ad screen of a first run (static: it waits for the player),
#   2. the first-run home, once that ad is closed, with its animated spotlight.
# Usage: bench/window_cpu.sh [SECONDS] [PROGRAM]   (defaults: 10, build/default/app/vestique)
set -euo pipefail

seconds=${1:-10}
program=${2:-build/default/app/vestique}
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 1; }

display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
scratch=$(mktemp -d)
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.txt" 2>&1 &
xvfb=$!
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
# Percent of one core used by each process over the next $seconds.
measure() {
    local label=$1 g0 x0 g1 x1
    g0=$(ticks "$game"); x0=$(ticks "$xvfb")
    sleep "$seconds"
    g1=$(ticks "$game"); x1=$(ticks "$xvfb")
    awk -v l="$label" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$hz" -v s="$seconds" \
        'BEGIN { printf "| %s | %.1f %% | %.1f %% |\n", l, 100 * g / hz / s, 100 * x / hz / s }'
}

"$program" --save "$scratch/save" >"$scratch/game.txt" 2>&1 &
game=$!
window=$(xdotool search --sync --name '^Vestique$' | head -n 1)
# Loading, then the ad screen that waits for the player.
sleep 8
grep -o "presents through the '[^']*' renderer" "$scratch/game.txt" | head -n 1 || true
echo "| screen (${seconds} s each) | game | X server |"
echo "|---|---|---|"
measure "first ad screen (static)"
# Its close button: 84 % across, 6 % down the window.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH * 84 / 100)) $((HEIGHT * 6 / 100)) click 1
sleep 4
measure "first-run home (spotlight animating)"
