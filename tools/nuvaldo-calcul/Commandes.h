// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QTextStream>

// Each command prints its name=value lines to `sortie` and returns the exit
// status; 2 means bad arguments (the usage line is then printed by main).
int commandeLune(const QStringList& arguments, QTextStream& sortie);
int commandeLunes(const QStringList& arguments, QTextStream& sortie);
int commandeFetes(const QStringList& arguments, QTextStream& sortie);
int commandePaques(const QStringList& arguments, QTextStream& sortie);

// One output line: name=value.
inline void ecritLigne(QTextStream& sortie, QStringView nom, const QString& valeur)
{
    sortie << nom << u'=' << valeur << u'\n';
}
