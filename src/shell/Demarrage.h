// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class Dossiers;
struct Chemins;
struct DonneesCreation;
struct Programme;

// The start-up of the program, its files and state; the main window then
// shows what it finds in `Programme`. Each step goes on when one before it
// failed.
enum class IssueChargement
{
    Pret,
    // Another copy already runs: it has been asked to show itself.
    DejaOuvert,
    // The user chose to stop after a regional-settings warning.
    Abandon,
};

// How a start that is ready ends: at once, or when `termineChargement` is
// called (the window is painted first, what follows comes after).
enum class FinChargement
{
    Immediate,
    Differee,
};

// `remplitFenetre` runs once the reminders are loaded, while
// `chargementEnCours` is still set: the window shows today's state there.
IssueChargement chargeProgramme(Programme& p, const std::function<void()>& remplitFenetre = {},
                                FinChargement fin = FinChargement::Immediate);
// The end of a ready start: the one reading of the reminder file closed, the
// history written. Until then `chargementEnCours` stays set.
void termineChargement(Programme& p);

// Where the program finds its shipped files and keeps the user's.
Chemins cheminsDuProgramme(const Dossiers& dossiers);

// What the first-use records and the system snapshot are made of, now.
DonneesCreation donneesCreation(Programme& p);

// Closes the files the program holds open; a reminder file lost while the
// program ran is first written again from the reminders it holds.
void dechargeProgramme(Programme& p);
