#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <unistd.h>

// Small file helpers shared by the tests of the core and preferences.
namespace OutilsFichiers {

inline QString fixture(const QString& sousDossier, const QString& nom)
{
    return QStringLiteral(NUVALDO_FIXTURES_DIR "/") + sousDossier + u'/' + nom;
}

// A file's bytes; empty when it cannot be read.
inline QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small filesystem of its own (64 KiB of memory), mounted for one test:
// only root can mount one, so `monte()` says why when it cannot.
class PetitDisque
{
public:
    PetitDisque() = default;
    PetitDisque(const PetitDisque&) = delete;
    PetitDisque& operator=(const PetitDisque&) = delete;
    ~PetitDisque()
    {
        if (monte_)
            QProcess::execute(QStringLiteral("umount"), {dossier_.path()});
    }

    // Empty when mounted, else the reason.
    QString monte(const QString& options = QStringLiteral("size=64k"))
    {
        if (::geteuid() != 0)
            return QStringLiteral("mounting a small tmpfs needs root");
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               options, QStringLiteral("tmpfs"), dossier_.path()}) != 0)
            return QStringLiteral("mount -t tmpfs failed");
        monte_ = true;
        return {};
    }

    QString chemin() const { return dossier_.path() + u'/'; }

    // Fills what room is left, so that the next block written fails.
    void remplit() const
    {
        QFile f(chemin() + QStringLiteral(".remplissage"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray bloc(512, 'x');
        while (f.write(bloc) == bloc.size()) {
        }
        while (f.write("x", 1) == 1) {
        }
    }

private:
    QTemporaryDir dossier_;
    bool monte_ = false;
};

} // namespace OutilsFichiers
