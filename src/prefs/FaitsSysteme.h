// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

class InfosSysteme;

// Facts about the system that the diagnostic report and the preferences
// snapshot carry.
struct FaitsSysteme
{
    QString nomPays;
    int codePays = 0;
    QString formatDateCourte;
    QString formatDateLongue;
    QString formatHeure;
    QString nomProduitSysteme;
    QString versionSysteme;
    int hauteurEcran = 0;
    int largeurEcran = 0;
};

FaitsSysteme collecteInfosSysteme(const QLocale& locale, const InfosSysteme& infos);

// The values written into texts: local time "h:mm:ss", universal time "hh:mm:ss".
QString heureLocaleTexte(const QDateTime& maintenant);
QString heureUniverselleTexte(const QDateTime& maintenantUtc);
QString tailleEcranTexte(const FaitsSysteme& faits);
