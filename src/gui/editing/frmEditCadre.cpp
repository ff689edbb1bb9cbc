// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmEditCadre.h"

#include "editing/Edition.h"
#include "editing/EtatEdition.h"
#include "editing/HoteEdition.h"
#include "gui/widgets/SuiviCadre.h"
#include "gui/widgets/Twips.h"
#include "platform/Horloge.h"
#include "shell/Programme.h"
#include "ui_frmEdit.h"

#include <QScreen>

namespace {
// Edits the reminder framed on the main window. ouvre fills the boxes from the host's framed
// reminder, disables the main window and shows the dialog application-modal. OK replaces the
// reminder at the frame's index and refreshes the main window before closing. done clears
// editionEnCours at every close, accepted or rejected, before the base schedules deletion.
constexpr int kLargeur = 6855;
constexpr int kMarge = 50;
} // namespace

frmEditCadre::frmEditCadre(Programme& programme, EtatEdition& etat, HoteEdition& hote,
                           QWidget* parent)
    : DialogueEdition(SaisieJourMois::Editeur::EditionCadre, kLargeur, programme, etat, hote,
                      parent)
{
    setObjectName(QStringLiteral("frmEditCadre"));
    setWindowModality(Qt::ApplicationModal);
}

void frmEditCadre::ouvre()
{
    etat_.modeEdition = 2;
    etat_.saisie.editionEnCours = true;
    const QString texte = hote_.texteTrouve();
    etat_.texteRepete = texte;
    hote_.activeFenetrePrincipale(false);
    // Day and month are passed as numbers turned to text.
    saisie_->remplit(QString::number(hote_.jourRappel()), QString::number(hote_.moisRappel()),
                     texte);
    ui_->txt_0->setFocus();
    SuiviCadre::place(*this, [this](const QSize& taille) {
        return Edition::Place::editionCadre(screen()->geometry(), twips(kMarge, *this), taille);
    });
    show();
}

void frmEditCadre::cmdOK_Click()
{
    // indexCadre counts from 1; remplaceRappel expects a 0-based position.
    if (!remplaceRappel(hote_.indexCadre() - 1))
        return;
    hote_.activeFenetrePrincipale(true);
    hote_.regleDateReference(p_.plateforme.horloge.aujourdhui());
    hote_.afficheRappelsDuJour();
    hote_.chercheProchainRappel();
    hote_.activeCmdRefresh(false);
    hote_.activeCmdPrev(true);
    // Next stays disabled when exactly one reminder is stored.
    hote_.activeCmdNext(p_.nbRappels() != 1);
    hote_.afficheCompteur();
    hote_.focusCmdMask();
    // Accepted last: the main window is re-enabled and refreshed before the dialog closes.
    QDialog::accept();
}

void frmEditCadre::reject()
{
    hote_.activeFenetrePrincipale(true);
    QDialog::reject();
}

void frmEditCadre::done(int resultat)
{
    etat_.saisie.editionEnCours = false;
    DialogueEdition::done(resultat);
}
