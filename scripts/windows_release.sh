#!/usr/bin/env bash
# Builds the Windows release archive mojikaekko-VERSION-windows.zip in FOLDER
# (build-windows-release by default) and prints its path: windows_release.sh [FOLDER].
# At its top the 32-bit mojikaekko.exe and albhed.exe, which run on every Windows as the original
# did, in x64/ the 64-bit pair, and README.txt (Japanese and English, UTF-8 with a byte order
# mark and CR LF, so that Notepad shows it) with LICENSE.txt. Each pair is tested from the
# archive under the Wine that runs it: 64-bit here; the 32-bit one only where wine32 is
# installed, else it says so and leaves it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${WINDOWS_RELEASE_PACKAGES[@]}"
out=${1:-build-windows-release}
version=$(sed -n 's/^project(mojikaekko VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=mojikaekko-$version-windows

# build FOLDER TOOLCHAIN: the two programs alone, without the tests.
build() {
    if [ ! -f "$1/build.ninja" ]; then
        cmake -S . -B "$1" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$2" -DCMAKE_BUILD_TYPE=Release \
            -DBUILD_TESTING=OFF >/dev/null
    fi
    cmake --build "$1" --target mojikaekko albhed | grep -v '^\[' || true
    [ -f "$1/app/mojikaekko.exe" ] && [ -f "$1/cli/albhed.exe" ]
}
build "$out/x86" cmake/mingw-w64-i686.cmake
build "$out/x64" cmake/mingw-w64-x86_64.cmake

# Text for Notepad: a byte order mark and CR LF line ends.
windows_text() {
    printf '\xef\xbb\xbf'
    sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$1"
}

stage=$out/stage
rm -rf "$stage" "$out/$name.zip"
mkdir -p "$stage/x64"
# Without their debugging sections: half the size.
i686-w64-mingw32-strip -o "$stage/mojikaekko.exe" "$out/x86/app/mojikaekko.exe"
i686-w64-mingw32-strip -o "$stage/albhed.exe" "$out/x86/cli/albhed.exe"
x86_64-w64-mingw32-strip -o "$stage/x64/mojikaekko.exe" "$out/x64/app/mojikaekko.exe"
x86_64-w64-mingw32-strip -o "$stage/x64/albhed.exe" "$out/x64/cli/albhed.exe"
windows_text packaging/windows_readme.txt >"$stage/README.txt"
windows_text LICENSE >"$stage/LICENSE.txt"
(cd "$stage" && cmake -E tar cf "../$name.zip" --format=zip \
    mojikaekko.exe albhed.exe x64 README.txt LICENSE.txt)

# The archive as a user unpacks it, each pair run where this Wine can.
check=$out/check
rm -rf "$check"
mkdir -p "$check"
unzip -q "$out/$name.zip" -d "$check"
export LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/moji-wine.XXXXXX")
export WINEPREFIX
unset DISPLAY WAYLAND_DISPLAY
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
wineboot -i >/dev/null 2>&1

# try FOLDER: both programs say their version, albhed converts.
try() {
    local got
    got=$(wine "$1/albhed.exe" --version | tr -d '\r')
    [ "$got" = "albhed $version" ] || { echo "$1/albhed.exe --version: $got" >&2; return 1; }
    got=$(printf 'かきくけこ' | wine "$1/albhed.exe")
    [ "$got" = 'アチルテヨ' ] || { echo "$1/albhed.exe: $got" >&2; return 1; }
    got=$(wine "$1/mojikaekko.exe" --version | tr -d '\r')
    [ "$got" = "mojikaekko $version" ] || { echo "$1/mojikaekko.exe --version: $got" >&2; return 1; }
}
try "$check/x64"
if dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'; then
    try "$check"
else
    echo "the 32-bit programs are packed untested: they need wine32 (sudo dpkg --add-architecture" \
        "i386 && sudo apt-get update && sudo apt-get install wine32)" >&2
fi
ls "$out/$name.zip"
