// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FaitsSysteme.h"

#include "core/Lcid.h"
#include "core/Regional.h"
#include "platform/InfosSysteme.h"

// Each call reads the locale and InfosSysteme afresh; nothing is kept between calls.
FaitsSysteme collecteInfosSysteme(const QLocale& locale, const InfosSysteme& infos)
{
    FaitsSysteme f;
    f.nomPays = locale.nativeTerritoryName();
    f.codePays = Lcid::codePays(locale);
    f.formatDateCourte = locale.dateFormat(QLocale::ShortFormat);
    f.formatDateLongue = locale.dateFormat(QLocale::LongFormat);
    // The time format as the user sets it, without the zone Qt's long form adds.
    f.formatHeure = formatHeureSansFuseau(locale);
    f.nomProduitSysteme = infos.nomProduit();
    f.versionSysteme = infos.version();
    const QSize ecran = infos.tailleEcran();
    f.largeurEcran = ecran.width();
    f.hauteurEcran = ecran.height();
    return f;
}

QString heureLocaleTexte(const QDateTime& maintenant)
{
    // "h" drops the hour's leading zero, giving 9:05:07, while the universal time's "hh" gives
    // 09:05:07.
    return maintenant.time().toString(QStringLiteral("h:mm:ss"));
}

QString heureUniverselleTexte(const QDateTime& maintenantUtc)
{
    return maintenantUtc.time().toString(QStringLiteral("hh:mm:ss"));
}

QString tailleEcranTexte(const FaitsSysteme& faits)
{
    // Width first: a screen 1920 wide and 1080 high gives "1920 x 1080".
    return QString::number(faits.largeurEcran) + QStringLiteral(" x ") +
           QString::number(faits.hauteurEcran);
}
