// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window of a started program on a reminder file of `n` lines, for
// the benchmarks of the windows.
#include "gui/main/frmMain.h"
#include "platform/test/PlateformeTest.h"
#include "shell/Programme.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>

namespace BancFenetre {

inline const QDate kAujourdhui(2014, 3, 15);

// `n` reminders on random dates, two of them today (more would stop the
// load on the warning about a long list).
inline QByteArray fichierGenere(int n)
{
    QRandomGenerator alea(4321);
    QString texte;
    int duJour = 0;
    for (int i = 0; i < n; ++i) {
        QDate d = QDate(2000, 1, 1).addDays(alea.bounded(366));
        while (d.month() == kAujourdhui.month() && d.day() == kAujourdhui.day() && duJour >= 2)
            d = QDate(2000, 1, 1).addDays(alea.bounded(366));
        if (d.month() == kAujourdhui.month() && d.day() == kAujourdhui.day())
            ++duJour;
        texte += QStringLiteral("%1/%2 - Anniversaire de Zoé %3\r\n")
                     .arg(d.day(), 2, 10, QLatin1Char('0'))
                     .arg(d.month(), 2, 10, QLatin1Char('0'))
                     .arg(i);
    }
    return texte.toUtf8();
}

struct Banc
{
    explicit Banc(int n)
        : pt(QStringLiteral(NUVALDO_DATA_DIR "/"), dossier.path() + u'/'), pf(pt.plateforme())
    {
        pt.horloge.regle(QDateTime(kAujourdhui, QTime(10, 0), QTimeZone("Europe/Paris")));
        const QString donnees = dossier.path() + QStringLiteral("/Nuvaldo/");
        QDir().mkpath(donnees);
        QFile f(donnees + QStringLiteral("NUVALDO.NVD"));
        if (f.open(QIODevice::WriteOnly))
            f.write(fichierGenere(n));
        f.close();
        charge(); // the first start makes the other files
    }

    void charge()
    {
        fenetre.reset();
        programme = std::make_unique<Programme>(pf);
        fenetre = std::make_unique<frmMain>(*programme);
        fenetre->charge();
    }

    QTemporaryDir dossier;
    PlateformeTest pt;
    Plateforme pf;
    std::unique_ptr<Programme> programme;
    std::unique_ptr<frmMain> fenetre;
};

// Runs the benchmarks with a window system, offscreen unless one is named.
inline int lance(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace BancFenetre
