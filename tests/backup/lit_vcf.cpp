// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what the address-book reader finds in a .vcf file, one birthday a
// line ("dd/mm/yyyy name", year 0 when none), then "sans date N", or
// "echec N" alone: lit_vcf FILE
#include "backup/VCard.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    FichierTexte::Erreur erreur;
    const QByteArray octets =
        FichierTexte::litOctets(QString::fromLocal8Bit(argv[1]), &erreur, VCard::kTailleMaxi);
    if (erreur)
        return 2;
    const VCard::Carnet c = VCard::litCarnet(octets);
    QTextStream sortie(stdout);
    if (c.echec != VCard::Carnet::Echec::Aucun) {
        sortie << "echec " << int(c.echec) << '\n';
        return 0;
    }
    for (const VCard::Anniversaire& a : c.anniversaires)
        sortie << QString::asprintf("%02d/%02d/%d ", a.jour, a.mois, a.annee) << a.nom << '\n';
    sortie << "sans date " << c.sansDate << '\n';
    return 0;
}
