#!/usr/bin/env bash
# Installs what is missing, then builds the host tools and tests and the Windows program.
# The build tree is build/ (or $BUILD_DIR); the program lands in build/win32/app/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)"
