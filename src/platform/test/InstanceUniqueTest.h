// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/InstanceUnique.h"

class InstanceUniqueTest : public InstanceUnique
{
    Q_OBJECT
public:
    using InstanceUnique::InstanceUnique;

    // The folder is ignored. autreActive wins over resultat and gives AutreInstance with no
    // problem, and every call is counted in appels.
    Resultat prendVerrou(const QString&) override
    {
        ++appels;
        if (autreActive)
            return {Verrou::AutreInstance, Probleme::Aucun, {}};
        return resultat;
    }

    bool autreActive = false;
    Resultat resultat;
    int appels = 0;
};
