// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SonReel.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

SonReel::SonReel() = default;
SonReel::~SonReel() = default;

void SonReel::joue(const QString& fichier)
{
    if (!QFileInfo::exists(fichier)) {
        QApplication::beep();
        return;
    }
    if (!effet_)
        effet_ = std::make_unique<QSoundEffect>();
    effet_->setSource(QUrl::fromLocalFile(fichier));
    effet_->play();
}
