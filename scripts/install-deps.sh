#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing need, only when something is missing.
set -euo pipefail

packages=(cmake make g++ libgtest-dev clang libclang-rt-14-dev g++-mingw-w64-i686 binutils-mingw-w64-i686
          wine wine32:i386 xvfb fonts-wine fonts-wqy-microhei locales imagemagick)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_=""
[ "$(id -u)" -eq 0 ] || sudo_="sudo"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo_ dpkg --add-architecture i386
fi
$sudo_ apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -q --no-install-recommends "${missing[@]}"
