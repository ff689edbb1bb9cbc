#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists every include in src/ that runs upward or sideways between floors.

    etages.py [SRC_DIR]

Each folder of src/ stands on a floor (see docs/ARCHITECTURE.md); a file may
include its own folder and any folder on a lower floor. Prints one line per
include that breaks this and exits with 1 when there is any, 0 otherwise.
"""

import re
import sys
from pathlib import Path

# Folder (under src/) -> floor. A folder not listed here is reported.
ETAGES = {
    "core": 0,
    "platform": 1,
    # The real desktop services, built with Qt Widgets: windows and the
    # program's main() may use them, the logic never.
    "platform/real": 10,
    "platform/test": 2,
    "i18n": 2,
    "store": 3,
    "prefs": 4,
    "calendar": 5,
    "moon": 5,
    "editing": 5,
    "shell": 6,
    "alarm": 7,
    "views": 7,
    "backup": 7,
    "about": 7,
    # The windows: the real desktop and the shared toolkit, the help window
    # every window opens with F1, one folder per subsystem, the main window.
    "gui/platform": 10,
    "gui/widgets": 10,
    "gui/help": 11,
    "gui/editing": 12,
    "gui/views": 12,
    "gui/alarm": 12,
    "gui/calendar": 12,
    "gui/backup": 12,
    "gui/moon": 12,
    "gui/prefs": 12,
    "gui/about": 12,
    "gui/main": 13,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def dossier(chemin: Path, src: Path) -> str:
    parties = chemin.relative_to(src).parent.parts
    for n in (2, 1):
        cle = "/".join(parties[:n])
        if len(parties) >= n and cle in ETAGES:
            return cle
    return "/".join(parties)


def main() -> int:
    src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "src")
    fautes = []
    for fichier in sorted(src.rglob("*")):
        if fichier.suffix not in (".h", ".cpp"):
            continue
        de = dossier(fichier, src)
        for nom in INCLUDE.findall(fichier.read_text(encoding="utf-8")):
            cible = next((c for c in (fichier.parent / nom, src / nom) if c.is_file()), None)
            if cible is None:
                continue  # generated forms (ui_*.h) and the like
            vers = dossier(cible.resolve(), src.resolve())
            if vers == de:
                continue
            if de not in ETAGES or vers not in ETAGES or ETAGES[vers] >= ETAGES[de]:
                fautes.append(f"{fichier.relative_to(src)}: {nom} ({de} -> {vers})")
    for faute in fautes:
        print(faute)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
