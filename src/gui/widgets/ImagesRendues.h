// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

// A picture of the icons folder drawn at build time: `cote` × `cote`
// premultiplied ARGB32 pixels, for a pixel ratio of 1.
struct ImageRendue
{
    const char16_t* nom;
    int cote;
    const unsigned char* pixels;
};

std::span<const ImageRendue> imagesRendues();
