#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into build/ and checks it as Debian and the
# desktops do: lintian, the desktop entry, the AppStream metadata, the icons.
#   scripts/package.sh [--install]   (--install, as root: installs it and starts it)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/build.sh"
cd "$top/build"
rm -f nuvaldo_*.deb
cpack -G DEB >/dev/null
deb=$(ls nuvaldo_*.deb)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Section Maintainer Depends

racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
dpkg-deb -x "$deb" "$racine"

echo "== lintian"
lintian --fail-on error "$deb"
echo "== desktop-file-validate"
desktop-file-validate "$racine/usr/share/applications/org.example.nuvaldo.desktop"
echo "== appstreamcli"
appstreamcli validate-tree --no-net "$racine"
echo "== icons"
for cote in 16 22 24 32 48 64 128 256; do
    png="$racine/usr/share/icons/hicolor/${cote}x${cote}/apps/nuvaldo.png"
    taille=$(identify -format '%wx%h' "$png" 2>/dev/null || echo absent)
    [ "$taille" = "${cote}x${cote}" ] || { echo "bad icon $png: $taille"; exit 1; }
done
[ -s "$racine/usr/share/icons/hicolor/scalable/apps/nuvaldo.svg" ]
echo "== nuvaldo-calcul"
for f in usr/bin/nuvaldo-calcul usr/share/man/man1/nuvaldo-calcul.1.gz; do
    [ -s "$racine/$f" ] || { echo "not in the package: $f"; exit 1; }
done
# Easter Sundays as the almanacs give them.
[ "$("$racine/usr/bin/nuvaldo-calcul" paques 2025 2025)" = 2025=2025-04-20 ] ||
    { echo "the packaged nuvaldo-calcul does not compute"; exit 1; }
echo "== sound module"
# Qt Multimedia, and the Qt Network it needs, come only with the module the
# program loads when an alarm first rings.
module=$(find "$racine/usr/lib" -name libnuvaldo_son.so)
[ -n "$module" ] || { echo "not in the package: the sound module"; exit 1; }
[[ $module == */nuvaldo/modules/libnuvaldo_son.so ]] ||
    { echo "the sound module is not where the program looks: $module"; exit 1; }
# A private module: no ldconfig call in maintainer scripts.
if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'post(inst|rm)$'; then
    echo "the package runs ldconfig for the sound module"; exit 1
fi
readelf -d "$module" | grep -q 'NEEDED.*libQt6Multimedia' ||
    { echo "the sound module does not link Qt Multimedia"; exit 1; }
if readelf -d "$racine/usr/bin/nuvaldo" | grep -E 'NEEDED.*libQt6(Multimedia|Network)'; then
    echo "the program links Qt Multimedia or Qt Network itself"; exit 1
fi
dpkg-deb --field "$deb" Depends | grep -q libqt6multimedia6 ||
    { echo "the package does not depend on Qt Multimedia"; exit 1; }
echo "== pictures"
# The SVG pictures come through Qt's image plugin: the program does not
# link the SVG library, and the package brings the plugin.
if readelf -d "$racine/usr/bin/nuvaldo" | grep -E 'NEEDED.*libQt6Svg'; then
    echo "the program links the SVG library itself"; exit 1
fi
dpkg-deb --field "$deb" Depends | grep -q libqt6svg6 ||
    { echo "the package does not depend on Qt's SVG plugin"; exit 1; }
echo "== licence"
grep -qx 'License: GPL-3+' "$racine/usr/share/doc/nuvaldo/copyright" ||
    { echo "the copyright file does not give GPL-3+"; exit 1; }

# As root, the package is installed with its dependencies, the installed
# program must show its window on a display of its own, and it is removed.
if [ "${1:-}" = "--install" ]; then
    [ "$(id -u)" -eq 0 ] || { echo "--install needs root"; exit 1; }
    echo "== install and start"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "./$deb" >/dev/null
    trap 'kill "${pid:-}" "${xvfb:-}" 2>/dev/null || true; dpkg --purge nuvaldo >/dev/null; rm -rf "$racine"' EXIT
    mkdir -p "$racine/home/data" "$racine/home/config" "$racine/home/runtime"
    chmod 700 "$racine/home/runtime"
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$racine/ecran" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$racine/ecran" ] && break; sleep 0.1; done
    env -i PATH="$PATH" DISPLAY=":$(head -n 1 "$racine/ecran")" HOME="$racine/home" \
        XDG_DATA_HOME="$racine/home/data" XDG_CONFIG_HOME="$racine/home/config" \
        XDG_RUNTIME_DIR="$racine/home/runtime" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
        /usr/bin/nuvaldo >/dev/null 2>&1 &
    pid=$!
    DISPLAY=":$(head -n 1 "$racine/ecran")" timeout 30 \
        xdotool search --sync --onlyvisible --pid "$pid" --name '^Nuvaldo [0-9]' >/dev/null ||
        { echo "the installed program did not show its window"; exit 1; }
    [ -e "$racine/home/data/Nuvaldo/lang/Nuvaldo_FR.lng" ] ||
        { echo "the installed program did not find its data"; exit 1; }
    [ "$(/usr/bin/nuvaldo-calcul paques 2025 2025)" = 2025=2025-04-20 ] ||
        { echo "the installed nuvaldo-calcul does not compute"; exit 1; }
    if command -v man >/dev/null; then
        man -w nuvaldo-calcul >/dev/null || { echo "man does not find nuvaldo-calcul"; exit 1; }
    fi
fi
echo "$deb: all checks passed"
