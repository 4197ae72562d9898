#!/usr/bin/env bash
# Starts our program under Wine with a freshly installed engine (the program installs the
# library it carries when system32 has none), waits, and screenshots the virtual desktop.
# Usage: run-program.sh <build dir> [seconds]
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
timeout 60 wine "$build/win32/app/Merrowick2Modifier.exe" &
sleep "${2:-6}"
import -window root "$build/engine-probe/shots/program/desktop.png"
