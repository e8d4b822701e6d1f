#!/usr/bin/env bash
# Regenerates the Ogg Vorbis test tracks (needs sox and oggenc). Each is one second of a
# steady tone, so tests can tell the tracks apart by frequency.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sox -n -r 44100 -c 2 -b 16 "$tmp/a.wav" synth 1 sine 440 gain -6
sox -n -r 48000 -c 1 -b 16 "$tmp/b.wav" synth 1 sine 660 gain -6
sox -n -r 48000 -c 1 -b 16 "$tmp/c.wav" synth 1 sine 880 gain -6
for t in a b c; do oggenc -Q -q 0 -o "tone_$t.ogg" "$tmp/$t.wav"; done
