// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Contexte.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A private folder where a reader finds the input as its file, emptied
// before each input so that nothing one run wrote steers the next.
class DossierFuzz
{
public:
    DossierFuzz()
    {
        if (!dossier_.isValid())
            std::abort();
    }

    // The path with its final '/', as the program's folders end.
    QString chemin() const { return dossier_.path() + u'/'; }

    void vide() const
    {
        QDir dossier(dossier_.path());
        const auto entrees = dossier.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                   QDir::Hidden | QDir::System);
        for (const QFileInfo& entree : entrees) {
            if (entree.isDir() && !entree.isSymLink())
                QDir(entree.filePath()).removeRecursively();
            else
                QFile::remove(entree.filePath());
        }
    }

    // `nom` may name a subfolder, made when missing.
    void place(const QString& nom, const QByteArray& octets) const
    {
        const QString cible = chemin() + nom;
        QDir().mkpath(QFileInfo(cible).path());
        QFile fichier(cible);
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            fichier.write(octets) != octets.size())
            std::abort();
    }

private:
    QTemporaryDir dossier_;
};

inline QByteArray octetsDe(const uint8_t* donnees, size_t taille)
{
    return QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille));
}

// What the code gave broke a rule it must keep: the fuzzer keeps the input.
inline void exige(bool tenu, const char* regle)
{
    if (tenu)
        return;
    std::fprintf(stderr, "Rule broken: %s\n", regle);
    std::abort();
}

// The readers' warnings would flood the fuzzer's output.
inline void faitTaireQt()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// The regional settings an input's first byte chooses: the date separator
// (bits 0-1) and whether the day comes first (bit 2 clear).
inline ReglagesRegionaux reglagesDe(uint8_t octet)
{
    static const QString separateurs[] = {QStringLiteral("/"), QStringLiteral("."),
                                          QStringLiteral("-"), QStringLiteral(" ")};
    ReglagesRegionaux reglages;
    reglages.sepDate = separateurs[octet & 3];
    reglages.jourAvantMois = (octet & 4) == 0;
    return reglages;
}
