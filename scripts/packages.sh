# The Debian packages of each task, sourced by the run and test scripts.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev qt6-base-dev
    fonts-ipafont-gothic)
RUN_PACKAGES=("${BUILD_PACKAGES[@]}")
TEST_PACKAGES=("${BUILD_PACKAGES[@]}")
