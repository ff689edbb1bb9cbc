// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editing/HoteEdition.h"

#include <functional>
#include <memory>

namespace Ui {
class frmMain;
}
class frmAjout;
class frmEfface;
class frmGestion;
class frmMain;
struct Programme;

// The reminder editors as the main window opens them, and what they ask of
// it. The adding, management and deletion windows are kept from one opening
// to the next; without a parent, since the main window is disabled while
// they are open.
class EditionPrincipale : public HoteEdition
{
public:
    EditionPrincipale(Programme& programme, frmMain& fenetre, Ui::frmMain& ui);
    ~EditionPrincipale() override;

    void ouvreAjout();
    // Its import and export buttons call `import` and the export.
    void ouvreGestion(const std::function<void()>& import);
    // The framed reminder, whose stored day and month are `jour` and `mois`.
    void ouvreEditCadre(int jour, int mois);
    void ouvreEfface();
    // The management window, while it is shown.
    frmGestion* gestionAffichee() const;
    // Before a reload: the editors are thrown away.
    void ferme();

    void activeFenetrePrincipale(bool actif) override;
    void ouvreAide() override;
    void afficheRappelsDuJour() override;
    void chercheProchainRappel() override;
    void etatSansRappel() override;
    void effaceRappelAffiche() override;
    void regleDateReference(QDate date) override;
    void marqueRappelsModifies() override;
    QString texteTrouve() const override;
    int indexCadre() const override;
    int jourRappel() const override;
    int moisRappel() const override;
    void activeEtiRappel2() override;
    void videEtiRappelSiSansRappel() override;
    void afficheCompteur() override;
    void montreEtatNormal() override;
    void montreMnuModif(bool visible) override;
    void regleCmdRefresh() override;
    void activeCmdRefresh(bool actif) override;
    void activeCmdPrev(bool actif) override;
    void activeCmdNext(bool actif) override;
    void focusCmdMask() override;
    QRect geometriePrincipale() const override;
    int hautEtiRappel2() const override;

private:
    Programme& p_;
    frmMain& fenetre_;
    Ui::frmMain& ui_;
    // The framed reminder's stored day and month, for its editor.
    int jourCadre_ = 0;
    int moisCadre_ = 0;
    std::unique_ptr<frmAjout> ajout_;
    std::unique_ptr<frmGestion> gestion_;
    std::unique_ptr<frmEfface> efface_;
};
