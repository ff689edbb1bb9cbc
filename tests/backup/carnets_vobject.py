#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Address books written by python3-vobject, read by the program's reader:
every birthday found with its name, the cards without one counted.
Exits 77 when the module is missing."""
import os
import subprocess
import sys
import tempfile

try:
    import vobject
except ImportError:
    sys.exit(77)

lit = sys.argv[1]

# (full name, BDAY value or None, what the reader must give)
cartes = [
    ("Léa Martin", "1985-03-05", "05/03/1985 Léa Martin"),
    ("Jürgen Müller, Sohn; Erbe", "19920229", "29/02/1992 Jürgen Müller, Sohn; Erbe"),
    ("Zoé", "--0704", "04/07/0 Zoé"),
    ("Ana", "--12-25", "25/12/0 Ana"),
    ("Yui", "1604-01-15", "15/01/0 Yui"),
    ("Maximilien de la Tour d'Auvergne, dit le Grand Voyageur des Montagnes Bleues et Vertes",
     "2000-02-29T00:00:00Z",
     "29/02/2000 Maximilien de la Tour d'Auvergne, dit le Grand Voyageur des Montagnes Bleues et Vertes"),
    ("Paul", None, None),
]

texte = ""
for nom, bday, _ in cartes:
    v = vobject.vCard()
    v.add("fn").value = nom
    v.add("n").value = vobject.vcard.Name(family=nom)
    if bday:
        v.add("bday").value = bday
    texte += v.serialize()

with tempfile.TemporaryDirectory() as dossier:
    for fin in ("\r\n", "\n"):
        chemin = os.path.join(dossier, "carnet.vcf")
        with open(chemin, "wb") as f:
            f.write(texte.replace("\r\n", "\n").replace("\n", fin).encode("utf-8"))
        sortie = subprocess.run([lit, chemin], check=True, capture_output=True).stdout.decode()
        attendu = "".join(a + "\n" for _, _, a in cartes if a) + "sans date 1\n"
        assert sortie == attendu, (repr(fin), sortie, attendu)
print("ok")
