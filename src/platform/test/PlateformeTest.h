// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Plateforme.h"
#include "platform/test/DialoguesTest.h"
#include "platform/test/DossiersTest.h"
#include "platform/test/HorlogeTest.h"
#include "platform/test/IconeNotificationTest.h"
#include "platform/test/InfosSystemeTest.h"
#include "platform/test/InstanceUniqueTest.h"
#include "platform/test/NotificationsTest.h"
#include "platform/test/RegionalTest.h"
#include "platform/test/ShellTest.h"
#include "platform/test/SonTest.h"

// A whole scripted desktop for one test: data in `donnees`, shipped files in
// `application`.
struct PlateformeTest
{
    // The startup folder is `donnees` + "autostart/", and DossiersTest makes the configuration
    // folder `donnees` + "config/", so `donnees` should end with a slash.
    PlateformeTest(const QString& application, const QString& donnees)
        : dossiers(application, donnees, donnees + QStringLiteral("autostart/"))
    {
    }

    // Passes the ten test services in the same order that ServicesReels uses for its own, with the
    // scripted dialogues and clock first.
    Plateforme plateforme()
    {
        return {dialogues, horloge, regional, dossiers, shell,
                son,       infos,   instance, icone,    notifications};
    }

    // Each member can be scripted or inspected directly by the test, before or after the program
    // uses it.
    DialoguesTest dialogues;
    HorlogeTest horloge;
    RegionalTest regional;
    DossiersTest dossiers;
    ShellTest shell;
    SonTest son;
    InfosSystemeTest infos;
    InstanceUniqueTest instance;
    IconeNotificationTest icone;
    NotificationsTest notifications;
};
