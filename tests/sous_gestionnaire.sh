#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: sous_gestionnaire.sh TEST [ARGS...]
# Runs a window test on a virtual X display with a window manager, whose
# frames arrive after the windows are shown, as on a desktop. Skipped (77)
# where Xvfb or openbox is missing.
set -u
command -v Xvfb >/dev/null && command -v openbox >/dev/null || exit 77
travail=$(mktemp -d)
wm= xvfb=
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$travail"' EXIT
exec 3>"$travail/ecran"
# -noreset: a server that starts over when its last client leaves turns
# away whoever connects meanwhile (the window manager, while a query leaves).
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
fin=$((SECONDS + 60))
until [ -s "$travail/ecran" ]; do
    ((SECONDS < fin)) || { echo "FAIL: Xvfb did not start"; exit 1; }
    sleep 0.05
done
export DISPLAY=:$(head -n1 "$travail/ecran")
openbox >/dev/null 2>&1 &
wm=$!
# The window manager owns the screen before the first window maps; a loaded
# machine can take seconds to start it.
gere() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
fin=$((SECONDS + 60))
until gere; do
    ((SECONDS < fin)) || { echo "FAIL: openbox did not take the screen"; exit 1; }
    sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"
