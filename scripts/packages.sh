# The Debian packages of each task, sourced by the run and test scripts.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libgl-dev libmecab-dev
    fonts-ipafont-gothic)
# Qt's own texts (the text boxes' edit menu) in Japanese.
RUN_PACKAGES=("${BUILD_PACKAGES[@]}" mecab-ipadic-utf8 qt6-translations-l10n)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}"
    libgtest-dev libbenchmark-dev libxcb-damage0-dev
    appstream dpkg-dev lintian qt6-qpa-plugins
    mecab-ipadic-utf8
    python3 xvfb openbox trayer xdotool xclip wmctrl x11-utils imagemagick
    desktop-file-utils man-db groff-base
    qt6-translations-l10n qt6-gtk-platformtheme
    xfwm4 xfce4-panel xfconf dbus-daemon dbus-bin
    weston xwayland
    xsettingsd
    clang-format clang-tidy
)
# What scripts/deb.sh packs with (dpkg-shlibdeps computes the dependencies).
DEB_PACKAGES=("${BUILD_PACKAGES[@]}" dpkg-dev)
# What bench/compare_filters.sh measures albhed against: scripts/deps.sh "${BENCH_PACKAGES[@]}".
BENCH_PACKAGES=("${BUILD_PACKAGES[@]}" libbenchmark-dev libxcb-damage0-dev time bc nkf icu-devtools kakasi
    mecab mecab-ipadic-utf8)
# What fuzz/run.sh builds with.
FUZZ_PACKAGES=("${BUILD_PACKAGES[@]}" libgtest-dev clang libclang-rt-dev)
# What scripts/windows.sh builds the Windows programs with, and what scripts/windows_tests.sh
# runs their tests in (wine and wine64 both: wine64 alone lacks wine, wineboot and wineserver;
# locales for the Japanese locale that gives Wine code page 932; icoutils for the program's icon
# file; a desktop for the forms toolkit's test).
WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest
    wine wine64 locales icoutils xvfb openbox x11-utils)
# What scripts/windows_release.sh packs with and checks the archive by.
WINDOWS_RELEASE_PACKAGES=("${WINDOWS_PACKAGES[@]}" unzip)
