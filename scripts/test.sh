#!/usr/bin/env bash
# Installs what is missing, builds, checks the conventions (scripts/lint.sh), and runs every test:
# all tiers in `build`, then the unit and GUI tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer in `build-sanitize`.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${TEST_PACKAGES[@]}"
jobs=$(nproc)

scripts/build.sh build
scripts/lint.sh build
ctest --test-dir build --output-on-failure -j"$jobs" --label-exclude e2e
# The desktop tests drive one X display at a time, apart from the others' load; the Windows
# program's come with the Windows tier.
ctest --test-dir build --output-on-failure --label-regex e2e --exclude-regex '^e2e_windows_program$'

scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMOJI_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --label-exclude e2e

# The Windows build's tests under Wine, its programs on the desktop last.
scripts/windows_tests.sh
