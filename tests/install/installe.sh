#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix, other than the configured one, and
# starts the installed program there: it must find its shipped data under
# <prefix>/share/nuvaldo/ and copy the language and saints files into a new
# user's data folder.
# Usage: installe.sh <cmake> <build folder>
set -euo pipefail
cmake=$1
build=$2

tmp=$(mktemp -d)
pid=""
nettoie() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap nettoie EXIT

prefixe="$tmp/ailleurs"
"$cmake" --install "$build" --prefix "$prefixe" >/dev/null

for f in bin/nuvaldo bin/nuvaldo-calcul share/nuvaldo/LANG.TXT share/nuvaldo/lang/Nuvaldo_FR.lng \
    share/applications/org.example.nuvaldo.desktop \
    share/metainfo/org.example.nuvaldo.metainfo.xml \
    share/icons/hicolor/scalable/apps/nuvaldo.svg share/icons/hicolor/48x48/apps/nuvaldo.png \
    share/man/man1/nuvaldo.1.gz share/man/man1/nuvaldo-calcul.1.gz share/doc/nuvaldo/copyright; do
    [ -e "$prefixe/$f" ] || { echo "not installed: $f"; exit 1; }
done
# The sound module, which the program looks for in lib/nuvaldo/modules.
[ -n "$(find "$prefixe/lib"* -path '*/nuvaldo/modules/libnuvaldo_son.so' 2>/dev/null)" ] ||
    { echo "not installed: the sound module"; exit 1; }

# The other-programs window presents nuvaldo-calcul: it runs from the prefix
# (Easter Sundays as the almanacs give them) and has its manual page.
paques=$("$prefixe/bin/nuvaldo-calcul" paques 2024 2026)
attendu=$'2024=2024-03-31\n2025=2025-04-20\n2026=2026-04-05'
[ "$paques" = "$attendu" ] || { echo "nuvaldo-calcul paques 2024 2026 gave: $paques"; exit 1; }
page="$prefixe/share/man/man1/nuvaldo-calcul.1.gz"
[[ $(gzip -dc "$page" | sed -n 1p) == ".TH NUVALDO-CALCUL 1 "* ]] ||
    { echo "not the manual page of nuvaldo-calcul: $page"; exit 1; }
if command -v man >/dev/null; then
    avertissements=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$avertissements" ] || { echo "$avertissements"; exit 1; }
fi

home="$tmp/home"
mkdir -p "$home/data" "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config \
    XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=offscreen \
    "$prefixe/bin/nuvaldo" >/dev/null 2>&1 &
pid=$!

donnees="$home/data/Nuvaldo"
for _ in $(seq 100); do
    [ -e "$donnees/lang/Nuvaldo_FR.lng" ] && [ -e "$donnees/fetes/FETES_FR.LNG" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done

status=0
for f in lang/Nuvaldo_FR.lng lang/Nuvaldo_UK.lng fetes/FETES_FR.LNG; do
    if ! cmp -s "$prefixe/share/nuvaldo/$f" "$donnees/$f"; then
        echo "missing or different in the data folder: $f"
        status=1
    fi
done
exit $status
