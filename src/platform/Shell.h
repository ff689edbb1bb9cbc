// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Programs of the desktop started for the user. Neither call waits for the
// program: the window stays alive whatever it does.
class Shell
{
public:
    virtual ~Shell() = default;

    // Opens a document with its associated program. `siEchec` runs once,
    // possibly later, when the opener reports that it could not.
    virtual void ouvreDocument(const QString& chemin, std::function<void()> siEchec) = 0;
    // Opens a web page or a new e-mail with the desktop's program; false
    // when it could not.
    virtual bool ouvreAdresse(const QUrl& adresse) = 0;
    // False when nothing could be started.
    virtual bool lanceEconomiseurEcran() = 0;
};
