// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the idle figures (bench/main/repos.sh): a Qt program that
// does only what the program's minute tick must do, rewrite a small file
// once a minute.
//   plancher FILE
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTimer>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString chemin = QFile::decodeName(argv[1]);
    QTimer minute;
    minute.setInterval(60 * 1000);
    QObject::connect(&minute, &QTimer::timeout, [&chemin] {
        QFile fichier(chemin);
        if (fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fichier.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + '\n');
    });
    minute.start();
    return QCoreApplication::exec();
}
