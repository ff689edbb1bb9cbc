#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: scripts/screenshot.sh DATA_DIR OUT.png [DATE]
# Starts Nuvaldo under Xvfb on a copy of DATA_DIR (a data folder, possibly
# empty or missing for a first start), optionally at DATE ("2014-03-01 10:00:00")
# through faketime, waits for the main window, saves the screen to OUT.png.
# The locale is fr_FR unless NUVALDO_LANG names another.
set -euo pipefail

data=${1:?data folder}
out=${2:?output png}
date=${3:-}
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${NUVALDO_EXE:-$root/build/app/nuvaldo}
[ -x "$exe" ] || bash "$root/scripts/build.sh" >/dev/null

work=$(mktemp -d)
trap 'kill $prog $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/data/Nuvaldo" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
if [ -d "$data" ]; then cp -r "$data"/. "$work/data/Nuvaldo/"; fi

display=:$((90 + RANDOM % 100))
Xvfb "$display" -noreset -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

export DISPLAY=$display XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config \
    XDG_RUNTIME_DIR=$work/runtime HOME=$work QT_QPA_PLATFORM=xcb \
    LANG=${NUVALDO_LANG:-fr_FR.UTF-8} LC_ALL=
if [ -n "$date" ]; then
    faketime -f "@$date" "$exe" &
else
    "$exe" &
fi
prog=$!

for _ in $(seq 100); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Nuvaldo [0-9]' && break
    sleep 0.1
done
sleep 1
import -window root "$out"
echo "$out"
