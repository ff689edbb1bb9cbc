#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: [NUVALDO_AVANT=<older build dir>] bench/main/demarrage.sh [RUNS] [COUNTS...]
# Time from the start of the program's process to the first paint of its
# main window (the first Damage report on it), with data folders of 1,000
# and 10,000 reminders (by default), under Xvfb without a window manager on a
# private D-Bus session, side by side with a Qt window of the same size
# holding a few labels and a button (fenetre_texte) started the same way.
# The runs alternate, so a busy machine slows all alike. Prints the medians,
# their ratio, and the anonymous (RssAnon) and resident (VmRSS) memory at
# the first paint with their ratios. NUVALDO_AVANT adds the program of an
# older build to the same runs, for a before/after from one run.
# Each data folder is started once first, so the runs measure an ordinary
# start, not the first one.
# The earlier figures measured to the window's map with the peak resident
# memory, against a window with no text; `carte=` in the helper's output
# still gives the map time.
set -euo pipefail
source "$(dirname "$0")/commun.sh" "$0" "$@"
runs=${1:-11}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 10000)
exe=$build/app/nuvaldo
helper=$build/bench/main/premiere_peinture
texte=$build/bench/main/fenetre_texte
[ -x "$exe" ] && [ -x "$helper" ] && [ -x "$texte" ] ||
    cmake --build "$build" -j2 --target nuvaldo premiere_peinture fenetre_texte
avant=""
if [ -n "${NUVALDO_AVANT:-}" ]; then
    avant=$NUVALDO_AVANT/app/nuvaldo
    [ -x "$avant" ] || { echo "no program in $NUVALDO_AVANT/app" >&2; exit 2; }
fi

work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -1 "$work/display")

# A reminder file of N lines in the French order, sorted as the program keeps
# it, with two reminders today (more would stop the start on a warning).
genere() {
    python3 - "$1" "$(date +%d/%m)" <<'PY'
import random, sys
n = int(sys.argv[1])
aujourdhui = sys.argv[2]
du_jour = 0
random.seed(n)
mots = ["Anniversaire de", "Fête de", "Rendez-vous avec", "Téléphoner à", "Soirée chez"]
noms = ["Paul", "Lucie", "Hélène", "Marc", "Zoé", "Étienne", "Chloé", "Louis", "Inès", "Hugo"]
jours = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
lignes = []
for i in range(n):
    while True:
        m = random.randrange(12)
        d = random.randrange(jours[m]) + 1
        if f"{d:02d}/{m + 1:02d}" != aujourdhui:
            break
        if du_jour < 2:
            du_jour += 1
            break
    lignes.append(f"{d:02d}/{m + 1:02d} - {random.choice(mots)} {random.choice(noms)} {i}")
lignes.sort(key=lambda l: (l[3:5], l[0:2], l[8:].lower()))
sys.stdout.buffer.write(("\r\n".join(lignes) + "\r\n").encode("utf-8"))
PY
}

mediane() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

# champ NAME FILE: the median of one field of the helper's lines.
champ() { sed "s/.*$1=\([0-9.]*\).*/\1/" "$2" | mediane; }

# What is measured: a name, the title its window begins with, the program.
noms=(programme texte)
titres=("Nuvaldo " "Fenêtre texte")
programmes=("$exe" "$texte")
if [ -n "$avant" ]; then
    noms+=(avant)
    titres+=("Nuvaldo ")
    programmes+=("$avant")
fi

for n in "${counts[@]}"; do
    home=$work/$n
    mkdir -p "$home/data/Nuvaldo" "$home/config" "$home/runtime"
    chmod 700 "$home/runtime"
    genere "$n" >"$home/data/Nuvaldo/NUVALDO.NVD"
    # lance INDEX
    lance() {
        env -i PATH="$PATH" DISPLAY="$display" HOME="$home" XDG_DATA_HOME="$home/data" \
            XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
            DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}" \
            LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb "$helper" "${titres[$1]}" "${programmes[$1]}"
    }
    k=${#noms[@]}
    for j in $(seq 0 $((k - 1))); do
        lance "$j" >/dev/null
        : >"$work/${noms[$j]}"
    done
    for i in $(seq "$runs"); do
        # Which one goes first turns each run.
        for j in $(seq 0 $((k - 1))); do
            m=$(((i + j) % k))
            lance "$m" >>"$work/${noms[$m]}"
        done
    done
    msTexte=$(champ ms "$work/texte")
    anonTexte=$(champ anon "$work/texte")
    rssTexte=$(champ rss "$work/texte")
    printf '%6d reminders, %d runs; text window: first paint %.1f ms, anonymous %.1f MiB, resident %.1f MiB\n' \
        "$n" "$runs" "$msTexte" "$(echo "$anonTexte / 1024" | bc -l)" "$(echo "$rssTexte / 1024" | bc -l)"
    for nom in programme avant; do
        [ -s "$work/$nom" ] || continue
        etiquette=program
        [ "$nom" = avant ] && etiquette=before
        ms=$(champ ms "$work/$nom")
        anon=$(champ anon "$work/$nom")
        rss=$(champ rss "$work/$nom")
        printf '    %-8s first paint %6.1f ms (%.2fx), anonymous %5.1f MiB (%.2fx), resident %5.1f MiB (%.2fx)\n' \
            "$etiquette" "$ms" "$(echo "$ms / $msTexte" | bc -l)" \
            "$(echo "$anon / 1024" | bc -l)" "$(echo "$anon / $anonTexte" | bc -l)" \
            "$(echo "$rss / 1024" | bc -l)" "$(echo "$rss / $rssTexte" | bc -l)"
    done
done
