#!/usr/bin/env bash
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

for f in bin/nuvaldo share/nuvaldo/LANG.TXT share/nuvaldo/lang/Nuvaldo_FR.lng \
    share/applications/org.example.nuvaldo.desktop \
    share/metainfo/org.example.nuvaldo.metainfo.xml \
    share/icons/hicolor/scalable/apps/nuvaldo.svg share/icons/hicolor/48x48/apps/nuvaldo.png; do
    [ -e "$prefixe/$f" ] || { echo "not installed: $f"; exit 1; }
done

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
