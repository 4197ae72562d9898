#!/usr/bin/env bash
# Runs the engine probe under Wine (Xvfb, a 32-bit prefix in the build tree, zh_CN locale)
# in each mode, and turns its screenshots into PNG files.
# Usage: run-probe.sh <host build dir> [mode [skin file]]   (default: default, file aero.she, refuse)
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
# The prefix of the end-to-end tests (setup-prefix.sh makes it); the probe writes only into
# its own folder of the build tree.
# shellcheck source=../wine-env.sh
source "$here/../wine-env.sh" "$build"
[ -f "$E2E_PREFIX_READY" ] || { echo "no complete prefix in $WINEPREFIX: run tests/e2e/setup-prefix.sh first" >&2; exit 1; }

# shellcheck source=../display.sh
source "$here/../display.sh"
trap 'wineserver -k || true; stop_display' EXIT
start_display

win32="$build/win32"
probe="$win32/tests/e2e/engine-probe/engine_probe.exe"
dll="$win32/skinengine/SkinH_EL.dll"
skins="$win32/resources/skins"
shots="$build/engine-probe/shots"
mkdir -p "$shots"

status=0
run() {
    local name="$1"; shift
    mkdir -p "$shots/$name"
    echo "== $name"
    timeout 90 wine "$probe" "$(winepath -w "$dll")" "$@" || status=1
    for bmp in "$shots/$name"/*.bmp; do
        [ -e "$bmp" ] && convert "$bmp" "${bmp%.bmp}.png" && rm "$bmp"
    done
}
shotsw() { winepath -w "$shots/$1"; }

if [ $# -ge 2 ]; then
    run "$2" "$2" "$(shotsw "$2")" "${3:+$(winepath -w "$3")}"
else
    run default default "$(shotsw default)"
    run aero file "$(shotsw aero)" "$(winepath -w "$skins/aero.she")"
    printf 'not a skin' > "$build/engine-probe/foreign.she"
    run refuse refuse "$(shotsw refuse)" "$(winepath -w "$build/engine-probe/foreign.she")"
fi
exit $status
