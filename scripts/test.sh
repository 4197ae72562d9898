#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit tests, the skin reader's
# fuzz run, the checks of the built files and the end-to-end tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build=${BUILD_DIR:-build}
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
