#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a private session bus with a StatusNotifierWatcher and
# a registered host, and no XEmbed tray: the item registers, its Activate
# shows the hidden window, its menu (com.canonical.dbusmenu) holds the
# icon's entries with their texts and each entry does its work; a watcher
# that goes away while the window is hidden gives the window back.
# Usage: sni.sh <program> <host>
exe=$1
hote=$2
if [ -z "${NUVALDO_BUS_PRIVE:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
    exec dbus-run-session -- env NUVALDO_BUS_PRIVE=1 bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi
source "$(dirname "$0")/commun.sh"
requiert Xvfb xdotool xwininfo gdbus status-notifier-watcher

appel() { gdbus call --session "$@"; }
veilleur() {
    appel -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
        -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher "$1"
}
nomPresent() {
    appel -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner \
        "$1" 2>/dev/null | grep -q true
}

demarreX
prepareDossiers
status-notifier-watcher >/dev/null 2>&1 &
veille=$!
processus+=("$veille")
attends $delaiDemarrage nomPresent org.kde.StatusNotifierWatcher || echoue "the watcher did not start"
"$hote" >"$tmp/hote" &
processus+=($!)
attends $delaiDemarrage test -s "$tmp/hote" || echoue "the host did not register"
veilleur IsStatusNotifierHostRegistered | grep -q true || echoue "the watcher has no host"

demarreProgramme

# The item registered by the program, known by its unique bus name.
itemDuProgramme() {
    local nom
    for nom in $(veilleur RegisteredStatusNotifierItems | grep -o "'[^']*'" | tr -d "'"); do
        appel -d org.freedesktop.DBus -o /org/freedesktop/DBus \
            -m org.freedesktop.DBus.GetConnectionUnixProcessID "$nom" 2>/dev/null |
            grep -q "uint32 $programme," && echo "$nom" && return 0
    done
    return 1
}
attends $delaiDemarrage itemDuProgramme >/dev/null || echoue "the item did not register with the watcher"
item=$(itemDuProgramme)
chemin=$(veilleur RegisteredSNIEntries | grep -o "('$item', '[^']*')" | grep -o "'/[^']*'" | tr -d "'")
[ -n "$chemin" ] || chemin=/StatusNotifierItem
propriete() {
    appel -d "$item" -o "$chemin" -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$1"
}
propriete ToolTip | grep -q "'Nuvaldo'" || echoue "the item's tooltip is not Nuvaldo"
menu=$(propriete Menu | grep -o "'/[^']*'" | tr -d "'")
[ -n "$menu" ] || echoue "the item has no menu"

# The menu's entries as "id:label" lines, "id:-" for a separator.
entrees() {
    appel -d "$item" -o "$menu" -m com.canonical.dbusmenu.GetLayout -- 0 -1 '[]' |
        grep -o "<([0-9]*, {[^}]*}" | while IFS= read -r e; do
            local id=${e#"<("}
            id=${id%%,*}
            if [[ $e == *"'type': <'separator'>"* ]]; then
                echo "$id:-"
            else
                echo "$id:$(sed -n "s/.*'label': <'\([^']*\)'>.*/\1/p" <<<"$e")"
            fi
        done
}
libelles() { entrees | cut -d: -f2- | paste -sd '|'; }
# dbusmenu marks the access key with "_" where the program's texts use "&".
attendu='_Annuler|-|Mise en veille|-|A propos de...|-|Fermer Nuvaldo|-|_Masquer'
[ "$(libelles)" = "$attendu" ] || echoue "menu entries: $(libelles)"

choisis() {
    local id
    id=$(entrees | grep -F ":$1" | head -n 1 | cut -d: -f1)
    [ -n "$id" ] || echoue "no menu entry $1"
    appel -d "$item" -o "$menu" -m com.canonical.dbusmenu.Event -- "$id" clicked '<0>' 0 >/dev/null
}
activate() {
    appel -d "$item" -o "$chemin" -m org.kde.StatusNotifierItem.Activate -- 0 0 >/dev/null
}
dernierLibelle() { [ "$(entrees | tail -n 1 | cut -d: -f2-)" = "$1" ]; }

# "&Masquer" hides the window and the entry turns into "Afficher Nuvaldo".
choisis _Masquer
attends $delai fenetreCachee || echoue "Masquer did not hide the window"
attends $delai dernierLibelle 'Afficher Nuvaldo' || echoue "the last entry is not Afficher Nuvaldo"
# Activate (the left button) shows it again.
activate
attends $delai fenetreVisible || echoue "Activate did not show the window"
attends $delai dernierLibelle _Masquer || echoue "the last entry is not Masquer again"
# Activate while it is shown changes nothing.
activate
sleep 0.3
fenetreVisible || echoue "Activate hid the window"

# "&Annuler" does nothing.
choisis _Annuler
sleep 0.3
vivant && fenetreVisible || echoue "Annuler changed the window"

choisis 'Mise en veille'
attends $delai veilleDemandee || echoue "Mise en veille did not start the screen saver"

choisis 'A propos de...'
attends $delai fenetreVisibleNommee '^A propos de Nuvaldo$' || echoue "A propos did not open"
# The program gives the about window the focus once it is shown.
appuie "$(fenetreNommee '^A propos de Nuvaldo$')" Escape
attends $delai fenetreNonVisibleNommee '^A propos de Nuvaldo$' || echoue "the about window stayed"

# "Afficher Nuvaldo" shows the hidden window.
choisis _Masquer
attends $delai fenetreCachee || echoue "Masquer did not hide the window"
choisis 'Afficher Nuvaldo'
attends $delai fenetreVisible || echoue "Afficher Nuvaldo did not show the window"

# The watcher goes away while the window is hidden: the window comes back.
choisis _Masquer
attends $delai fenetreCachee || echoue "Masquer did not hide the window"
kill "$veille"
wait "$veille" 2>/dev/null || true
attends $delai fenetreVisible || echoue "the window stayed hidden when the watcher went away"

# "Fermer Nuvaldo" ends the program.
choisis 'Fermer Nuvaldo'
attends $delai termine || echoue "Fermer Nuvaldo did not end the program"
wait "$programme" || echoue "the program ended with status $?"
cmp -s <(printf '20/06 - Fête de la musique\r\n') "$tmp/data/Nuvaldo/NUVALDO.NVD" ||
    echoue "the reminder file changed"
echo "PASS"
