// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct Programme;

// The help pages shipped in the application folder, French or English.
QString nomFichierAide(bool estFrancais);

// Opens the help page in the program's own help window; says so when the
// page is missing. Every window calls it for F1.
void ouvreAide(Programme& p);

// The warning that help page `nom` could not be opened.
void signaleAideAbsente(Programme& p, const QString& nom);
