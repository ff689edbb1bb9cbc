// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SonReel.h"

#include "platform/real/son/ModuleSon.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

// Tries the executable's folder, then the relative modules folder from it, and keeps the first
// that holds the module. If neither does, it returns the build-time install folder even if the
// file is absent there.
QString cheminModule()
{
    // As the data: beside the executable in the build tree, under lib/
    // beside bin/ once installed, whatever the prefix.
    const QString nom = QStringLiteral(NUVALDO_MODULE_SON);
    const QDir exe(QCoreApplication::applicationDirPath());
    for (const QString& dossier :
         {exe.path(), exe.filePath(QStringLiteral(NUVALDO_MODULES_RELATIF))})
        if (QFileInfo::exists(dossier + u'/' + nom))
            return QDir::cleanPath(dossier + u'/' + nom);
    return QStringLiteral(NUVALDO_MODULES_DIR "/") + nom;
}

} // namespace

SonReel::SonReel() : SonReel(cheminModule()) {}

SonReel::SonReel(QString module) : chemin_(std::move(module)) {}

SonReel::~SonReel() = default;

// The loader is made only once. After a failed load, chargeur_ is set while module_ stays null, so
// later calls return null at once without retrying or warning again.
Son* SonReel::module()
{
    if (chargeur_)
        return module_;
    chargeur_ = std::make_unique<QPluginLoader>(chemin_);
    module_ = qobject_cast<Son*>(chargeur_->instance());
    if (!module_)
        qWarning("nuvaldo: no sound module, the bell rings instead: %s",
                 qPrintable(chargeur_->errorString()));
    return module_;
}

void SonReel::joue(const QString& fichier)
{
    // A missing sound file rings the bell without loading the module at all.
    Son* son = QFileInfo::exists(fichier) ? module() : nullptr;
    if (son)
        son->joue(fichier);
    else
        QApplication::beep();
}
