// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmAlarme.h"

#include "alarm/Alarme.h"
#include "alarm/HoteAlarme.h"
#include "alarm/RegleAlarme.h"
#include "gui/widgets/FenetreEdition.h"
#include "gui/widgets/PaletteApparence.h"
#include "gui/widgets/Twips.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "shell/Programme.h"
#include "store/ControleSaisie.h"
#include "ui_frmAlarme.h"

namespace {

// kLargeur and kHauteur size the dialog through dialogueModal. kHaut is its top edge, converted by
// twips() in ouvre.
constexpr int kLargeur = 4080;
constexpr int kHauteur = 2025;
constexpr int kHaut = 3000;

} // namespace

// controle_ checks the digits typed. It works on the shared input state and uses the dialogs,
// messages, clock and locale.
frmAlarme::frmAlarme(Programme& programme, Alarme& alarme, HoteAlarme& hote, QWidget* parent)
    : QDialog(parent), p_(programme), alarme_(alarme), hote_(hote),
      ui_(std::make_unique<Ui::frmAlarme>()),
      controle_(std::make_unique<ControleSaisie>(programme.edition.saisie,
                                                 programme.plateforme.dialogues, programme.messages,
                                                 programme.plateforme.horloge, programme.locale))
{
    ui_->setupUi(this);
    FenetreEdition::dialogueModal(this, kLargeur, kHauteur, hote_);

    const Messages& m = p_.messages;
    peintCouleur(this, QPalette::Window, p_.couleurs.couleurFond);
    setWindowTitle(m(u"Alarme/8"));
    ui_->etiTitre->setText(m(u"Alarme/9"));
    ui_->etiH->setText(m(u"Alarme/6"));
    ui_->etiM->setText(m(u"Alarme/7"));
    ui_->cmdOK->setText(m(u"Alarme/10"));
    ui_->cmdAnnule->setText(m(u"Alarme/11"));
    ui_->txtA_0->setAccessibleName(m(u"Alarme/6"));
    ui_->txtA_1->setAccessibleName(m(u"Alarme/7"));
    afficheHeure();
    // A pending alarm fills the boxes with its hour and minute. remplissage_ makes changement
    // ignore these edits, so focus does not jump while filling.
    if (alarme_.enAttente()) {
        remplissage_ = true;
        ui_->txtA_0->setText(alarme_.heureSaisie);
        ui_->txtA_1->setText(alarme_.minuteSaisie);
        remplissage_ = false;
    }
    // Each box selects its text on focus and reports each edit with its index: 0 is the hour, 1
    // the minute.
    for (int i = 0; i < 2; ++i) {
        FenetreEdition::selectionneAuFocus(boite(i));
        connect(boite(i), &QLineEdit::textChanged, this, [this, i] { changement(i); });
    }
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmAlarme::cmdOK_Click);
    connect(ui_->cmdAnnule, &QPushButton::clicked, this, &frmAlarme::reject);
    // The clock label is refreshed every 990 ms, just under a second; the timer stops in done().
    timer1_.setInterval(990);
    connect(&timer1_, &QTimer::timeout, this, &frmAlarme::afficheHeure);
    timer1_.start();
}

frmAlarme::~frmAlarme() = default;

QLineEdit* frmAlarme::boite(int i) const
{
    return i == 0 ? ui_->txtA_0 : ui_->txtA_1;
}

void frmAlarme::ouvre()
{
    // The flag stays set until done() clears it, whichever way the dialog closes.
    alarme_.fenetreAlarmeOuverte = true;
    hote_.activeFenetrePrincipale(false);
    show();
    // Moved after show(): left edge on the main window's left edge, top at kHaut converted for
    // this widget.
    move(hote_.geometriePrincipale().left(), twips(kHaut, *this));
    raise();
    activateWindow();
    ui_->txtA_0->setFocus();
}

void frmAlarme::afficheHeure()
{
    ui_->etiHeure->setText(RegleAlarme::texteHeureActuelle(
        p_.messages, p_.plateforme.horloge.maintenant().time(), p_.regional.sepHeure));
}

void frmAlarme::changement(int i)
{
    if (remplissage_)
        return;
    QLineEdit* b = boite(i);
    // Text that controleChiffres rejects is cleared and focus stays in the box. clear() fires
    // textChanged again with an empty text, which passes the check.
    if (!controle_->controleChiffres(b->text())) {
        // Emptying is a change too, and passes.
        b->clear();
        b->setFocus();
        p_.edition.saisie.verifChiffresOk = true;
        return;
    }
    const QString heure = ui_->txtA_0->text();
    // Focus jumps to the minutes once the hour can take no more digits. "5" or "12" jump, while
    // "1" stays, since 10 to 19 are still possible.
    if (heure.toInt() > 3 || heure.size() == 2)
        ui_->txtA_1->setFocus();
}

void frmAlarme::cmdOK_Click()
{
    // valideSaisie judges both boxes against the present time. On refusal its message is shown,
    // and focus goes to the box named by s.focus.
    const RegleAlarme::Saisie s = RegleAlarme::valideSaisie(
        ui_->txtA_0->text(), ui_->txtA_1->text(), p_.plateforme.horloge.maintenant().time());
    if (!s.accepte) {
        p_.plateforme.dialogues.message(RegleAlarme::messageHeureIncorrecte(p_.messages, s),
                                        QString(), Dialogues::Icone::Aucune);
        boite(s.focus == RegleAlarme::Boite::Heure ? 0 : 1)->setFocus();
        return;
    }
    // Only accepted input reaches regle, with the computed time and the typed hour and minute.
    alarme_.regle(s.temps, s.heure, s.minute);
    accept();
}

void frmAlarme::done(int resultat)
{
    // OK, Cancel and Escape all end here. The clock stops, then after the base close the open flag
    // is cleared and the main window is re-enabled. With no reminders left, the host shows its
    // no-reminder state.
    timer1_.stop();
    QDialog::done(resultat);
    alarme_.fenetreAlarmeOuverte = false;
    hote_.activeFenetrePrincipale(true);
    if (p_.nbRappels() == 0)
        hote_.etatSansRappel();
}
