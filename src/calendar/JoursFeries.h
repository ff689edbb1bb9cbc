// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

class FichierPreferences;
class Messages;
struct EtatLangue;

// A fixed-date holiday of the user: only its day and month count.
struct JourFerie
{
    QString nom;
    int jour = 0;
    int mois = 0;

    // Its date in `annee`; 29 February falls on 1 March in a common year.
    QDate date(int annee) const;
};

namespace JoursFeries {

// The movable holidays of one year as the list shows them.
struct JoursVariables
{
    QStringList lignes;
    // The list's height in twips; 0 leaves it as it is.
    int hauteur = 0;
    // Kept for Mother's day in the box of other dates.
    QDate pentecote;
};

JoursVariables afficheLesJoursVariables(int annee, const EtatLangue& langue,
                                        const Messages& messages, const QLocale& locale);

// The text of the box of other dates: the clock changes where the zone has
// them, then Mother's day where the country has one; empty when there is
// none of them.
QString afficheAutresJoursVariables(int annee, QDate pentecote, qint32 lcidSysteme,
                                    const QTimeZone& fuseau, const Messages& messages,
                                    const QLocale& locale);

// In French the first of a month is written as an ordinal: " 1 " → " 1er ".
QString premierDuMois(QString texte, bool estFrancais);

// "Année 2026" over the lists.
QString titreAnnee(int annee, const Messages& messages);

} // namespace JoursFeries

// The user's fixed-date holidays, records 21 and up of the preferences with
// their count in record 3, kept in display order: by month, day, then name
// as the sorted list compares them.
class JoursFixes
{
public:
    JoursFixes(FichierPreferences& prefs, const QLocale& locale);

    // Reads the count and the records again.
    void lit();
    const QList<JourFerie>& jours() const { return jours_; }

    // name + " - " + weekday, day and month in `annee`.
    QStringList lignes(int annee, bool estFrancais) const;

    // Appends one record and counts it. False, with the records unchanged,
    // when the file could not be written.
    bool ajoute(const QString& nom, int jour, int mois, int annee);
    // Rewrites the records without entry `index` (display order), in that
    // order. False, with the records unchanged, on failure.
    bool efface(qsizetype index, int annee);

    // The display order of `jours`.
    static QList<JourFerie> triLesJours(const QList<JourFerie>& jours, const QLocale& locale);

private:
    FichierPreferences& prefs_;
    QLocale locale_;
    QList<JourFerie> jours_;
};
