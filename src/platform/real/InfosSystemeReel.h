#pragma once

#include "platform/InfosSysteme.h"

class InfosSystemeReel : public InfosSysteme
{
public:
    QString nomProduit() const override;
    QString version() const override;
    QSize tailleEcran() const override;
};
