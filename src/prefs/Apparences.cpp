// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Apparences.h"

#include "Preferences.h"
#include "i18n/Messages.h"

namespace {
using C = CouleurApparence;
namespace S = CouleurSysteme;

// Skins 1 to 4 share everything but the background and its inactive shade.
JeuCouleurs apparenceSysteme(C fond, C fondInactif)
{
    JeuCouleurs j;
    j.couleurFond = fond;
    j.couleurFondInactif = fondInactif;
    j.couleurBandeauDate = C::systeme(S::kEspaceTravail);
    j.couleurChamps = C::systeme(S::kFondInfobulle);
    j.couleurBoutons = C::systeme(S::kLumiere3D);
    j.couleurCadre = C::systeme(S::kFondFenetre);
    j.couleurTexte = C::systeme(S::kTexteBouton);
    return j;
}
} // namespace

JeuCouleurs couleursApparence(int numero)
{
    JeuCouleurs j;
    // Skins 1 to 5 start from the shared system set with their own background. Skin 0 and any
    // other number take the default branch of mostly fixed colours, so couleursApparence(7) equals
    // couleursApparence(0).
    switch (numero) {
    case 1:
        j = apparenceSysteme(C::systeme(S::kFaceBouton), C::systeme(S::kLumiere3D));
        break;
    case 2:
        j = apparenceSysteme(C::fixe(187, 223, 253), C::systeme(S::kFaceBouton));
        break;
    case 3:
        j = apparenceSysteme(C::fixe(173, 241, 230), C::systeme(S::kLumiere3D));
        break;
    case 4:
        j = apparenceSysteme(C::fixe(249, 194, 168), C::systeme(S::kFaceBouton));
        break;
    case 5:
        j = apparenceSysteme(C::fixe(243, 250, 186), C::systeme(S::kLumiere3D));
        // Skin 5 alone replaces two colours of the shared set.
        j.couleurBandeauDate = C::fixe(199, 146, 22);
        j.couleurChamps = C::systeme(S::kFaceBouton);
        break;
    default:
        j.couleurFond = C::fixe(255, 224, 192);
        j.couleurFondInactif = C::systeme(S::kFaceBouton);
        j.couleurBandeauDate = C::fixe(0, 128, 128);
        j.couleurChamps = C::fixe(255, 255, 192);
        j.couleurBoutons = C::systeme(S::kFondInfobulle);
        j.couleurCadre = C::systeme(S::kFondInfobulle);
        j.couleurTexte = C::fixe(0, 0, 128);
        break;
    }
    // Set after the switch because every skin shares it except skin 5, which uses the scroll-bar
    // system colour.
    j.couleurInfo = numero == 5 ? C::systeme(S::kBarreDefilement) : C::systeme(S::kFondInfobulle);
    // The same fixed grey marks today in every skin: fixe(192, 192, 192) stores 0x00C0C0C0.
    j.couleurAujourdhui = C::fixe(192, 192, 192);
    return j;
}

JeuCouleurs getVarCouleurs(FichierPreferences& prefs, Options& options, const Messages& messages,
                           QString* nomApparence)
{
    // The stored number goes into options unchecked. An out-of-range number stays there while its
    // colours fall back to skin 0.
    options.numeroApparence = prefs.lit(Option::kApparence).valeur;
    if (nomApparence)
        *nomApparence = messages.litFichierLangue(
            QStringLiteral("Skin"), QString::number(options.numeroApparence), QString(), 36);
    return couleursApparence(options.numeroApparence);
}
