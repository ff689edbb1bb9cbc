#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: bench/main/demarrage.sh [RUNS] [COUNTS...]
# Time from the start of the program to its main window shown on the screen,
# whole process, with data folders of 1,000 and 10,000 reminders (by
# default), under Xvfb without a window manager, side by side with a bare Qt
# window (fenetre_nue) started the same way: the two alternate run by run,
# so a busy machine slows both alike. Prints the medians, their ratio, and
# the peak resident memory of each (median of the runs) with its ratio.
# Each data folder is started once first, so the runs measure an ordinary
# start, not the first one.
set -euo pipefail
source "$(dirname "$0")/commun.sh" "$0" "$@"
runs=${1:-11}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 10000)
exe=$build/app/nuvaldo
helper=$build/bench/main/attente_fenetre
nue=$build/bench/main/fenetre_nue
[ -x "$exe" ] && [ -x "$helper" ] && [ -x "$nue" ] ||
    cmake --build "$build" -j2 --target nuvaldo attente_fenetre fenetre_nue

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

champ() { sed "s/.*$1=\([0-9.]*\).*/\1/" "$2"; }

for n in "${counts[@]}"; do
    home=$work/$n
    mkdir -p "$home/data/Nuvaldo" "$home/config" "$home/runtime"
    chmod 700 "$home/runtime"
    genere "$n" >"$home/data/Nuvaldo/NUVALDO.NVD"
    # lance TITLE PROGRAM
    lance() {
        env -i PATH="$PATH" DISPLAY="$display" HOME="$home" XDG_DATA_HOME="$home/data" \
            XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
            DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}" \
            LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb "$helper" "$1" "$2"
    }
    lance "Nuvaldo " "$exe" >/dev/null
    lance "Fenêtre nue" "$nue" >/dev/null
    : >"$work/programme"
    : >"$work/nue"
    for i in $(seq "$runs"); do
        # Which one goes first changes each run.
        if [ $((i % 2)) -eq 1 ]; then
            lance "Nuvaldo " "$exe" >>"$work/programme"
            lance "Fenêtre nue" "$nue" >>"$work/nue"
        else
            lance "Fenêtre nue" "$nue" >>"$work/nue"
            lance "Nuvaldo " "$exe" >>"$work/programme"
        fi
    done
    ms=$(champ ms "$work/programme" | mediane)
    msNue=$(champ ms "$work/nue" | mediane)
    kio=$(champ kio "$work/programme" | mediane)
    kioNue=$(champ kio "$work/nue" | mediane)
    printf '%6d reminders, %d runs: start %.1f ms, bare window %.1f ms, ratio %.2f; ' \
        "$n" "$runs" "$ms" "$msNue" "$(echo "$ms / $msNue" | bc -l)"
    printf 'peak memory %.1f MiB, bare window %.1f MiB, ratio %.2f\n' \
        "$(echo "$kio / 1024" | bc -l)" "$(echo "$kioNue / 1024" | bc -l)" \
        "$(echo "$kio / $kioNue" | bc -l)"
done
