// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/InfosSysteme.h"

// Fixed system facts for tests. Each public field can be changed before the program reads it, and
// the getters return it as is.
class InfosSystemeTest : public InfosSysteme
{
public:
    QString nomProduit() const override { return produit; }
    QString version() const override { return versionSysteme; }
    QSize tailleEcran() const override { return ecran; }

    QString produit = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    QString versionSysteme = QStringLiteral("12");
    QSize ecran{1024, 768};
};
