#!/usr/bin/env bash
# Makes the README's pictures from the real window on a virtual screen: the home screen, a
# 24-point hand in play, a number-sum puzzle, and a hand in full screen. Run it again whenever
# the screens change. It builds nothing:
#   scripts/screenshots.sh <built program> [folder, by default docs/]
# Needs xvfb-run, xdotool and ImageMagick (scripts/setup.sh installs them).
set -euo pipefail

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 <built tallyo program> [output folder]" >&2
  exit 2
fi
program=$(realpath "$1")
out=$(realpath -m "${2:-$(dirname "$0")/../docs}")

# Once more inside a virtual screen of its own.
if [ -z "${TALLYO_SCREENSHOTS_SCREEN:-}" ]; then
  TALLYO_SCREENSHOTS_SCREEN=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$program" "$out"
fi

mkdir -p "$out"
# A fresh copy of the program: a Config.ini of its own beside it, the default settings, and a
# one-program guard of its own.
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$program" "$work/tallyo"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

start() { # [--fullscreen]
  "$work/tallyo" "$@" 2>/dev/null &
  pid=$!
  xdotool search --sync --name '^Tallyo$' >/dev/null
  sleep 2 # the sign-in screen gives way to the home screen
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; }
# A tap at a point of the window, in its own pixels; then time for the screen to settle.
tap() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.6}"; }
# The window (or the whole screen) as a small PNG.
shoot() { # name [resize]
  import -window root -crop "${crop}" +repage "$work/shot.png"
  convert "$work/shot.png" -resize "${2:-100%}" -strip -define png:compression-level=9 "$out/$1.png"
  echo "$out/$1.png"
}

# The window, at the top left of a screen with no window manager.
crop=359x733+0+0
start
shoot home
tap 47 390 1.2          # "自己练习": a 24-point hand
tap 78 300; tap 64 422; tap 180 300  # first card, "+", second card: the first step
shoot play24
tap 328 19 1.2          # 退出: back home
tap 268 695 1.2         # the number-sum tab
tap 47 390 1.2          # "自己练习": a puzzle
tap 77 425              # a first card picked
shoot numbersum
stop

# Full screen: the surface grows evenly to the screen's height, centred.
crop=1280x800+0+0
start --fullscreen
at() { # a point of the window, on the screen
  awk -v x="$1" -v y="$2" 'BEGIN { s = 800 / 733; printf "%.0f %.0f", (1280 - 359 * s) / 2 + x * s, y * s }'
}
# shellcheck disable=SC2046
tap $(at 47 390) 1.2
shoot fullscreen 50%
stop
