#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Nuvaldo is free software under the GNU GPL, version 3 or later, and says so
# everywhere a person or a tool looks: LICENSE holds the licence's text as
# Debian ships it, the AppStream metadata names it, and the package's
# copyright file is a machine-readable (DEP-5) one that applies it to every
# file.
# Usage: licence.sh <source folder>
set -uo pipefail
source=$1
status=0
faute() {
    echo "$*"
    status=1
}

commun=/usr/share/common-licenses/GPL-3
if [ -e "$commun" ]; then
    cmp -s "$source/LICENSE" "$commun" || faute "LICENSE is not the text of $commun"
else
    echo "$commun missing: LICENSE not compared"
fi

metainfo="$source/packaging/org.example.nuvaldo.metainfo.xml"
grep -q '^ *<project_license>GPL-3.0-or-later</project_license>$' "$metainfo" ||
    faute "the metadata does not name GPL-3.0-or-later as the project's licence"

# The copyright file read as DEP-5: paragraphs apart by blank lines, fields
# with continuation lines. Prints one line per finding; nothing when sound.
copyright="$source/packaging/copyright"
constats=$(awk '
    function ferme() {
        if (!n) return
        if (n == 1 && !("Format" in champ)) print "the first paragraph has no Format field"
        if (n == 1 && champ["Format"] != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
            print "unknown Format: " champ["Format"]
        if ("Files" in champ) {
            if (!("Copyright" in champ)) print "Files " champ["Files"] " has no Copyright"
            if (!("License" in champ)) print "Files " champ["Files"] " has no License"
            utilisee[champ["License"]] = 1
            if (corps != "") texte[champ["License"]] = corps
            if (champ["Files"] == "*") tout = champ["License"]
        } else if (n > 1 && ("License" in champ)) {
            if (corps == "") print "the licence paragraph " champ["License"] " has no text"
            texte[champ["License"]] = corps
        } else if (n > 1) print "paragraph " n " is neither Files nor License"
        delete champ; corps = ""; nom = ""
    }
    /^[ \t]*$/ { ferme(); entre = 0; next }
    /^[ \t]/ { if (nom == "License") corps = corps $0 "\n"; next }
    {
        if (!entre) { n++; entre = 1 }
        nom = substr($0, 1, index($0, ":") - 1)
        valeur = substr($0, index($0, ":") + 1)
        sub(/^[ \t]+/, "", valeur); sub(/[ \t]+$/, "", valeur)
        champ[nom] = valeur
    }
    END {
        ferme()
        if (tout != "GPL-3+") print "Files: * is under " (tout == "" ? "no licence" : tout) ", not GPL-3+"
        for (l in utilisee) if (!(l in texte)) print "no paragraph gives the text of " l
        if (index(texte["GPL-3+"], "either version 3 of the License, or") == 0 ||
            index(texte["GPL-3+"], "(at your option) any later version") == 0)
            print "the GPL-3+ paragraph does not grant version 3 or any later version"
        if (index(texte["GPL-3+"], "/usr/share/common-licenses/GPL-3") == 0)
            print "the GPL-3+ paragraph does not point to /usr/share/common-licenses/GPL-3"
    }' "$copyright")
[ -z "$constats" ] || faute "$copyright: $constats"

# Each source file says the same in its first lines, so that it keeps saying
# so when it is copied out of the tree.
sansLicence=$(cd "$source" && find app bench fuzz src tests tools \( -name '*.cpp' -o -name '*.h' \
    -o -name '*.sh' -o -name '*.py' -o -name CMakeLists.txt \) -type f -print0 | sort -z |
    while IFS= read -r -d '' f; do
        head -n 4 "$f" | grep -q '^\(//\|#\) SPDX-License-Identifier: GPL-3.0-or-later$' || echo "$f"
    done)
[ -z "$sansLicence" ] || faute "source files without SPDX lines: $sansLicence"
exit $status
