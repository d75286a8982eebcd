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
# No Mono or Gecko to offer, no debug chatter.
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
unset WAYLAND_DISPLAY
xvfb=
wm=
trap 'wineserver -k || true; [ -z "$wm" ] || kill "$wm"; [ -z "$xvfb" ] || kill "$xvfb"; rm -rf "$WINEPREFIX"' EXIT
# Wine makes windows only on a display: an Xvfb of this run's own, on a display it finds free,
# which it names once it takes connections.
mkfifo "$WINEPREFIX/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$WINEPREFIX/display" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$WINEPREFIX/display" || { echo "Xvfb did not start" >&2; exit 1; }
rm "$WINEPREFIX/display"
export DISPLAY=:$display
# A window manager: without one every window Wine hides waits two seconds to be withdrawn.
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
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
