#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in an XEmbed tray (trayer) under Xvfb, with no
# StatusNotifier host on the bus: the icon embeds, a left click shows the
# hidden window, each entry of the icon's menu does its work, and a tray that
# goes away while the window is hidden gives the window back.
# Usage: xembed.sh <program>
exe=$1
source "$(dirname "$0")/commun.sh"
requiert Xvfb trayer xdotool xwininfo

demarreX
prepareDossiers
# No session bus at all: Qt falls back to the XEmbed tray.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/aucun-bus"

# The panel at the bottom: the main window takes the top right corner.
lancePlateau() {
    trayer --edge bottom --align right --widthtype request --height 24 \
        --SetDockType false >/dev/null 2>&1 &
    plateau=$!
    processus+=("$plateau")
    attends $delaiDemarrage panneauPret || echoue "trayer did not start"
}
# trayer shows its panel once it holds the tray selection.
panneauPret() { xdotool search --all --onlyvisible --pid "$plateau" --name '^panel$' >/dev/null 2>&1; }
lancePlateau
demarreProgramme

attends $delaiDemarrage iconeEmbarquee "$plateau" >/dev/null || echoue "the icon did not embed into trayer"
icone=$(iconeEmbarquee "$plateau")

# clique BUTTON CONDITION...: clicks the icon until CONDITION holds: a panel
# still laying its icons out can move one from under the pointer. Each click
# is given ten seconds, all of them no more than the usual wait.
clique() {
    local bouton=$1
    shift
    local fin=$(($(microsecondes) + delai * 1000000))
    while (($(microsecondes) < fin)); do
        xdotool mousemove --window "$icone" 11 11 click "$bouton"
        attends 10 "$@" && return 0
    done
    return 1
}

# menu N: opens the icon's menu with the right button and chooses its N-th
# entry with the keyboard (separators are skipped).
menu() {
    clique 3 menuOuvert "$icone" || echoue "the icon's menu did not open (line ${BASH_LINENO[0]})"
    local touches=()
    for ((i = 0; i < $1; i++)); do touches+=(Down); done
    xdotool key "${touches[@]}" Return
    attends $delai menuFerme "$icone" || echoue "the icon's menu did not close"
}

# A left click on the icon while the window is shown changes nothing.
xdotool mousemove --window "$icone" 11 11 click 1
sleep 0.3
fenetreVisible || echoue "a left click hid the window"

# "&Annuler" only closes the menu.
menu 1
vivant && fenetreVisible || echoue "Annuler changed the window"

# "&Masquer" hides the window, a left click on the icon shows it again.
menu 5
attends $delai fenetreCachee || echoue "Masquer did not hide the window"
clique 1 fenetreVisible || echoue "a left click on the icon did not show the window"

# "Mise en veille" starts the screen saver.
menu 2
attends $delai veilleDemandee || echoue "Mise en veille did not start the screen saver"

# "A propos de..." opens the about window; Escape closes it.
menu 3
attends $delai fenetreVisibleNommee '^A propos de Nuvaldo$' || echoue "A propos did not open"
# The program gives the about window the focus once it is shown.
appuie "$(fenetreNommee '^A propos de Nuvaldo$')" Escape
attends $delai fenetreNonVisibleNommee '^A propos de Nuvaldo$' || echoue "the about window stayed"

# The tray goes away while the window is hidden: the window comes back.
menu 5
attends $delai fenetreCachee || echoue "Masquer did not hide the window"
kill "$plateau"
wait "$plateau" 2>/dev/null || true
attends $delai fenetreVisible || echoue "the window stayed hidden when the tray went away"

# A new tray takes the icon in again, and "Fermer Nuvaldo" ends the program.
lancePlateau
attends $delaiDemarrage iconeEmbarquee "$plateau" >/dev/null || echoue "the icon did not embed into the new tray"
icone=$(iconeEmbarquee "$plateau")
menu 5
attends $delai fenetreCachee || echoue "Masquer did not hide the window"
menu 4
attends $delai termine || echoue "Fermer Nuvaldo did not end the program"
wait "$programme" || echoue "the program ended with status $?"
cmp -s <(printf '20/06 - Fête de la musique\r\n') "$tmp/data/Nuvaldo/NUVALDO.NVD" ||
    echoue "the reminder file changed"
echo "PASS"
