// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/real/son/ModuleSon.h"

#include <QObject>

class QSoundEffect;

class SonMultimedia : public QObject, public Son
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NUVALDO_MODULE_SON_IID)
    Q_INTERFACES(Son)
public:
    void joue(const QString& fichier) override;

private:
    // Made at the first sound: the audio backend starts only then.
    QSoundEffect* effet_ = nullptr;
};
