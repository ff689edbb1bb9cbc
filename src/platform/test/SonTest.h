#pragma once

#include "platform/Son.h"

#include <QStringList>

class SonTest : public Son
{
public:
    void joue(const QString& fichier) override { joues.append(fichier); }
    QStringList joues;
};
