#!/usr/bin/env bash
# Configures and builds one build folder: build.sh FOLDER [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
fi
# Ninja's progress lines are noise; warnings and errors still show.
status=0
cmake --build "$dir" -- -j"$(nproc)" | grep -v '^\[' || status=${PIPESTATUS[0]}
exit "$status"
