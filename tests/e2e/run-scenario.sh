#!/usr/bin/env bash
# run-scenario.sh HOST_BUILD WIN32_BUILD SCENARIO: runs one scenario with the driver against the
# program, in the prefix that setup-prefix.sh made, on an Xvfb display of its own.
#
# Before the driver starts, the files the program writes are removed, so that every scenario
# begins as a first start on a fresh system. Lines starting with @ are for this script:
#   @unwritable system32|temp   the folder refuses new files while the scenario runs
#   @fails-at LINE              a self-test: passes only when the driver fails at that line
# Screenshots land in HOST_BUILD/e2e-artifacts as PNG files named after the scenario.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine-env.sh
source "$here/wine-env.sh" "$1"
win32_build=$(realpath "$2")
scenario=$(realpath "$3")
name=$(basename "$scenario" .scenario)
artifacts=$(realpath -m "$1")/e2e-artifacts
driver=$win32_build/tests/e2e/driver/e2e_driver.exe
program=$win32_build/app/Merrowick2Modifier.exe
scenario_timeout=${E2E_SCENARIO_TIMEOUT:-90}

for file in "$driver" "$program"; do
    [ -f "$file" ] || { echo "missing $file: build first (cmake --build)" >&2; exit 1; }
done
[ -f "$E2E_PREFIX_READY" ] || { echo "no complete prefix in $WINEPREFIX: run setup-prefix.sh first" >&2; exit 1; }
mkdir -p "$artifacts"
rm -f "$artifacts/$name"-*.png "$artifacts/$name"-*.bmp "$artifacts/$name".log

folder_of() {
    case $1 in
        system32) echo "$E2E_SYSTEM32" ;;
        temp) echo "$E2E_TEMP" ;;
        *) echo "unknown folder '$1' in @unwritable" >&2; exit 1 ;;
    esac
}

fails_at=""
unwritable=()
while read -r directive argument rest; do
    [ -z "${rest:-}" ] || { echo "$scenario: too many words after $directive" >&2; exit 1; }
    case $directive in
        @unwritable) unwritable+=("$(folder_of "$argument")") ;;
        @fails-at) fails_at=$argument ;;
        *) echo "$scenario: unknown directive $directive" >&2; exit 1 ;;
    esac
done < <(grep -E '^[[:space:]]*@' "$scenario" || true)

# A first start on a fresh system: nothing of the program's is in its folders yet.
rm -f "$E2E_SYSTEM32/SkinH_EL.dll" "$E2E_SYSTEM32"/~wr*.tmp "$E2E_TEMP"/*.she "$E2E_TEMP"/~wr*.tmp

# shellcheck source=display.sh
source "$here/display.sh"
locked=()
wrapper=()
cleanup() {
    local folder
    for folder in "${locked[@]}"; do
        chattr -i "$folder" 2>/dev/null || true
        chmod u+w "$folder" 2>/dev/null || true
    done
    # With this WINEPREFIX set, -k ends only this prefix's processes.
    timeout 20 wineserver -k 2>/dev/null || true
    stop_display
    local bmp
    for bmp in "$artifacts/$name"-*.bmp; do
        [ -e "$bmp" ] || continue
        convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
    done
}
trap cleanup EXIT

# unwritable.sh decides how a folder refuses new files for this user, root included, and proves it.
# shellcheck source=unwritable.sh
source "$here/unwritable.sh"
for folder in "${unwritable[@]}"; do
    make_unwritable "$folder"
done

start_display
E2E_HOST_BUILD=$(realpath "$1")
export E2E_WIN32_BUILD="$win32_build" E2E_HOST_BUILD

status=0
timeout -k 5 "$scenario_timeout" "${wrapper[@]}" wine "$driver" "$program" "$scenario" "$artifacts" \
    > "$artifacts/$name.log" 2>&1 || status=$?
cat "$artifacts/$name.log"
if [ "$status" -eq 124 ]; then
    echo "$scenario: timed out after $scenario_timeout s" >&2
fi

if [ -n "$fails_at" ]; then
    # A self-test of the harness: the driver must have failed, at that line, with a screenshot.
    if [ "$status" -ne 1 ]; then
        echo "self-test: expected the driver to fail (1), it exited $status" >&2; exit 1
    fi
    grep -q "$(basename "$scenario"):$fails_at: FAILED" "$artifacts/$name.log" || {
        echo "self-test: the driver did not report a failure at line $fails_at" >&2; exit 1; }
    [ -e "$artifacts/$name-failed-line$fails_at.bmp" ] || {
        echo "self-test: no failure screenshot for line $fails_at" >&2; exit 1; }
    echo "self-test: failed at line $fails_at as expected"
    exit 0
fi
exit "$status"
