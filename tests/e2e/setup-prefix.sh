#!/usr/bin/env bash
# setup-prefix.sh HOST_BUILD: builds the zh_CN.UTF-8 locale (once) and a fresh 32-bit Wine
# prefix (every run) in HOST_BUILD/e2e, for the scenarios that follow.
# - SimSun and 宋体 are replaced by WenQuanYi Micro Hei: without it Wine's system font and
#   "MS Shell Dlg" show boxes for Chinese text.
# - A virtual desktop of 1024x768: no window manager runs under Xvfb, so Wine draws frames and
#   captions itself, and "wine program.exe" passes the exit code straight through.
# - ShowCrashDialog 0: a crash ends the process at once instead of waiting in a debugger dialog.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine-env.sh
source "$here/wine-env.sh" "$1"

started=$SECONDS
mkdir -p "$e2e_build"
if [ ! -f "$E2E_LOCALE_DIR/zh_CN.UTF-8/LC_CTYPE" ]; then
    mkdir -p "$E2E_LOCALE_DIR"
    timeout 60 localedef -i zh_CN -f UTF-8 "$E2E_LOCALE_DIR/zh_CN.UTF-8"
fi

# A scenario killed half-way may have left its prefix running or a folder immutable.
timeout 20 wineserver -k 2>/dev/null || true
if [ -d "$WINEPREFIX" ]; then
    chattr -R -i "$WINEPREFIX/drive_c" 2>/dev/null || true
    chmod -R u+w "$WINEPREFIX/drive_c" 2>/dev/null || true
    rm -rf "$WINEPREFIX"
fi

env -u DISPLAY timeout 120 wineboot -i
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
# reg import wants UTF-16LE with a BOM, since the file holds a Chinese value name.
{ printf '\xff\xfe'; sed 's/$/\r/' "$here/prefix.reg.utf8" | iconv -f UTF-8 -t UTF-16LE; } > "$e2e_build/prefix.reg"
env -u DISPLAY timeout 60 wine reg import "$e2e_build/prefix.reg"
timeout 60 wineserver -w

[ -d "$E2E_SYSTEM32" ] || { echo "the prefix has no $E2E_SYSTEM32" >&2; exit 1; }
[ -d "$E2E_TEMP" ] || { echo "the prefix has no $E2E_TEMP" >&2; exit 1; }
touch "$E2E_PREFIX_READY"
echo "prefix ready in $((SECONDS - started)) s: $WINEPREFIX"
