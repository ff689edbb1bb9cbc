// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "views/HoteVues.h"

#include <QStringList>

// A main window that records what the calendar views ask of it.
class HoteVuesTest : public HoteVues
{
public:
    // Stands in for the main window during view tests: each notification the views send is
    // appended to appels as its name, with any bool argument spelled true or false, so a test can
    // compare the whole call sequence; geometriePrincipale returns principale.
    void activeFenetrePrincipale(bool actif) override
    {
        appels.append(QStringLiteral("activeFenetrePrincipale(%1)").arg(actif ? "true" : "false"));
    }
    void ouvreAide() override { appels.append(QStringLiteral("ouvreAide")); }
    QRect geometriePrincipale() const override { return principale; }
    void septJoursChange(bool affiche) override
    {
        appels.append(QStringLiteral("septJoursChange(%1)").arg(affiche ? "true" : "false"));
    }
    void marqueRappelsModifies() override
    {
        appels.append(QStringLiteral("marqueRappelsModifies"));
    }
    void trimestreFerme(bool rouvrirSeptJours) override
    {
        appels.append(
            QStringLiteral("trimestreFerme(%1)").arg(rouvrirSeptJours ? "true" : "false"));
    }

    // Main window geometry that the views place themselves against; the tests read its width and
    // top.
    QRect principale{681, 0, 343, 540};
    QStringList appels;
};
