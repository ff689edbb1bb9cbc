#pragma once

#include "platform/Shell.h"

class ShellReel : public Shell
{
public:
    bool ouvreDocument(const QString& chemin) override;
    bool lanceEconomiseurEcran() override;
};
