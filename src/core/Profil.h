// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>

// Reader for "profile" files ([Section] then key=value lines) with the
// classic rules: sections and keys match without regard to case, blanks
// around keys and values are dropped, one pair of enclosing quotes is
// removed, the first of two equal sections or keys wins, and at most
// `longueur` - 1 characters of a value are returned.
class Profil
{
public:
    Profil() = default;
    explicit Profil(const QString& chemin) { charge(chemin); }

    // False when the file could not be read (every lookup then gives its default).
    bool charge(const QString& chemin);
    void chargeTexte(const QString& texte);
    bool estCharge() const { return charge_; }

    QString lit(const QString& section, const QString& cle, const QString& defaut,
                int longueur) const;

private:
    static QString normalise(const QString& nom) { return nom.trimmed().toCaseFolded(); }

    QHash<QString, QHash<QString, QString>> sections_;
    bool charge_ = false;
};

// One lookup straight from a file, read at the call and scanned, not stored.
QString litChaineProfil(const QString& chemin, const QString& section, const QString& cle,
                        const QString& defaut, int longueur);
