// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShellReel.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Runs `programme` without waiting; `fin` gets whether it started and
// ended well. The process is not a child of any window: a reload or the
// end of the program leaves it running.
void lance(const QString& programme, const QStringList& arguments,
           const std::function<void(bool)>& fin)
{
    const QString chemin = QStandardPaths::findExecutable(programme);
    if (chemin.isEmpty()) {
        fin(false);
        return;
    }
    auto* processus = new QProcess;
    processus->setStandardOutputFile(QProcess::nullDevice());
    processus->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(processus, &QProcess::finished, processus,
                     [processus, fin](int code, QProcess::ExitStatus etat) {
                         fin(etat == QProcess::NormalExit && code == 0);
                         processus->deleteLater();
                     });
    QObject::connect(processus, &QProcess::errorOccurred, processus,
                     [processus, fin](QProcess::ProcessError erreur) {
                         if (erreur != QProcess::FailedToStart)
                             return;
                         fin(false);
                         processus->deleteLater();
                     });
    processus->start(chemin, arguments);
}

// The freedesktop screen-saver service, asked without waiting for its answer.
bool activeEconomiseurDBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    return bus.send(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                                   QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                   QStringLiteral("org.freedesktop.ScreenSaver"),
                                                   QStringLiteral("SetActive"))
                    << true);
}

} // namespace

void ShellReel::ouvreDocument(const QString& chemin, std::function<void()> siEchec)
{
    // xdg-open says with its exit code whether a program took the document;
    // it may also stay until that program ends, hence no waiting here.
    lance(QStringLiteral("xdg-open"), {chemin}, [siEchec](bool reussi) {
        if (!reussi)
            siEchec();
    });
}

bool ShellReel::ouvreAdresse(const QUrl& adresse)
{
    // Only what the program itself points at: its web pages and e-mail.
    const QString schema = adresse.scheme();
    if (schema != u"https" && schema != u"http" && schema != u"mailto")
        return false;
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    lance(QStringLiteral("xdg-open"), {adresse.toString(QUrl::FullyEncoded)}, [](bool) {});
    return true;
}

bool ShellReel::lanceEconomiseurEcran()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-screensaver")).isEmpty())
        return activeEconomiseurDBus();
    lance(QStringLiteral("xdg-screensaver"), {QStringLiteral("activate")}, [](bool reussi) {
        if (!reussi)
            activeEconomiseurDBus();
    });
    return true;
}
