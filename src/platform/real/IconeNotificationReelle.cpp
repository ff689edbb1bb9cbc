// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IconeNotificationReelle.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#include <utility>

IconeNotificationReelle::IconeNotificationReelle(QObject* parent)
    : IconeNotification(parent), icone_(new QSystemTrayIcon(this))
{
    connect(icone_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger)
            Q_EMIT clicGauche();
        else if (r == QSystemTrayIcon::Context)
            Q_EMIT clicDroit();
    });
    connect(icone_, &QSystemTrayIcon::messageClicked, this, &IconeNotification::messageClique);
    // The icon lives in a StatusNotifier host when one is on the session
    // bus, else in an XEmbed tray: either can go away while the program runs.
    auto* veilleur = new QDBusServiceWatcher(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                             QDBusConnection::sessionBus(),
                                             QDBusServiceWatcher::WatchForUnregistration, this);
    connect(veilleur, &QDBusServiceWatcher::serviceUnregistered, this,
            &IconeNotificationReelle::verifieZone);
    // Under X11 the platform's native interface says when the tray's manager
    // window changes. That class derives from QObject alone, but its header
    // is not public, hence the cast.
    auto* natif = reinterpret_cast<QObject*>(QGuiApplication::platformNativeInterface());
    if (natif && natif->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0)
        connect(natif, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(verifieZone()));
}

void IconeNotificationReelle::verifieZone()
{
    if (estAffichee() && !QSystemTrayIcon::isSystemTrayAvailable())
        Q_EMIT zonePerdue();
}

bool IconeNotificationReelle::zoneDisponible() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void IconeNotificationReelle::affiche(const QIcon& icone, const QString& infobulle)
{
    retraitEnAttente_ = false;
    if (icone.cacheKey() != icone_->icon().cacheKey())
        icone_->setIcon(icone);
    if (infobulle != icone_->toolTip())
        icone_->setToolTip(infobulle);
    if (!icone_->isVisible())
        icone_->show();
}

void IconeNotificationReelle::retire()
{
    // Taken down once the current event has run: an icon put back at once,
    // as a reload and the first quarter hour do, keeps its place in the tray
    // instead of being docked again. Qt itself docks a shown icon again in a
    // tray that starts late.
    if (!estAffichee())
        return;
    retraitEnAttente_ = true;
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(retraitEnAttente_, false))
            icone_->hide();
    });
}

bool IconeNotificationReelle::estAffichee() const
{
    return icone_->isVisible() && !retraitEnAttente_;
}

void IconeNotificationReelle::definitMenu(QMenu* menu)
{
    icone_->setContextMenu(menu);
}

bool IconeNotificationReelle::afficheMessage(const QString& titre, const QString& texte)
{
    if (!estAffichee() || !QSystemTrayIcon::supportsMessages())
        return false;
    icone_->showMessage(titre, texte, icone_->icon());
    return true;
}
