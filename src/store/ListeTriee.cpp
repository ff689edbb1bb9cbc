// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListeTriee.h"

#include "core/Rappel.h"

#include <algorithm>

namespace {

// Every key starts with "mm/dd - ".
constexpr qsizetype kEntete = 8;

bool aEnteteFixe(QStringView cle)
{
    return cle.size() >= kEntete && estChiffre(cle[0]) && estChiffre(cle[1]) &&
           estChiffre(cle[3]) && estChiffre(cle[4]) && cle.sliced(5, 3) == u" - ";
}

} // namespace

ListeTriee::ListeTriee(const QLocale& locale) : collator_(locale)
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int ListeTriee::compare(QStringView a, QStringView b) const
{
    // Two-digit month and day order the keys as the collation would, so
    // only the texts of one day need the (slow) collator.
    if (aEnteteFixe(a) && aEnteteFixe(b) && a[2] == b[2]) {
        const int entete = a.first(kEntete).compare(b.first(kEntete));
        if (entete != 0)
            return entete;
        return collator_.compare(a.sliced(kEntete), b.sliced(kEntete));
    }
    return collator_.compare(a, b);
}

void ListeTriee::prechargeCollation(const QLocale& locale)
{
    const ListeTriee liste(locale);
    liste.collator_.compare(u"a", u"b");
}

qsizetype ListeTriee::ajoute(const QString& cle)
{
    const auto place =
        std::upper_bound(cles_.cbegin(), cles_.cend(), cle,
                         [this](const QString& a, const QString& b) { return compare(a, b) < 0; });
    const qsizetype position = place - cles_.cbegin();
    cles_.insert(position, cle);
    return position;
}

void ListeTriee::remplit(QStringList cles)
{
    const auto avant = [this](const QString& a, const QString& b) { return compare(a, b) < 0; };
    // The file is normally sorted already: one pass tells.
    if (!std::is_sorted(cles.cbegin(), cles.cend(), avant))
        std::stable_sort(cles.begin(), cles.end(), avant);
    cles_ = std::move(cles);
}
