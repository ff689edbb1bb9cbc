#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metadata as desktops and software
# centres check them, the metadata's launchable naming the installed entry.
# Usage: valide.sh <desktop file> <metainfo file> <installed desktop-file name>
# Exits 77 (skipped) when the validators are not installed.
set -uo pipefail
bureau=$1
metainfo=$2
nom=$3

for outil in desktop-file-validate appstreamcli; do
    command -v "$outil" >/dev/null || { echo "$outil missing: skipped"; exit 77; }
done

status=0
# Hints are advice; anything else it prints is a fault.
sortie=$(desktop-file-validate "$bureau" 2>&1) || status=1
if grep -v ': hint: ' <<<"$sortie" | grep -q .; then
    echo "$sortie"
    status=1
fi
appstreamcli validate --no-net --pedantic "$metainfo" || status=1
if ! grep -q "<launchable type=\"desktop-id\">$nom</launchable>" "$metainfo"; then
    echo "the metadata does not launch $nom"
    status=1
fi
if ! grep -q "<id>${nom%.desktop}</id>" "$metainfo"; then
    echo "the metadata's id is not ${nom%.desktop}"
    status=1
fi
exit $status
