#!/usr/bin/env bash
# Makes the Wine prefix and locale the engine probe runs in, inside the build tree ($1).
# Nothing happens when they exist already.
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
export WINEPREFIX="$build/engine-probe/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -d "$build/engine-probe/locale/zh_CN.UTF-8" ]; then
    mkdir -p "$build/engine-probe/locale"
    localedef -i zh_CN -f UTF-8 "$build/engine-probe/locale/zh_CN.UTF-8" || true  # warnings only
fi
if [ ! -f "$WINEPREFIX/.engine-probe-ready" ]; then
    rm -rf "$WINEPREFIX"
    env -u DISPLAY wineboot -i >/dev/null 2>&1
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    { printf '\xff\xfe'; sed 's/$/\r/' "$here/prefix.reg.utf8" | iconv -f UTF-8 -t UTF-16LE; } > "$build/engine-probe/prefix.reg"
    env -u DISPLAY wine reg import "$build/engine-probe/prefix.reg" >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.engine-probe-ready"
fi
