// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Contexte.h"

#include <QLocale>

// Separators and day-month order as the locale's short date shows them;
// a date separator that a line of the reminder file cannot hold at its
// fixed place (blank, invisible mark, none) gives "/".
ReglagesRegionaux reglagesDepuisLocale(const QLocale& locale);

// The locale's time format without its time-zone field and whatever only
// framed it ("H:mm:ss (t)" gives "H:mm:ss").
QString formatHeureSansFuseau(const QLocale& locale);
