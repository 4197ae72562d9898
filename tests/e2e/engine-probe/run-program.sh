#!/usr/bin/env bash
# Starts our program under Wine with a freshly installed engine (the program installs the
# library it carries when system32 has none), waits, and screenshots the virtual desktop.
# Usage: run-program.sh <build dir> [x,y ...]: after the first look, each position is clicked
# in turn and the desktop is screenshot again (shot-1.png, shot-2.png, ...).
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup-prefix.sh" "$build"
export WINEPREFIX="$build/engine-probe/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LOCPATH="$build/engine-probe/locale" LANG=zh_CN.UTF-8
unset LC_ALL LC_CTYPE LC_MESSAGES
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r display <&3
export DISPLAY=":$display"
trap 'wineserver -k || true; kill $xvfb 2>/dev/null || true' EXIT
rm -f "$WINEPREFIX/drive_c/windows/system32/SkinH_EL.dll"
mkdir -p "$build/engine-probe/shots/program"
shots="$build/engine-probe/shots/program"
rm -f "$shots"/*.png
timeout 120 wine "$build/win32/app/Merrowick2Modifier.exe" &
sleep 6
import -window root "$shots/shot-0.png"
shift
n=0
for at in "$@"; do
    n=$((n + 1))
    wine "$build/win32/tests/e2e/engine-probe/engine_poke.exe" "${at%,*}" "${at#*,}"
    sleep 2
    import -window root "$shots/shot-$n.png"
done
