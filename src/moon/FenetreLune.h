// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Lune;
class Messages;
class QLocale;

// The moon window's lines that come from today's state and the next full
// and new moons (the figures' lines come with the position).
struct TextesFenetreLune
{
    QString etiPhase; // "PLEINE LUNE", "NOUVELLE LUNE" or nothing
    QString etiTxt;
    QString etiPL;
    QString etiNL;
};

TextesFenetreLune textesFenetreLune(const Lune& lune, const Messages& messages,
                                    const QLocale& locale);
