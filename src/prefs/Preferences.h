// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FichierPreferences.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

class Messages;
struct Chemins;
struct EtatLangue;
struct FaitsSysteme;
struct ReglagesRegionaux;

// The options read from the preferences at start, as flags.
struct Options
{
    bool afficher7Jours = false;
    bool confirmerSuppressions = true;
    bool masquerSaint = false;
    bool memoSiAucunRappel = false;
    bool minimiserAuLieuDeMasquer = false;
    bool afficherLune = true;
    bool iconeFormeLune = true;
    int numeroApparence = 0;
    bool fenetreMaximisee = false;
    QStringList textesIcones{QString(), QString(), QString(), QString()};
    int nbJoursFixes = 0;
};

// Record numbers with a fixed meaning.
namespace Enreg {
constexpr int kRappelsEtIcone1 = 1;
constexpr int kOrdreJourMois = 3;
constexpr int kDemarrage = 5;
constexpr int kSeparateurAccepte = 6;
constexpr int kMemo1 = 7;
constexpr int kMemo2 = 8;
constexpr int kApparence = 10;
constexpr int kLangue = 11;
constexpr int kPremierJourFixe = 21;
constexpr int kFichiersManquants = 21;
} // namespace Enreg

namespace Option {
constexpr int k7Jours = 1;
constexpr int kConfirmation = 4;
constexpr int kMasquerSaint = 5;
constexpr int kMemo = 6;
constexpr int kMinimiser = 7;
constexpr int kLune = 8;
constexpr int kFormeLune = 9;
constexpr int kApparence = 10;
constexpr int kLangue = 11;
constexpr int kMaximisee = 12;
} // namespace Option

// Stores an option when `memoriser`, then sets its flag. What the option
// changes on the windows is the windows' business.
void appliqueOption(FichierPreferences& prefs, Options& options, int valeur, int numero,
                    bool memoriser);

// The number of reminders kept in record 1, at most what its 16-bit field holds.
void ecritNombreRappels(FichierPreferences& prefs, int nombre);

// The `nombre` of record `numero` as a count of records from 21 on: never
// more than the file holds from there, nor below 0.
int compteBorne(FichierPreferences& prefs, int numero);
// A count that the file cannot hold (the missing files of record 21, the
// fixed holidays of record 3) is damage: a dated copy of the file is kept,
// then the count goes back to its default, 0. Returns the copy's path,
// empty when nothing was wrong or no copy could be made.
QString verifieComptes(FichierPreferences& prefs, const QDateTime& maintenant);

// A file cut short inside a record: a dated copy of it is kept, then the
// record is completed with zeros. Returns the copy's path, empty when the
// file was whole or no copy could be made.
QString completeFichierCoupe(FichierPreferences& prefs, const QDateTime& maintenant);

// Reads every option at start (options 1, 4 to 12), the icon texts and the
// number of fixed holidays.
void getPreferencesUser(FichierPreferences& prefs, Options& options);

// The sample memo written at first use.
QString memoExemple(const Messages& messages);

// The first-use records: snapshot of the system, icon texts, memo sample,
// fixed holidays of the country.
struct DonneesCreation
{
    const Messages& messages;
    const Chemins& chemins;
    const EtatLangue& langue;
    const FaitsSysteme& faits;
    const QLocale& locale;
    QDateTime maintenant;
    QDateTime maintenantUtc;
    qint64 msDepuisDemarrage = 0;
    QString dossierDemarrage;
    QString cibleExecutable;
};
void creationInfosBase(FichierPreferences& prefs, const DonneesCreation& d);

// The records that the system snapshot refreshes every quarter of an hour.
void ecritInstantaneSysteme(FichierPreferences& prefs, const DonneesCreation& d);

// The fixed holidays written at first use, by locale identifier.
struct JourFixe
{
    QDate date;
    QString nom;
};
QList<JourFixe> joursFixesInitiaux(int annee, qint32 lcid, bool estFrancais,
                                   const Messages& messages);

// The memo split into the two 150-byte text fields of records 7 and 8,
// never cutting a character, and where the rest fits never after a blank
// (which the reading of the first half drops as padding).
std::pair<QString, QString> decoupeMemo(const QString& memo);

// Writes the desktop's autostart entry for `cible` and records the result
// (1 created, 2 failed) with the folder in record 5.
int creeRaccourciDemarrage(FichierPreferences& prefs, const QString& dossierDemarrage,
                           const QString& cible);
