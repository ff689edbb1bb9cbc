#pragma once

#include <QString>

struct Programme;

// The help pages shipped in the application folder, French or English.
QString nomFichierAide(bool estFrancais);

// Opens the help page in the desktop's browser; says so when it cannot.
// Every window calls it for F1.
void ouvreAide(Programme& p);
