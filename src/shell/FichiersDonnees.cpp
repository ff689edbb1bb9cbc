// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FichiersDonnees.h"

#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "i18n/Erreurs.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "prefs/FichierPreferences.h"
#include "prefs/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FichiersDonnees {

namespace {
// Copies the files of `source` that `cible` lacks, whatever their case there.
void completeDossier(const FichierTexte::Ecritures& ecritures, const QString& source,
                     const QString& cible, QStringList& copies)
{
    const QDir dossierSource(source);
    // Only plain files are listed, so sub-folders are not walked. A missing source folder gives an
    // empty list and copies nothing.
    const QStringList noms = dossierSource.entryList(QDir::Files);
    for (const QString& nom : noms) {
        // A file present under any letter case, such as `nuvaldo_uk.lng` for `Nuvaldo_UK.lng`,
        // counts as present and is kept.
        if (FichierTexte::existeSansCasse(cible + nom))
            continue;
        QFile livre(source + nom);
        // A file that cannot be read or written is skipped without a message and left off the
        // returned list.
        if (livre.open(QIODevice::ReadOnly) &&
            FichierTexte::ecritOctets(ecritures, cible + nom, livre.readAll()))
            copies << nom;
    }
}

// Creates `chemin` as an empty file when no file of that name exists.
void creeSiAbsent(const FichierTexte::Ecritures& ecritures, const QString& chemin,
                  Dialogues& dialogues, const Messages& messages)
{
    if (FichierTexte::existeSansCasse(chemin))
        return;
    FichierTexte::Erreur erreur;
    // An empty byte array makes a zero-length file. A failure is shown with its number and
    // description.
    if (!FichierTexte::ecritOctets(ecritures, chemin, {}, &erreur))
        afficheErreur(dialogues, messages, erreur.numero, erreur.description);
}
} // namespace

QStringList installeFichiersDonnees(const FichierTexte::Ecritures& ecritures,
                                    const Chemins& chemins)
{
    QStringList copies;
    // With no data folder, nothing is created or copied, so nothing lands under a bare relative
    // `lang/`.
    if (chemins.dossierDonnees.isEmpty())
        return copies;
    // `mkpath` also creates the data folder itself, since both sub-folders lie inside it.
    QDir().mkpath(chemins.dossierLangues);
    QDir().mkpath(chemins.dossierFetes);
    completeDossier(ecritures, chemins.dossierAppli + QStringLiteral("lang/"),
                    chemins.dossierLangues, copies);
    completeDossier(ecritures, chemins.dossierAppli + QStringLiteral("fetes/"),
                    chemins.dossierFetes, copies);
    return copies;
}

void IsFichierNVD(const FichierTexte::Ecritures& ecritures, const Chemins& chemins,
                  Dialogues& dialogues, const Messages& messages)
{
    creeSiAbsent(ecritures, chemins.fichierRappels(), dialogues, messages);
    creeSiAbsent(ecritures, chemins.fichierHistorique(), dialogues, messages);
}

QStringList fichiersManquants(const Chemins& chemins, bool estFrancais)
{
    const QString& donnees = chemins.dossierDonnees;
    const QString& appli = chemins.dossierAppli;
    // The backup file's expected name depends on whether the language is French.
    const QString sauvegarde =
        estFrancais ? QStringLiteral("Sauvegarde.txt") : QStringLiteral("Save.txt");
    const QList<std::pair<QString, QString>> attendus{
        {QStringLiteral("NUVALDO.NVD"), donnees},
        {QStringLiteral("LANG.TXT"), appli},
        {sauvegarde, donnees},
        {QStringLiteral("Historic.txt"), donnees},
        {QStringLiteral("aide.html"), appli},
        {QStringLiteral("Alarme.wav"), appli},
        {QStringLiteral("LANG/NUVALDO_FR.LNG"), donnees},
        {QStringLiteral("FETES/FETES_FR.LNG"), donnees},
        {QStringLiteral("Nuvaldo_UK.lng"), chemins.dossierLangues},
        {QStringLiteral("Nuvaldo_ES.lng"), chemins.dossierLangues},
        {QStringLiteral("Nuvaldo_DE.lng"), chemins.dossierLangues},
        {QStringLiteral("Fetes_UK.lng"), chemins.dossierFetes},
    };
    QStringList manquants;
    for (const auto& [nom, dossier] : attendus) {
        // The folder part of a name is matched whatever its case, as the file is.
        const QString chemin = dossier + nom;
        // For `LANG/NUVALDO_FR.LNG` in `D/`, the folder `LANG` is first found under `D/` in any
        // case, for example `D/lang`. `NUVALDO_FR.LNG` is then sought inside it, again in any
        // case.
        const int barre = int(nom.indexOf(u'/'));
        const bool present = barre < 0
                                 ? FichierTexte::existeSansCasse(chemin)
                                 : FichierTexte::existeSansCasse(
                                       FichierTexte::trouveSansCasse(dossier + nom.left(barre)) +
                                       u'/' + nom.mid(barre + 1));
        if (!present)
            manquants << nom;
    }
    return manquants;
}

void inscritDansFichierNV2(FichierPreferences& prefs, const QString& leFich, int& nombre)
{
    // The count is raised first. The first name goes to record `kFichiersManquants` itself (nombre
    // 1, offset 0) and the second goes to the next record.
    ++nombre;
    prefs.modifie(Enreg::kFichiersManquants + nombre - 1,
                  [&](EnregPreference& e) { e.texteCourt = leFich; });
}

void isALLfichiersPRESENTS(FichierPreferences& prefs, const Chemins& chemins, bool estFrancais)
{
    // Never more records than the file holds: a garbage count must not grow it.
    const int ancien = compteBorne(prefs, Enreg::kFichiersManquants);
    // Old names are cleared first, so that a shorter list leaves no stale name behind.
    for (int i = 0; i < ancien; ++i)
        prefs.modifie(Enreg::kFichiersManquants + i,
                      [](EnregPreference& e) { e.texteCourt.clear(); });
    int nombre = 0;
    for (const QString& nom : fichiersManquants(chemins, estFrancais))
        inscritDansFichierNV2(prefs, nom, nombre);
    // The count goes into the `nombre` field of the first record, whose `texteCourt` also holds
    // the first name. With nothing missing, the count is 0.
    prefs.modifie(Enreg::kFichiersManquants,
                  [&](EnregPreference& e) { e.nombre = qint16(nombre); });
}

QString texteMsgXP(const Messages& m)
{
    return m.texte(u"Msg/18") + QStringLiteral("\r\n\r\n") + m.texte(u"Msg/19") +
           QStringLiteral(". ");
}

void getMsgXP(Dialogues& dialogues, const Messages& m)
{
    dialogues.message(texteMsgXP(m), m.texte(u"Base/25"), Dialogues::Icone::Information);
}

QString texteDateTitre(const QDate& date, const QLocale& locale, bool estFrancais)
{
    QString texte = locale.toString(date, QStringLiteral("dddd d MMMM yyyy"));
    // In French, day 1 gains `er`: `samedi 1 mars 2014` becomes `samedi 1er mars 2014`.
    if (date.day() == 1 && estFrancais)
        texte.replace(QStringLiteral("1 "), QStringLiteral("1er "));
    if (!texte.isEmpty())
        texte[0] = texte.at(0).toUpper();
    return texte;
}

} // namespace FichiersDonnees
