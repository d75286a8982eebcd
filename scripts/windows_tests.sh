#!/usr/bin/env bash
# The Windows tier: builds the Windows programs and their tests (scripts/windows.sh) and runs
# them under Wine, in a Wine prefix of this run's own that ends with it:
# windows_tests.sh [FOLDER [TOOLCHAIN]]. The code page test compares with the mapping of the
# Linux build in `build`.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${WINDOWS_PACKAGES[@]}"
dir=${1:-build-windows}
scripts/windows.sh "$dir" "${2:-cmake/mingw-w64-x86_64.cmake}"

if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja >/dev/null
fi
cmake --build build --target cp932_mapping_dump >/dev/null
build/tests/unit/cp932_mapping_dump "$dir/cp932_iconv.txt"

# Wine takes the ANSI code page from the locale: Japanese, so that the A functions use 932.
if ! locale -a 2>/dev/null | grep -qx 'ja_JP.utf8'; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
export LC_ALL=ja_JP.UTF-8
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/moji-wine.XXXXXX")
export WINEPREFIX
# No Mono or Gecko to offer, no debug chatter, no window.
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
trap 'wineserver -k || true; rm -rf "$WINEPREFIX"' EXIT
# One wineserver for the whole run, not one per test.
wineserver -p
wineboot -i >/dev/null 2>&1
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"

# The programs on a desktop under Wine, each in a prefix of its own: a desktop test of the Linux
# build's (tests/e2e/test_windows_program.py, which compares with the Linux program), on the
# 64-bit build, the one this Wine runs.
if [ "$dir" = build-windows ]; then
    cmake --build build --target mojikaekko >/dev/null
    ctest --test-dir build --output-on-failure --tests-regex '^e2e_windows_program$'
else
    echo "the desktop tier runs the 64-bit build in build-windows; $dir is left out of it"
fi
