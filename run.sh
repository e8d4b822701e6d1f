#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) into build/ and starts it.
# Usage: ./run.sh [switches]   e.g. ./run.sh --hub
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target mopli
exec ./build/mopli "$@"
