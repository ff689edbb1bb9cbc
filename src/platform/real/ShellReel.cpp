#include "ShellReel.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool ShellReel::ouvreDocument(const QString& chemin)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}

bool ShellReel::ouvreAdresse(const QUrl& adresse)
{
    // Only what the program itself points at: its web pages and e-mail.
    const QString schema = adresse.scheme();
    if (schema != u"https" && schema != u"http" && schema != u"mailto")
        return false;
    return QDesktopServices::openUrl(adresse);
}

bool ShellReel::lanceEconomiseurEcran()
{
    const QString outil = QStandardPaths::findExecutable(QStringLiteral("xdg-screensaver"));
    if (!outil.isEmpty() && QProcess::execute(outil, {QStringLiteral("activate")}) == 0)
        return true;
    QDBusInterface economiseur(QStringLiteral("org.freedesktop.ScreenSaver"),
                               QStringLiteral("/org/freedesktop/ScreenSaver"),
                               QStringLiteral("org.freedesktop.ScreenSaver"),
                               QDBusConnection::sessionBus());
    if (!economiseur.isValid())
        return false;
    return economiseur.call(QStringLiteral("SetActive"), true).type() != QDBusMessage::ErrorMessage;
}
