// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class Dialogues;
class FichierPreferences;
class Messages;
class Reglages;
struct Chemins;
struct EtatLangue;
struct Options;

// The rules of the configuration dialog, apart from its window.
namespace Configuration {

// The options that have a check box, in the order OK stores them.
inline const QList<int> kOptionsCochables{1, 4, 5, 6, 7, 8, 9};

// Options 1, 6 and 7 are ticked when their value is 1; 4, 5, 8 and 9 when
// it is 0 (their boxes ask the opposite of what the value says).
bool estCochee(int option, int valeur);
int valeurDe(int option, bool cochee);

// What the dialog shows: a tick per option and the two list texts.
struct EtatConfig
{
    QMap<int, bool> cases;
    QString apparence;
    QString langue;
    // The program's own settings (see Reglages).
    bool notifications = true;
    int joursAvance = 0;
    bool ages = true;
};

// The program's own settings as the dialog shows them.
void etatDepuisReglages(EtatConfig& etat, const Reglages& reglages);

// The boxes as the stored options tick them.
QMap<int, bool> casesDepuisPreferences(FichierPreferences& prefs);

// True when anything differs from what the dialog showed at opening.
bool isModifConfig(const EtatConfig& ouverture, const EtatConfig& actuel);

// An installed language: the code of its file and its name in LANG.TXT.
struct LangueInstallee
{
    QString code;
    QString nom;
};
// One per language file whose code LANG.TXT knows; a file it does not know
// could not be stored as a language and is left out.
QList<LangueInstallee> languesInstallees(const Chemins& chemins, Dialogues& dialogues,
                                         const Messages& messages);
// The name to show for the language in use; empty when its file is not installed.
QString nomLangueInstallee(const QList<LangueInstallee>& langues, const QString& codeLangue);

// What OK did: the options stored (in order), and whether the skin or the
// language changed, so that the windows must be loaded again.
struct IssueConfig
{
    QList<int> optionsEnregistrees;
    bool recharger = false;
};

struct ChoixConfig
{
    const EtatConfig& ouverture;
    const EtatConfig& choix;
    const QStringList& nomsApparences;
    const QList<LangueInstallee>& langues;
};

// Stores and applies only what differs from the opening: the options, then
// the skin (its index, 0 when unknown) as option 10, then the language as
// option 11 (its identifier in LANG.TXT), setting codeLangue.
IssueConfig enregistreConfig(FichierPreferences& prefs, Options& options, EtatLangue& langue,
                             const ChoixConfig& c, const Chemins& chemins, Dialogues& dialogues,
                             const Messages& messages);

// What OK changed in the program's own settings.
struct IssueReglages
{
    // Birthdays are shown otherwise: the windows are drawn again.
    bool ages = false;
    // The notifications were switched on or the warning moved: today's
    // notification is given at once for what it did not say yet.
    bool annonces = false;
};

// Stores only the settings that differ from the opening.
IssueReglages enregistreReglages(Reglages& reglages, const EtatConfig& ouverture,
                                 const EtatConfig& choix);

} // namespace Configuration
