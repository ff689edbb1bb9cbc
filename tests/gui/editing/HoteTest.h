// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editing/HoteEdition.h"

#include <QStringList>

// A main window that records what the editors ask of it.
class HoteTest : public HoteEdition
{
public:
    // Every override appends one entry to appels and does nothing else, so a test can compare the
    // exact order and number of calls; a bool argument is spelled out, as in
    // "activeFenetrePrincipale(false)".
    void activeFenetrePrincipale(bool actif) override
    {
        note(QStringLiteral("activeFenetrePrincipale(%1)").arg(actif ? "true" : "false"));
    }
    void ouvreAide() override { note(QStringLiteral("ouvreAide")); }
    void afficheRappelsDuJour() override { note(QStringLiteral("afficheRappelsDuJour")); }
    void chercheProchainRappel() override { note(QStringLiteral("chercheProchainRappel")); }
    void etatSansRappel() override { note(QStringLiteral("etatSansRappel")); }
    void effaceRappelAffiche() override { note(QStringLiteral("effaceRappelAffiche")); }
    // The date is noted in ISO form, so the default clock day of Banc gives
    // "regleDateReference(2014-03-01)".
    void regleDateReference(QDate date) override
    {
        note(QStringLiteral("regleDateReference(%1)").arg(date.toString(Qt::ISODate)));
    }
    void marqueRappelsModifies() override { note(QStringLiteral("marqueRappelsModifies")); }

    // The getters note nothing: they return the public fields below, which ouvreCadre fills before
    // the frame editor opens.
    QString texteTrouve() const override { return texte; }
    int indexCadre() const override { return index; }
    int jourRappel() const override { return jour; }
    int moisRappel() const override { return mois; }

    void activeEtiRappel2() override { note(QStringLiteral("activeEtiRappel2")); }
    void videEtiRappelSiSansRappel() override { note(QStringLiteral("videEtiRappelSiSansRappel")); }
    void afficheCompteur() override { note(QStringLiteral("afficheCompteur")); }
    void montreEtatNormal() override { note(QStringLiteral("montreEtatNormal")); }
    void montreMnuModif(bool visible) override
    {
        note(QStringLiteral("montreMnuModif(%1)").arg(visible ? "true" : "false"));
    }
    void regleCmdRefresh() override { note(QStringLiteral("regleCmdRefresh")); }
    void activeCmdRefresh(bool actif) override
    {
        note(QStringLiteral("activeCmdRefresh(%1)").arg(actif ? "true" : "false"));
    }
    void activeCmdPrev(bool actif) override
    {
        note(QStringLiteral("activeCmdPrev(%1)").arg(actif ? "true" : "false"));
    }
    void activeCmdNext(bool actif) override
    {
        note(QStringLiteral("activeCmdNext(%1)").arg(actif ? "true" : "false"));
    }
    void focusCmdMask() override { note(QStringLiteral("focusCmdMask")); }

    // The tests place dialogs from these values: frmAjout and frmEfface end at the screen width
    // less the 343 of principale, and frmEfface's top sits at hautCadre, 280.
    QRect geometriePrincipale() const override { return principale; }
    int hautEtiRappel2() const override { return hautCadre; }

    // The framed reminder and the main window's place.
    QString texte;
    // The framed reminder's position in the list, counted from 1; jour and mois stay 0 until a
    // test sets them.
    int index = 1;
    int jour = 0;
    int mois = 0;
    QRect principale{0, 0, 343, 540};
    int hautCadre = 280;

    // Only the tests clear this list, between phases, so each comparison covers just the calls
    // made since the last clear.
    QStringList appels;

private:
    void note(const QString& appel) { appels.append(appel); }
};
