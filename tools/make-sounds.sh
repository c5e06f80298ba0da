#!/usr/bin/env bash
# Synthesise every sound of Purrmerge with sox (no recordings, no samples).
# Writes Ogg Vorbis files, mono, 44100 Hz, into assets/audio/.
#   tools/make-sounds.sh            all sounds
#   tools/make-sounds.sh btn merge  only the named ones
set -euo pipefail
cd "$(dirname "$0")/.."
command -v sox >/dev/null || { echo "make-sounds.sh: sox is needed (apt-get install sox libsox-fmt-all)" >&2; exit 1; }

out=assets/audio
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
RATE=44100
F=(-r "$RATE" -c 1 -b 32 -e floating-point)   # working format: mono float WAV

calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# hz NOTE -> frequency, NOTE like C5, A4, Gs3 (s = sharp)
hz() {
  local n=$1 name oct semi
  name=${n%%[0-9]*}
  oct=${n#"$name"}
  case $name in
    C) semi=0 ;; Cs) semi=1 ;; D) semi=2 ;; Ds) semi=3 ;; E) semi=4 ;; F) semi=5 ;;
    Fs) semi=6 ;; G) semi=7 ;; Gs) semi=8 ;; A) semi=9 ;; As) semi=10 ;; B) semi=11 ;;
    *) echo "bad note $n" >&2; exit 1 ;;
  esac
  calc "440 * 2 ^ (((($oct + 1) * 12 + $semi) - 69) / 12)"
}

# bell OUT FREQ DUR [BRIGHT]: a soft chime, a sine with a few quiet partials and
# an exponential-like decay.
bell() {
  local o=$1 f=$2 d=$3 b=${4:-0.25}
  sox -m -v 0.5 "|sox -n -p synth $d sine $f" \
         -v "$(calc "$b * 0.5")" "|sox -n -p synth $d sine $(calc "$f * 2")" \
         -v "$(calc "$b * 0.18")" "|sox -n -p synth $d sine $(calc "$f * 3.01")" \
         "${F[@]}" "$o" fade l 0.004 "$d" "$(calc "$d - 0.004")"
}

# soft OUT FREQ DUR: a mellow plucked tone (triangle + sine) for the music
soft() {
  local o=$1 f=$2 d=$3
  sox -m -v 0.45 "|sox -n -p synth $d sine $f" \
         -v 0.2 "|sox -n -p synth $d triangle $f" \
         -v 0.08 "|sox -n -p synth $d sine $(calc "$f * 2")" \
         "${F[@]}" "$o" fade q 0.01 "$d" "$(calc "$d * 0.85")" lowpass 3500
}

