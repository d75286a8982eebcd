# The Debian packages of each task, sourced by the run and test scripts.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev)
RUN_PACKAGES=("${BUILD_PACKAGES[@]}")
TEST_PACKAGES=("${BUILD_PACKAGES[@]}")
# What bench/compare_filters.sh measures albhed against: scripts/deps.sh "${BENCH_PACKAGES[@]}".
BENCH_PACKAGES=("${BUILD_PACKAGES[@]}" time nkf icu-devtools kakasi)
