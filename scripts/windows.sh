#!/usr/bin/env bash
# Configures and builds the Windows programs and their tests with mingw-w64:
# windows.sh [FOLDER [TOOLCHAIN]], by default build-windows and cmake/mingw-w64-x86_64.cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${WINDOWS_PACKAGES[@]}"
dir=${1:-build-windows}
toolchain=${2:-cmake/mingw-w64-x86_64.cmake}
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
status=0
cmake --build "$dir" -- -j"$(nproc)" | grep -v '^\[' || status=${PIPESTATUS[0]}
exit "$status"
