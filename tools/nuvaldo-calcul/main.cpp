// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Commandes.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
const char* const kUsage =
    "usage: nuvaldo-calcul lune YYYY-MM-DDTHH:MM:SS | lunes YYYY-MM-DDTHH:MM:SS | "
    "fetes YEAR LCID | paques FROM TO\n";
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name, leaving the command followed by its own arguments.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString commande = arguments.takeFirst();
    QTextStream sortie(stdout);
    // Status starts at 2, so an unknown command also prints the usage line.
    int statut = 2;
    if (commande == u"lune")
        statut = commandeLune(arguments, sortie);
    else if (commande == u"lunes")
        statut = commandeLunes(arguments, sortie);
    else if (commande == u"fetes")
        statut = commandeFetes(arguments, sortie);
    else if (commande == u"paques")
        statut = commandePaques(arguments, sortie);
    // Standard output is flushed before the usage line goes to stderr.
    sortie.flush();
    if (statut == 2)
        std::fputs(kUsage, stderr);
    return statut;
}
