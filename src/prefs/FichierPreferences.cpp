// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FichierPreferences.h"

#include "core/FichierTexte.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

constexpr int kPosTexte = 4;
constexpr int kPosNombre = 154;
constexpr int kPosTexteCourt = 156;
constexpr int kPosDate = 176;

// A text field's bytes; never-written records hold zero bytes, which read
// and are written back as blanks.
QByteArray champLu(const QByteArray& octets, int position, int taille)
{
    return octets.mid(position, taille).replace('\0', ' ');
}

QString texteChamp(const QByteArray& champ)
{
    // Only the padding goes: a record read and written back keeps its bytes.
    QString texte = FichierTexte::texteChamp(champ);
    qsizetype fin = texte.size();
    while (fin > 0 && texte.at(fin - 1) == u' ')
        --fin;
    texte.truncate(fin);
    return texte;
}

// The bytes a text field was read from while the text is the same, else
// the text as a new field.
QByteArray champ(const QString& texte, const QByteArray& lu, int taille)
{
    if (lu.size() == taille && texteChamp(lu) == texte)
        return lu;
    return FichierTexte::champFixe(texte, taille);
}

} // namespace

QByteArray EnregPreference::versOctets() const
{
    QByteArray o(kTaille, '\0');
    char* p = o.data();
    qToLittleEndian<qint32>(valeur, p);
    memcpy(p + kPosTexte, champ(texte, texteLu_, kTailleTexte).constData(), kTailleTexte);
    qToLittleEndian<qint16>(nombre, p + kPosNombre);
    memcpy(p + kPosTexteCourt, champ(texteCourt, texteCourtLu_, kTailleTexteCourt).constData(),
           kTailleTexteCourt);
    qToLittleEndian<double>(dateEnreg, p + kPosDate);
    return o;
}

EnregPreference EnregPreference::depuisOctets(const QByteArray& octets)
{
    EnregPreference e;
    if (octets.size() < kTaille)
        return e;
    const char* p = octets.constData();
    e.valeur = qFromLittleEndian<qint32>(p);
    e.texteLu_ = champLu(octets, kPosTexte, kTailleTexte);
    e.texte = texteChamp(e.texteLu_);
    e.nombre = qFromLittleEndian<qint16>(p + kPosNombre);
    e.texteCourtLu_ = champLu(octets, kPosTexteCourt, kTailleTexteCourt);
    e.texteCourt = texteChamp(e.texteCourtLu_);
    e.dateEnreg = qFromLittleEndian<double>(p + kPosDate);
    return e;
}

bool FichierPreferences::ouvre(const QString& chemin, bool creer)
{
    fichier_.close();
    fichier_.setFileName(chemin);
    if (ecritures_.lectureSeule())
        return !creer && fichier_.open(QIODevice::ReadOnly);
    if (!creer && !fichier_.exists())
        return false;
    // A FIFO would block the first read, a device would feed it endlessly.
    if (fichier_.exists() && !QFileInfo(chemin).isFile())
        return false;
    if (fichier_.open(QIODevice::ReadWrite))
        return true;
    // One that cannot be written is still read: the options stay as set.
    return !creer && fichier_.open(QIODevice::ReadOnly);
}

int FichierPreferences::nombreEnregistrements() const
{
    return int(std::min<qint64>(fichier_.size() / EnregPreference::kTaille,
                                std::numeric_limits<int>::max()));
}

QByteArray FichierPreferences::litOctets(int numero)
{
    if (!fichier_.isOpen() || numero < 1 ||
        !fichier_.seek(qint64(numero - 1) * EnregPreference::kTaille))
        return {};
    return fichier_.read(EnregPreference::kTaille);
}

EnregPreference FichierPreferences::depuisLus(QByteArray octets)
{
    if (octets.isEmpty())
        return {};
    // What is left of a record cut short is kept, not read as empty.
    octets.append(QByteArray(EnregPreference::kTaille - octets.size(), '\0'));
    return EnregPreference::depuisOctets(octets);
}

EnregPreference FichierPreferences::lit(int numero)
{
    return depuisLus(litOctets(numero));
}

bool FichierPreferences::completeDernierEnregistrement()
{
    if (!estCoupe() || !fichier_.isWritable() || ecritures_.lectureSeule())
        return false;
    const qint64 taille = fichier_.size();
    return fichier_.resize(taille + EnregPreference::kTaille - taille % EnregPreference::kTaille);
}

void FichierPreferences::ecrit(int numero, const EnregPreference& enreg)
{
    if (!fichier_.isOpen() || !fichier_.isWritable() || ecritures_.lectureSeule() || numero < 1)
        return;
    const qint64 position = qint64(numero - 1) * EnregPreference::kTaille;
    // Records before this one that were never written read back as zeros.
    if (fichier_.size() < position && !fichier_.resize(position))
        return;
    if (fichier_.seek(position)) {
        fichier_.write(enreg.versOctets());
        fichier_.flush();
    }
}

bool FichierPreferences::ecritEnsemble(const QMap<int, EnregPreference>& enregs)
{
    if (!fichier_.isWritable() || !fichier_.seek(0))
        return false;
    QByteArray contenu = fichier_.readAll();
    if (fichier_.error() != QFileDevice::NoError)
        return false;
    for (auto it = enregs.cbegin(); it != enregs.cend(); ++it) {
        if (it.key() < 1)
            return false;
        const qsizetype position = qsizetype(it.key() - 1) * EnregPreference::kTaille;
        if (contenu.size() < position + EnregPreference::kTaille)
            contenu.append(QByteArray(position + EnregPreference::kTaille - contenu.size(), '\0'));
        contenu.replace(position, EnregPreference::kTaille, it.value().versOctets());
    }
    const QString chemin = fichier_.fileName();
    if (!FichierTexte::ecritOctets(ecritures_, chemin, contenu))
        return false;
    // The open file is the one just replaced: the new one is opened in its place.
    fichier_.close();
    fichier_.setFileName(chemin);
    return fichier_.open(QIODevice::ReadWrite);
}
