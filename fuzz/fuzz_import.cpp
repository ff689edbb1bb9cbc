// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file offered for import (an automatic backup or an exported list) as
// the cleaner reads it. The first byte chooses the regional settings.

#include "DossierFuzz.h"
#include "backup/Import.h"
#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "core/Rappel.h"
#include "i18n/Messages.h"

#include <QDate>

namespace {

// Each line kept is a reminder line as the reminder file writes it.
void verifieLigne(QStringView ligne, const ReglagesRegionaux& reglages)
{
    exige(ligne.size() >= 5 && ligne.mid(2, 1) == reglages.sepDate,
          "day and month parted by sepDate");
    for (const int i : {0, 1, 3, 4})
        exige(estChiffre(ligne[i]), "day and month on two digits");
    const int premier = ligne.mid(0, 2).toInt();
    const int second = ligne.mid(3, 2).toInt();
    const int jour = reglages.jourAvantMois ? premier : second;
    const int mois = reglages.jourAvantMois ? second : premier;
    exige(QDate::isValid(2000, mois, jour), "a date that exists");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool silence = (faitTaireQt(), true);
    static const Messages messages;
    Q_UNUSED(silence);
    if (taille == 0)
        return 0;

    const ReglagesRegionaux reglages = reglagesDe(donnees[0]);

    const QString texte = FichierTexte::decode(octetsDe(donnees + 1, taille - 1));
    // An exported list's memo heading, as the built-in table writes it.
    static const QStringList titresMemo{messages(u"Memo/2")};
    const Import::Contenu contenu = Import::nettoie(texte, reglages, titresMemo);
    for (const QString& ligne : contenu.lignes)
        verifieLigne(ligne, reglages);
    const Import::Resume resume = Import::getTotalRappelsSauv(contenu);
    Import::texteResume(messages, QStringLiteral("Sauvegarde.txt"), QStringLiteral("/tmp/"),
                        resume);
    return 0;
}
