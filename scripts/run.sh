#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with the given arguments. The
# command-line filter is built beside it: build/cli/albhed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${RUN_PACKAGES[@]}"
scripts/build.sh build
exec build/app/mojikaekko "$@"
