#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program under Wine, as a first start, in a
# 32-bit prefix of its own (build/run/e2e/wineprefix, made on the first run). Without a display
# it starts the program on a virtual X display and saves a screenshot after a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build=$(realpath -m "${BUILD_DIR:-build}")
program="$build/win32/app/Merrowick2Modifier.exe"

# shellcheck source=../tests/e2e/wine-env.sh
source tests/e2e/wine-env.sh "$build/run"
[ -f "$E2E_PREFIX_READY" ] || bash tests/e2e/setup-prefix.sh "$build/run"
# Each run is a first start: the program never replaces a library or skin file that is there,
# so files from an earlier build would otherwise stay in this prefix for good.
rm -f "$E2E_SYSTEM32/SkinH_EL.dll" "$E2E_TEMP"/*.she

if [ -z "${DISPLAY:-}" ]; then
    # shellcheck source=../tests/e2e/display.sh
    source tests/e2e/display.sh
    trap 'wineserver -k 2>/dev/null || true; stop_display' EXIT
    start_display
    echo "No display: running on virtual display $DISPLAY"
    ( sleep 6 && import -display "$DISPLAY" -window root "$build/run/screenshot.png" 2>/dev/null &&
      echo "Screenshot: $build/run/screenshot.png" ) &
fi
wine "$program"
