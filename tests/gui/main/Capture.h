// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QLocale>
#include <QTest>
#include <QWidget>

// Saves a picture of the window into the folder named by NUVALDO_CAPTURES,
// for looking at the windows outside a test run; false when not asked.
inline bool captureDemandee()
{
    return qEnvironmentVariableIsSet("NUVALDO_CAPTURES");
}

inline void capture(QWidget* fenetre, const QString& nom)
{
    const QString dossier = qEnvironmentVariable("NUVALDO_CAPTURES");
    if (dossier.isEmpty())
        return;
    QDir().mkpath(dossier);
    fenetre->grab().save(dossier + u'/' + nom + QStringLiteral(".png"));
}

// The rows of a capture: the window in French and in English.
inline void lignesCaptures(const QString& nom,
                           const QLocale& francais = QLocale(QLocale::French, QLocale::France))
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("nom");
    QTest::newRow("French") << francais << nom + QStringLiteral("-fr");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                             << nom + QStringLiteral("-en");
}
