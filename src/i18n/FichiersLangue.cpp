// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FichiersLangue.h"

#include <QDir>

QList<FichierLangue> fichiersLangue(const QString& dossierLangues)
{
    QDir dossier(dossierLangues);
    dossier.setNameFilters({QStringLiteral("*.lng")});
    // Unreadable files and folders are left out of the list.
    dossier.setFilter(QDir::Files | QDir::Readable);
    dossier.setSorting(QDir::Name | QDir::IgnoreCase);
    QList<FichierLangue> fichiers;
    for (const QString& nom : dossier.entryList()) {
        // `chopped(4)` removes ".lng" and `right(2)` keeps the last two characters; a base shorter
        // than two characters gives a shorter code.
        const QString base = nom.chopped(4);
        fichiers.append({dossier.filePath(nom), base.right(2)});
    }
    return fichiers;
}
