// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// One language file of the data folder's "lang" folder.
struct FichierLangue
{
    QString chemin;
    // The two characters before ".lng" ("ES" for "Nuvaldo_ES.lng").
    QString code;
};

// Every "*.lng" file of `dossierLangues`, whatever the case of its name, in
// the order of their names; none when the folder is missing.
QList<FichierLangue> fichiersLangue(const QString& dossierLangues);
