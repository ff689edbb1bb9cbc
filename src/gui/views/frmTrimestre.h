// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "views/Trimestre.h"

#include <QPoint>
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class frmTrimestre;
}
class HoteVues;
class QAction;
class QLabel;
class QListWidgetItem;
class QMenu;
class QPushButton;
class SaisieJourMois;
struct EtatVues;
struct Programme;

// The quarter view: three months side by side, one row a day, each day's
// reminders beside it; reminders are added, changed, moved and deleted in
// place. It stands in for the main window while it is open.
class frmTrimestre : public QWidget
{
    Q_OBJECT

public:
    frmTrimestre(Programme& programme, EtatVues& etat, HoteVues& hote, QWidget* parent = nullptr);
    ~frmTrimestre() override;

    // Shows the view on today's quarter of this year; `septJoursOuvert`:
    // the 8-day list was shown, and comes back when the view closes.
    void ouvre(bool septJoursOuvert);
    // The whole program reloads: the view goes without a reload of its own.
    void fermePourRechargement();

    // The shown grid and the edit in progress, for those who look in.
    const Trimestre::Grille& grille() const { return grille_; }
    bool enEdition() const { return edition_.mode != Trimestre::Mode::Aucun; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void creeGrille();
    void creeMenu();
    // Its frame's top against the top of the screen, its right against the right.
    void place();
    void charge(bool rechargement);
    void appliqueTextes();
    void cmdTrim_Click(int trimestre);
    void changeAnnee(int pas);
    void afficheTrimestre();
    void peintCellule(int colonne, int rangee);
    void nettoyageControles();
    void refreshColorEti();
    void selectionne(int colonne, int rangee);
    void afficheListeDesRappels(int rangee, int colonne);
    void dispose();
    // The arrows move the focus from day to day in the grid; false when
    // the focus is not on a day or there is no day that way.
    bool fleche(int cle);
    // Record 12: whether the window was last maximised.
    void retientEtat();
    void montreNombre();

    // Gestures on a text label of column `colonne` (0 to 2) and on the list.
    void clicTexte(int colonne, int rangee);
    void clicDroitTexte(int colonne, int rangee, const QPoint& ecran);
    void doubleClicTexte(int colonne, int rangee);
    void retiensCellule(int colonne, int rangee);
    // Selects a single or empty cell for an action; a summary gets the
    // left click's list instead (false).
    bool prendCellule(int colonne, int rangee);
    void clicDroitListe(const QPoint& position);
    void doubleClicListe(QListWidgetItem* entree);
    void gestionMenuContextuels(const QPoint& ecran);

    // The five actions, the panel, and the change made.
    void mnuAjout_Click();
    void mnuModifunRappel_Click();
    void mnuModifCaseCochees_Click();
    void mnuEffaceUnRappel_Click();
    void mnuEffaceCaseCochees_Click();
    void efface(const QString& question, const QStringList& textes);
    void preparepicEdit(Trimestre::Mode mode);
    void placePanneau();
    void setBoutonsTrimestre(bool va);
    void cmdOK_Click();
    void cmdAnnule_Click();
    bool effaceRemplaceRappel(const Trimestre::ChangementCles& cles);
    void recharge();
    QStringList textesCochesListe() const;

    QPoint enTwips(QSize taille) const;
    int px(int twips) const;

    Programme& p_;
    EtatVues& etat_;
    HoteVues& hote_;
    std::unique_ptr<Ui::frmTrimestre> ui_;
    SaisieJourMois* saisie_ = nullptr;
    std::array<std::array<QLabel*, Trimestre::kRangees>, Trimestre::kColonnes> etiJour_{};
    std::array<std::array<QLabel*, Trimestre::kRangees>, Trimestre::kColonnes> eti_{};
    std::array<QPushButton*, 4> cmdTrim_{};
    std::array<QLabel*, 4> etiTrim_{};

    QMenu* mnuContextuel_ = nullptr;
    QAction* mnuAjout_ = nullptr;
    QAction* sep1_ = nullptr;
    QAction* mnuModifunRappel_ = nullptr;
    QAction* mnuModifCaseCochees_ = nullptr;
    QAction* sep2_ = nullptr;
    QAction* mnuEffaceUnRappel_ = nullptr;
    QAction* mnuEffaceCaseCochees_ = nullptr;

    Trimestre::Grille grille_;
    QList<Rappel> rappels_;
    QDate aujourdhui_;
    int trimestreAujourdhui_ = 0;
    int colonneAujourdhui_ = 0;
    // The selected cell, -1 when none.
    int colonneChoisie_ = -1;
    int rangeeChoisie_ = -1;
    // Columns 1 to 3 of the cell last clicked and of the day the list shows.
    int maCol_ = 1;
    int myCol_ = 1;
    int jourClique_ = 0;
    int moisClique_ = 0;
    QString texteClique_;
    bool depuisListe_ = false;
    int nbCoches_ = 0;
    QStringList textesCoches_;
    QPoint posPanneau_;
    Trimestre::Edition edition_;
    bool evenementsSuspendus_ = false;
    bool septJoursOuvert_ = false;
    bool rechargementProgramme_ = false;
    // Shown and not yet closed.
    bool ouvert_ = false;
};
