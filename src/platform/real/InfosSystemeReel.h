// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/InfosSysteme.h"

// Answers InfosSysteme from QSysInfo for the system and from the primary screen for the size.
class InfosSystemeReel : public InfosSysteme
{
public:
    QString nomProduit() const override;
    QString version() const override;
    QSize tailleEcran() const override;
};
