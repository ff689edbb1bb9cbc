// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QStringList>
#include <QTest>

// The stand-in notification server (SERVEUR_NOTIFICATIONS names its
// program), claiming `capacites`, running until the case ends.
struct Serveur
{
    explicit Serveur(const QStringList& capacites)
    {
        processus.start(QStringLiteral(SERVEUR_NOTIFICATIONS), capacites);
        pret = processus.waitForReadyRead(20000) && processus.readLine().trimmed() == "pret";
    }
    ~Serveur()
    {
        processus.kill();
        processus.waitForFinished();
    }

    // The next notification received, its fields parted by tabs.
    QStringList recue()
    {
        // The program's events go on meanwhile: it notifies from its event loop.
        if (!QTest::qWaitFor([this] { return processus.canReadLine(); }, 20000))
            return {};
        return QString::fromUtf8(processus.readLine()).chopped(1).split(u'\t');
    }

    QProcess processus;
    bool pret = false;
};
