#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    clang libclang-rt-14-dev
    qt6-base-dev
    qt6-tools-dev qt6-l10n-tools # lupdate, lrelease and the CMake LinguistTools package
    qt6-translations-l10n # Qt's own dialogs and buttons in Danish and German
    xvfb xauth # xvfb-run, for ./run on a machine without a display
    fonts-liberation2 # Liberation Sans has Arial's metrics, so text measures as designed
    fonts-liberation  # Liberation Sans Narrow stands in for Arial Narrow on description sheets
    poppler-utils     # pdfinfo, used by the PDF tests
    libwmf-bin        # wmf2svg, an outside reader for the metafiles we write
    fonts-urw-base35  # the fonts libwmf needs before it converts anything
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
