// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/ControleSaisie.h"

#include <QObject>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
struct EtatEdition;
struct Programme;

// The three boxes of a reminder editor: day, month and text. Only digits,
// days up to 31 and months up to 12 stay in the boxes; the focus moves on
// once a day or month is complete; the date is checked and its weekday and
// days until shown; the confirm button is enabled once day, month and text
// are given and the date exists. The text box takes the keys of RaccourcisTexte.
class SaisieJourMois : public QObject
{
    Q_OBJECT

public:
    enum class Editeur
    {
        Ajout,        // frmAjout
        Edition,      // frmEdit
        EditionCadre, // frmEditCadre
        Panneau,      // an editor without weekday and days-until displays
        Ferie         // the holidays window: no displays, a refused date empties the day
    };

    struct Controles
    {
        QLineEdit* jour;
        QLineEdit* mois;
        QPlainTextEdit* texte;
        QAbstractButton* bouton;
        QLabel* etiJour = nullptr;
        QLabel* etiNbJrs = nullptr;
    };

    SaisieJourMois(Editeur editeur, const Controles& controles, Programme& programme,
                   EtatEdition& etat, QObject* parent = nullptr);

    // The program fills the boxes: no digit check and no focus move, but
    // the date is checked and shown.
    void remplit(const QString& jour, const QString& mois, const QString& texte);
    // Empties the boxes, hides the displays, disables the button.
    void vide();
    void cacheAffichages();

    int jour() const;
    int mois() const;

    ControleSaisie& controle() { return controle_; }

private:
    void changement(int boite);
    bool chiffresRefuses(int boite);
    bool horsLimites();
    bool deplaceFocus(int boite);
    void verifieDate(int boite);
    void refuseDate(int boite);
    void montre(const AffichageDate& affichage);
    void regleBouton();
    QLineEdit* boiteDate(int boite) const;
    void videBoite(QLineEdit* boite);

    Editeur editeur_;
    Controles c_;
    EtatEdition& etat_;
    ControleSaisie controle_;
    bool evenementsSuspendus_ = false;
    bool remplissage_ = false;
    // The last date accepted, so that typing the text does not check it again.
    int jourVerifie_ = 0;
    int moisVerifie_ = 0;
};
