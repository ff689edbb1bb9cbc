// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

// The program's own settings, beside the preferences file whose records
// keep the layout that older files have: `<config>/nuvaldo/nuvaldo.conf`,
// an INI file. Whatever state the file is in, a value reads as its default
// until it is set, and a value set holds for the rest of the run even when
// the file cannot keep it.
class Reglages
{
public:
    // `dossierConfiguration`: the user's configuration folder, ending with
    // '/'; empty when unknown, and then nothing is kept between runs.
    explicit Reglages(const QString& dossierConfiguration);
    Reglages(const Reglages&) = delete;
    Reglages& operator=(const Reglages&) = delete;
    ~Reglages();

    QString chemin() const { return chemin_; }

    // The user was told that "/" stands for the system's date separator.
    bool separateurRemplaceSignale() const;
    void notesSeparateurRemplaceSignale();
    // The user chose to go on with a date separator the program does not
    // know; the question is not asked again.
    bool separateurInconnuAccepte() const;
    void notesSeparateurInconnuAccepte();
    // Birthdays show the age reached instead of the year in brackets
    // (key `ages`, on by default).
    bool ages() const;
    void ecritAges(bool actif);
    // The day's notification, at start and at each day change (key
    // `notifications`, on by default).
    bool notifications() const;
    void ecritNotifications(bool actif);
    // The reminders of the next N days are announced too (key `avance`,
    // 0 = none, at most kAvanceMaxi).
    static constexpr int kAvanceMaxi = 30;
    int joursAvance() const;
    void ecritJoursAvance(int jours);
    // The last day the program ran (key `dernierJour`); null before the first.
    QDate dernierJour() const;
    void ecritDernierJour(QDate jour);
    // What was announced on `jour` (keys `annonces/jour`, `annonces/dits`):
    // one identity a reminder, empty for any other day.
    QStringList annoncesDuJour(QDate jour) const;
    void ecritAnnonces(QDate jour, const QStringList& identites);

    // Typed values under `cle` ("Groupe/nom"); a value that is missing or
    // does not read as its type (or lies outside [mini, maxi]) gives `defaut`.
    bool booleen(const QString& cle, bool defaut) const;
    int entier(const QString& cle, int defaut, int mini, int maxi) const;
    QDate date(const QString& cle) const;
    // Stores the value as text (a date as yyyy-MM-dd) and writes the file
    // at once; a file that cannot take it is passed over.
    void ecrit(const QString& cle, bool valeur);
    void ecrit(const QString& cle, int valeur);
    void ecrit(const QString& cle, QDate valeur);

private:
    QString valeurTexte(const QString& cle) const;
    void ecritTexte(const QString& cle, const QString& texte);

    QString chemin_;
    // None when the file must not be read (not a regular file, far too
    // large) or no folder is known: values then live in `enMemoire_` only.
    std::unique_ptr<QSettings> fichier_;
    QMap<QString, QString> enMemoire_;
};
