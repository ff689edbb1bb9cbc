#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files as the program keeps them: written in UTF-8 with CR LF line
// ends; read line by line as UTF-8, or as Windows-1252 for a line whose
// bytes are not UTF-8.
namespace FichierTexte {

struct Erreur
{
    // Why a file was refused before anything was read from it; the
    // description then is only a fallback for the message table's text.
    enum class Cause
    {
        Systeme,
        PasUnFichier,
        TropGrand
    };

    int numero = 0;
    QString description;
    Cause cause = Cause::Systeme;
    explicit operator bool() const { return numero != 0; }
};

// Far above any file the program reads (10,000 reminders of 100 characters
// make 1 MiB), low enough that reading one costs little memory.
constexpr qint64 kTailleMaxi = 4 * 1024 * 1024;

// `recode` is set when some line was not UTF-8 (or a byte-order mark began
// the text): written back in UTF-8, such a text would not give the same bytes.
QString decode(const QByteArray& octets, bool* recode = nullptr);

// The bytes of a regular file of at most `tailleMaxi` bytes. A FIFO, a
// device, a folder (or a link to one) or a larger file is refused without
// a byte read; on failure sets `erreur` and returns nothing.
QByteArray litOctets(const QString& chemin, Erreur* erreur = nullptr,
                     qint64 tailleMaxi = kTailleMaxi);

// Lines without their ends (CR LF, LF or CR); a final line break does not
// open another line.
QStringList decoupeLignes(const QString& texte);
// The same lines as views into `texte`, without a copy of each: for a file
// read whole by every operation.
QList<QStringView> vuesDesLignes(QStringView texte);

// Reads a whole file through `litOctets`; on failure sets `erreur` and
// returns an empty text.
QString lit(const QString& chemin, Erreur* erreur = nullptr, bool* recode = nullptr);
QStringList litLignes(const QString& chemin, Erreur* erreur = nullptr);

// Replaces the file's content in one step (a crash leaves the old file).
bool ecrit(const QString& chemin, const QString& texte, Erreur* erreur = nullptr);
bool ajoute(const QString& chemin, const QString& texte, Erreur* erreur = nullptr);

// UTF-8 bytes of `texte` cut to at most `taille` bytes on a character
// boundary and padded with blanks to exactly `taille`.
QByteArray champFixe(const QString& texte, int taille);

// The finding of a file whatever the case of its name; returns `chemin`
// itself when nothing else matches.
QString trouveSansCasse(const QString& chemin);
bool existeSansCasse(const QString& chemin);

} // namespace FichierTexte
