#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files as the program keeps them: written in UTF-8 with CR LF line
// ends; read as UTF-8, or as Windows-1252 when the bytes are not UTF-8.
namespace FichierTexte {

struct Erreur
{
    int numero = 0;
    QString description;
    explicit operator bool() const { return numero != 0; }
};

QString decode(const QByteArray& octets);

// Lines without their ends (CR LF, LF or CR); a final line break does not
// open another line.
QStringList decoupeLignes(const QString& texte);
// The same lines as views into `texte`, without a copy of each: for a file
// read whole by every operation.
QList<QStringView> vuesDesLignes(QStringView texte);

// Reads a whole file; on failure sets `erreur` and returns an empty text.
QString lit(const QString& chemin, Erreur* erreur = nullptr);
QStringList litLignes(const QString& chemin, Erreur* erreur = nullptr);

// Replaces the file's content in one step (a crash leaves the old file).
bool ecrit(const QString& chemin, const QString& texte, Erreur* erreur = nullptr);
// The same for bytes written as they are.
bool ecritOctets(const QString& chemin, const QByteArray& octets, Erreur* erreur = nullptr);
bool ajoute(const QString& chemin, const QString& texte, Erreur* erreur = nullptr);

// UTF-8 bytes of `texte` cut to at most `taille` bytes on a character
// boundary and padded with blanks to exactly `taille`.
QByteArray champFixe(const QString& texte, int taille);

// The finding of a file whatever the case of its name; returns `chemin`
// itself when nothing else matches.
QString trouveSansCasse(const QString& chemin);
bool existeSansCasse(const QString& chemin);

} // namespace FichierTexte
