// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NavigationPrincipale.h"

#include "DispositionPrincipale.h"
#include "EditionPrincipale.h"
#include "MemoPrincipal.h"
#include "editing/Edition.h"
#include "frmMain.h"
#include "gui/widgets/AjustePolice.h"
#include "shell/Navigation.h"
#include "shell/Programme.h"
#include "shell/RappelsDuJour.h"
#include "ui_frmMain.h"

#include "platform/Dialogues.h"
#include "platform/Horloge.h"

#include <QMenu>

namespace {
// The date above the framed reminder starts at this size and is shrunk no further than
// `kTaillePoliceMini`.
constexpr qreal kTaillePoliceDateCadre = 9;
} // namespace

NavigationPrincipale::NavigationPrincipale(Programme& programme, frmMain& fenetre, Ui::frmMain& ui,
                                           MemoPrincipal& memo, EditionPrincipale& edition)
    : p_(programme), fenetre_(fenetre), ui_(ui), memo_(memo), edition_(edition)
{
    // The context menu belongs to the main window and has a single entry, which edits the framed
    // reminder.
    mnuContextuel_ = new QMenu(&fenetre_);
    mnuContextuel_->setObjectName(QStringLiteral("mnuContextuel"));
    mnuModif_ = mnuContextuel_->addAction(QString());
    mnuModif_->setObjectName(QStringLiteral("mnuModif"));
    QObject::connect(mnuModif_, &QAction::triggered, &fenetre_, [this] { modifieRappelEncadre(); });
}

QList<Rappel> NavigationPrincipale::litRappels() const
{
    // Without a reminder store the list is empty.
    return p_.rappels ? p_.rappels->litRappels() : QList<Rappel>();
}

// Returns true only when the seven-reminder alert was due and deferred, so the caller can show it
// later. A due alert that is not deferred is shown here, and false is returned.
bool NavigationPrincipale::afficheRappelsDuJour(const QList<Rappel>& rappels, bool alerteDifferee)
{
    const ListeDuJour l =
        construitListeDuJour(rappels, p_.dateDuJour, p_.fetesAnneeCourante.changementHeure,
                             p_.fetesAnneeCourante.changementVersEte, p_.messages,
                             p_.navigation.alerteSeptVue, p_.reglages.ages());
    // Stored before the memo is set, because `regleDemarrage` opens it only when today has zero
    // lines.
    p_.navigation.nbLignesDuJour = l.nbLignesDuJour;
    if (l.alerte && !alerteDifferee)
        alerteSeptRappels();
    ui_.etiRappel->setAlignment(Qt::AlignTop | (l.centre ? Qt::AlignHCenter : Qt::AlignLeft));
    ui_.etiRappel->setText(l.texte);
    // Must follow the update of `nbLignesDuJour` above.
    memo_.regleDemarrage();
    return l.alerte && alerteDifferee;
}

void NavigationPrincipale::alerteSeptRappels()
{
    p_.plateforme.dialogues.message(texteAlerteSeptRappels(p_.messages), QString(),
                                    Dialogues::Icone::Information);
}

void NavigationPrincipale::chercheProchainRappel(const QList<Rappel>& rappels)
{
    // A temporary navigator updates `p_.navigation`; `montreNavigation` then copies that state to
    // the widgets.
    NavigationRappels(p_, rappels).chercheProchainRappel();
    montreNavigation();
}

void NavigationPrincipale::montreNavigation()
{
    const EtatNavigation& nav = p_.navigation;
    ajustePolice(*ui_.etiNext, nav.etiNext, kTaillePoliceDateCadre, kTaillePoliceMini);
    ui_.etiRappel2->setText(nav.etiRappel2);
    ui_.cmdNext->setEnabled(nav.cmdNextActif);
    ui_.cmdPrev->setEnabled(nav.cmdPrevActif);
    ui_.cmdRefresh->setEnabled(nav.cmdRefreshActif);
}

void NavigationPrincipale::ajusteDateCadre()
{
    // An empty date text is not fitted.
    if (!p_.navigation.etiNext.isEmpty())
        ajustePolice(*ui_.etiNext, p_.navigation.etiNext, kTaillePoliceDateCadre,
                     kTaillePoliceMini);
}

// `pas` is one member of `NavigationRappels`. The list is read anew at each step, so changes made
// since the last step are seen.
void NavigationPrincipale::navigue(void (NavigationRappels::*pas)())
{
    const QList<Rappel> rappels = litRappels();
    NavigationRappels navigation(p_, rappels);
    (navigation.*pas)();
    // The counter is set here because `montreNavigation` does not touch it.
    ui_.etiNum->setText(p_.navigation.etiNum);
    montreNavigation();
}

void NavigationPrincipale::suivant()
{
    navigue(&NavigationRappels::cmdNext);
}

