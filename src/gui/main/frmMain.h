// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "alarm/HoteAlarme.h"
#include "backup/HoteImport.h"
#include "core/Rappel.h"
#include "editing/HoteEdition.h"
#include "prefs/HoteConfig.h"
#include "views/EtatVues.h"
#include "views/HoteVues.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class frmMain;
}
class ControleAlarme;
class IconeSurvol;
class frmAjout;
class frmEfface;
class frmGestion;
class frm7jours;
class frmTrimestre;
class frmImport;
class NavigationRappels;
class QMenu;
class QAction;
struct Programme;

// The main window: loading it starts the program, closing it ends it.
class frmMain : public QWidget,
                public HoteEdition,
                public HoteConfig,
                public HoteVues,
                public HoteAlarme,
                public HoteImport
{
    Q_OBJECT

public:
    explicit frmMain(Programme& programme, QWidget* parent = nullptr);
    ~frmMain() override;

    // Runs the start-up and fills the window; false when this process must
    // end at once (another copy runs, or the user chose to stop).
    bool charge();

    // What the dialogs call when they hand the window back or change reminders.
    void activeFenetrePrincipale(bool actif) override;
    void rechargeFenetres() override;
    // The reload, at once when no dialog or box is open, else as soon as the
    // last one has closed.
    void rechargeDesQuePossible();
    void afficheRappelsDuJour() override;
    void chercheProchainRappel() override;
    void etatSansRappel() override;
    // After a change of the reminders: today's list and the next reminder
    // from today again, or the empty state.
    void rafraichitRappels();
    // Deletes the framed reminder (the confirmation dialog calls it on Yes).
    void effaceRappelAffiche() override;

    // The rest of what the reminder editors ask of the window.
    void ouvreAide() override;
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
    // What the calendar views ask of the window.
    void septJoursChange(bool affiche) override;
    void trimestreFerme(bool rouvrirSeptJours) override;

    // The pending alarm: its countdown and blinking dots.
    void montreAlarme(const QString& tempsRestant, bool clignote) override;
    void retireAlarme() override;
    // What the import window asks of the window.
    void attendImport(bool enAttente) override;
    void sauvegardeImportee(const QStringList& copies) override;
    // Shows on the window an option just applied (4 to 9).
    void appliqueOptionFenetre(int numero, bool memoriser);

    // What the configuration, moon and about windows ask of the window.
    void fenetrePrincipaleRendue() override;
    void montreOption(int numero) override;

    void afficheDateTitre();
    void peintApparence();
    void placeFenetre();

    // Hiding to the notification area and back.
    void cmdMask_Click();
    void mnuAffiche_Click();
    void montreFenetre();

    // The memo over today's list.
    void ouvreMemo();
    void fermeMemo();
    void regleMemoDemarrage();

    qint64 minutesDepuisLancement() const { return minutesDepuisLancement_; }

public slots:
    // One tick of the minute timer.
    void tic();

signals:
    // The window was unloaded for good: the process ends.
    void finDuProgramme();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private slots:
    // The windows of other subsystems, opened from here. Each is called at
    // the gesture that opens it, nothing done before.
    void ouvreAjout();
    void ouvreGestion();
    void ouvreImport();
    void ouvreEditCadre();
    void ouvreEfface();
    void ouvreFerie();
    void ouvreLune();
    void ouvreAlarme();
    void ouvreConfig();
    void ouvreApropos();
    void ouvreTrimestre();
    void montreTrimestre();
    void ouvreSeptJours();
    void fermeSeptJours();
    void ouvreListeSaints();
    void finAlarme();
    // After a reload: the alarm timer started again when an alarm is set.
    void relanceAlarme();
    // Closes the windows that hold or edit the reminders before a reload.
    void fermeFenetresRappels();
    // The quarter-hour work, the regional question included.
    void travauxQuartDHeure();

private:
    void remplitFenetre();
    void appliqueTextes();
    void chargeImages();
    void creeMenus();
    void connecteControles();
    void disposeSaint();
    // The inside made what the outside measures leave once the frame is
    // known, the controls laid out in it, the window put in its place.
    void disposeFenetre();
    void disposeControles();
    void afficheTrayIcone();
    void afficheSaint();
    void afficheLune();
    void montreLune(bool actif);
    QDate dateChangementHeure() const;

    QList<Rappel> litRappels();
    // The same, on the reminders just read from the file.
    void afficheRappelsDuJour(const QList<Rappel>& rappels);
    void chercheProchainRappel(const QList<Rappel>& rappels);
    void montreNavigation();
    // The frame, its date line and the counter on the next reminder after today.
    void montreProchainRappel(const QList<Rappel>& rappels);
    void preteNavigation();
    void navigue(void (NavigationRappels::*pas)());
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdRefresh_Click();
    void demandeEffacement(bool parClavier);
    void modifieRappelEncadre();
    void montreMenuContextuel(const QPoint& position);
    void lanceVeille();
    void basculeSaint();

    void memoModifie();
    void effaceMemo();
    void restaureMemo();

    bool toucheFenetre(QKeyEvent* touche);
    // A dialog or a box is open over the program.
    bool fenetreOuverte() const;
    void peintFond(bool actif);

    Programme& p_;
    std::unique_ptr<Ui::frmMain> ui_;
    QTimer timDate_;
    // Runs while a reload waits for the dialogs to close.
    QTimer attenteRechargement_;
    bool quartDHeureEnCours_ = false;
    qint64 minutesDepuisLancement_ = 0;
    QMenu* mnuIcone_ = nullptr;
    QMenu* mnuContextuel_ = nullptr;
    QAction* mnuAffiche_ = nullptr;
    QAction* mnuModif_ = nullptr;
    QList<IconeSurvol*> icones_;
    // Read once a load: the notification area is given it again in the
    // first minutes, and an icon made anew would read its files again.
    QIcon iconeProgramme_;
    bool septJoursOuvert_ = false;
    QString texteSaint_;
    // The framed reminder's stored day and month, for its editor.
    int jourCadre_ = 0;
    int moisCadre_ = 0;
    // The moon helper sets it on a full-moon or new-moon day, when an icon
    // stands in place of the drawn shape.
    bool luneIconeSpeciale_ = false;
    // The editors kept from one opening to the next; without a parent, since
    // the main window is disabled while they are open.
    std::unique_ptr<frmAjout> ajout_;
    std::unique_ptr<frmGestion> gestion_;
    std::unique_ptr<frmEfface> efface_;
    // The calendar views and what they keep across reloads.
    EtatVues vues_;
    std::unique_ptr<frm7jours> septJours_;
    std::unique_ptr<frmTrimestre> trimestre_;
    // The alarm outlives reloads of the window.
    std::unique_ptr<ControleAlarme> alarme_;
    // Made at each opening, gone when it closes.
    QPointer<frmImport> import_;
};
