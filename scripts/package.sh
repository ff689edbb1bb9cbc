#!/usr/bin/env bash
# Builds the Debian package into build/ and checks it as Debian and the
# desktops do: lintian, the desktop entry, the AppStream metadata, the icons.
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
echo "$deb: all checks passed"
