// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class FichierPreferences;
class Messages;
struct Options;

// A skin colour in its stored 32-bit form: a fixed colour 0x00BBGGRR, or a
// system colour 0x80000000 + its index, so that it follows the desktop theme.
struct CouleurApparence
{
    quint32 valeur = 0;

    static constexpr quint32 kSysteme = 0x80000000u;

    static constexpr CouleurApparence fixe(int rouge, int vert, int bleu)
    {
        return {quint32(rouge) | quint32(vert) << 8 | quint32(bleu) << 16};
    }
    static constexpr CouleurApparence systeme(int index) { return {kSysteme | quint32(index)}; }

    constexpr bool estSysteme() const { return (valeur & kSysteme) != 0; }
    constexpr int indexSysteme() const { return int(valeur & ~kSysteme); }
    constexpr int rouge() const { return int(valeur & 0xff); }
    constexpr int vert() const { return int(valeur >> 8 & 0xff); }
    constexpr int bleu() const { return int(valeur >> 16 & 0xff); }

    friend constexpr bool operator==(CouleurApparence, CouleurApparence) = default;
};

// System colour indexes used by the skins.
namespace CouleurSysteme {
constexpr int kBarreDefilement = 0;
constexpr int kFondFenetre = 5;
constexpr int kEspaceTravail = 12;
constexpr int kFaceBouton = 15;
constexpr int kTexteBouton = 18;
constexpr int kLumiere3D = 22;
constexpr int kFondInfobulle = 24;
} // namespace CouleurSysteme

// The nine colours every window paints itself with.
struct JeuCouleurs
{
    CouleurApparence couleurFond;
    CouleurApparence couleurFondInactif;
    CouleurApparence couleurAujourdhui;
    CouleurApparence couleurBandeauDate;
    CouleurApparence couleurChamps;
    CouleurApparence couleurBoutons;
    CouleurApparence couleurInfo;
    CouleurApparence couleurCadre;
    CouleurApparence couleurTexte;
};

constexpr int kNombreApparences = 6;

// The colours of a skin; a number outside 0 to 5 gives skin 0.
JeuCouleurs couleursApparence(int numeroApparence);

// Reads the skin number from the preferences into `options` and returns its
// colours; `nomApparence` receives the skin's name from the language file.
JeuCouleurs getVarCouleurs(FichierPreferences& prefs, Options& options, const Messages& messages,
                           QString* nomApparence = nullptr);
