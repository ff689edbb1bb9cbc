// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnnonceDuJour.h"

#include "FichiersDonnees.h"
#include "platform/Notifications.h"

#include <QStringList>

Annonce annonceDuJour(const QList<Rappel>& rappels, QDate aujourdhui, const QLocale& locale,
                      bool estFrancais)
{
    QStringList textes;
    for (const Rappel& r : rappels) {
        if (r.mois >= 1 && dateDuRappel(r, aujourdhui.year()) == aujourdhui)
            textes << r.texte;
    }
    return {FichiersDonnees::texteDateTitre(aujourdhui, locale, estFrancais), textes.join(u'\n')};
}

VoieAnnonce annonce(const Annonce& a, Notifications& notifications,
                    const std::function<bool(const QString&, const QString&)>& messageIcone)
{
    if (a.corps.isEmpty())
        return VoieAnnonce::Aucune;
    if (notifications.notifie(a.titre, a.corps))
        return VoieAnnonce::Notification;
    if (messageIcone && messageIcone(a.titre, a.corps))
        return VoieAnnonce::Icone;
    return VoieAnnonce::Aucune;
}
