// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

// Facts about the running system: the operating system's product name and version, and the size of
// the screen.
class InfosSysteme
{
public:
    virtual ~InfosSysteme() = default;

    virtual QString nomProduit() const = 0;
    virtual QString version() const = 0;
    virtual QSize tailleEcran() const = 0;
};
