#pragma once

#include "platform/InstanceUnique.h"

class InstanceUniqueTest : public InstanceUnique
{
    Q_OBJECT
public:
    using InstanceUnique::InstanceUnique;

    bool autreInstanceActive(const QString&) override
    {
        ++appels;
        return autreActive;
    }

    bool autreActive = false;
    int appels = 0;
};
