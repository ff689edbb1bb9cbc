// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Son
{
public:
    virtual ~Son() = default;

    // Plays a wave file; the bell when the file is missing.
    virtual void joue(const QString& fichier) = 0;
};
