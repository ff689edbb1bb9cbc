// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Son.h"

#include <QString>

#include <memory>

class QPluginLoader;

// Plays through the sound module, loaded at the first sound; without the
// module, every sound is the bell.
class SonReel : public Son
{
public:
    // The module beside the executable, else where the package puts it.
    SonReel();
    // The module at `module`, a file path.
    explicit SonReel(QString module);
    ~SonReel() override;
    void joue(const QString& fichier) override;

    // Whether the module has been loaded; it is tried at the first sound.
    bool moduleCharge() const { return module_ != nullptr; }

private:
    Son* module();

    QString chemin_;
    std::unique_ptr<QPluginLoader> chargeur_;
    Son* module_ = nullptr;
};
