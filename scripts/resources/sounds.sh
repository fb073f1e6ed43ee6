#!/usr/bin/env bash
# Synthesises the program's two sounds and encodes them as MP3 into qml/audio, and
# writes their lengths to qml/audio/src/sound-lengths.tsv for the resource tests.
#   - sounds_timer_countdown.mp3: a soft rising three-note chime (C major: E5 G5 C6), for
#     the break countdowns and the end of a break;
#   - sounds_remind.mp3: a gentle falling two-note chime (A5 E5), for the light and
#     distance reminders.
# Each note is a sine with two quiet overtones and a bell-like decay; both sounds are
# brought to the same loudness (RMS) with their peaks well below full scale, so neither
# startles. Tools: sox and lame (authoring only; the build uses the MP3 files).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out="$root/qml/audio"
mkdir -p "$out/src"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
target_rms=-22   # dBFS, the same for both sounds

# note <file> <frequency> <length s>: a soft bell tone.
note() {
  local file=$1 freq=$2 len=$3
  local f2 f3
  f2=$(echo "$freq * 2" | bc -l)
  f3=$(echo "$freq * 3" | bc -l)
  sox -n -r $rate -c 1 "$work/a.wav" synth "$len" sine "$freq" vol 0.7
  sox -n -r $rate -c 1 "$work/b.wav" synth "$len" sine "$f2" vol 0.2
  sox -n -r $rate -c 1 "$work/c.wav" synth "$len" sine "$f3" vol 0.06
  sox -m "$work/a.wav" "$work/b.wav" "$work/c.wav" "$file" fade l 0.006 "$len" "$(echo "$len - 0.02" | bc -l)"
}

# chime <output> <length s> <frequency:offset s> ...: notes started at their offsets.
chime() {
  local output=$1 length=$2
  shift 2
  local inputs=() i=0
  for tone in "$@"; do
    local freq=${tone%%:*} offset=${tone##*:}
    local note_len
    note_len=$(echo "$length - $offset" | bc -l)
    note "$work/n$i.wav" "$freq" "$note_len"
    sox "$work/n$i.wav" "$work/p$i.wav" pad "$offset" 0
    inputs+=("$work/p$i.wav")
    i=$((i + 1))
  done
  sox -m "${inputs[@]}" "$work/mix.wav" trim 0 "$length"
  # Loudness: bring the RMS level to the common target.
  local rms gain
  rms=$(sox "$work/mix.wav" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
  gain=$(echo "$target_rms - ($rms)" | bc -l)
  sox "$work/mix.wav" "$work/level.wav" gain "$gain" reverb 20 50 60 fade t 0 "$length" 0.15 trim 0 "$length"
  lame --silent --noreplaygain -m m -b 96 "$work/level.wav" "$out/$output"
  printf '%s\t%s\n' "$output" "$(echo "$length * 1000 / 1" | bc)" >> "$out/src/sound-lengths.tsv"
}

printf '# file\tlength (ms)\n' > "$out/src/sound-lengths.tsv"
chime sounds_timer_countdown.mp3 1.6 659.25:0 783.99:0.16 1046.50:0.32
chime sounds_remind.mp3 1.3 880.00:0 659.25:0.22
