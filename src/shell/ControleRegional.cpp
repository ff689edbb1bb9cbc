// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControleRegional.h"

#include "core/Contexte.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "prefs/FichierPreferences.h"
#include "prefs/Preferences.h"
#include "prefs/Reglages.h"

namespace ControleRegional {

namespace {
// Dialog texts use CRLF line breaks.
const QString kLigne = QStringLiteral("\r\n");
} // namespace

int ordreCourant(bool jourAvantMois)
{
    // A stored 0 means that no order was recorded yet (see verifieOrdre).
    return jourAvantMois ? 1 : 2;
}

bool estSeparateurConnu(const QString& sepDate)
{
    // Only these count as known: no separator, "/", "." and "-"; anything else, a blank for
    // instance, is unknown.
    return sepDate.isEmpty() || sepDate == u"/" || sepDate == u"." || sepDate == u"-";
}

QString texteAlerteChgtSysteme(const Messages& m)
{
    // The heading is indented by 18 blanks and underlined with as many '=' as it has characters:
    // 10 characters give 10 '='.
    const QString marge(18, u' ');
    const QString entete = m.texte(u"Msg/11");
    return marge + entete.toUpper() + kLigne + marge + QString(entete.size(), u'=') + kLigne +
           kLigne + m.texte(u"Base/20").toUpper() + kLigne + m.texte(u"Msg/7") +
           QStringLiteral(". ") + kLigne + m.texte(u"Msg/8") + QStringLiteral(". ") + kLigne +
           m.texte(u"Msg/9") + QStringLiteral(". ") + kLigne + kLigne + m.texte(u"Msg/13") +
           QStringLiteral(" (") + m.texte(u"Msg/10") + u')' + kLigne;
}

QString titreAlerteChgtSysteme(const Messages& m)
{
    return Appli::titre + QStringLiteral(" - ") + m.texte(u"Msg/12");
}

bool alerteChgtSysteme(Dialogues& dialogues, const Messages& m, FichierPreferences& prefs,
                       int ordre)
{
    const bool continuer = dialogues.question(texteAlerteChgtSysteme(m), titreAlerteChgtSysteme(m),
                                              Dialogues::Icone::Avertissement, false);
    // Only a Yes stores the new order; after a No the old order stays in the record.
    if (continuer)
        prefs.modifie(Enreg::kOrdreJourMois, [ordre](EnregPreference& e) { e.valeur = ordre; });
    return continuer;
}

QString texteSepDateInconnu(const Messages& m)
{
    // This underline is always 12 '=', whatever the heading's length.
    return m.texte(u"Base/20").toUpper() + kLigne + QString(12, u'=') + kLigne +
           m.texte(u"Msg/14") + QStringLiteral(". ") + kLigne + m.texte(u"Msg/15") +
           QStringLiteral(". ") + kLigne + m.texte(u"Msg/16") + QStringLiteral(". ") + kLigne +
           kLigne + m.texte(u"Msg/13");
}

QString titreSepDateInconnu(const Messages& m)
{
    return Appli::titre + QStringLiteral(" - ") + m.texte(u"Msg/17");
}

bool SepDateInconnu(Dialogues& dialogues, const Messages& m, FichierPreferences& prefs,
                    Reglages& reglages, const QString& sepDate)
{
    const bool continuer = dialogues.question(texteSepDateInconnu(m), titreSepDateInconnu(m),
                                              Dialogues::Icone::Avertissement, true);
    if (continuer) {
        // The separator is kept in two places because separateurAccepte() accepts either one, and
        // a blank separator reads back from the record as empty, so only the settings flag records
        // it.
        prefs.modifie(Enreg::kSeparateurAccepte, [&](EnregPreference& e) { e.texte = sepDate; });
        reglages.notesSeparateurInconnuAccepte();
    }
    return continuer;
}

bool separateurAccepte(FichierPreferences& prefs, const Reglages& reglages)
{
    // The text is trimmed, so a record holding only blanks counts as nothing accepted.
    return !prefs.lit(Enreg::kSeparateurAccepte).texte.trimmed().isEmpty() ||
           reglages.separateurInconnuAccepte();
}

void signaleSeparateurRemplace(Dialogues& dialogues, const Messages& messages, Reglages& reglages)
{
    // The flag is set only after the message, so the message is shown once across runs, as long as
    // the settings can be kept.
    if (reglages.separateurRemplaceSignale())
        return;
    dialogues.message(messages.texte(u"Nuvaldo/23"), messages.texte(u"Base/25"),
                      Dialogues::Icone::Information);
    reglages.notesSeparateurRemplaceSignale();
}

bool verifieOrdre(Dialogues& dialogues, const Messages& m, FichierPreferences& prefs,
                  bool jourAvantMois)
{
    const int ordre = ordreCourant(jourAvantMois);
    const int stocke = prefs.lit(Enreg::kOrdreJourMois).valeur;
    // Nothing stored yet: the current order is recorded without a question, and checking goes on.
    if (stocke == 0) {
        prefs.modifie(Enreg::kOrdreJourMois, [ordre](EnregPreference& e) { e.valeur = ordre; });
        return true;
    }
    // A different order asks the user, and their answer decides whether checking goes on.
    if (stocke != ordre)
        return alerteChgtSysteme(dialogues, m, prefs, ordre);
    return true;
}

} // namespace ControleRegional
