// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Dialogues;
class Dossiers;
class Horloge;
class IconeNotification;
class InfosSysteme;
class InstanceUnique;
class Notifications;
class Regional;
class Shell;
class Son;

// The desktop services one program run works with.
struct Plateforme
{
    Dialogues& dialogues;
    Horloge& horloge;
    Regional& regional;
    Dossiers& dossiers;
    Shell& shell;
    Son& son;
    InfosSysteme& infos;
    InstanceUnique& instance;
    IconeNotification& icone;
    Notifications& notifications;
};