void NavigationPrincipale::precedent()
{
    navigue(&NavigationRappels::cmdPrev);
}

void NavigationPrincipale::retour()
{
    navigue(&NavigationRappels::cmdRefresh);
    ui_.cmdMask->setFocus();
}

void NavigationPrincipale::rafraichit()
{
    // The reference date goes back to today's clock date before anything is shown.
    p_.dateReference = p_.plateforme.horloge.aujourdhui();
    if (p_.nbRappels() == 0) {
        fenetre_.etatSansRappel();
        return;
    }
    ui_.imaLoupe_0->setVisible(fenetre_.isEnabled() && !fenetre_.septJoursOuvert());
    ui_.cmdGestion->setText(p_.messages(u"Base/9"));
    const QList<Rappel> rappels = litRappels();
    // The return value is not used here, so the alert is not deferred by this path.
    afficheRappelsDuJour(rappels);
    montreProchainRappel(rappels);
}

void NavigationPrincipale::montreProchainRappel(const QList<Rappel>& rappels)
{
    ui_.etiToday->show();
    ui_.etiNext->show();
    ui_.etiRappel2->setEnabled(true);
    mnuModif_->setVisible(true);
    EtatNavigation& nav = p_.navigation;
    // The buttons are reset before the search: next and previous on, refresh off. The search may
    // change them, and `montreNavigation` then applies the result.
    nav.modeSuivant = false;
    nav.cmdNextActif = nav.cmdPrevActif = true;
    nav.cmdRefreshActif = false;
    chercheProchainRappel(rappels);
    // The counter goes back to position 1 of the total.
    afficheCompteur();
}

void NavigationPrincipale::demandeEffacement(bool parClavier)
{
    const EtatNavigation& nav = p_.navigation;
    // `indexAffiche` counts from 1; below 1 nothing is shown, so there is nothing to erase.
    if (p_.nbRappels() == 0 || nav.indexAffiche < 1)
        return;
    fenetre_.fermeSeptJours();
    // With confirmation on, the erase window asks. Without it, only a keyboard request gets a
    // question here; a mouse request erases at once.
    if (p_.options.confirmerSuppressions) {
        edition_.ouvreEfface();
        return;
    }
    if (parClavier) {
        const QString texte =
            Edition::questionEffacement(p_.messages, p_.locale, nav.dateAffichee, nav.texteTrouve);
        if (!p_.plateforme.dialogues.question(texte, p_.messages(u"Config/8"),
                                              Dialogues::Icone::Question, true))
            return;
    }
    effaceRappelAffiche();
}

void NavigationPrincipale::effaceRappelAffiche()
{
    if (!p_.rappels)
        return;
    // Marked as modified before the erase, even when the erase then returns false.
    p_.navigation.rappelsModifies = true;
    if (!p_.rappels->effaceRappelAffiche(p_.navigation.indexAffiche))
        return;
    // Erasing the last reminder leaves the window in its empty state.
    if (p_.nbRappels() == 0) {
        fenetre_.etatSansRappel();
        return;
    }
    // The main window is enabled again before the refresh shows the new list.
    fenetre_.activeFenetrePrincipale(true);
    ui_.cmdMask->setFocus();
    rafraichit();
}

void NavigationPrincipale::modifieRappelEncadre()
{
    if (p_.nbRappels() == 0)
        return;
    // The day and month as stored: a 29 February is framed on 1 March in a
    // common year, but it is the 29 February that is edited.
    const QList<Rappel> rappels = litRappels();
    // `indexCadre` counts from 1: a value of 3 gives `rappels.at(2)`, while 0 or a value past the
    // list's end opens nothing.
    const int i = p_.navigation.indexCadre - 1;
    if (i < 0 || i >= rappels.size())
        return;
    fenetre_.fermeSeptJours();
    edition_.ouvreEditCadre(rappels.at(i).jour, rappels.at(i).mois);
}

void NavigationPrincipale::montreMenuContextuel(const QPoint& position)
{
    if (p_.nbRappels() == 0)
        return;
    // Shown again because `montreMnuModif` may have hidden it.
    mnuModif_->setVisible(true);
    mnuContextuel_->popup(position);
}

void NavigationPrincipale::montreMnuModif(bool visible)
{
    mnuModif_->setVisible(visible);
}

void NavigationPrincipale::afficheCompteur()
{
    ui_.etiNum->setText(NavigationRappels::texteNumero(1, p_.nbRappels()));
}

void NavigationPrincipale::regleCmdRefresh()
{
    // Refresh is enabled only when the navigation has moved away from position 0.
    p_.navigation.cmdRefreshActif = p_.navigation.positionNavigation != 0;
    ui_.cmdRefresh->setEnabled(p_.navigation.cmdRefreshActif);
}
