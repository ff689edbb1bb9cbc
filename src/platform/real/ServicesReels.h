// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Plateforme.h"
#include "platform/real/DossiersReel.h"
#include "platform/real/IconeNotificationReelle.h"
#include "platform/real/InfosSystemeReel.h"
#include "platform/real/InstanceUniqueReelle.h"
#include "platform/real/NotificationsReelles.h"
#include "platform/real/RegionalReel.h"
#include "platform/real/ShellReel.h"
#include "platform/real/SonReel.h"

// The desktop's services, but for the message boxes and the clock, which the
// program and the gallery choose apart.
struct ServicesReels
{
    Plateforme plateforme(Dialogues& dialogues, Horloge& horloge)
    {
        return {dialogues, horloge, regional, dossiers, shell,
                son,       infos,   instance, icone,    notifications};
    }

    RegionalReel regional;
    DossiersReel dossiers;
    ShellReel shell;
    SonReel son;
    InfosSystemeReel infos;
    InstanceUniqueReelle instance;
    IconeNotificationReelle icone;
    // The program's icon as the desktop's theme knows it.
    NotificationsReelles notifications{QStringLiteral("nuvaldo")};
};
