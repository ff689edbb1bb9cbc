// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Profil.h"

#include "FichierTexte.h"

#include <optional>

bool Profil::charge(const QString& chemin)
{
    sections_.clear();
    charge_ = false;
    FichierTexte::Erreur erreur;
    const QString texte = FichierTexte::lit(FichierTexte::trouveSansCasse(chemin), &erreur);
    if (erreur)
        return false;
    chargeTexte(texte);
    return true;
}

void Profil::chargeTexte(const QString& texte)
{
    sections_.clear();
    charge_ = true;
    QHash<QString, QString>* courante = nullptr;
    const QStringList lignes = FichierTexte::decoupeLignes(texte);
    for (const QString& brute : lignes) {
        const QString ligne = brute.trimmed();
        if (ligne.startsWith(u'[')) {
            const qsizetype fin = ligne.indexOf(u']');
            const QString nom = normalise(ligne.mid(1, fin < 0 ? -1 : fin - 1));
            // A repeated section adds nothing: its first copy is the one read.
            courante = sections_.contains(nom) ? nullptr : &sections_[nom];
            continue;
        }
        const qsizetype egal = ligne.indexOf(u'=');
        if (!courante || egal <= 0)
            continue;
        const QString cle = normalise(ligne.left(egal));
        if (!courante->contains(cle))
            courante->insert(cle, ligne.mid(egal + 1).trimmed());
    }
}

namespace {

// A value as a lookup gives it: a found one loses one pair of enclosing
// quotes; both are cut to `longueur` - 1 characters.
QString valeurLue(QString valeur, bool trouvee, int longueur)
{
    if (trouvee && valeur.size() >= 2 &&
        ((valeur.front() == u'"' && valeur.back() == u'"') ||
         (valeur.front() == u'\'' && valeur.back() == u'\'')))
        valeur = valeur.mid(1, valeur.size() - 2);
    if (longueur > 0 && valeur.size() > longueur - 1)
        valeur.truncate(longueur - 1);
    return valeur;
}

bool memeNom(QStringView nom, QStringView cherche)
{
    return nom.trimmed().compare(cherche, Qt::CaseInsensitive) == 0;
}

// The value of `cle` in the first copy of `section`, by the rules of
// `chargeTexte`, without storing the other lines.
std::optional<QStringView> cherche(QStringView texte, QStringView section, QStringView cle)
{
    section = section.trimmed();
    cle = cle.trimmed();
    bool dedans = false;
    for (const QStringView brute : FichierTexte::vuesDesLignes(texte)) {
        const QStringView ligne = brute.trimmed();
        if (ligne.startsWith(u'[')) {
            // The first copy of the section has ended: a later one is not read.
            if (dedans)
                return std::nullopt;
            const qsizetype fin = ligne.indexOf(u']');
            dedans = memeNom(ligne.mid(1, fin < 0 ? -1 : fin - 1), section);
            continue;
        }
        const qsizetype egal = ligne.indexOf(u'=');
        if (dedans && egal > 0 && memeNom(ligne.left(egal), cle))
            return ligne.mid(egal + 1).trimmed();
    }
    return std::nullopt;
}

} // namespace

QString Profil::lit(const QString& section, const QString& cle, const QString& defaut,
                    int longueur) const
{
    const auto s = sections_.constFind(normalise(section));
    if (s != sections_.cend()) {
        const auto v = s->constFind(normalise(cle));
        if (v != s->cend())
            return valeurLue(*v, true, longueur);
    }
    return valeurLue(defaut, false, longueur);
}

QString litChaineProfil(const QString& chemin, const QString& section, const QString& cle,
                        const QString& defaut, int longueur)
{
    FichierTexte::Erreur erreur;
    const QString texte = FichierTexte::lit(FichierTexte::trouveSansCasse(chemin), &erreur);
    const std::optional<QStringView> valeur = erreur ? std::nullopt : cherche(texte, section, cle);
    return valeur ? valeurLue(valeur->toString(), true, longueur)
                  : valeurLue(defaut, false, longueur);
}
