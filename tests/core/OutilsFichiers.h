// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <linux/capability.h>
#include <sys/syscall.h>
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

// A file's mode refuses root nothing: for as long as this lives, the test's
// thread gives up root's power to read, write and search past the mode, so
// that a file or folder made unreadable by its mode refuses it as it would
// refuse a user. For a user it has nothing to do.
class DroitsOrdinaires
{
public:
    DroitsOrdinaires() : actif_(::geteuid() != 0 || change(false)) {}
    DroitsOrdinaires(const DroitsOrdinaires&) = delete;
    DroitsOrdinaires& operator=(const DroitsOrdinaires&) = delete;
    ~DroitsOrdinaires()
    {
        if (::geteuid() == 0)
            change(true);
    }

    // False when root's powers could not be set aside (the test then skips).
    bool actif() const { return actif_; }

private:
    // Only the calling thread's effective set changes; the permitted set
    // keeps them, so they come back.
    static bool change(bool rendre)
    {
        __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct donnees[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capget, &entete, donnees) != 0)
            return false;
        const __u32 droits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        if (rendre)
            donnees[0].effective |= droits & donnees[0].permitted;
        else
            donnees[0].effective &= ~droits;
        return ::syscall(SYS_capset, &entete, donnees) == 0;
    }

    bool actif_;
};

} // namespace OutilsFichiers
