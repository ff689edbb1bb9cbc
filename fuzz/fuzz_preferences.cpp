// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The preferences file NUVALDO.NV2 as start-up reads it: its counts checked
// and mended, the options, the memo and the fixed holidays.

#include "DossierFuzz.h"
#include "calendar/JoursFeries.h"
#include "core/Dates.h"
#include "prefs/FichierPreferences.h"
#include "prefs/Memo.h"
#include "prefs/Preferences.h"

#include <QDateTime>
#include <QLocale>

namespace {

// A record read and written back keeps its bytes, but for the zeros of a
// never-written text field, which come back as blanks, and the reserved end.
void verifieAllerRetour(const QByteArray& brut)
{
    QByteArray attendu = brut;
    for (int i = 4; i < 154; ++i)
        if (attendu[i] == '\0')
            attendu[i] = ' ';
    for (int i = 156; i < 176; ++i)
        if (attendu[i] == '\0')
            attendu[i] = ' ';
    for (int i = 184; i < EnregPreference::kTaille; ++i)
        attendu[i] = '\0';
    exige(EnregPreference::depuisOctets(brut).versOctets() == attendu,
          "a record read and written back keeps its bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool silence = (faitTaireQt(), true);
    static const DossierFuzz dossier;
    static const QLocale locale(QLocale::French, QLocale::France);
    Q_UNUSED(silence);

    const QByteArray contenu = octetsDe(donnees, taille);
    for (qsizetype position = 0; position + EnregPreference::kTaille <= contenu.size();
         position += EnregPreference::kTaille)
        verifieAllerRetour(contenu.mid(position, EnregPreference::kTaille));

    dossier.vide();
    dossier.place(QStringLiteral("NUVALDO.NV2"), contenu);
    FichierPreferences prefs;
    if (!prefs.ouvre(dossier.chemin() + QStringLiteral("NUVALDO.NV2"), false))
        std::abort();
    verifieComptes(prefs, QDateTime(QDate(2015, 3, 10), QTime(9, 30, 5)));
    Options options;
    getPreferencesUser(prefs, options);
    compteBorne(prefs, Enreg::kFichiersManquants);
    Memo::litMemo(prefs);
    // The automatic backup's last date.
    Dates::depuisSerie(prefs.lit(Enreg::kRappelsEtIcone1).dateEnreg);
    JoursFixes jours(prefs, locale);
    jours.lit();
    jours.lignes(2016, true);
    return 0;
}
