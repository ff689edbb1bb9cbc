// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Shell.h"

// Opens documents and web or mail addresses with xdg-open and starts the screen saver, in each
// case without waiting for the launched program.
class ShellReel : public Shell
{
public:
    void ouvreDocument(const QString& chemin, std::function<void()> siEchec) override;
    bool ouvreAdresse(const QUrl& adresse) override;
    bool lanceEconomiseurEcran() override;
};
