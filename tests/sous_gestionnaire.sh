#!/usr/bin/env bash
# Usage: sous_gestionnaire.sh TEST [ARGS...]
# Runs a window test on a virtual X display with a window manager, whose
# frames arrive after the windows are shown, as on a desktop. Skipped (77)
# where Xvfb or openbox is missing.
set -u
command -v Xvfb >/dev/null && command -v openbox >/dev/null || exit 77
travail=$(mktemp -d)
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$travail"' EXIT
exec 3>"$travail/ecran"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$travail/ecran" ] && break; sleep 0.05; done
[ -s "$travail/ecran" ] || exit 77
export DISPLAY=:$(head -n1 "$travail/ecran")
openbox >/dev/null 2>&1 &
wm=$!
# The window manager owns the screen before the first window maps.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"
