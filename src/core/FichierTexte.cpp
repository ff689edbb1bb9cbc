// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace FichierTexte {

namespace {

Erreur erreurDe(const QFileDevice& f, const QString& chemin)
{
    int numero = kErreurAcces;
    switch (f.error()) {
    case QFileDevice::OpenError:
        if (!QFileInfo(chemin).absoluteDir().exists())
            numero = kCheminIntrouvable;
        else if (!QFileInfo::exists(chemin))
            numero = kFichierIntrouvable;
        else
            numero = kAccesRefuse;
        break;
    case QFileDevice::PermissionsError:
        numero = kAccesRefuse;
        break;
    case QFileDevice::ResourceError:
        numero = kDisquePlein;
        break;
    default:
        break;
    }
    return {numero, f.errorString()};
}

// A file that could not be opened for writing: its folder is missing, or
// the folder (or the file there) refuses it. Not a missing file: the file
// is about to be made.
Erreur erreurOuvertureEcriture(const QFileDevice& f, const QString& chemin)
{
    int numero = kAccesRefuse;
    if (!QFileInfo(chemin).absoluteDir().exists())
        numero = kCheminIntrouvable;
    else if (f.error() == QFileDevice::ResourceError)
        numero = kDisquePlein;
    return {numero, f.errorString()};
}

// The folder a path names its last part in is there.
bool dossierParentExiste(const QByteArray& chemin)
{
    const qsizetype barre = chemin.lastIndexOf('/');
    const QByteArray dossier = barre < 0    ? QByteArrayLiteral(".")
                               : barre == 0 ? QByteArrayLiteral("/")
                                            : chemin.left(barre);
    struct stat etat = {};
    return ::stat(dossier.constData(), &etat) == 0 && S_ISDIR(etat.st_mode);
}

// The failure of an open(2) call, numbered as erreurDe numbers QFile's.
Erreur erreurOuverture(int code, const QByteArray& chemin)
{
    int numero = kErreurAcces;
    if (code == ENOENT)
        numero = dossierParentExiste(chemin) ? kFichierIntrouvable : kCheminIntrouvable;
    else if (code == ENOTDIR)
        numero = kCheminIntrouvable;
    else if (code == EACCES || code == EPERM)
        numero = kAccesRefuse;
    return {numero, qt_error_string(code)};
}

// A call that failed for want of room, on the disc or in the user's quota.
bool manqueDePlace(int code)
{
    return code == ENOSPC || code == EDQUOT;
}

// The failure of an open(2) call that creates a file: not a missing file,
// the file is about to be made.
Erreur erreurCreation(int code, const QByteArray& chemin)
{
    const int numero = manqueDePlace(code)           ? kDisquePlein
                       : dossierParentExiste(chemin) ? kAccesRefuse
                                                     : kCheminIntrouvable;
    return {numero, qt_error_string(code)};
}

// Closes the descriptor it holds when it goes.
struct Descripteur
{
    explicit Descripteur(int f) : fd(f) {}
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    ~Descripteur()
    {
        if (fd >= 0)
            ::close(fd);
    }
    const int fd;
};

void rapporte(Erreur* erreur, Erreur valeur)
{
    if (erreur)
        *erreur = std::move(valeur);
}

QByteArray encode(const QString& texte)
{
    return texte.toUtf8();
}

} // namespace

