// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/HoteDialogue.h"
#include "core/Rappel.h"

#include <QList>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class frmMain;
}
class AlarmePrincipale;
class ClavierPrincipal;
class ConfigPrincipale;
class EditionPrincipale;
class IconeSurvol;
class IconePrincipale;
class ImportPrincipal;
class LunePrincipale;
class MemoPrincipal;
class SaintPrincipal;
class NavigationPrincipale;
class VuesPrincipales;
struct Programme;

// The main window: loading it starts the program, closing it ends it. What
// each subsystem's windows ask of it is answered by a piece of its own
// (EditionPrincipale, VuesPrincipales, AlarmePrincipale, ImportPrincipal);
// the dialogs that ask only for the window's state talk to it directly. The
// steps among the reminders live in NavigationPrincipale, the notification
// area's icon and menu in IconePrincipale; the window owns them, routes its
// events to them, and keeps the busy state, the reload and the timer.
class frmMain : public QWidget, public HoteDialogue
{
    Q_OBJECT

public:
    explicit frmMain(Programme& programme, QWidget* parent = nullptr);
    ~frmMain() override;

    // Runs the start-up and fills the window; false when this process must
    // end at once (another copy runs, or the user chose to stop).
    bool charge();
    // At start, what follows the window's first paint has run too: the box
    // of a busy day, the 8-day list, the end of the start, the notification.
    bool demarrageTermine() const { return !finDemarrageEnAttente_; }

    // What the dialogs call when they hand the window back or change reminders.
    void activeFenetrePrincipale(bool actif) override;
    void rechargeFenetres();
    // The reload, at once when no dialog or box is open, else as soon as the
    // last one has closed.
    void rechargeDesQuePossible();
    void afficheRappelsDuJour();
    void chercheProchainRappel();
    void etatSansRappel() override;
    // After a change of the reminders: today's list and the next reminder
    // from today again, or the empty state.
    void rafraichitRappels();
    // Deletes the framed reminder (the confirmation dialog calls it on Yes).
    void effaceRappelAffiche();

    void ouvreAide() override;
    QRect geometriePrincipale() const override;
    // etiNum reads "1" + " / " + nbRappels.
    void afficheCompteur();
    void montreMnuModif(bool visible);
    // cmdRefresh enabled exactly when the frame is away from the next reminder.
    void regleCmdRefresh();
    // The 8-day list beside the window.
    void fermeSeptJours();
    bool septJoursOuvert() const;

    // What the configuration, moon and about windows ask of the window.
    void fenetrePrincipaleRendue() override;
    // The saint line shown or hidden as the option says, the controls laid
    // out again.
    void disposeSaint();
    // The program's icon in the notification area.
    void afficheTrayIcone();

    void afficheDateTitre();
    // Today's notification (and the days missed), once a day.
    void annonceDuJour();
    void peintApparence();
    void placeFenetre();

    // Hiding to the notification area.
    void cmdMask_Click();
    // Shown again from wherever it was hidden (a second start asks for it).
    void montreFenetre();
    // The windows of other subsystems, opened from here. Each is called at
    // the gesture that opens it, nothing done before.
    void ouvreApropos();
    void lanceVeille();
    // The icons drawn again as when the pointer is not over them.
    void montreIconesNormales();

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
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private slots:
    // The holiday window.
    void ouvreFerie();
    // Closes the windows that hold or edit the reminders before a reload.
    void fermeFenetresRappels();
    // The quarter-hour work, the regional question included.
    void travauxQuartDHeure();

private:
    void remplitFenetre();
    // The start's steps the user sees after the window, in their order.
    void termineDemarrage();
    // `rappels`: the reminder file as the window was just filled from it.
    void annonce(const QList<Rappel>& rappels);
    void connecteControles();
    // The inside made what the outside measures leave once the frame is
    // known, the controls laid out in it, the window put in its place.
    void disposeFenetre();
    void disposeControles();

    // A dialog or a box is open over the program.
    bool fenetreOuverte() const;
    void peintFond(bool actif);

    Programme& p_;
    std::unique_ptr<Ui::frmMain> ui_;
    QTimer timDate_;
    // Runs while a reload waits for the dialogs to close.
    QTimer attenteRechargement_;
    bool quartDHeureEnCours_ = false;
    bool peinte_ = false;
    // Left for `termineDemarrage` by a start that waits for the first paint.
    bool finDemarrageEnAttente_ = false;
    bool alerteDifferee_ = false;
    bool septJoursDiffere_ = false;
    QList<Rappel> rappelsDemarrage_;
    qint64 minutesDepuisLancement_ = 0;
    QList<IconeSurvol*> icones_;
    // The pieces that answer the other subsystems' windows, the steps
    // among the reminders, the notification area and the keys.
    std::unique_ptr<MemoPrincipal> memo_;
    std::unique_ptr<LunePrincipale> lune_;
    std::unique_ptr<SaintPrincipal> saint_;
    std::unique_ptr<EditionPrincipale> edition_;
    std::unique_ptr<VuesPrincipales> vues_;
    // The alarm outlives reloads of the window.
    std::unique_ptr<AlarmePrincipale> alarme_;
    std::unique_ptr<ImportPrincipal> import_;
    std::unique_ptr<ConfigPrincipale> config_;
    std::unique_ptr<NavigationPrincipale> navigation_;
    std::unique_ptr<IconePrincipale> icone_;
    std::unique_ptr<ClavierPrincipal> clavier_;
};
