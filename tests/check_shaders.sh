#!/usr/bin/env bash
# Validates every shader of the content as GLSL ES 3.00 with glslangValidator.
set -u
status=0
shopt -s nullglob
for f in "$1"/*.frag "$1"/*.vert; do
  if ! head -n 1 "$f" | grep -q '^#version 300 es'; then
    echo "$f: first line must be '#version 300 es'"
    status=1
  fi
  stage=${f##*.}
  if ! out=$(glslangValidator -S "$stage" "$f" 2>&1); then
    echo "$out"
    status=1
  fi
done
exit $status
