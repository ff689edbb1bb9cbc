// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the calendar of a reminder file ("dd/mm - text" lines) to standard
// output, stamped with the UTC instant given: ecrit_ics FILE yyyyMMddTHHmmss
#include "backup/ExportICalendar.h"
#include "core/FichierTexte.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    FichierTexte::Erreur erreur;
    QList<Rappel> rappels;
    for (const QString& l : FichierTexte::litLignes(QString::fromLocal8Bit(argv[1]), &erreur))
        rappels.append({qint16(l.left(2).toInt()), qint16(l.mid(3, 2).toInt()), l.mid(8)});
    if (erreur)
        return 2;
    QDateTime instant =
        QDateTime::fromString(QString::fromLatin1(argv[2]), QStringLiteral("yyyyMMdd'T'HHmmss"));
    instant.setTimeZone(QTimeZone::utc());
    const QByteArray octets = ExportICalendar::texteICalendar(rappels, instant);
    return std::fwrite(octets.constData(), 1, size_t(octets.size()), stdout) ==
                   size_t(octets.size())
               ? 0
               : 1;
}
