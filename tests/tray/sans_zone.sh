#!/usr/bin/env bash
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
attends 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    echoue "openbox did not start"

demarreProgramme
fenetre=$(fenetrePrincipale)
etat() { xprop -id "$fenetre" WM_STATE 2>/dev/null | grep -q "window state: $1"; }
attends 10 etat Normal || echoue "the main window is not in the normal state"

# Escape presses cmdMask: with nowhere to hide, the window is minimised.
xdotool windowactivate --sync "$fenetre" >/dev/null 2>&1 || true
xdotool key Escape
attends 5 etat Iconic || echoue "Escape did not minimise the window"
vivant || echoue "the program ended"

# A second start asks the first to show its window, says the program is
# running already and ends.
lanceProgramme
second=$!
attends 10 etat Normal || echoue "the second start did not bring the window back"
fenetreVisible || echoue "the window is not visible"
boite() {
    local w
    w=$(xdotool search --all --onlyvisible --pid "$second" --name '^Information$' 2>/dev/null | head -n 1)
    [ -n "$w" ] && echo "$w"
}
attends 10 boite >/dev/null || echoue "the second start showed no message"
xdotool windowactivate --sync "$(boite)" >/dev/null 2>&1 || true
xdotool key Return
attends 10 bash -c "! kill -0 $second 2>/dev/null" || echoue "the second start did not end"
vivant || echoue "the first program ended"
echo "PASS"
