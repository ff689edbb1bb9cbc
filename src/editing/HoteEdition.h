// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QRect>
#include <QString>

// What the reminder editors ask of the main window. Each call is one
// operation of the main window; the editors never reach its controls.
class HoteEdition
{
public:
    virtual ~HoteEdition() = default;

    // Busy state (false) while a dialog is open, normal state (true) after;
    // the background colour goes with it.
    virtual void activeFenetrePrincipale(bool actif) = 0;
    // The program's help (F1).
    virtual void ouvreAide() = 0;

    virtual void afficheRappelsDuJour() = 0;
    virtual void chercheProchainRappel() = 0;
    // The main window's state with no reminder at all.
    virtual void etatSansRappel() = 0;
    // Deletes the framed reminder from the store and brings the main
    // window back (or into its empty state when none remains).
    virtual void effaceRappelAffiche() = 0;
    virtual void regleDateReference(QDate date) = 0;
    // `rappelsModifies` set: a reminder was just added, edited or deleted.
    virtual void marqueRappelsModifies() = 0;

    // The framed reminder.
    virtual QString texteTrouve() const = 0;
    // 1-based position of the framed reminder in `lisABC`.
    virtual int indexCadre() const = 0;
    // Its day and month as stored (a 29 February stays one in a common year).
    virtual int jourRappel() const = 0;
    virtual int moisRappel() const = 0;

    // etiRappel2 enabled.
    virtual void activeEtiRappel2() = 0;
    // etiRappel emptied when it shows the empty-list hint.
    virtual void videEtiRappelSiSansRappel() = 0;
    // etiNum reads "1" + " / " + nbRappels.
    virtual void afficheCompteur() = 0;
    // etiToday and etiNext visible, imaLoupe(0) shown, imaLoupe(1) hidden.
    virtual void montreEtatNormal() = 0;
    virtual void montreMnuModif(bool visible) = 0;
    // cmdRefresh enabled exactly when the frame is away from the next reminder.
    virtual void regleCmdRefresh() = 0;
    virtual void activeCmdRefresh(bool actif) = 0;
    virtual void activeCmdPrev(bool actif) = 0;
    virtual void activeCmdNext(bool actif) = 0;
    virtual void focusCmdMask() = 0;

    // Where the main window stands on the screen (its frame included), and
    // the top of its reminder frame etiRappel2 on the screen.
    virtual QRect geometriePrincipale() const = 0;
    virtual int hautEtiRappel2() const = 0;
};
