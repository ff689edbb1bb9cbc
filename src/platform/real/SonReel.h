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
