// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Rappel.h"

#include <QList>

namespace Ui {
class frmMain;
}
class EditionPrincipale;
class MemoPrincipal;
class NavigationRappels;
class QAction;
class QMenu;
class QPoint;
class frmMain;
struct Programme;

// Today's list and the framed reminder on the main window: the steps among
// the reminders with their arrows, the counter and the date line, and what
// is done to the framed reminder (deleted, edited from the context menu).
class NavigationPrincipale
{
public:
    NavigationPrincipale(Programme& programme, frmMain& fenetre, Ui::frmMain& ui,
                         MemoPrincipal& memo, EditionPrincipale& edition);

    QList<Rappel> litRappels() const;
    // `alerteDifferee`: the box of a day with too many reminders is not
    // shown here; true is returned when it is due (`alerteSeptRappels`).
    bool afficheRappelsDuJour(const QList<Rappel>& rappels, bool alerteDifferee = false);
    void alerteSeptRappels();
    void chercheProchainRappel(const QList<Rappel>& rappels);
    // The frame, its date line and the counter on the next reminder after today.
    void montreProchainRappel(const QList<Rappel>& rappels);
    // After a change of the reminders: today's list and the next reminder
    // from today again, or the empty state.
    void rafraichit();

    // The arrows and the return to the next reminder.
    void suivant();
    void precedent();
    void retour();

    // The framed reminder deleted, after the question the options ask for.
    void demandeEffacement(bool parClavier);
    void effaceRappelAffiche();
    void modifieRappelEncadre();
    void montreMenuContextuel(const QPoint& position);
    void montreMnuModif(bool visible);

    // etiNum reads "1" + " / " + nbRappels.
    void afficheCompteur();
    // cmdRefresh enabled exactly when the frame is away from the next reminder.
    void regleCmdRefresh();
    // The frame's date line fitted again to the width it was just given.
    void ajusteDateCadre();

private:
    void montreNavigation();
    void navigue(void (NavigationRappels::*pas)());

    Programme& p_;
    frmMain& fenetre_;
    Ui::frmMain& ui_;
    MemoPrincipal& memo_;
    EditionPrincipale& edition_;
    QMenu* mnuContextuel_ = nullptr;
    QAction* mnuModif_ = nullptr;
};
