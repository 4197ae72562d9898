# Sourced with the host build folder as $1: the locale, prefix and Wine settings that every
# end-to-end script shares. Wine takes the Windows locale from LANG (zh_CN.UTF-8 gives code page
# 936 and an OK button reading 确定); its Unix side needs a real glibc locale of that name to
# open files with Chinese names, built into the build tree because it may not be installed.
e2e_build=$(realpath -m "$1")/e2e
export E2E_LOCALE_DIR="$e2e_build/locale"
export LOCPATH="$E2E_LOCALE_DIR" LANG=zh_CN.UTF-8
# LC_ALL, LC_CTYPE and the rest would override LANG.
unset LANGUAGE
for variable in $(compgen -e); do
    case $variable in LC_*) unset "$variable" ;; esac
done
# E2E_WINEPREFIX gives another prefix (the benchmark has its own, so it never meets a test run).
export WINEPREFIX="${E2E_WINEPREFIX:-$e2e_build/wineprefix}" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export E2E_SYSTEM32="$WINEPREFIX/drive_c/windows/system32"
# Written by setup-prefix.sh once the prefix is complete: a setup cut off half-way leaves none.
export E2E_PREFIX_READY="$WINEPREFIX/.prefix-ready"
E2E_TEMP="$WINEPREFIX/drive_c/users/$(id -un)/Temp"
export E2E_TEMP
