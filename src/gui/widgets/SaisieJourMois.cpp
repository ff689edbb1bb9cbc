// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaisieJourMois.h"

#include "RaccourcisTexte.h"
#include "editing/Edition.h"
#include "editing/EtatEdition.h"
#include "shell/Programme.h"

#include <QAbstractButton>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

AppelantDate appelant(SaisieJourMois::Editeur editeur)
{
    switch (editeur) {
    case SaisieJourMois::Editeur::Ajout:
        return AppelantDate::Ajout;
    case SaisieJourMois::Editeur::Edition:
        return AppelantDate::Edition;
    case SaisieJourMois::Editeur::EditionCadre:
        return AppelantDate::EditionCadre;
    case SaisieJourMois::Editeur::Panneau:
    case SaisieJourMois::Editeur::Ferie:
        break;
    }
    return AppelantDate::SansAffichage;
}

} // namespace

SaisieJourMois::SaisieJourMois(Editeur editeur, const Controles& controles, Programme& programme,
                               EtatEdition& etat, QObject* parent)
    : QObject(parent), editeur_(editeur), c_(controles), etat_(etat),
      controle_(etat.saisie, programme.plateforme.dialogues, programme.messages,
                programme.plateforme.horloge, programme.locale)
{
    // The shortcut object is created for the text box and not kept in a member; nothing here
    // refers to it again.
    new RaccourcisTexte(c_.texte, programme.options.textesIcones, etat.texteRepete, c_.bouton);
    // Each box reaches `changement` with its own index: 0 for the day, 1 for the month, 2 for the
    // text. The other methods rely on these three values.
    connect(c_.jour, &QLineEdit::textChanged, this, [this] { changement(0); });
    connect(c_.mois, &QLineEdit::textChanged, this, [this] { changement(1); });
    connect(c_.texte, &QPlainTextEdit::textChanged, this, [this] { changement(2); });
}

int SaisieJourMois::jour() const
{
    // `verifieDate` takes a value of 0 as a day not given yet.
    return Edition::valeurBoite(c_.jour->text());
}

int SaisieJourMois::mois() const
{
    return Edition::valeurBoite(c_.mois->text());
}

void SaisieJourMois::remplit(const QString& jour, const QString& mois, const QString& texte)
{
    // `setText` emits `textChanged` before it returns, so the flag is up while `changement` runs.
    // The digit check (outside Ajout) and the focus move are then skipped for text the program
    // writes.
    remplissage_ = true;
    c_.jour->setText(jour);
    c_.mois->setText(mois);
    c_.texte->setPlainText(texte);
    remplissage_ = false;
}

void SaisieJourMois::vide()
{
    // While this flag is set, `changement` returns at once, so clearing runs no check, focus move
    // or button update. That is why the state is reset by hand just below.
    evenementsSuspendus_ = true;
    c_.jour->clear();
    c_.mois->clear();
    c_.texte->clear();
    evenementsSuspendus_ = false;
    // Forgetting the accepted date makes the next change check the date again.
    jourVerifie_ = moisVerifie_ = 0;
    cacheAffichages();
    // `regleBouton` did not run during the clearing, so the button is disabled here directly.
    c_.bouton->setEnabled(false);
}

void SaisieJourMois::cacheAffichages()
{
    // Both labels are optional: `Controles` leaves them null for editors without these displays.
    if (c_.etiJour)
        c_.etiJour->hide();
    if (c_.etiNbJrs)
        c_.etiNbJrs->hide();
}

QLineEdit* SaisieJourMois::boiteDate(int boite) const
{
    // Only 0 and 1 are passed here; any other index would give the month box.
    return boite == 0 ? c_.jour : c_.mois;
}

void SaisieJourMois::videBoite(QLineEdit* boite)
{
    // Emptying is a change too: it runs through `changement` again.
    boite->clear();
}

// Every step that empties a box returns at once. The clearing runs `changement` again, now on the
// empty box, and that second pass finishes the work.
void SaisieJourMois::changement(int boite)
{
    if (evenementsSuspendus_)
        return;
    // The text box (index 2) is never digit-checked.
    if (boite <= 1 && chiffresRefuses(boite))
        return;
    // The limits are checked for every box, the text included, because a bad day or month may
    // still be waiting there.
    if (horsLimites())
        return;
    // The focus moves only while the user types, never while the program fills the boxes.
    if (boite <= 1 && !remplissage_ && deplaceFocus(boite))
        return;
    // Outside Ajout, typing the text does not check the date again; it only updates the button.
    if (editeur_ == Editeur::Ajout || boite <= 1)
        verifieDate(boite);
    regleBouton();
}

