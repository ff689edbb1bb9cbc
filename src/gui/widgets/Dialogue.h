// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Twips.h"

#include <QDialog>
#include <QKeySequence>
#include <QShortcut>

// A dialog of the program: fixed border without minimise or maximise box,
// its design size in twips, deleted when it closes, F1 for the help.
template <typename Aide> void prepareDialogue(QDialog* d, int largeur, int hauteur, Aide aide)
{
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint);
    d->setFixedSize(twips(largeur, *d), twips(hauteur, *d));
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), d);
    QObject::connect(f1, &QShortcut::activated, d, aide);
}
