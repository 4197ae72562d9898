#!/usr/bin/env bash
# bench/run.sh [BUILD_DIR]: measures the built program under Wine, in a prefix of its own
# (BUILD_DIR/bench/wineprefix, made afresh as the end-to-end tests make theirs) on an Xvfb
# display of its own, and writes BUILD_DIR/bench/results.md (printed too) and samples.tsv.
# BENCH_ROUNDS (default 21, at least 15) rounds of four runs each: the bare window, the program
# with its files installed, the program with its skin refused, the program's first start.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath -m "${1:-build}")
rounds=${BENCH_ROUNDS:-21}
win32=$build/win32
out=$build/bench
probe=$win32/bench/bench_probe.exe
for file in "$probe" "$win32/bench/bench_bare.exe" "$win32/app/Merrowick2Modifier.exe" \
            "$win32/skinengine/SkinH_EL.dll" "$build/resources/skins/itunes.she"; do
    [ -f "$file" ] || { echo "missing $file: build first (cmake --build $build)" >&2; exit 1; }
done
mkdir -p "$out"

export E2E_WINEPREFIX=$out/wineprefix
"$here/../tests/e2e/setup-prefix.sh" "$build"
# shellcheck source=../tests/e2e/wine-env.sh
source "$here/../tests/e2e/wine-env.sh" "$build"

# shellcheck source=../tests/e2e/display.sh
source "$here/../tests/e2e/display.sh"
cleanup() {
    timeout 20 wineserver -k 2>/dev/null || true
    stop_display
}
trap cleanup EXIT
start_display

table=$out/table.md
timeout -k 5 $((120 + rounds * 60)) wine "$probe" "$table" "$out/samples.tsv" "$rounds" \
    "$win32/bench/bench_bare.exe" "$win32/app/Merrowick2Modifier.exe" "$win32/skinengine/SkinH_EL.dll" \
    "$win32/skinengine/unpadded/SkinH_EL.dll" "$build/resources/skins/itunes.she"

{
    echo "# Benchmark of $(git -C "$here/.." describe --always --dirty 2>/dev/null || echo "this build")"
    echo
    echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(wine --version), Xvfb 1024x768x24, $rounds rounds interleaved" \
         "(bare, skinned, unskinned, first start), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)."
    echo "Ratios and differences are taken per round against the baseline run of the same round."
    echo
    cat "$table"
} > "$out/results.md"
rm -f "$table"
cat "$out/results.md"
