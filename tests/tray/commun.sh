# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the tray tests (sourced): a private X display, private folders,
# the real program started in them, and the X queries the tests poll.
# The caller sets `exe` (the program) before sourcing.
# No pipefail: `grep -q` may end a pipe before the command that feeds it.
set -eu

ignore() {
    echo "SKIP: $*"
    exit 77
}

requiert() {
    local outil
    for outil; do
        command -v "$outil" >/dev/null || ignore "$outil is not installed"
    done
}

tmp=$(mktemp -d)
processus=()
nettoie() {
    local i
    for ((i = ${#processus[@]} - 1; i >= 0; i--)); do
        kill "${processus[i]}" 2>/dev/null || true
        wait "${processus[i]}" 2>/dev/null || true
    done
    rm -rf "$tmp"
}
trap nettoie EXIT

# What the program printed goes with the failure: a sanitizer's report, say.
echoue() {
    echo "FAIL: $*"
    [ -s "$tmp/sortie" ] && tail -n 60 "$tmp/sortie"
    exit 1
}

# How long a poll waits, in seconds of the clock on the wall: a process that
# starts (the X server, a window manager, a tray, the program itself), and
# anything else the program or the X server is asked to do. Only a failing
# run waits that long; a loaded machine can make a sound one take seconds.
delaiDemarrage=120
delai=60

# microsecondes: the wall clock, whatever the locale's decimal sign.
microsecondes() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# attends SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds, and
# gives up once SECONDS have passed (not after so many polls: each poll takes
# longer on a loaded machine).
attends() {
    local fin=$(($(microsecondes) + $1 * 1000000))
    shift
    while :; do
        "$@" && return 0
        (($(microsecondes) < fin)) || return 1
        sleep 0.1
    done
}

# An X server of our own; -displayfd picks a free display number. Without
# -noreset the server starts over each time its last client leaves, and a
# client that connects meanwhile (the program, while a poll's query is
# leaving) is turned away: "could not connect to display".
demarreX() {
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/ecran" 2>"$tmp/xvfb" &
    processus+=($!)
    attends $delaiDemarrage test -s "$tmp/ecran" || echoue "Xvfb did not start: $(tail -n 3 "$tmp/xvfb")"
    DISPLAY=":$(head -n 1 "$tmp/ecran")"
    export DISPLAY
    attends $delaiDemarrage ecranRepond || echoue "Xvfb does not answer on $DISPLAY"
}
ecranRepond() { xwininfo -root >/dev/null 2>&1; }

# The program's private folders, with one reminder so that it starts as a
# user's program does, in French so the texts are those of the built-in table.
prepareDossiers() {
    mkdir -p "$tmp/data/Nuvaldo" "$tmp/config" "$tmp/runtime" "$tmp/bin"
    chmod 700 "$tmp/runtime"
    printf '20/06 - Fête de la musique\r\n' >"$tmp/data/Nuvaldo/NUVALDO.NVD"
    # Standby goes through xdg-screensaver: this one leaves a mark.
    printf '#!/bin/sh\necho "$*" >>"%s/veille"\n' "$tmp" >"$tmp/bin/xdg-screensaver"
    chmod +x "$tmp/bin/xdg-screensaver"
}

lanceProgramme() {
    env HOME="$tmp" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" \
        XDG_RUNTIME_DIR="$tmp/runtime" PATH="$tmp/bin:$PATH" QT_QPA_PLATFORM=xcb \
        QT_QPA_PLATFORMTHEME= LANG=fr_FR.UTF-8 LC_ALL= "$exe" >>"$tmp/sortie" 2>&1 &
}

demarreProgramme() {
    lanceProgramme
    programme=$!
    processus+=("$programme")
    attends $delaiDemarrage fenetreVisibleOuFin || echoue "the main window did not show"
    vivant || echoue "the program ended before its window showed"
}
fenetreVisibleOuFin() { fenetreVisible || ! vivant; }

vivant() { kill -0 "$programme" 2>/dev/null; }

# The main window's title starts with the program's name and its version.
fenetreVisible() {
    xdotool search --all --onlyvisible --pid "$programme" --name '^Nuvaldo [0-9]' >/dev/null 2>&1
}
fenetreCachee() { vivant && ! fenetreVisible; }

fenetreVisibleNommee() {
    xdotool search --all --onlyvisible --pid "$programme" --name "$1" >/dev/null 2>&1
}

fenetreNonVisibleNommee() { ! fenetreVisibleNommee "$1"; }

# fenetreNommee NAME: the X id of the program's shown window whose title matches NAME.
fenetreNommee() {
    xdotool search --all --onlyvisible --pid "$programme" --name "$1" 2>/dev/null | head -n 1
}

# The main window's X id.
fenetrePrincipale() {
    local w
    w=$(xdotool search --all --pid "$programme" --name '^Nuvaldo [0-9]' 2>/dev/null | head -n 1)
    [ -n "$w" ] && echo "$w"
}

# aLeFocus WINDOW: WINDOW holds the keyboard focus, so that a key pressed
# now goes to it; pressed earlier, it would go to the window that had it.
aLeFocus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

# appuie WINDOW KEY...: presses the keys once WINDOW holds the focus.
appuie() {
    local w=$1
    shift
    attends $delai aLeFocus "$w" || echoue "window $w did not get the keyboard focus"
    xdotool key "$@"
}

veilleDemandee() { grep -q activate "$tmp/veille" 2>/dev/null; }

termine() { ! vivant; }

# parent WINDOW: the X id (decimal) of WINDOW's parent, nothing for the root.
parent() {
    local p
    p=$(xwininfo -tree -id "$1" 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$p" ] && [ "$p" != "$(racine)" ] && printf '%d\n' "$p"
}

racine() {
    xwininfo -root 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p'
}

# iconeEmbarquee TRAY_PID: prints the id of the program's window that sits
# inside a window of the tray process.
iconeEmbarquee() {
    local hote w a
    hote=" $(xdotool search --all --pid "$1" 2>/dev/null | tr '\n' ' ') "
    for w in $(xdotool search --all --pid "$programme" 2>/dev/null); do
        a=$w
        while a=$(parent "$a"); do
            if [[ $hote == *" $a "* ]]; then
                echo "$w"
                return 0
            fi
        done
    done
    return 1
}

# menuOuvert ICON: a pop-up of the program is shown, other than its icon.
menuOuvert() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$programme" 2>/dev/null); do
        [ "$w" != "$1" ] || continue
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
menuFerme() { ! menuOuvert "$1"; }
