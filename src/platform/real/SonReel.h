// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Son.h"

#include <memory>

class QSoundEffect;

class SonReel : public Son
{
public:
    SonReel();
    ~SonReel() override;
    void joue(const QString& fichier) override;

private:
    std::unique_ptr<QSoundEffect> effet_;
};
