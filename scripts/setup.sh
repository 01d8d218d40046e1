#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need.
# Idempotent: asks apt only for what is missing. Uses sudo when not root.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config clang clang-tidy python3 ccache
    libsfml-dev libopenal-dev libbox2d-dev libpugixml-dev libx11-dev libtomlplusplus-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    ttf-bitstream-vera
    libgl1-mesa-dri xvfb xauth openbox wmctrl xdotool x11-apps x11-utils imagemagick libx11-6 libxtst6
    sox lintian desktop-file-utils appstream
    gettext tesseract-ocr tesseract-ocr-deu
)
# Extra packages for the optional tools (Inkscape round trip), opt-in.
if [ "${ROTMARCH_WITH_INKSCAPE:-0}" = 1 ]; then
    PACKAGES+=(inkscape)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
