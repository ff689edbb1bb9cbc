// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "alarm/HoteAlarme.h"

#include <QStringList>

// A main window that records what the alarm and the holidays window ask of it.
class HoteAlarmeTest : public HoteAlarme
{
public:
    void activeFenetrePrincipale(bool actif) override
    {
        // Each call is logged as text with its argument, so a test can compare the exact sequence,
        // e.g. QStringList{"activeFenetrePrincipale(false)"} right after the alarm dialog opens.
        appels << QStringLiteral("activeFenetrePrincipale(%1)").arg(actif ? "true" : "false");
    }
    void fenetrePrincipaleRendue() override { appels << QStringLiteral("fenetrePrincipaleRendue"); }
    void etatSansRappel() override { appels << QStringLiteral("etatSansRappel"); }
    void ouvreAide() override { appels << QStringLiteral("ouvreAide"); }
    // A fixed rectangle at x 900, 343 by 540, so anything placed from the main window's geometry
    // lands in the same spot on every run.
    QRect geometriePrincipale() const override { return {900, 0, 343, 540}; }

    void montreAlarme(const QString& tempsRestant, bool clignote) override
    {
        compteARebours = tempsRestant;
        // montreAlarme is not logged in appels: only the latest countdown text is kept, and each
        // call appends its blink flag, so points grows by one per call.
        points << clignote;
    }
    void retireAlarme() override
    {
        // Clearing the text lets a test see that the countdown was taken down, alongside the
        // logged call.
        compteARebours.clear();
        appels << QStringLiteral("retireAlarme");
    }

    QStringList appels;
    QString compteARebours;
    QList<bool> points;
};
