// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

// Numeric locale identifiers as stored in the preferences and LANG.TXT.
namespace Lcid {

// The identifier of a language and territory; 0 when unknown.
qint32 depuisLocale(const QLocale& locale);
// The locale an identifier stands for; C when unknown.
QLocale versLocale(qint32 lcid);
// The readable name of the identifier's language, as "Français (France)".
QString nomLangue(qint32 lcid);
// The international dialling code of the locale's country; 0 when unknown.
int codePays(const QLocale& locale);

} // namespace Lcid
