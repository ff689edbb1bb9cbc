#pragma once

#include <QPaintDevice>
#include <cmath>

// Window measures are kept in twips: 15 twips make a pixel at 96 dpi.
inline int twips(int valeur, const QPaintDevice& support)
{
    return int(std::lround(valeur / 15.0 * support.logicalDpiX() / 96.0));
}
