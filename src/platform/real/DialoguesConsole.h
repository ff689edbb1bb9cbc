// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Dialogues.h"

#include <QTextStream>

// The boxes of a run without a window: each text one line on standard
// error; a question takes its default answer.
class DialoguesConsole : public Dialogues
{
public:
    void message(const QString& texte, const QString& /*titre*/, Icone /*icone*/) override
    {
        ecrit(texte);
    }

    bool question(const QString& texte, const QString& /*titre*/, Icone /*icone*/,
                  bool ouiParDefaut) override
    {
        ecrit(texte);
        return ouiParDefaut;
    }

private:
    static void ecrit(const QString& texte)
    {
        QTextStream(stderr) << QStringLiteral("nuvaldo: ") << texte.simplified() << u'\n';
    }
};
