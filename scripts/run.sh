#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${RUN_PACKAGES[@]}"
scripts/build.sh build
printf 'かきくけこ「あいう」さしすせそ\n' | tee /dev/stderr | build/cli/albhed
