// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FichierTexte.h"

#include <QFile>
#include <QMap>
#include <QString>

// One 188-byte record of NUVALDO.NV2 (little-endian). Texts come without
// their padding but with any leading blank, which their users trim.
//   0 valeur (int32), 4 texte (150 bytes), 154 nombre (int16),
//   156 texteCourt (20 bytes), 176 dateEnreg (double, days since 1899-12-30),
//   184 four reserved bytes.
struct EnregPreference
{
    static constexpr int kTaille = 188;
    static constexpr int kTailleTexte = 150;
    static constexpr int kTailleTexteCourt = 20;

    qint32 valeur = 0;
    QString texte;
    qint16 nombre = 0;
    QString texteCourt;
    double dateEnreg = 0.0;

    QByteArray versOctets() const;
    // The bytes of `texte` as read, padding included.
    const QByteArray& octetsTexte() const { return texteLu_; }
    static EnregPreference depuisOctets(const QByteArray& octets);

private:
    // The text fields as read: written back unchanged while their text is,
    // so that a Windows-1252 text that would not fit again in UTF-8 is kept.
    QByteArray texteLu_;
    QByteArray texteCourtLu_;
};

// The preferences file, held open from start to end. Reads and writes never
// report: a failed read gives an empty record, a failed write is lost. In a
// read-only run the file is only read.
class FichierPreferences
{
public:
    FichierPreferences() : ecritures_(ecrituresPropres_) {}
    explicit FichierPreferences(const FichierTexte::Ecritures& ecritures) : ecritures_(ecritures) {}
    FichierPreferences(const FichierPreferences&) = delete;
    FichierPreferences& operator=(const FichierPreferences&) = delete;

    // Opens an existing file (or creates it when `creer`); read only when
    // it cannot be written.
    bool ouvre(const QString& chemin, bool creer);
    void ferme() { fichier_.close(); }
    bool estOuvert() const { return fichier_.isOpen(); }
    // Open, and for writing too (a file that cannot be written is opened
    // to be read only).
    bool estModifiable() const { return fichier_.isWritable(); }
    QString chemin() const { return fichier_.fileName(); }
    const FichierTexte::Ecritures& ecritures() const { return ecritures_; }
    // Whole records the file holds.
    int nombreEnregistrements() const;
    // The file ends inside a record (it was cut short).
    bool estCoupe() const { return fichier_.size() % EnregPreference::kTaille != 0; }
    // Zeros up to the end of the record the file was cut in, which then
    // reads as it did.
    bool completeDernierEnregistrement();

    // Record numbers start at 1; a record past the end reads as zeros, as
    // does the missing part of one the file was cut in.
    EnregPreference lit(int numero);
    void ecrit(int numero, const EnregPreference& enreg);

    // Reads a record, lets `change` alter it and writes it back, unless its
    // bytes come out as they were read: the quarter-hour work sets a dozen
    // records of which most never change.
    template <typename F> void modifie(int numero, F change)
    {
        const QByteArray lus = litOctets(numero);
        EnregPreference e = depuisLus(lus);
        change(e);
        if (e.versOctets() != lus)
            ecrit(numero, e);
    }

    // Writes several records in one step: the whole file is replaced, so a
    // failure part-way leaves every record as it was. False on failure.
    bool ecritEnsemble(const QMap<int, EnregPreference>& enregs);

private:
    // The bytes of a record as far as the file holds them (none past its end).
    QByteArray litOctets(int numero);
    static EnregPreference depuisLus(QByteArray octets);

    FichierTexte::Ecritures ecrituresPropres_;
    const FichierTexte::Ecritures& ecritures_;
    QFile fichier_;
};
