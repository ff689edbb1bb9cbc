// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// LANG.TXT, the table of languages and their locale identifiers, as the
// choice of language reads it.

#include "DossierFuzz.h"
#include "core/Contexte.h"
#include "i18n/ChoixLangue.h"
#include "i18n/Messages.h"
#include "platform/test/DialoguesTest.h"
#include "platform/test/RegionalTest.h"

#include <QLocale>

// Each run writes the input as LANG.TXT in an emptied folder, asks the system choice of language
// for three lcids, then does two lookups by code and one by lcid, and checks only that the system
// choice never leaves the language code empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // The comma expression runs faitTaireQt once per process; this and the other statics are built
    // on the first run and shared by every later one.
    static const bool silence = (faitTaireQt(), true);
    static const DossierFuzz dossier;
    static const Messages messages;
    static const RegionalTest regional(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Q_UNUSED(silence);

    Chemins chemins;
    chemins.dossierAppli = dossier.chemin();
    chemins.dossierDonnees = dossier.chemin();
    chemins.dossierLangues = dossier.chemin() + QStringLiteral("lang/");
    chemins.dossierFetes = dossier.chemin() + QStringLiteral("fetes/");
    // Emptying first keeps files placed by an earlier input out of this run.
    dossier.vide();
    dossier.place(QStringLiteral("LANG.TXT"), octetsDe(donnees, taille));

    DialoguesTest dialogues;
    // 0 is tried along with two non-zero lcids, so the lookup also runs on a zero id.
    for (const qint32 lcid : {0, 1036, 2057}) {
        EtatLangue langue;
        getLangueSysUser(langue, lcid, chemins, regional, dialogues, messages);
        exige(!langue.codeLangue.isEmpty(), "a language is always chosen");
    }
    for (const QString& code : {QStringLiteral("FR"), QStringLiteral("es")}) {
        EtatLangue langue;
        chercheLangueParCode(langue, code, chemins, dialogues, messages);
        // The lcid lookup runs on the EtatLangue the code lookup just filled, not on a fresh one.
        chercheLangueParLcid(langue, 3082, chemins, dialogues, messages);
    }
    return 0;
}
