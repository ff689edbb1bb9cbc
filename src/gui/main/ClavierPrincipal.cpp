// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClavierPrincipal.h"

#include "MemoPrincipal.h"
#include "NavigationPrincipale.h"
#include "frmMain.h"
#include "gui/help/Aide.h"
#include "gui/widgets/ClicClavier.h"
#include "shell/Programme.h"
#include "ui_frmMain.h"

#include <QApplication>
#include <QKeyEvent>

ClavierPrincipal::ClavierPrincipal(Programme& programme, frmMain& fenetre, Ui::frmMain& ui,
                                   MemoPrincipal& memo, NavigationPrincipale& navigation)
    : p_(programme), fenetre_(fenetre), ui_(ui), memo_(memo), navigation_(navigation)
{
}

// The order matters. Ctrl+Q, Ctrl+Z, Ctrl+Shift+F11, Escape and Enter are checked before the memo
// test, so they work while the memo is open. The steps among reminders, Delete, F1 and F2 only
// work while it is closed.
bool ClavierPrincipal::touche(QKeyEvent* touche)
{
    const Qt::KeyboardModifiers mods = touche->modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool maj = mods.testFlag(Qt::ShiftModifier);
    const int cle = touche->key();
    if (ctrl && !maj) {
        if (cle == Qt::Key_Q) {
            fenetre_.close();
            return true;
        }
        // Without a visible memo or stored deleted text, Ctrl+Z falls through and is not used.
        if (cle == Qt::Key_Z && ui_.txtMemo->isVisible() && !p_.memoEfface.isEmpty()) {
            memo_.restaure();
            return true;
        }
    }
    if (ctrl && maj && cle == Qt::Key_F11) {
        fenetre_.lanceVeille();
        return true;
    }
    // The default and cancel buttons.
    if (cle == Qt::Key_Escape) {
        // Escape is consumed even when cmdMask is disabled.
        if (ui_.cmdMask->isEnabled())
            fenetre_.cmdMask_Click();
        return true;
    }
    if (cle == Qt::Key_Return || cle == Qt::Key_Enter) {
        QWidget* focus = QApplication::focusWidget();
        // Left to the memo, for a new line, and to controls that take Enter as a click.
        if (focus == ui_.txtMemo || ClicClavier::estClicable(focus))
            return false;
        // A push button with the focus is clicked; otherwise cmdRefresh is clicked when enabled.
        // Either way the key is used.
        if (auto* bouton = qobject_cast<QPushButton*>(focus))
            bouton->click();
        else if (ui_.cmdRefresh->isEnabled())
            ui_.cmdRefresh->click();
        return true;
    }
    if (p_.memoOuvert)
        return false;
    const bool avecRappels = p_.nbRappels() > 0;
    switch (cle) {
    // PageUp goes to the next reminder and PageDown to the previous one. Both keys are used even
    // with no reminders.
    case Qt::Key_PageUp:
        if (avecRappels)
            navigation_.suivant();
        return true;
    case Qt::Key_PageDown:
        if (avecRappels)
            navigation_.precedent();
        return true;
    case Qt::Key_Home:
        if (avecRappels)
            navigation_.retour();
        return true;
    case Qt::Key_Delete:
        // Sent whether or not reminders are stored.
        navigation_.demandeEffacement(true);
        return true;
    case Qt::Key_F1:
        ::ouvreAide(p_);
        return true;
    case Qt::Key_F2:
        navigation_.modifieRappelEncadre();
        return true;
    default:
        return false;
    }
}
