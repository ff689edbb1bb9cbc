// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotificationsReelles.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <QVariantMap>

namespace {

// The key of the notification's default action. The server sends this key back in ActionInvoked
// when the user clicks the notification itself.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kChemin = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kAction = QStringLiteral("default");
// A server that does not answer within this time is taken as absent.
constexpr int kAttenteMs = 3000;

// Builds a call to `methode` on the notification server's object and interface; the caller appends
// the arguments.
QDBusMessage appel(const QString& methode)
{
    return QDBusMessage::createMethodCall(kService, kChemin, kInterface, methode);
}

} // namespace

NotificationsReelles::NotificationsReelles(QString icone, QObject* parent)
    : QObject(parent), icone_(std::move(icone))
{
}

bool NotificationsReelles::notifie(Sorte sorte, const QString& titre, const QString& corps)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // Asking for the capabilities first checks that a server answers within kAttenteMs and tells
    // whether the body must be escaped.
    const QDBusReply<QStringList> capacites =
        bus.call(appel(QStringLiteral("GetCapabilities")), QDBus::Block, kAttenteMs);
    if (!capacites.isValid())
        return false;
    // A server that reads markup would make "<b>" bold and drop a lone "&".
    const QString texte =
        capacites.value().contains(QStringLiteral("body-markup")) ? corps.toHtmlEscaped() : corps;
    // ActionInvoked is connected once, on the first notification that gets this far. ecoute_ stays
    // false while connect fails, so a later call tries again.
    if (!ecoute_)
        ecoute_ = bus.connect(kService, kChemin, kInterface, QStringLiteral("ActionInvoked"), this,
                              SLOT(actionInvoquee(uint, QString)));
    QDBusMessage message = appel(QStringLiteral("Notify"));
    const QString nomAppli = QCoreApplication::applicationName();
    QVariantMap indices;
    // The desktop entry names the program to the server, the icon draws it.
    const QString entree = QGuiApplication::desktopFileName();
    indices.insert(QStringLiteral("desktop-entry"), entree.isEmpty() ? icone_ : entree);
    // Notify's arguments in order: application name, the id to replace, icon, summary, body,
    // actions as key/label pairs, hints, and expiry -1 for the server's default. The id is 0 from
    // value() when no notification of this kind has been shown yet, so the server makes a new one.
    message << nomAppli << ids_.value(sorte) << icone_ << titre << texte
            << QStringList{kAction, nomAppli} << indices << qint32(-1);
    // A failed or late Notify returns false and keeps the previous id for this kind.
    const QDBusReply<uint> reponse = bus.call(message, QDBus::Block, kAttenteMs);
    if (!reponse.isValid())
        return false;
    // The server's new id takes the old one's place, so the next notification of the same kind
    // replaces this one.
    ids_.insert(sorte, reponse.value());
    return true;
}

void NotificationsReelles::actionInvoquee(uint id, const QString& cle)
{
    // ActionInvoked also reports notifications this object did not send. A click counts only for
    // an id it holds and for its default action.
    if (ids_.values().contains(id) && cle == kAction && actionChoisie)
        actionChoisie();
}
