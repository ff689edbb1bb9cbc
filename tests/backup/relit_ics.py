#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the calendar export back with python3-icalendar and expands its
rules with python3-recurring-ical-events: every reminder once a year on its
day (29 February on 1 March in common years), its text exact, the same UIDs
after a second export. Exits 77 when the modules are missing."""
import datetime
import subprocess
import sys

try:
    import icalendar
    import recurring_ical_events
except ImportError:
    sys.exit(77)

ecrit, fixture = sys.argv[1], sys.argv[2]
rappels = []
with open(fixture, encoding="utf-8", newline="") as f:
    for ligne in f.read().split("\r\n"):
        if ligne:
            rappels.append((int(ligne[0:2]), int(ligne[3:5]), ligne[8:]))


def exporte(instant):
    return subprocess.run([ecrit, fixture, instant], check=True, capture_output=True).stdout


premier = exporte("20261213T101500")
second = exporte("20270101T000000")
for octets in (premier, second):
    assert b"\n" not in octets.replace(b"\r\n", b""), "a line ends without CR"
    for physique in octets.split(b"\r\n"):
        assert len(physique) <= 75, physique
        physique.decode("utf-8")

cal = icalendar.Calendar.from_ical(premier)
assert str(cal["VERSION"]) == "2.0"
assert "Nuvaldo" in str(cal["PRODID"])
evenements = cal.walk("VEVENT")
assert len(evenements) == len(rappels), (len(evenements), len(rappels))
uids = [str(e["UID"]) for e in evenements]
assert len(set(uids)) == len(uids), "UIDs are not unique"
assert uids == [str(e["UID"]) for e in icalendar.Calendar.from_ical(second).walk("VEVENT")]
assert [str(e["SUMMARY"]) for e in evenements] == [r[2] for r in rappels]

for annee in (2026, 2027, 2028, 2100):
    attendus = []
    for jour, mois, texte in rappels:
        try:
            d = datetime.date(annee, mois, jour)
        except ValueError:  # 29 February in a common year
            d = datetime.date(annee, 3, 1)
        attendus.append((d, texte))
    trouves = []
    for e in recurring_ical_events.of(cal).between(
        datetime.date(annee, 1, 1), datetime.date(annee + 1, 1, 1)
    ):
        debut = e["DTSTART"].dt
        assert isinstance(debut, datetime.date) and not isinstance(debut, datetime.datetime)
        trouves.append((debut, str(e["SUMMARY"])))
    assert sorted(trouves) == sorted(attendus), (annee, sorted(trouves), sorted(attendus))
print("ok")
