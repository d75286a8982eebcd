#!/usr/bin/env bash
# Builds the Debian package mojikaekko_VERSION_ARCH.deb in a Release build of its own without
# the tests, with Debian's hardening flags, and prints its path: deb.sh [FOLDER], where FOLDER
# (build-deb by default, relative to the source folder) may also be a build folder made before,
# which is then only brought up to date and packed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${DEB_PACKAGES[@]}"
dir=${1:-build-deb}
if [ ! -f "$dir/build.ninja" ]; then
    # What Debian's own packages are built with; CMake takes them from the environment once.
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    CXXFLAGS="$CPPFLAGS $CXXFLAGS" LDFLAGS="$LDFLAGS" \
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$dir"
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/mojikaekko_*.deb
