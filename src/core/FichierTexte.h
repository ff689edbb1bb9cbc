// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// Text files as the program keeps them: written in UTF-8 with CR LF line
// ends; read line by line as UTF-8, or as Windows-1252 for a line whose
// bytes are not UTF-8.
namespace FichierTexte {

// The line end of every text the program writes.
inline const QString kFinLigne = QStringLiteral("\r\n");

// Error numbers shown after "Erreur n°", in the classic run-time numbering.
constexpr int kErreurDisquePlein = 61;
constexpr int kFichierIntrouvable = 53;
constexpr int kAccesRefuse = 70;
constexpr int kErreurAcces = 75;
constexpr int kCheminIntrouvable = 76;
constexpr int kDisquePlein = kErreurDisquePlein;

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

// A text that begins with a UTF-16 byte-order mark is UTF-16. `recode` is
// set when some line was not UTF-8 (or a byte-order mark began the text):
// written back in UTF-8, such a text would not give the same bytes.
QString decode(const QByteArray& octets, bool* recode = nullptr);

// The bytes of a regular file of at most `tailleMaxi` bytes. A FIFO, a
// device, a folder (or a link to one) or a larger file is refused without
// a byte read; on failure sets `erreur` and returns nothing.
QByteArray litOctets(const QString& chemin, Erreur* erreur = nullptr,
                     qint64 tailleMaxi = kTailleMaxi);
// The same for a path as the system names it, whose bytes need not be UTF-8
// (a folder made on another system).
QByteArray litOctetsNatif(const QByteArray& chemin, Erreur* erreur = nullptr,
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

// Whether and how the program writes its files, handed by reference to
// whatever writes. A data folder that cannot be written makes the run
// read-only: nothing is written then.
class Ecritures
{
public:
    bool lectureSeule() const { return lectureSeule_; }
    void passeEnLectureSeule() { lectureSeule_ = true; }

    // Lets a test fail a write as a full disc does: called once the bytes
    // are written and flushed, before the new file replaces the old one
    // (before the old bytes are written over, for one written in place).
    std::function<Erreur(const QString& chemin)> panne;

private:
    bool lectureSeule_ = false;
};

// The one way a file is written: the new content goes whole to a temporary
// file that takes the old one's name only once every byte is on disc. On
// any failure the old file stays as it was and `erreur` says why.
bool ecritOctets(const Ecritures& ecritures, const QString& chemin, const QByteArray& octets,
                 Erreur* erreur = nullptr);
// A small text rewritten often that costs nothing if a power cut loses it
// (the minute's sign of life), in UTF-8, without waiting for the disc, which
// would wake it every minute. A regular file of its own takes the new bytes
// in place, in one write, so it needs no new room on a full disc; anything
// else there is replaced whole as `ecritOctets` does.
bool ecritMarque(const Ecritures& ecritures, const QString& chemin, const QString& texte,
                 Erreur* erreur = nullptr);
// The text in UTF-8 through `ecritOctets`.
bool ecrit(const Ecritures& ecritures, const QString& chemin, const QString& texte,
           Erreur* erreur = nullptr);
// The old content followed by `texte`, written the same way.
bool ajoute(const Ecritures& ecritures, const QString& chemin, const QString& texte,
            Erreur* erreur = nullptr);

// What `copieDatee` does with something it cannot read.
enum class SiIllisible
{
    // Fails, and leaves it in place.
    Echoue,
    // Moves it aside under the copy's name (a FIFO, a link to a device, a
    // folder, a file too large or that this user cannot read), so that a new
    // file can take its place and the old one is still kept.
    Deplace
};

// A copy of `source` beside it, named after `instant`
// (<name>.<yyyyMMdd-HHmmss>[-n].bak), read through `litOctets`; its path,
// empty on failure.
QString copieDatee(const Ecritures& ecritures, const QString& source, const QDateTime& instant,
                   Erreur* erreur = nullptr, SiIllisible siIllisible = SiIllisible::Echoue);

// A fixed-size text field of the preferences records: Windows-1252 when
// every character has a code there, else UTF-8 cut on a character boundary;
// padded with blanks to exactly `taille`.
QByteArray champFixe(const QString& texte, int taille);
// How many bytes `texte` takes in such a field, uncut.
qsizetype tailleChamp(const QString& texte);
// A field read back: UTF-8 when the bytes are valid UTF-8 holding at least
// one multi-byte sequence, else Windows-1252. The padding stays.
QString texteChamp(const QByteArray& champ);
// The field was read as UTF-8 (its padding may then be shorter than a
// character it could not hold).
bool estChampUtf8(const QByteArray& champ);

// The finding of a file whatever the case of its name; returns `chemin`
// itself when nothing else matches.
QString trouveSansCasse(const QString& chemin);
bool existeSansCasse(const QString& chemin);

} // namespace FichierTexte
