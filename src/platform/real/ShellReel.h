#pragma once

#include "platform/Shell.h"

class ShellReel : public Shell
{
public:
    void ouvreDocument(const QString& chemin, std::function<void()> siEchec) override;
    bool ouvreAdresse(const QUrl& adresse) override;
    bool lanceEconomiseurEcran() override;
};
