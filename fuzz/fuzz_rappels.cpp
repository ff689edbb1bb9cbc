// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reminder file as start-up finds it: counted and repaired, sorted,
// loaded, then changed once. The first byte chooses the regional settings.

#include "DossierFuzz.h"
#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "i18n/Messages.h"
#include "platform/test/DialoguesTest.h"
#include "platform/test/HorlogeTest.h"
#include "store/MagasinRappels.h"

#include <QLocale>

namespace {

// Item i of lisABC, line i + 1 of the file and item i of the management
// list are the same reminder.
void verifieCoherence(const MagasinRappels& magasin, const QString& fichier)
{
    if (magasin.nbRappels <= 0 || magasin.fichierIllisible())
        return;
    const QStringList lignes =
        FichierTexte::decoupeLignes(FichierTexte::decode(FichierTexte::litOctets(fichier)));
    exige(magasin.lisABC.size() == magasin.nbRappels, "lisABC holds every reminder");
    exige(magasin.lisRappel() == lignes, "the management list is the file line for line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool silence = (faitTaireQt(), true);
    static const DossierFuzz dossier;
    static const Messages messages;
    static const QLocale locale(QLocale::French, QLocale::France);
    Q_UNUSED(silence);
    if (taille == 0)
        return 0;

    const ReglagesRegionaux reglages = reglagesDe(donnees[0]);
    Chemins chemins;
    chemins.dossierDonnees = dossier.chemin();
    dossier.vide();
    dossier.place(QStringLiteral("NUVALDO.NVD"), octetsDe(donnees + 1, taille - 1));

    DialoguesTest dialogues;
    const HorlogeTest horloge;
    const FichierTexte::Ecritures ecritures;
    MagasinRappels magasin(chemins, reglages, locale, dialogues, messages, horloge, ecritures);
    magasin.nbRappels = magasin.compteRappels();
    if (magasin.nbRappels > 0) {
        magasin.trieFichierRappels();
        magasin.chargeListesRappels();
    }
    verifieCoherence(magasin, chemins.fichierRappels());
    magasin.litRappels();

    if (!magasin.fichierIllisible() &&
        magasin.ajouteRappel(QStringLiteral("29"), QStringLiteral("02"), QStringLiteral("Ajout")))
        verifieCoherence(magasin, chemins.fichierRappels());
    return 0;
}
