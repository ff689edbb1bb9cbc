// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Son.h"

#include <QStringList>

// Plays nothing; it keeps the path of each sound asked for, in order, repeats included.
class SonTest : public Son
{
public:
    void joue(const QString& fichier) override { joues.append(fichier); }
    QStringList joues;
};
