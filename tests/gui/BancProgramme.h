// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/alarm/HoteAlarmeTest.h"
#include "platform/test/PlateformeTest.h"
#include "shell/Demarrage.h"
#include "shell/Programme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A started program for a user of `locale` with no reminder, the clock on
// `maintenant`: its preferences hold the country's usual holidays.
struct BancProgramme
{
    explicit BancProgramme(const QLocale& locale = QLocale(QLocale::French, QLocale::France),
                           const QDateTime& maintenant = QDateTime(QDate(2025, 1, 10),
                                                                   QTime(10, 0)))
        : pt(QStringLiteral(NUVALDO_DATA_DIR "/"), dossier.path() + u'/'), pf(pt.plateforme()),
          p(pf)
    {
        pt.regional.regle(locale);
        pt.horloge.regle(maintenant);
        QDir(dossier.path()).mkpath(QStringLiteral("Nuvaldo"));
        QFile f(dossier.path() + QStringLiteral("/Nuvaldo/NUVALDO.NVD"));
        if (f.open(QIODevice::WriteOnly))
            f.close();
        chargeProgramme(p);
        pt.dialogues.boites.clear();
    }
    ~BancProgramme() { dechargeProgramme(p); }

    QTemporaryDir dossier;
    PlateformeTest pt;
    Plateforme pf;
    Programme p;
    HoteAlarmeTest hote;
};

// Typed key by key; keyClicks cannot send a character outside ASCII.
inline void tapeTexte(QWidget* w, const QString& texte)
{
    for (const QChar c : texte) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
