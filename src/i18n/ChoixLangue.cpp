// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChoixLangue.h"

#include "Erreurs.h"
#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "core/Lcid.h"
#include "platform/Regional.h"

#include <optional>

namespace {

// The run-time error of a value that is not a number.
constexpr int kTypeIncompatible = 13;

// The language of the built-in message table.
const QString kCodeFrancais = QStringLiteral("FR");
const QString kNomFrancais = QStringLiteral("Français");

// One line of the table cut at its first "=".
struct LigneLangue
{
    QString avant; // name + "\" + code
    QString apres; // the identifiers
};

std::optional<LigneLangue> decoupe(const QString& ligne)
{
    const qsizetype egal = ligne.indexOf(u'=');
    // A line without "=" or too short to hold "\" and a code names no language.
    if (egal < 3)
        return std::nullopt;
    return LigneLangue{ligne.left(egal), ligne.mid(egal + 1)};
}

QString nomDe(const LigneLangue& l)
{
    return l.avant.left(l.avant.size() - 3);
}

// The table's lines, or nothing after reporting why it could not be read.
std::optional<QStringList> litTable(const Chemins& chemins, Dialogues& dialogues,
                                    const Messages& messages)
{
    FichierTexte::Erreur erreur;
    const QString chemin = FichierTexte::trouveSansCasse(cheminTableLangues(chemins));
    const QStringList lignes = FichierTexte::litLignes(chemin, &erreur);
    if (erreur) {
        afficheErreur(dialogues, messages, erreur, chemin);
        return std::nullopt;
    }
    return lignes;
}

} // namespace

QString cheminTableLangues(const Chemins& chemins)
{
    return chemins.dossierAppli + QStringLiteral("LANG.TXT");
}

QString suffixeRegionDe(qint32 lcid)
{
    switch (lcid) {
    case 2060:
        return QStringLiteral("à la Belgique ");
    case 3084:
        return QStringLiteral("au Québec ");
    case 4108:
        return QStringLiteral("à la Suisse ");
    case 5132:
        return QStringLiteral("au Luxembourg ");
    default:
        return QStringLiteral(" ");
    }
}

namespace {

bool chercheDansTable(EtatLangue& langue, qint32 lcid, const QStringList& lignes)
{
    // 0 stands for an unknown locale here; as text it would match any "0".
    if (lcid <= 0)
        return false;
    const QString cherche = QString::number(lcid);
    for (const QString& texte : lignes) {
        const auto ligne = decoupe(texte);
        if (!ligne || !ligne->apres.contains(cherche))
            continue;
        langue.codeLangue = ligne->avant.right(2);
        langue.nomLangue = nomDe(*ligne);
        return true;
    }
    return false;
}

// The name the table gives a language code; empty when no line has it.
QString nomDuCode(const QString& code, const QStringList& lignes)
{
    for (const QString& texte : lignes) {
        const auto ligne = decoupe(texte);
        if (ligne && ligne->avant.endsWith(u'\\' + code))
            return nomDe(*ligne);
    }
    return {};
}

} // namespace

bool chercheLangueParLcid(EtatLangue& langue, qint32 lcid, const Chemins& chemins,
                          Dialogues& dialogues, const Messages& messages)
{
    const auto lignes = litTable(chemins, dialogues, messages);
    return lignes && chercheDansTable(langue, lcid, *lignes);
}

bool chercheLangueParCode(EtatLangue& langue, const QString& code, const Chemins& chemins,
                          Dialogues& dialogues, const Messages& messages)
{
    const auto lignes = litTable(chemins, dialogues, messages);
    if (!lignes)
        return false;
    const QString cherche = u'\\' + code.toUpper();
    for (const QString& texte : *lignes) {
        const auto ligne = decoupe(texte);
        if (!ligne || !ligne->avant.contains(cherche))
            continue;
        const QString premier = ligne->apres.section(u' ', 0, 0);
        bool nombre = false;
        const qint32 lcid = premier.trimmed().toInt(&nombre);
        if (!nombre) {
            afficheErreur(dialogues, messages, kTypeIncompatible,
                          QStringLiteral("Type incompatible"));
            return false;
        }
        langue.nomLangue = nomDe(*ligne);
        langue.lcidLangue = lcid;
        return true;
    }
    return false;
}

void formeCheminsLangue(EtatLangue& langue, const Chemins& chemins)
{
    langue.cheminFichierLangue =
        chemins.dossierLangues + Appli::titre + u'_' + langue.codeLangue + QStringLiteral(".lng");
    langue.cheminFichierFetes = chemins.dossierFetes + QStringLiteral("Fetes_") +
                                langue.codeLangue + QStringLiteral(".lng");
}

void getLangueSysUser(EtatLangue& langue, qint32 lcidPreference, const Chemins& chemins,
                      const Regional& regional, Dialogues& dialogues, const Messages& messages)
{
    const QLocale systeme = regional.localeSysteme();
    langue.lcidSysteme = Lcid::depuisLocale(systeme);
    langue.langueSysteme = Lcid::nomLangue(langue.lcidSysteme);
    // A locale outside our identifier table still gets a readable name.
    if (langue.langueSysteme.isEmpty())
        langue.langueSysteme = systeme.nativeLanguageName();
    if (langue.langueSysteme.isEmpty())
        langue.langueSysteme = QLocale::languageToString(systeme.language());
    langue.suffixeRegion = suffixeRegionDe(langue.lcidSysteme);

    langue.lcidLangue = lcidPreference != 0 ? lcidPreference : langue.lcidSysteme;
    const auto lignes = litTable(chemins, dialogues, messages);
    if (lignes)
        chercheDansTable(langue, langue.lcidLangue, *lignes);
    if (langue.codeLangue.isEmpty()) {
        // No language found: the texts stay the built-in French ones, and
        // so must the file names and key names that follow the language.
        langue.codeLangue = kCodeFrancais;
        langue.nomLangue = lignes ? nomDuCode(kCodeFrancais, *lignes) : QString();
        if (!langue.nomLangue.toUpper().contains(QStringLiteral("FRAN")))
            langue.nomLangue = kNomFrancais;
    }

    const QString nom = langue.nomLangue.toUpper();
    langue.estFrancais = nom.contains(QStringLiteral("FRAN"));
    langue.estEspagnol = nom.contains(QStringLiteral("SPA"));
    formeCheminsLangue(langue, chemins);
}
