// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Dates.h"
#include "platform/test/PlateformeTest.h"
#include "prefs/FichierPreferences.h"
#include "prefs/Preferences.h"
#include "shell/Demarrage.h"
#include "shell/Programme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

inline QByteArray fixture(const QString& nom)
{
    QFile f(QStringLiteral(NUVALDO_FIXTURES_DIR "/backup/") + nom);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(nom));
    return f.readAll();
}

inline QByteArray lecture(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

inline void ecriture(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(chemin));
    f.write(octets);
}

// Lines joined with CR LF, one after the last.
inline QByteArray lignesCrLf(const QStringList& lignes)
{
    QByteArray octets;
    for (const QString& l : lignes)
        octets += l.toUtf8() + "\r\n";
    return octets;
}

// A started program in its own data folder, the reminder file holding
// `lignes` at start, the clock on `maintenant`, the user's locale `locale`.
struct BancSauvegarde
{
    explicit BancSauvegarde(const QStringList& lignes,
                            const QDateTime& maintenant = QDateTime(QDate(2014, 12, 11),
                                                                    QTime(23, 5, 42)),
                            const QLocale& locale = QLocale(QLocale::French, QLocale::France))
        : pt(QStringLiteral(NUVALDO_DATA_DIR "/"), dossier.path() + u'/'), pf(pt.plateforme()),
          p(pf)
    {
        pt.horloge.regle(maintenant);
        pt.regional.regle(locale);
        ecriture(donnees() + QStringLiteral("NUVALDO.NVD"), lignesCrLf(lignes));
        demarre();
    }
    ~BancSauvegarde() { dechargeProgramme(p); }

    QString donnees() const { return dossier.path() + QStringLiteral("/Nuvaldo/"); }
    QByteArray octets(const QString& nom) const { return lecture(donnees() + nom); }

    // The start-up, again after an import as the reload runs it.
    void demarre()
    {
        dechargeProgramme(p);
        chargeProgramme(p);
        // What start-up said is not what the tests look at.
        pt.dialogues.boites.clear();
    }

    // The last-backup date of record 1, in days from today.
    void regleDerniereSauvegarde(int joursDepuis)
    {
        const QDate d = pt.horloge.aujourdhui().addDays(-joursDepuis);
        p.prefs.modifie(Enreg::kRappelsEtIcone1,
                        [&](EnregPreference& e) { e.dateEnreg = Dates::versSerie(d); });
    }
    int joursDepuisDerniereSauvegarde()
    {
        const QDate d = Dates::depuisSerie(p.prefs.lit(Enreg::kRappelsEtIcone1).dateEnreg);
        return int(d.daysTo(pt.horloge.aujourdhui()));
    }

    // Copies of data files kept before a replacement.
    QStringList copies(const QString& nom) const
    {
        return QDir(donnees()).entryList({nom + QStringLiteral(".*.bak")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir dossier;
    PlateformeTest pt;
    Plateforme pf;
    Programme p;
};

// Reminders numbered on consecutive days from 1 January, day first.
inline QStringList rappelsNumerotes(int nombre)
{
    QStringList lignes;
    QDate d(2015, 1, 1);
    for (int n = 1; n <= nombre; ++n, d = d.addDays(1))
        lignes.append(d.toString(QStringLiteral("dd/MM")) + QStringLiteral(" - Rappel ") +
                      QString::number(n));
    return lignes;
}
