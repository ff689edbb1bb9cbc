// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Memo.h"

#include "core/Contexte.h"

#include "FichierPreferences.h"
#include "Preferences.h"
#include "i18n/Messages.h"

namespace Memo {

namespace {

// Blanks only: a line break at either end of a half is part of the memo.
QString sansBlancs(const QString& texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte.at(debut) == u' ')
        ++debut;
    while (fin > debut && texte.at(fin - 1) == u' ')
        --fin;
    return texte.mid(debut, fin - debut);
}

} // namespace

QString versStockage(QString texte)
{
    return texte.replace(u'\n', QStringLiteral("\r\n"));
}

QString versAffichage(QString texte)
{
    return texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString litMemo(FichierPreferences& prefs)
{
    const EnregPreference premier = prefs.lit(Enreg::kMemo1);
    const EnregPreference second = prefs.lit(Enreg::kMemo2);
    // The second half's text: its padding is gone, its first blanks are the memo's.
    const QString suite = second.texte;
    if (sansBlancs(suite).isEmpty())
        return sansBlancs(premier.texte);
    QString debut = premier.texte;
    // Both halves full, a character a byte: the first has no padding, so
    // its final blanks are the memo's too.
    if (suite.size() == EnregPreference::kTailleTexte &&
        !FichierTexte::estChampUtf8(premier.octetsTexte()) &&
        !FichierTexte::estChampUtf8(second.octetsTexte()))
        debut = FichierTexte::texteChamp(premier.octetsTexte());
    qsizetype blancs = 0;
    while (blancs < debut.size() && debut.at(blancs) == u' ')
        ++blancs;
    return debut.mid(blancs) + suite;
}

bool memoNonVide(FichierPreferences& prefs)
{
    return !sansBlancs(prefs.lit(Enreg::kMemo1).texte).isEmpty();
}

void ecritMemo(FichierPreferences& prefs, const QString& texte)
{
    // Not a structured binding: clang 14 cannot capture one in a lambda.
    const std::pair<QString, QString> moities = decoupeMemo(texte);
    prefs.modifie(Enreg::kMemo1, [&](EnregPreference& e) { e.texte = moities.first; });
    prefs.modifie(Enreg::kMemo2, [&](EnregPreference& e) { e.texte = moities.second; });
}

qsizetype longueurAdmise(const QString& texte)
{
    qsizetype n = std::min<qsizetype>(texte.size(), Appli::kMaxiMemo);
    while (n > 0) {
        // Never half a character, nor half a line break.
        if (n < texte.size() &&
            (texte.at(n).isLowSurrogate() || (texte.at(n) == u'\n' && texte.at(n - 1) == u'\r'))) {
            --n;
            continue;
        }
        const QString second = decoupeMemo(texte.left(n)).second;
        if (FichierTexte::tailleChamp(second) <= EnregPreference::kTailleTexte)
            break;
        --n;
    }
    return n;
}

QString titreTropLong(const Messages& m)
{
    return m(u"Memo/5");
}

QString texteTropLong(const Messages& m)
{
    QString limite = m(u"Memo/3");
    limite.replace(QStringLiteral("%%"), QString::number(Appli::kMaxiMemo));
    return limite + QStringLiteral(". \n") + m(u"Memo/4") + u'\n';
}

QString titreEfface(const Messages& m)
{
    return m(u"Memo/6");
}

QString texteEfface(const Messages& m)
{
    return m(u"Memo/7") + QStringLiteral(". \n\n") + m(u"Base/21") + u'\n';
}

} // namespace Memo
