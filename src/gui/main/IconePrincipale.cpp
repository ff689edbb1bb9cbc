// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IconePrincipale.h"

#include "VuesPrincipales.h"
#include "frmMain.h"
#include "gui/widgets/Images.h"
#include "shell/Programme.h"

#include "platform/IconeNotification.h"

#include <QMenu>

IconePrincipale::IconePrincipale(Programme& programme, frmMain& fenetre, VuesPrincipales& vues)
    : p_(programme), fenetre_(fenetre), vues_(vues)
{
    // The menu belongs to the main window and goes with it. Its entries start without text; only
    // the show-or-hide entry's text is set in this class.
    menu_ = new QMenu(&fenetre_);
    menu_->setObjectName(QStringLiteral("mnuIcone"));
    auto entree = [this](const char* nom) {
        QAction* a = menu_->addAction(QString());
        a->setObjectName(QString::fromLatin1(nom));
        return a;
    };
    // The cancel entry has no connection, so choosing it only closes the menu.
    entree("mnuAnnuler");
    menu_->addSeparator();
    QAction* veille = entree("mnuVeille");
    // With a widget context, the shortcut works only while the widget holding the action, the
    // menu, has focus.
    veille->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11));
    veille->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(veille, &QAction::triggered, &fenetre_, &frmMain::lanceVeille);
    menu_->addSeparator();
    QObject::connect(entree("mnuApropos"), &QAction::triggered, &fenetre_, [this] {
        // A hidden or minimised window is shown first, then the about window opens.
        if (!fenetre_.isVisible() || fenetre_.isMinimized())
            montreFenetre();
        fenetre_.ouvreApropos();
    });
    menu_->addSeparator();
    QObject::connect(entree("mnuQuit"), &QAction::triggered, &fenetre_, [this] {
        // `bascule` shows a hidden window or hides a shown one before the close.
        bascule();
        fenetre_.close();
    });
    menu_->addSeparator();
    mnuAffiche_ = entree("mnuAffiche");
    QObject::connect(mnuAffiche_, &QAction::triggered, &fenetre_, [this] { bascule(); });

    IconeNotification& icone = p_.plateforme.icone;
    QObject::connect(&icone, &IconeNotification::clicGauche, &fenetre_, [this] {
        // While the quarter view is open, a left click shows it. Otherwise a click only restores a
        // hidden or minimised window and leaves a visible one as it is.
        if (p_.trimestreOuvert)
            vues_.montreTrimestre();
        else if (!fenetre_.isVisible() || fenetre_.isMinimized())
            montreFenetre();
    });
    // A window hidden in an area that is gone could never be shown again.
    QObject::connect(&icone, &IconeNotification::zonePerdue, &fenetre_, [this] {
        if (p_.fenetreMasquee)
            montreFenetre();
    });
    // The desktop pops the menu up itself on the right button.
    QObject::connect(&icone, &IconeNotification::clicDroit, &fenetre_,
                     &frmMain::montreIconesNormales);
}

// Stored in `icone_` so that the returned reference stays valid until the next read.
const QIcon& IconePrincipale::litIcone()
{
    icone_ = Images::icone(p_.chemins.dossierAppli, QStringLiteral("nuvaldo"));
    return icone_;
}

void IconePrincipale::affiche()
{
    IconeNotification& icone = p_.plateforme.icone;
    // The menu is handed over before the icon is shown.
    icone.definitMenu(menu_);
    icone.affiche(icone_, Appli::titre);
}

void IconePrincipale::regleTexteAffiche()
{
    mnuAffiche_->setText(p_.messages(u"Base/11"));
}

void IconePrincipale::masque()
{
    // Without a notification area a hidden window could not be reached again.
    if (p_.options.minimiserAuLieuDeMasquer || !p_.plateforme.icone.zoneDisponible()) {
        fenetre_.showMinimized();
        return;
    }
    fenetre_.hide();
    fenetre_.fermeSeptJours();
    // The entry now offers to show; `montreFenetre` puts back the "hide" text.
    mnuAffiche_->setText(p_.messages(u"Tooltip/1"));
    p_.fenetreMasquee = true;
}

void IconePrincipale::bascule()
{
    if (p_.fenetreMasquee) {
        montreFenetre();
        return;
    }
    masque();
    // Also set when `masque` only minimised, so the next toggle goes through `montreFenetre` and
    // restores the window.
    p_.fenetreMasquee = true;
}

void IconePrincipale::montreFenetre()
{
    regleTexteAffiche();
    p_.fenetreMasquee = false;
    // `showNormal` brings the window back from hidden or minimised; `raise` and `activateWindow`
    // put it in front and give it focus.
    fenetre_.showNormal();
    fenetre_.raise();
    fenetre_.activateWindow();
}
