// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmEdit.h"

#include "editing/Edition.h"
#include "editing/EtatEdition.h"
#include "gui/widgets/SuiviCadre.h"
#include "gui/widgets/Twips.h"
#include "shell/Programme.h"
#include "ui_frmEdit.h"

#include <QScreen>

namespace {
// Opens on one line of the management list, parsed by Edition::lisEntreeListe, and on OK stores
// the replacement and reports with rappelRemplace where it now stands; cancelling emits
// editionAnnulee. indexEdite holds the index plus one: list index 4 is stored as 5 and read back
// as 4 in cmdOK_Click.
constexpr int kLargeur = 6885;
constexpr int kMarge = 50;
} // namespace

frmEdit::frmEdit(Programme& programme, EtatEdition& etat, HoteEdition& hote, const QString& ligne,
                 int index, int hautGestion, QWidget* parent)
    : DialogueEdition(SaisieJourMois::Editeur::Edition, kLargeur, programme, etat, hote, parent),
      hautGestion_(hautGestion)
{
    etat_.modeEdition = 2;
    etat_.saisie.editionEnCours = true;
    // jourAvantMois tells the parser in which order day and month stand in the line.
    const Edition::EntreeListe e = Edition::lisEntreeListe(ligne, p_.regional.jourAvantMois);
    if (p_.rappels)
        p_.rappels->dernierTexteSaisi = e.texte;
    etat_.texteRepete = e.texte;
    saisie_->remplit(e.jourTexte, e.moisTexte, e.texte);
    place();
    ui_->txt_0->setFocus();
    etat_.indexEdite = index + 1;
}

void frmEdit::place()
{
    SuiviCadre::place(*this, [this](const QSize& taille) {
        return Edition::Place::edition(screen()->geometry(), twips(kMarge, *this), hautGestion_,
                                       taille);
    });
}

void frmEdit::cmdOK_Click()
{
    const auto s = remplaceRappel(etat_.indexEdite - 1);
    if (!s)
        return;
    MagasinRappels& r = *p_.rappels;
    // Found by its whole key: another reminder may have the same text.
    int position =
        r.indexCle(MagasinRappels::cleTri(s->mois, s->jour, s->texte, p_.regional.sepDate));
    // When the key is not found, the index the store last remembered is used.
    if (position < 0)
        position = r.indexDernierTexte;
    // Accepted before the signal, so listeners see the dialog already closed.
    QDialog::accept();
    emit rappelRemplace(position);
}

void frmEdit::reject()
{
    QDialog::reject();
    emit editionAnnulee();
}