# place OUT IN...: mix inputs, each "file@start", into OUT (each at gain $GAIN)
place() {
  local o=$1; shift
  local args=() item file at
  for item in "$@"; do
    file=${item%@*}
    at=${item#*@}
    args+=(-v "${GAIN:-0.4}" "|sox $file -p pad $at")
  done
  if [ ${#args[@]} -eq 2 ]; then args+=(-v 1 "|sox -n -p trim 0 0.01"); fi
  sox -m "${args[@]}" "${F[@]}" "$o"
}

# finish IN NAME PEAK_DB [QUALITY]: normalise and write the Ogg file
finish() {
  sox "$1" -r "$RATE" -c 1 -C "${4:-5}" "$out/$2.ogg" norm "$3"
  printf '%-12s %6.2f s  %7d bytes\n' "$2.ogg" "$(soxi -D "$out/$2.ogg")" "$(stat -c %s "$out/$2.ogg")"
}

make_btn() {  # soft click/pop
  sox -n "${F[@]}" "$tmp/btn.wav" synth 0.075 sine 380:1150 fade q 0.002 0.075 0.06 lowpass 5000 pad 0 0.04
  finish "$tmp/btn.wav" btn -3
}

make_merge() {  # happy rising two-note chime
  bell "$tmp/m1.wav" "$(hz G5)" 0.35
  bell "$tmp/m2.wav" "$(hz D6)" 0.6
  place "$tmp/merge.wav" "$tmp/m1.wav@0" "$tmp/m2.wav@0.11"
  sox "$tmp/merge.wav" "${F[@]}" "$tmp/merge2.wav" pad 0 0.1 reverb 30 50 40
  finish "$tmp/merge2.wav" merge -3
}

make_levelup() {  # short fanfare arpeggio
  local i=0 n parts=()
  for n in C5 E5 G5 C6; do
    bell "$tmp/l$i.wav" "$(hz "$n")" 0.5 0.35
    parts+=("$tmp/l$i.wav@$(calc "$i * 0.09")")
    i=$((i + 1))
  done
  bell "$tmp/l9.wav" "$(hz E6)" 0.55 0.3
  bell "$tmp/l8.wav" "$(hz G5)" 0.55 0.3
  parts+=("$tmp/l9.wav@0.36" "$tmp/l8.wav@0.36")
  place "$tmp/lvl.wav" "${parts[@]}"
  sox "$tmp/lvl.wav" "${F[@]}" "$tmp/lvl2.wav" trim 0 0.85 reverb 35 50 50 fade q 0 0.9 0.1
  finish "$tmp/lvl2.wav" levelup -3
}

make_newthing() {  # magical sparkle glissando
  local i=0 n parts=()
  for n in C6 D6 E6 G6 A6 C7 D7 E7 G7 A7; do
    bell "$tmp/g$i.wav" "$(hz "$n")" 0.3 0.15
    parts+=("$tmp/g$i.wav@$(calc "$i * 0.045")")
    i=$((i + 1))
  done
  sox -n "${F[@]}" "$tmp/shim.wav" synth 0.7 sine 1800:3600 tremolo 18 60 fade q 0.2 0.7 0.4 vol 0.15
  parts+=("$tmp/shim.wav@0")
  place "$tmp/nt.wav" "${parts[@]}"
  sox "$tmp/nt.wav" "${F[@]}" "$tmp/nt2.wav" trim 0 0.8 reverb 50 40 60 fade q 0 0.85 0.15
  finish "$tmp/nt2.wav" newthing -3
}

make_openbox() {  # cardboard pop + tiny chime
  sox -n "${F[@]}" "$tmp/ob1.wav" synth 0.07 brownnoise lowpass 1400 highpass 150 fade q 0.002 0.07 0.05
  sox -n "${F[@]}" "$tmp/ob2.wav" synth 0.09 sine 320:120 fade q 0.002 0.09 0.08 vol 0.8
  bell "$tmp/ob3.wav" "$(hz E6)" 0.35 0.2
  sox "$tmp/ob3.wav" "${F[@]}" "$tmp/ob4.wav" vol 0.45
  place "$tmp/ob.wav" "$tmp/ob1.wav@0" "$tmp/ob2.wav@0" "$tmp/ob4.wav@0.06"
  finish "$tmp/ob.wav" openbox -3
}

make_failedmove() {  # soft low bonk
  sox -n "${F[@]}" "$tmp/fm1.wav" synth 0.22 sine 230:120 fade l 0.004 0.22 0.2 lowpass 900
  sox -n "${F[@]}" "$tmp/fm2.wav" synth 0.22 triangle 115:60 fade l 0.004 0.22 0.2 lowpass 600 vol 0.5
  place "$tmp/fm.wav" "$tmp/fm1.wav@0" "$tmp/fm2.wav@0"
  finish "$tmp/fm.wav" failedmove -3
}

make_buyitem() {  # coin "ka-ching"
  sox -n "${F[@]}" "$tmp/b0.wav" synth 0.03 pinknoise highpass 2500 fade q 0.001 0.03 0.025 vol 0.4
  bell "$tmp/b1.wav" "$(hz B5)" 0.12 0.3
  bell "$tmp/b2.wav" "$(hz E6)" 0.55 0.45
  sox -n "${F[@]}" "$tmp/b3.wav" synth 0.5 sine "$(hz B7)" tremolo 28 70 fade l 0.004 0.5 0.45 vol 0.12
  place "$tmp/b.wav" "$tmp/b0.wav@0" "$tmp/b1.wav@0.01" "$tmp/b2.wav@0.085" "$tmp/b3.wav@0.085"
  sox "$tmp/b.wav" "${F[@]}" "$tmp/bb.wav" pad 0 0.05 reverb 25 50 30
  finish "$tmp/bb.wav" buyitem -3
}

make_tapbox() {  # light tap
  sox -n "${F[@]}" "$tmp/t1.wav" synth 0.05 sine 900:420 fade q 0.001 0.05 0.045
  sox -n "${F[@]}" "$tmp/t2.wav" synth 0.02 pinknoise bandpass 2200 800 fade q 0.001 0.02 0.018 vol 0.5
  place "$tmp/t.wav" "$tmp/t1.wav@0" "$tmp/t2.wav@0"
  sox "$tmp/t.wav" "${F[@]}" "$tmp/tt.wav" pad 0 0.05
  finish "$tmp/tt.wav" tapbox -3
}

make_collectcat() {  # cheerful meow-like pitch bend
  sox -m -v 0.3 "|sox -n -p synth 0.5 sawtooth 620" -v 0.3 "|sox -n -p synth 0.5 sine 620" \
      "${F[@]}" "$tmp/c1.wav" \
      bend 0.02,380,0.16 0.06,-560,0.22 \
      lowpass 2400 lowpass 2400 equalizer 1300 1.2q 6 \
      tremolo 6 20 fade q 0.06 0.5 0.2
  sox "$tmp/c1.wav" "${F[@]}" "$tmp/c2.wav" pad 0 0.05 reverb 20 60 20
  finish "$tmp/c2.wav" collectcat -3
}

make_capture() {  # camera shutter-like click
  sox -n "${F[@]}" "$tmp/s1.wav" synth 0.025 whitenoise bandpass 3000 1500 fade q 0.001 0.025 0.022
  sox -n "${F[@]}" "$tmp/s2.wav" synth 0.04 whitenoise bandpass 1800 1200 fade q 0.001 0.04 0.035 vol 0.8
  sox -n "${F[@]}" "$tmp/s3.wav" synth 0.03 sine 1400:700 fade q 0.001 0.03 0.028 vol 0.4
  place "$tmp/s.wav" "$tmp/s1.wav@0" "$tmp/s3.wav@0" "$tmp/s2.wav@0.075"
  sox "$tmp/s.wav" "${F[@]}" "$tmp/ss.wav" pad 0 0.06 reverb 15 60 15
  finish "$tmp/ss.wav" capture -3
}

make_spinning() {  # a wheel's ticking rattle, 16 ticks in exactly one second so it loops
  local i parts=()
  sox -n "${F[@]}" "$tmp/sp1.wav" synth 0.03 sine 1250:700 fade q 0.001 0.03 0.026
  sox -n "${F[@]}" "$tmp/sp2.wav" synth 0.015 pinknoise bandpass 3000 900 fade q 0.001 0.015 0.012 vol 0.6
  place "$tmp/spt.wav" "$tmp/sp1.wav@0" "$tmp/sp2.wav@0"
  for i in $(seq 0 15); do parts+=("$tmp/spt.wav@$(calc "$i / 16")"); done
  GAIN=0.5 place "$tmp/sp.wav" "${parts[@]}"
  sox "$tmp/sp.wav" "${F[@]}" "$tmp/sp3.wav" pad 0 0.1 trim 0 1
  finish "$tmp/sp3.wav" spinning -6
}

# Background tune: 120 bpm, 8 chords of 8 beats (32 s). A pentatonic melody in C
# over soft pad chords and a plucked bass. It is rendered three times in a row
# with reverb and the middle pass is kept, so the tail of the end rings into
# the start and the loop is seamless.
make_music() {
  local beat=0.5 pass=32 p
  local chords=("C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4" "C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4")
  local roots=(C3 A2 F2 G2 C3 A2 F2 G2)
  local fifths=(G2 E2 C3 D3 G2 E2 C3 D3)
  local melody=(E5:1 G5:1 A5:1 G5:1 E5:2 D5:1 C5:1 D5:1 E5:1 G5:2 E5:2 r:2
                A4:1 C5:1 D5:1 E5:1 D5:2 C5:1 A4:1 G4:1 A4:1 C5:1 D5:1 D5:2 r:2
                E5:1 G5:1 A5:1 C6:1 A5:2 G5:1 E5:1 G5:1 A5:1 G5:1 E5:1 D5:2 r:2
                D5:1 E5:1 G5:1 E5:1 D5:2 C5:1 A4:1 C5:2 D5:1 E5:1 C5:2 r:2)
  local pad_parts=() bass_parts=() mel_parts=() i n t f len item note beats
  # pad: each chord fades in over a second and rings a second into the next
  for i in "${!chords[@]}"; do
    local v=() k=0
    for n in ${chords[$i]}; do
      f=$(hz "$n")
      v+=(-v 0.15 "|sox -n -p synth 5 triangle $f" -v 0.15 "|sox -n -p synth 5 sine $(calc "$f * 1.003")")
      k=$((k + 1))
    done
    sox -m "${v[@]}" "${F[@]}" "$tmp/pad$i.wav" lowpass 1400 tremolo 0.25 15 fade h 1.0 5 1.3
  done
  for i in "${!roots[@]}"; do
    soft "$tmp/br$i.wav" "$(hz "${roots[$i]}")" 1.9
    soft "$tmp/bf$i.wav" "$(hz "${fifths[$i]}")" 1.9
  done
  i=0
  for item in "${melody[@]}"; do
    note=${item%:*}
    beats=${item#*:}
    if [ "$note" != r ]; then
      len=$(calc "$beats * $beat + 0.45")
      soft "$tmp/mel$i.wav" "$(hz "$note")" "$len"
    fi
    i=$((i + 1))
  done
  for p in 0 1 2; do
    for i in "${!chords[@]}"; do
      t=$(calc "$p * $pass + $i * 4")
      pad_parts+=("$tmp/pad$i.wav@$(calc "($t < 0.5) ? 0 : ($t - 0.5)")")
      bass_parts+=("$tmp/br$i.wav@$t" "$tmp/bf$i.wav@$(calc "$t + 2")")
    done
    t=$(calc "$p * $pass")
    i=0
    for item in "${melody[@]}"; do
      note=${item%:*}
      beats=${item#*:}
      [ "$note" != r ] && mel_parts+=("$tmp/mel$i.wav@$t")
      t=$(calc "$t + $beats * $beat")
      i=$((i + 1))
    done
  done
  place "$tmp/pad.wav" "${pad_parts[@]}"
  place "$tmp/bass.wav" "${bass_parts[@]}"
  place "$tmp/mel.wav" "${mel_parts[@]}"
  sox "$tmp/pad.wav" "${F[@]}" "$tmp/padn.wav" norm -8
  sox "$tmp/bass.wav" "${F[@]}" "$tmp/bassn.wav" norm -9
  sox "$tmp/mel.wav" "${F[@]}" "$tmp/meln.wav" norm -4 reverb 40 50 70 0 20 -2
  sox -m -v 0.5 "$tmp/padn.wav" -v 0.5 "$tmp/bassn.wav" -v 0.5 "$tmp/meln.wav" "${F[@]}" "$tmp/mix.wav"
  sox "$tmp/mix.wav" "${F[@]}" "$tmp/loop.wav" trim "$pass" "$pass"
  finish "$tmp/loop.wav" music -12 2
}

all=(btn merge levelup newthing openbox failedmove buyitem tapbox collectcat capture spinning music)
[ $# -gt 0 ] && all=("$@")
for s in "${all[@]}"; do
  "make_$s"
done
