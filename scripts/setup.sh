#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, testing and running Nuvaldo need on Debian 12.
# Safe to run again: only missing packages are installed.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-l10n-tools
    qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n libgl-dev
    libbenchmark-dev
    xvfb xauth imagemagick faketime xdg-utils x11-xserver-utils x11-utils openbox xdotool
    libxdamage-dev libxfixes-dev
    pulseaudio pulseaudio-utils sox
    tzdata fonts-dejavu-core desktop-file-utils appstream dpkg-dev lintian
    trayer haskell-status-notifier-item-utils dbus-daemon libglib2.0-bin
    clang llvm libclang-rt-14-dev
    python3-icalendar python3-recurring-ical-events python3-vobject
    # Only bench/main/ligne_commande.sh uses it, as the figure to compare with.
    remind
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
