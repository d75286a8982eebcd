#!/usr/bin/env bash
# The 32-bit Windows build, as the original program was, in build-windows32, and its tests under
# Wine where it runs 32-bit programs: Debian's wine32 (architecture i386), which the test command
# does not install. Without it the build is made and the tests are left.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'; then
    scripts/windows.sh build-windows32 cmake/mingw-w64-i686.cmake
    echo "built build-windows32; its tests need wine32: sudo dpkg --add-architecture i386 &&" \
        "sudo apt-get update && sudo apt-get install wine32"
    exit 0
fi
exec scripts/windows_tests.sh build-windows32 cmake/mingw-w64-i686.cmake