QString decode(const QByteArray& octets, bool* recode)
{
    // A text saved as "Unicode" by a Windows editor: UTF-16 after its mark.
    for (const auto& [marque, code] : {std::pair{"\xFF\xFE", QStringDecoder::Utf16LE},
                                       std::pair{"\xFE\xFF", QStringDecoder::Utf16BE}}) {
        if (octets.startsWith(marque)) {
            if (recode)
                *recode = true;
            return QStringDecoder(code, QStringDecoder::Flag::Stateless)(
                QByteArrayView(octets).sliced(2));
        }
    }
    QByteArrayView reste(octets);
    const bool marque = reste.startsWith("\xEF\xBB\xBF");
    if (marque)
        reste = reste.sliced(3);
    bool autre = false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8(reste);
    if (utf8.hasError()) {
        // A file edited or merged elsewhere may mix both: each line is
        // taken in the code it was written in.
        texte.clear();
        texte.reserve(reste.size());
        QStringDecoder cp1252("windows-1252");
        qsizetype debut = 0;
        while (debut < reste.size()) {
            qsizetype fin = debut;
            while (fin < reste.size() && reste[fin] != '\n' && reste[fin] != '\r')
                ++fin;
            const QByteArrayView ligne = reste.sliced(debut, qMin(fin + 1, reste.size()) - debut);
            QStringDecoder essai(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString lue = essai(ligne);
            if (essai.hasError()) {
                autre = true;
                texte += cp1252.isValid() ? cp1252(ligne) : QString::fromLatin1(ligne);
            } else {
                texte += lue;
            }
            debut = fin + 1;
        }
    }
    if (recode)
        *recode = marque || autre;
    return texte;
}

QList<QStringView> vuesDesLignes(QStringView texte)
{
    QList<QStringView> lignes;
    lignes.reserve(texte.count(u'\n') + 1);
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lignes.append(texte.sliced(debut, i - debut));
        if (c == u'\r' && i + 1 < n && texte[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        lignes.append(texte.sliced(debut));
    return lignes;
}

QStringList decoupeLignes(const QString& texte)
{
    QStringList lignes;
    for (const QStringView ligne : vuesDesLignes(texte))
        lignes.append(ligne.toString());
    return lignes;
}

QByteArray litOctets(const QString& chemin, Erreur* erreur, qint64 tailleMaxi)
{
    return litOctetsNatif(QFile::encodeName(chemin), erreur, tailleMaxi);
}

QByteArray litOctetsNatif(const QByteArray& chemin, Erreur* erreur, qint64 tailleMaxi)
{
    const Erreur tropGrand{kErreurAcces, QStringLiteral("Fichier trop grand"),
                           Erreur::Cause::TropGrand};
    // Opened without waiting, so that a FIFO is refused below instead of
    // blocking until some writer comes; what is opened is what is checked.
    const Descripteur d{::open(chemin.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (d.fd < 0) {
        rapporte(erreur, erreurOuverture(errno, chemin));
        return {};
    }
    struct stat etat = {};
    if (::fstat(d.fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        rapporte(erreur, {kErreurAcces, QStringLiteral("Pas un fichier ordinaire"),
                          Erreur::Cause::PasUnFichier});
        return {};
    }
    if (etat.st_size > tailleMaxi) {
        rapporte(erreur, tropGrand);
        return {};
    }
    QFile f;
    if (!f.open(d.fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        rapporte(erreur, erreurDe(f, QFile::decodeName(chemin)));
        return {};
    }
    // The buffer goes by the size seen, not the limit: a 4 MiB buffer for
    // every small file would cost more than the reading. One byte more tells
    // a file that grew since it was looked at; the rest is then read up to
    // one byte over the limit.
    QByteArray octets = f.read(etat.st_size + 1);
    if (octets.size() > etat.st_size && f.error() == QFileDevice::NoError)
        octets += f.read(tailleMaxi + 1 - octets.size());
    if (f.error() != QFileDevice::NoError) {
        rapporte(erreur, erreurDe(f, QFile::decodeName(chemin)));
        return {};
    }
    if (octets.size() > tailleMaxi) {
        rapporte(erreur, tropGrand);
        return {};
    }
    rapporte(erreur, {});
    return octets;
}

QString lit(const QString& chemin, Erreur* erreur, bool* recode)
{
    Erreur echec;
    const QByteArray octets = litOctets(chemin, &echec);
    const bool lu = !echec;
    rapporte(erreur, std::move(echec));
    if (!lu) {
        if (recode)
            *recode = false;
        return {};
    }
    return decode(octets, recode);
}

QStringList litLignes(const QString& chemin, Erreur* erreur)
{
    return decoupeLignes(lit(chemin, erreur));
}

namespace {

// The failure a test asked for, if any.
Erreur panneDemandee(const Ecritures& ecritures, const QString& chemin)
{
    return ecritures.panne ? ecritures.panne(chemin) : Erreur{};
}

// Writes the bytes to `f`, open on the new file; the failure that must keep
// the old one, if any.
Erreur ecritDans(QFileDevice& f, const Ecritures& ecritures, const QString& chemin,
                 const QByteArray& octets)
{
    // A write that fits in the buffer fails only when it is flushed, and the
    // empty file would then still take the old one's place.
    if (f.write(octets) != octets.size() || !f.flush() || f.error() != QFileDevice::NoError)
        return erreurDe(f, chemin);
    return panneDemandee(ecritures, chemin);
}

// Every byte through write(2), whatever a signal or a short write leaves.
bool ecritTout(int fd, QByteArrayView octets)
{
    while (!octets.isEmpty()) {
        const ssize_t n = ::write(fd, octets.data(), size_t(octets.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        octets = octets.sliced(n);
    }
    return true;
}

// The failure of a write(2) or close(2) call, numbered as erreurDe numbers
// QFile's.
Erreur erreurEcriture(int code)
{
    return {manqueDePlace(code) ? kDisquePlein : kErreurAcces, qt_error_string(code)};
}

// Writes the sign of life over its old bytes when the file is a regular
// file under this one name: no new file, name or block to ask of the file
// system each minute. Nothing when it is not (missing, a link, a second
// name of another file, a FIFO), or when the write, the cut or the close
// fails: it is then replaced whole.
std::optional<Erreur> ecritSurPlace(const Ecritures& ecritures, const QString& chemin,
                                    const QByteArray& cible, const QByteArray& octets)
{
    const int fd =
        ::open(cible.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat etat = {};
    const bool aElle = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_nlink == 1;
    Erreur echec = aElle ? panneDemandee(ecritures, chemin) : Erreur{};
    const bool ecrit = aElle && !echec && ecritTout(fd, octets) &&
                       (etat.st_size == octets.size() || ::ftruncate(fd, octets.size()) == 0);
    const bool ferme = ::close(fd) == 0;
    if (echec)
        return echec;
    if (ecrit && ferme)
        return Erreur{};
    return std::nullopt;
}

} // namespace

bool ecritOctets(const Ecritures& ecritures, const QString& chemin, const QByteArray& octets,
                 Erreur* erreur)
{
    if (ecritures.lectureSeule()) {
        rapporte(erreur, {kAccesRefuse, qt_error_string(EROFS)});
        return false;
    }
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) {
        rapporte(erreur, erreurOuvertureEcriture(f, chemin));
        return false;
    }
    if (Erreur echec = ecritDans(f, ecritures, chemin, octets)) {
        f.cancelWriting();
        rapporte(erreur, std::move(echec));
        return false;
    }
    if (!f.commit()) {
        rapporte(erreur, erreurDe(f, chemin));
        return false;
    }
    rapporte(erreur, {});
    return true;
}

bool ecritMarque(const Ecritures& ecritures, const QString& chemin, const QString& texte,
                 Erreur* erreur)
{
    if (ecritures.lectureSeule()) {
        rapporte(erreur, {kAccesRefuse, qt_error_string(EROFS)});
        return false;
    }
    const QByteArray cible = QFile::encodeName(chemin);
    const QByteArray octets = encode(texte);
    if (std::optional<Erreur> issue = ecritSurPlace(ecritures, chemin, cible, octets)) {
        const bool ecrit = !*issue;
        rapporte(erreur, std::move(*issue));
        return ecrit;
    }
    // Written beside it under one name of its own, as one copy of the
    // program writes in a data folder, and straight through the system's
    // calls. Created new, so never through a link.
    const QByteArray temporaire = cible + ".nouveau";
    const auto ouvre = [&temporaire] {
        return ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    };
    int fd = ouvre();
    // One left by a run stopped between the write and the rename goes, as
    // does a link put in its place (removed, never followed).
    if (fd < 0 && errno == EEXIST && ::unlink(temporaire.constData()) == 0)
        fd = ouvre();
    if (fd < 0) {
        rapporte(erreur, erreurCreation(errno, cible));
        return false;
    }
    Erreur echec;
    if (!ecritTout(fd, octets))
        echec = erreurEcriture(errno);
    if (::close(fd) != 0 && !echec)
        echec = erreurEcriture(errno);
    if (!echec)
        echec = panneDemandee(ecritures, chemin);
    if (!echec && ::rename(temporaire.constData(), cible.constData()) != 0)
        echec = erreurOuverture(errno, cible);
    if (echec) {
        ::unlink(temporaire.constData());
        rapporte(erreur, std::move(echec));
        return false;
    }
    rapporte(erreur, {});
    return true;
}

bool ecrit(const Ecritures& ecritures, const QString& chemin, const QString& texte, Erreur* erreur)
{
    return ecritOctets(ecritures, chemin, encode(texte), erreur);
}

bool ajoute(const Ecritures& ecritures, const QString& chemin, const QString& texte, Erreur* erreur)
{
    Erreur lecture;
    const QByteArray octets = litOctets(chemin, &lecture);
    // A file not there yet starts empty; one that cannot be read stays.
    if (lecture && lecture.numero != kFichierIntrouvable) {
        rapporte(erreur, std::move(lecture));
        return false;
    }
    return ecritOctets(ecritures, chemin, octets + encode(texte), erreur);
}

QString copieDatee(const Ecritures& ecritures, const QString& source, const QDateTime& instant,
                   Erreur* erreur, SiIllisible siIllisible)
{
    if (ecritures.lectureSeule()) {
        rapporte(erreur, {kAccesRefuse, qt_error_string(EROFS)});
        return {};
    }
    const QString base = source + u'.' + instant.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString cible = base + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(cible) || QFileInfo(cible).isSymLink(); ++n)
        cible = base + u'-' + QString::number(n) + QStringLiteral(".bak");
    Erreur lecture;
    const QByteArray octets = litOctets(source, &lecture);
    if (!lecture)
        return ecritOctets(ecritures, cible, octets, erreur) ? cible : QString();
    const QByteArray natif = QFile::encodeName(source);
    struct stat etat = {};
    if (siIllisible == SiIllisible::Deplace && ::lstat(natif.constData(), &etat) == 0) {
        // rename(2) moves a link itself, never what it points to, and never
        // opens a FIFO or a device as a copy would.
        if (::rename(natif.constData(), QFile::encodeName(cible).constData()) == 0) {
            rapporte(erreur, {});
            return cible;
        }
        lecture = erreurOuverture(errno, QFile::encodeName(cible));
    }
    rapporte(erreur, std::move(lecture));
    return {};
}

namespace {

// Windows-1252 from 0x80 to 0x9F, after Unicode's mapping table; the five
// bytes it leaves out stand for the control of the same number, as ICU
// reads them. Every other byte is the Latin-1 character of its number. Kept
// here, the table spares loading ICU's converters for the preferences.
constexpr std::array<char16_t, 32> kWindows1252De80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t caractereWindows1252(uchar octet)
{
    return octet >= 0x80 && octet < 0xA0 ? kWindows1252De80[octet - 0x80] : char16_t(octet);
}

// Windows-1252 bytes of `texte`; none when a character has no code there.
std::optional<QByteArray> enWindows1252(const QString& texte)
{
    QByteArray octets;
    octets.reserve(texte.size());
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            octets.append(char(u));
            continue;
        }
        const auto trouve = std::find(kWindows1252De80.cbegin(), kWindows1252De80.cend(), u);
        if (trouve == kWindows1252De80.cend())
            return std::nullopt;
        octets.append(char(0x80 + (trouve - kWindows1252De80.cbegin())));
    }
    return octets;
}

} // namespace

bool estChampUtf8(const QByteArray& champ)
{
    const bool multiOctets =
        std::any_of(champ.cbegin(), champ.cend(), [](char c) { return uchar(c) >= 0x80; });
    if (!multiOctets)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The text is made only when the result is taken.
    const QString texte = utf8.decode(champ);
    return !utf8.hasError();
}

QString texteChamp(const QByteArray& champ)
{
    if (estChampUtf8(champ))
        return QString::fromUtf8(champ);
    QString texte(champ.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < champ.size(); ++i)
        texte[i] = QChar(caractereWindows1252(uchar(champ.at(i))));
    return texte;
}

QByteArray champFixe(const QString& texte, int taille)
{
    // Windows-1252 holds a character a byte, as files made on Windows do;
    // unless those bytes would read back as UTF-8 ("Ã©" is the bytes of "é").
    std::optional<QByteArray> cp1252 = enWindows1252(texte);
    if (cp1252) {
        cp1252->truncate(taille);
        if (estChampUtf8(*cp1252))
            cp1252.reset();
    }
    QByteArray octets;
    if (cp1252) {
        octets = *cp1252;
    } else {
        octets = texte.toUtf8();
        if (octets.size() > taille) {
            qsizetype fin = taille;
            // Never cut inside a multi-byte character.
            while (fin > 0 && (uchar(octets.at(fin)) & 0xC0) == 0x80)
                --fin;
            octets.truncate(fin);
        }
    }
    octets.append(QByteArray(taille - octets.size(), ' '));
    return octets;
}

qsizetype tailleChamp(const QString& texte)
{
    const std::optional<QByteArray> cp1252 = enWindows1252(texte);
    return cp1252 && !estChampUtf8(*cp1252) ? cp1252->size() : texte.toUtf8().size();
}

QString trouveSansCasse(const QString& chemin)
{
    if (QFileInfo::exists(chemin))
        return chemin;
    const QFileInfo info(chemin);
    QDir dossier = info.absoluteDir();
    if (!dossier.exists()) {
        const QString parent = trouveSansCasse(info.absolutePath());
        if (!QFileInfo(parent).isDir())
            return chemin;
        dossier = QDir(parent);
    }
    const QStringList noms = dossier.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& nom : noms) {
        if (nom.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dossier.filePath(nom);
    }
    return chemin;
}

bool existeSansCasse(const QString& chemin)
{
    return QFileInfo::exists(trouveSansCasse(chemin));
}

} // namespace FichierTexte
