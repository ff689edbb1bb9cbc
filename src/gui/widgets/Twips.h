// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPaintDevice>
#include <cmath>

// Window measures are kept in twips: 15 twips make a pixel at 96 dpi.
inline int twips(int valeur, const QPaintDevice& support)
{
    return int(std::lround(valeur / 15.0 * support.logicalDpiX() / 96.0));
}
