// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InfosSystemeReel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

QString InfosSystemeReel::nomProduit() const
{
    // The operating system's readable name and its version string, as QSysInfo gives them.
    return QSysInfo::prettyProductName();
}

QString InfosSystemeReel::version() const
{
    return QSysInfo::productVersion();
}

QSize InfosSystemeReel::tailleEcran() const
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // Without a primary screen, an invalid empty QSize comes back.
    return ecran ? ecran->size() : QSize();
}
