#!/usr/bin/env bash
# Makes Tallyo's sound cues from synthesised tones (sox) and encodes them as mp3 (lame):
#   0.mp3 .. 4.mp3  cheerful jingles for a solved 24-point hand, one per celebration picture
#   OK.mp3          a bright two-note ding for a right number-sum answer
#   error.mp3       a soft low "bonk" for a wrong one (gentle, never scary)
# Usage: scripts/make-sounds.sh [output folder]   (default: assets/sounds)
set -euo pipefail

out="${1:-$(cd "$(dirname "$0")/.." && pwd)/assets/sounds}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=44100
# Repeatable mode: dither and the pluck's noise use a fixed seed, so a rerun makes the same files.
export SOX_OPTS="-R"
parts=()

# note START DURATION FREQ [WAVE] [GAIN_DB]: one tone with a soft attack and a ringing
# decay, delayed by START seconds so the notes of a jingle can simply be mixed.
note() {
  local start=$1 dur=$2 freq=$3 wave=${4:-sine} gain=${5:-0}
  local f="$work/part${#parts[@]}.wav"
  sox -r "$rate" -n -r "$rate" -c 1 -b 16 "$f" synth "$dur" "$wave" "$freq" \
    fade q 0.01 fade l 0 "$dur" "$(echo "$dur * 0.85" | bc -l)" gain "$((gain - 3))" pad "$start" 0
  parts+=("$f")
}

# bell START DURATION FREQ: a chime made of a fundamental and two quieter partials.
bell() {
  note "$1" "$2" "$3" sine 0
  note "$1" "$(echo "$2 * 0.6" | bc -l)" "$(echo "$3 * 2.0" | bc -l)" sine -10
  note "$1" "$(echo "$2 * 0.4" | bc -l)" "$(echo "$3 * 3.0" | bc -l)" sine -16
}

# finish NAME PEAK_DB [EFFECTS...]: mixes the collected notes into NAME.mp3, peaking at
# PEAK_DB, and starts a new cue.
finish() {
  local name=$1 peak=$2; shift 2
  local mix="$work/$name.wav"
  if ((${#parts[@]} == 1)); then
    sox "${parts[0]}" "$mix" "$@" norm "$peak"
  else
    sox -m "${parts[@]}" "$mix" "$@" norm "$peak"
  fi
  lame --quiet -m m -b 96 "$mix" "$out/$name.mp3"
  parts=()
}

# 0: a rising major arpeggio, C E G C, ending on a ringing top note.
note 0.00 0.30 523.25 pluck
note 0.11 0.30 659.25 pluck
note 0.22 0.30 783.99 pluck
note 0.33 0.75 1046.50 pluck
finish 0 -3 reverb 30

# 1: a chime, a gentle bell pair answered by a bright bell chord.
bell 0.00 0.50 783.99
bell 0.20 0.90 1046.50
bell 0.20 0.90 1318.51
finish 1 -3 reverb 40

# 2: a little fanfare, three quick calls and a held upper note over a chord.
note 0.00 0.13 392.00 triangle
note 0.14 0.13 392.00 triangle
note 0.28 0.13 392.00 triangle
note 0.42 0.70 523.25 triangle
note 0.42 0.70 659.25 triangle -4
note 0.42 0.70 783.99 triangle -6
finish 2 -3 reverb 25

# 3: a sparkle, a quick pentatonic run up and a shimmering top chord.
t=0
for f in 1046.50 1174.66 1318.51 1567.98 1760.00 2093.00; do
  note "$t" 0.16 "$f" sine -2
  t=$(echo "$t + 0.065" | bc -l)
done
bell 0.40 0.80 2093.00
bell 0.40 0.80 2637.02
finish 3 -3 reverb 45

# 4: "ta-da", a strummed chord and the same chord an octave higher.
note 0.00 0.40 261.63 pluck
note 0.03 0.40 329.63 pluck
note 0.06 0.40 392.00 pluck
note 0.30 0.85 523.25 pluck
note 0.33 0.85 659.25 pluck
note 0.36 0.85 783.99 pluck
note 0.39 0.85 1046.50 pluck -3
finish 4 -3 reverb 30

# OK: a bright two-note ding, up a fourth.
bell 0.00 0.18 1318.51
bell 0.12 0.45 1760.00
finish OK -3 reverb 20

# error: a soft low bonk, a short sine that bends downwards, quiet and rounded.
sox -r "$rate" -n -r "$rate" -c 1 -b 16 "$work/bonk.wav" synth 0.30 sine 200-100 \
  fade h 0.008 0.30 0.27
parts+=("$work/bonk.wav")
# Kept well below the jingles so it never startles.
finish error -12

for f in 0 1 2 3 4 OK error; do
  printf '%-10s %ss\n' "$f.mp3" "$(soxi -D "$out/$f.mp3")"
done
