# The Debian packages of each task, sourced by the run and test scripts.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev qt6-base-dev libxcb1-dev libxcb-damage0-dev libgl-dev
    fonts-ipafont-gothic)
RUN_PACKAGES=("${BUILD_PACKAGES[@]}")
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" python3 xvfb openbox trayer xdotool xclip wmctrl x11-utils imagemagick xsettingsd
    desktop-file-utils man-db groff-base)
# What bench/compare_filters.sh measures albhed against: scripts/deps.sh "${BENCH_PACKAGES[@]}".
BENCH_PACKAGES=("${BUILD_PACKAGES[@]}" time nkf icu-devtools kakasi)
# What fuzz/run.sh builds with.
FUZZ_PACKAGES=("${BUILD_PACKAGES[@]}" clang libclang-rt-dev)
