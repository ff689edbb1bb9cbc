#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: scripts/gallery.sh OUT_DIR [DATA_DIR] [-- gallery options]
# Starts Nuvaldo under Xvfb (with a window manager) on a copy of DATA_DIR
# (docs/demo by default) at a fixed date, opens every window in turn and
# saves OUT_DIR/<window>.png for each. Options after "--" go to the gallery
# program: --date 2014-03-01T10:00, --apparence N, window names.
# The locale is fr_FR unless NUVALDO_LANG names another.
set -euo pipefail

out=${1:?output folder}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
data=$root/docs/demo
if [ $# -gt 0 ] && [ "$1" != "--" ]; then data=$1; shift; fi
[ "${1:-}" = "--" ] && shift
exe=${NUVALDO_GALERIE:-$root/build/app/nuvaldo-galerie}
[ -x "$exe" ] || cmake --build "$root/build" -j 2 --target nuvaldo-galerie >/dev/null

work=$(mktemp -d)
xvfb=
wm=
trap '[ -n "$wm" ] && kill "$wm" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/data/Nuvaldo" "$work/config" "$work/runtime" "$out"
chmod 700 "$work/runtime"
cp -r "$data"/. "$work/data/Nuvaldo/"

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -1 "$work/display")
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

env DISPLAY="$display" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/runtime" HOME="$work" QT_QPA_PLATFORM=xcb \
    LANG="${NUVALDO_LANG:-fr_FR.UTF-8}" LC_ALL= "$exe" "$(cd "$out" && pwd)" "$@"
