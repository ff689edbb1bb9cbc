#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a desktop with no notification area at all (a window
# manager, no tray, no session bus): hiding minimises the window instead, and
# starting the program a second time brings the window back.
# Usage: sans_zone.sh <program>
exe=$1
source "$(dirname "$0")/commun.sh"
requiert Xvfb openbox xdotool xwininfo xprop

demarreX
prepareDossiers
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/aucun-bus"
openbox >/dev/null 2>&1 &
processus+=($!)
attends $delaiDemarrage bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    echoue "openbox did not start"

demarreProgramme
fenetre=$(fenetrePrincipale)
etat() { xprop -id "$fenetre" WM_STATE 2>/dev/null | grep -q "window state: $1"; }
attends $delai etat Normal || echoue "the main window is not in the normal state"

# Escape presses cmdMask: with nowhere to hide, the window is minimised.
xdotool windowactivate "$fenetre" >/dev/null 2>&1 || true
appuie "$fenetre" Escape
attends $delai etat Iconic || echoue "Escape did not minimise the window"
vivant || echoue "the program ended"

# A second start asks the first to show its window, says the program is
# running already and ends.
lanceProgramme
second=$!
attends $delaiDemarrage etat Normal || echoue "the second start did not bring the window back"
# The window manager marks the window normal before it maps it again.
attends $delai fenetreVisible || echoue "the window is not visible"
boite() {
    local w
    w=$(xdotool search --all --onlyvisible --pid "$second" --name '^Information$' 2>/dev/null | head -n 1)
    [ -n "$w" ] && echo "$w"
}
secondeFinie() { ! kill -0 "$second" 2>/dev/null; }
attends $delaiDemarrage boite >/dev/null || echoue "the second start showed no message"
# Return on the message ends the second start. The first program, raising its
# window, may take the focus back just before the key goes: then it is
# pressed again, on the message once it holds the focus.
accepteMessage() {
    local message
    secondeFinie && return 0
    message=$(boite) || return 1
    xdotool windowactivate "$message" >/dev/null 2>&1 || true
    aLeFocus "$message" && xdotool key Return
    attends 2 secondeFinie
}
attends $delai accepteMessage || echoue "the second start did not end"
vivant || echoue "the first program ended"
echo "PASS"
