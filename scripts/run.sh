#!/usr/bin/env bash
# Installs what is missing, builds the program and the command-line filter (build-run/cli/albhed)
# in a Release build without the tests, and starts the program with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${RUN_PACKAGES[@]}"
dir=build-run
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
fi
cmake --build "$dir" --target mojikaekko albhed
exec "$dir/app/mojikaekko" "$@"
