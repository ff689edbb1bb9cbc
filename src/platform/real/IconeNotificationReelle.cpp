#include "IconeNotificationReelle.h"

#include <QMenu>
#include <QSystemTrayIcon>

IconeNotificationReelle::IconeNotificationReelle(QObject* parent)
    : IconeNotification(parent), icone_(new QSystemTrayIcon(this))
{
    connect(icone_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger)
            Q_EMIT clicGauche();
        else if (r == QSystemTrayIcon::Context)
            Q_EMIT clicDroit();
    });
}

bool IconeNotificationReelle::zoneDisponible() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void IconeNotificationReelle::affiche(const QIcon& icone, const QString& infobulle)
{
    icone_->setIcon(icone);
    icone_->setToolTip(infobulle);
    icone_->show();
}

void IconeNotificationReelle::retire()
{
    icone_->hide();
}

bool IconeNotificationReelle::estAffichee() const
{
    return icone_->isVisible();
}

void IconeNotificationReelle::definitMenu(QMenu* menu)
{
    icone_->setContextMenu(menu);
}
