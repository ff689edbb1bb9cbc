// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Shell.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Records every document and address the program opens; ouvertureReussie false makes both fail.
class ShellTest : public Shell
{
public:
    void ouvreDocument(const QString& chemin, std::function<void()> siEchec) override
    {
        documentsOuverts.append(chemin);
        // Unlike the real shell, the failure callback runs at once, inside ouvreDocument, before
        // it returns.
        if (!ouvertureReussie)
            siEchec();
    }
    bool ouvreAdresse(const QUrl& adresse) override
    {
        adressesOuvertes.append(adresse);
        return ouvertureReussie;
    }
    bool lanceEconomiseurEcran() override
    {
        ++economiseursLances;
        return true;
    }

    QStringList documentsOuverts;
    QList<QUrl> adressesOuvertes;
    bool ouvertureReussie = true;
    int economiseursLances = 0;
};