bool SaisieJourMois::chiffresRefuses(int boite)
{
    // In Ajout the digit check applies even to the values the program fills in.
    if (remplissage_ && editeur_ != Editeur::Ajout)
        return false;
    QLineEdit* b = boiteDate(boite);
    if (controle_.controleChiffres(b->text()))
        return false;
    videBoite(b);
    b->setFocus();
    etat_.saisie.verifChiffresOk = true;
    return true;
}

bool SaisieJourMois::horsLimites()
{
    QLineEdit* b = nullptr;
    // The day is checked first. With day 40 and month 13, the day is emptied; the clearing
    // re-enters `changement`, and that pass catches month 13.
    if (jour() > 31)
        b = c_.jour;
    else if (mois() > 12)
        b = c_.mois;
    else
        return false;
    videBoite(b);
    b->setFocus();
    cacheAffichages();
    return true;
}

bool SaisieJourMois::deplaceFocus(int boite)
{
    QLineEdit* b = boiteDate(boite);
    // `Edition::deplacementFocus` decides from the box index and its text whether to empty the
    // box, move on or wait.
    switch (Edition::deplacementFocus(boite, b->text())) {
    case Edition::Deplacement::Vider:
        videBoite(b);
        b->setFocus();
        return true;
    case Edition::Deplacement::Suivante:
        if (boite == 0)
            c_.mois->setFocus();
        else
            c_.texte->setFocus();
        break;
    case Edition::Deplacement::Attendre:
        break;
    }
    return false;
}

void SaisieJourMois::verifieDate(int boite)
{
    const int j = jour();
    const int m = mois();
    // When either box is empty or zero, no date is checked and the displays are hidden.
    if (j == 0 || m == 0) {
        jourVerifie_ = moisVerifie_ = 0;
        cacheAffichages();
        return;
    }
    // Typing the text changes nothing to an accepted date: the 29 February
    // question is not asked again at each key.
    if (boite == 2 && j == jourVerifie_ && m == moisVerifie_)
        return;
    AffichageDate affichage;
    // `controleDateSaisie` fills `affichage` and says whether the date is accepted.
    if (controle_.controleDateSaisie(appelant(editeur_), j, m, affichage)) {
        jourVerifie_ = j;
        moisVerifie_ = m;
        montre(affichage);
        return;
    }
    jourVerifie_ = moisVerifie_ = 0;
    refuseDate(boite);
}

void SaisieJourMois::refuseDate(int boite)
{
    // Displays of a date that was refused would describe another date.
    cacheAffichages();
    // Ajout and Ferie empty only the day. Other editors empty both boxes when the day was being
    // edited. An edit of the month or text empties the day, unless `editionEnCours` is set; then
    // the boxes are kept for correction.
    if (editeur_ == Editeur::Ajout || editeur_ == Editeur::Ferie) {
        videBoite(c_.jour);
    } else if (boite == 0) {
        videBoite(c_.jour);
        videBoite(c_.mois);
    } else if (!etat_.saisie.editionEnCours) {
        videBoite(c_.jour);
    }
    // Whatever was emptied, the focus returns to the day box.
    c_.jour->setFocus();
}

void SaisieJourMois::montre(const AffichageDate& affichage)
{
    // An editor missing either label shows neither.
    if (!c_.etiJour || !c_.etiNbJrs)
        return;
    if (!affichage.afficher) {
        cacheAffichages();
        return;
    }
    c_.etiJour->setText(affichage.jourSemaine);
    c_.etiNbJrs->setText(affichage.joursRestants);
    c_.etiJour->show();
    c_.etiNbJrs->show();
}

void SaisieJourMois::regleBouton()
{
    // A refused date may stay in the boxes (an editor that keeps them for
    // correction): it is never confirmed. 29 February exists.
    c_.bouton->setEnabled(QDate::isValid(2000, mois(), jour()) &&
                          !c_.texte->toPlainText().isEmpty());
}
