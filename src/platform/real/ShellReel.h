#pragma once

#include "platform/Shell.h"

class ShellReel : public Shell
{
public:
    bool ouvreDocument(const QString& chemin) override;
    bool ouvreAdresse(const QUrl& adresse) override;
    bool lanceEconomiseurEcran() override;
};
