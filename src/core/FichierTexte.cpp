#include "FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace FichierTexte {

namespace {

// Error numbers shown after "Erreur n°", in the classic run-time numbering.
constexpr int kFichierIntrouvable = 53;
constexpr int kAccesRefuse = 70;
constexpr int kErreurAcces = 75;
constexpr int kCheminIntrouvable = 76;
constexpr int kDisquePlein = 61;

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

QString decode(const QByteArray& octets)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8(octets);
    if (!utf8.hasError())
        return texte.startsWith(QChar(0xFEFF)) ? texte.mid(1) : texte;
    QStringDecoder cp1252("windows-1252");
    return cp1252.isValid() ? cp1252(octets) : QString::fromLatin1(octets);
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

QString lit(const QString& chemin, Erreur* erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        rapporte(erreur, erreurDe(f, chemin));
        return {};
    }
    rapporte(erreur, {});
    return decode(f.readAll());
}

QStringList litLignes(const QString& chemin, Erreur* erreur)
{
    return decoupeLignes(lit(chemin, erreur));
}

bool ecrit(const QString& chemin, const QString& texte, Erreur* erreur)
{
    return ecritOctets(chemin, encode(texte), erreur);
}

bool ecritOctets(const QString& chemin, const QByteArray& octets, Erreur* erreur)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) {
        rapporte(erreur, erreurDe(f, chemin));
        return false;
    }
    // A write that fits in the buffer fails only at the flush, which
    // commit() would not report: the old file would be replaced all the same.
    if (f.write(octets) != octets.size() || !f.flush() || f.error() != QFileDevice::NoError) {
        rapporte(erreur, erreurDe(f, chemin));
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        rapporte(erreur, erreurDe(f, chemin));
        return false;
    }
    rapporte(erreur, {});
    return true;
}

bool ajoute(const QString& chemin, const QString& texte, Erreur* erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        rapporte(erreur, erreurDe(f, chemin));
        return false;
    }
    const QByteArray octets = encode(texte);
    if (f.write(octets) != octets.size() || !f.flush()) {
        rapporte(erreur, erreurDe(f, chemin));
        return false;
    }
    rapporte(erreur, {});
    return true;
}

QByteArray champFixe(const QString& texte, int taille)
{
    QByteArray octets = encode(texte);
    if (octets.size() > taille) {
        qsizetype fin = taille;
        // Never cut inside a multi-byte character.
        while (fin > 0 && (uchar(octets.at(fin)) & 0xC0) == 0x80)
            --fin;
        octets.truncate(fin);
    }
    octets.append(QByteArray(taille - octets.size(), ' '));
    return octets;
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
