#!/bin/sh
# Makes resources/files/Avviso.mp3, the alert of imminent expiries: a short
# rising chime of three bell-like notes (E6, G6, C7), about 1.6 seconds.
# Needs sox and lame (Debian packages "sox" and "lame"); the same command
# gives the same sound.
set -e
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
nota() { # name, frequency, seconds
  sox -n -r 44100 -c 2 "$tmp/$1.wav" synth "$3" sine "$2" sine "$(echo "$2 * 2.01" | bc -l)" \
    remix 1v0.8,2v0.25 1v0.8,2v0.25 fade l 0.004 "$3" "$(echo "$3 - 0.01" | bc -l)"
}
nota mi 1318.51 0.28
nota sol 1567.98 0.28
nota do 2093.00 0.9
sox "$tmp/mi.wav" "$tmp/sol.wav" "$tmp/do.wav" "$tmp/chime.wav" reverb 30 50 60 pad 0 0.2 gain -n -4
lame --quiet --preset cbr 96 -m j --noreplaygain "$tmp/chime.wav" resources/files/Avviso.mp3
