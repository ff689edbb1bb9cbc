// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SonMultimedia.h"

#include <QSoundEffect>
#include <QUrl>

void SonMultimedia::joue(const QString& fichier)
{
    if (!effet_)
        effet_ = new QSoundEffect(this);
    // Each call reuses the single effect, which this object owns, pointing it at the new file
    // before playing.
    effet_->setSource(QUrl::fromLocalFile(fichier));
    effet_->play();
}
