// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCollator>
#include <QLocale>
#include <QStringList>

// The sorted list of reminder keys (`lisABC`): ascending, without regard to
// case, in the collation of the user's locale. Keys that compare equal stay
// in the order they came in.
class ListeTriee
{
public:
    explicit ListeTriee(const QLocale& locale);

    // Inserts after the keys that compare equal; returns the position.
    qsizetype ajoute(const QString& cle);
    // Replaces the whole content by `cles`, sorted.
    void remplit(QStringList cles);
    // Puts back a content known to be sorted (an earlier `items()`).
    void restaure(const QStringList& cles) { cles_ = cles; }
    void retire(qsizetype position) { cles_.removeAt(position); }
    void vide() { cles_.clear(); }

    qsizetype size() const { return cles_.size(); }
    bool isEmpty() const { return cles_.isEmpty(); }
    const QString& at(qsizetype position) const { return cles_.at(position); }
    const QStringList& items() const { return cles_; }

    // Negative, zero or positive as `a` sorts before, with or after `b`.
    int compare(QStringView a, QStringView b) const;

    // Loads the collation data of `locale`, which the first comparison
    // otherwise waits for; safe to run on another thread.
    static void prechargeCollation(const QLocale& locale);

private:
    QCollator collator_;
    QStringList cles_;
};
