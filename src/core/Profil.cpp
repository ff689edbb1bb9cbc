// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Profil.h"

#include "FichierTexte.h"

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

QString Profil::lit(const QString& section, const QString& cle, const QString& defaut,
                    int longueur) const
{
    QString valeur = defaut;
    const auto s = sections_.constFind(normalise(section));
    if (s != sections_.cend()) {
        const auto v = s->constFind(normalise(cle));
        if (v != s->cend()) {
            valeur = *v;
            if (valeur.size() >= 2 && ((valeur.front() == u'"' && valeur.back() == u'"') ||
                                       (valeur.front() == u'\'' && valeur.back() == u'\'')))
                valeur = valeur.mid(1, valeur.size() - 2);
        }
    }
    if (longueur > 0 && valeur.size() > longueur - 1)
        valeur.truncate(longueur - 1);
    return valeur;
}

QString litChaineProfil(const QString& chemin, const QString& section, const QString& cle,
                        const QString& defaut, int longueur)
{
    return Profil(chemin).lit(section, cle, defaut, longueur);
}
