// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Configuration.h"

#include "Preferences.h"
#include "Reglages.h"
#include "core/Contexte.h"
#include "i18n/ChoixLangue.h"
#include "i18n/FichiersLangue.h"

#include <algorithm>

namespace Configuration {

namespace {
// The three options whose box is ticked when the stored value is 1; every other checkable option
// reads the other way round.
bool estDirecte(int option)
{
    return option == Option::k7Jours || option == Option::kMemo || option == Option::kMinimiser;
}
} // namespace

// Any value other than 0 or 1 leaves the box unticked either way. For example, 2 fails both
// `valeur == 1` and `valeur == 0`.
bool estCochee(int option, int valeur)
{
    return estDirecte(option) ? valeur == 1 : valeur == 0;
}

// Inverts estCochee for 0 and 1. A direct option gives 1 when ticked and 0 when not. An inverted
// option gives 0 when ticked and 1 when not.
int valeurDe(int option, bool cochee)
{
    return estDirecte(option) == cochee ? 1 : 0;
}

// A record past the end of the file reads as zeros, so an inverted option with no record comes out
// ticked and a direct one unticked.
QMap<int, bool> casesDepuisPreferences(FichierPreferences& prefs)
{
    QMap<int, bool> cases;
    for (int option : kOptionsCochables)
        cases.insert(option, estCochee(option, prefs.lit(option).valeur));
    return cases;
}

// QMap::value gives false for a missing key, so an option missing from one map and unticked in the
// other counts as unchanged.
bool isModifConfig(const EtatConfig& ouverture, const EtatConfig& actuel)
{
    for (int option : kOptionsCochables)
        if (ouverture.cases.value(option) != actuel.cases.value(option))
            return true;
    return ouverture.apparence != actuel.apparence || ouverture.langue != actuel.langue ||
           ouverture.notifications != actuel.notifications ||
           ouverture.joursAvance != actuel.joursAvance || ouverture.ages != actuel.ages;
}

// Only the program's own settings are filled; cases, apparence and langue are left as the caller
// set them.
void etatDepuisReglages(EtatConfig& etat, const Reglages& reglages)
{
    etat.notifications = reglages.notifications();
    etat.joursAvance = reglages.joursAvance();
    etat.ages = reglages.ages();
}

IssueReglages enregistreReglages(Reglages& reglages, const EtatConfig& ouverture,
                                 const EtatConfig& choix)
{
    IssueReglages issue;
    if (choix.notifications != ouverture.notifications) {
        reglages.ecritNotifications(choix.notifications);
        // Switching notifications off sets annonces to false, switching them on sets it to true.
        issue.annonces = choix.notifications;
    }
    if (choix.joursAvance != ouverture.joursAvance) {
        reglages.ecritJoursAvance(choix.joursAvance);
        // ORed with the earlier result, so moving the warning never clears it. Example:
        // notifications on and unchanged, joursAvance 0 to 3 gives true; 3 to 0 gives false.
        issue.annonces = issue.annonces || (choix.notifications && choix.joursAvance > 0);
    }
    if (choix.ages != ouverture.ages) {
        reglages.ecritAges(choix.ages);
        issue.ages = true;
    }
    return issue;
}

QList<LangueInstallee> languesInstallees(const Chemins& chemins, Dialogues& dialogues,
                                         const Messages& messages)
{
    QList<LangueInstallee> langues;
    // The shown code is the file's code upper-cased, and the name is the one the lookup filled in.
    for (const FichierLangue& f : fichiersLangue(chemins.dossierLangues)) {
        EtatLangue trouvee;
        if (chercheLangueParCode(trouvee, f.code, chemins, dialogues, messages))
            langues.append({f.code.toUpper(), trouvee.nomLangue});
    }
    return langues;
}

QString nomLangueInstallee(const QList<LangueInstallee>& langues, const QString& codeLangue)
{
    for (const LangueInstallee& l : langues)
        if (l.code.compare(codeLangue, Qt::CaseInsensitive) == 0)
            return l.nom;
    return {};
}

IssueConfig enregistreConfig(FichierPreferences& prefs, Options& options, EtatLangue& langue,
                             const ChoixConfig& c, const Chemins& chemins, Dialogues& dialogues,
                             const Messages& messages)
{
    IssueConfig issue;
    for (int option : kOptionsCochables) {
        const bool cochee = c.choix.cases.value(option);
        if (cochee == c.ouverture.cases.value(option))
            continue;
        // With memoriser true the record is written and the option applied to `options` at once.
        appliqueOption(prefs, options, valeurDe(option, cochee), option, true);
        issue.optionsEnregistrees.append(option);
    }
    if (c.choix.apparence != c.ouverture.apparence) {
        // indexOf gives -1 for a name not in the list, which max turns into 0.
        const int index = std::max<qsizetype>(c.nomsApparences.indexOf(c.choix.apparence), 0);
        appliqueOption(prefs, options, index, Option::kApparence, true);
        issue.optionsEnregistrees.append(Option::kApparence);
        issue.recharger = true;
    }
    if (c.choix.langue != c.ouverture.langue) {
        // The language is matched by its displayed name. When no installed language has it,
        // nothing is stored and recharger keeps its value.
        for (const LangueInstallee& l : c.langues) {
            if (l.nom != c.choix.langue)
                continue;
            langue.codeLangue = l.code;
            // The lookup fills lcidLangue from the code, and that identifier is what is stored as
            // kLangue.
            chercheLangueParCode(langue, langue.codeLangue, chemins, dialogues, messages);
            appliqueOption(prefs, options, langue.lcidLangue, Option::kLangue, true);
            issue.optionsEnregistrees.append(Option::kLangue);
            issue.recharger = true;
            break;
        }
    }
    return issue;
}

} // namespace Configuration
