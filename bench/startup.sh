#!/usr/bin/env bash
# Start-up of Tallyo against a bare Qt window (one label, same size), both in one run under
# Xvfb: the time from the start of the process to its window being mapped on the screen
# (median of several alternating rounds), and the peak memory (VmHWM) in the first minute.
# A second yardstick is the same bare window whose label shows Chinese text: it loads the CJK
# font that the game's first screen needs too.
#
#   bench/startup.sh [--rounds N] [--seconds S] [--tallyo PROGRAM] [--bare PROGRAM]
#
# --seconds shortens the memory window (60 by default); the programs default to the release
# build. A running Tallyo on the same Config.ini would take the start for itself: close it first.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
rounds=7
seconds=60
tallyo=$here/../build/release/tallyo
bare=$here/../build/release/bench/bare_window
while (($#)); do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --tallyo) tallyo=$2; shift 2 ;;
    --bare) bare=$2; shift 2 ;;
    *) echo "usage: $0 [--rounds N] [--seconds S] [--tallyo PROGRAM] [--bare PROGRAM]" >&2; exit 2 ;;
  esac
done
for program in "$tallyo" "$bare"; do
  [ -x "$program" ] || { echo "startup: no program $program (cmake --build --preset release)" >&2; exit 1; }
done

if [ "${STARTUP_UNDER_XVFB:-}" != 1 ]; then
  exec xvfb-run -a -s '-screen 0 1024x900x24' env STARTUP_UNDER_XVFB=1 \
    "$0" --rounds "$rounds" --seconds "$seconds" --tallyo "$tallyo" --bare "$bare"
fi
export QT_QPA_PLATFORM=xcb

now_ns() { date +%s%N; }

chinese_label=请输入用户名

# Milliseconds from starting `program` (with its arguments) until a window titled `title` is
# viewable.
first_window_ms() {
  local title=$1 program=$2 start end pid
  shift 2
  start=$(now_ns)
  "$program" "$@" 2>/dev/null &
  pid=$!
  until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "startup: $program ended early" >&2; exit 1; }
    sleep 0.001
  done
  end=$(now_ns)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# One warm-up start each fills the file cache, then the rounds alternate.
first_window_ms bare-window "$bare" >/dev/null
first_window_ms bare-window "$bare" "$chinese_label" >/dev/null
first_window_ms Tallyo "$tallyo" >/dev/null
bare_times=()
chinese_times=()
tallyo_times=()
for ((i = 0; i < rounds; i++)); do
  bare_times+=("$(first_window_ms bare-window "$bare")")
  chinese_times+=("$(first_window_ms bare-window "$bare" "$chinese_label")")
  tallyo_times+=("$(first_window_ms Tallyo "$tallyo")")
done
bare_ms=$(printf '%s\n' "${bare_times[@]}" | median)
chinese_ms=$(printf '%s\n' "${chinese_times[@]}" | median)
tallyo_ms=$(printf '%s\n' "${tallyo_times[@]}" | median)

"$bare" 2>/dev/null &
bare_pid=$!
"$bare" "$chinese_label" 2>/dev/null &
chinese_pid=$!
"$tallyo" 2>/dev/null &
tallyo_pid=$!
sleep "$seconds"
bare_kb=$(peak_kb "$bare_pid")
chinese_kb=$(peak_kb "$chinese_pid")
tallyo_kb=$(peak_kb "$tallyo_pid")
kill "$bare_pid" "$chinese_pid" "$tallyo_pid"
wait 2>/dev/null || true

echo "first window, median of $rounds (ms):  bare ${bare_ms}  tallyo ${tallyo_ms}  ratio $(ratio "$tallyo_ms" "$bare_ms")  (target <= 1.2)"
echo "  against the bare window showing Chinese (${chinese_ms} ms):  ratio $(ratio "$tallyo_ms" "$chinese_ms")"
echo "  rounds: bare ${bare_times[*]} / Chinese ${chinese_times[*]} / tallyo ${tallyo_times[*]}"
echo "peak memory in the first ${seconds} s (MB):  bare $(mb "$bare_kb")  tallyo $(mb "$tallyo_kb")  ratio $(ratio "$tallyo_kb" "$bare_kb")  (target <= 1.3)"
echo "  against the bare window showing Chinese ($(mb "$chinese_kb") MB):  ratio $(ratio "$tallyo_kb" "$chinese_kb")"
