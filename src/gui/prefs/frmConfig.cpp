// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmConfig.h"

#include "core/FichierTexte.h"
#include "gui/widgets/AjustePolice.h"
#include "gui/widgets/Dialogue.h"
#include "gui/widgets/PaletteApparence.h"
#include "i18n/Messages.h"
#include "platform/Dossiers.h"
#include "prefs/HoteConfig.h"
#include "prefs/Preferences.h"
#include "prefs/Reglages.h"
#include "shell/Programme.h"
#include "ui_frmConfig.h"

#include <QCheckBox>
#include <QCollator>
#include <QScreen>
#include <QSpinBox>

#include <algorithm>

namespace {
constexpr int kLargeur = 5145;
// Three rows below the options for the notifications and the ages.
constexpr int kHauteur = 5520;
// The gap in twips that ouvre leaves between the window and the screen's right edge.
constexpr int kBordDroit = 60;

// The names in the order a sorted list shows them.
QStringList trie(QStringList noms)
{
    // Case-insensitive collation in the current locale. stable_sort keeps names that compare equal
    // in their input order.
    QCollator collateur;
    collateur.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(noms.begin(), noms.end(), collateur);
    return noms;
}
} // namespace

frmConfig::frmConfig(Programme& programme, HoteConfig& hote, QWidget* parent)
    : QDialog(parent), p_(programme), hote_(hote), ui_(std::make_unique<Ui::frmConfig>())
{
    ui_->setupUi(this);
    prepareDialogue(this, kLargeur, kHauteur, [this] { hote_.ouvreAide(); });
    // Each checkbox's click carries its option number into chkOpt_Click.
    for (int option : Configuration::kOptionsCochables)
        connect(chkOpt(option), &QCheckBox::clicked, this,
                [this, option] { chkOpt_Click(option); });
    // Skipped while remplit has events suspended, so filling the window does not toggle OK. OK is
    // enabled only when the current state differs from `ouverture_`.
    const auto regleOK = [this] {
        if (!p_.evenementsSuspendus)
            ui_->cmdOK->setEnabled(Configuration::isModifConfig(ouverture_, etatActuel()));
    };
    for (QCheckBox* c : {ui_->chkNotifications, ui_->chkAges})
        connect(c, &QCheckBox::clicked, this, regleOK);
    connect(ui_->spinAvance, &QSpinBox::valueChanged, this, regleOK);
    for (QComboBox* liste : {ui_->combApparence, ui_->combLangue})
        connect(liste, &QComboBox::currentIndexChanged, this, regleOK);
    // `toggled` also fires on setChecked, so the advance box follows the notifications tick both
    // for clicks and for changes made in code.
    connect(ui_->chkNotifications, &QCheckBox::toggled, this, [this](bool actif) {
        ui_->etiAvance->setEnabled(actif);
        ui_->spinAvance->setEnabled(actif);
    });
    connect(ui_->cmdDemarrage, &QPushButton::clicked, this, &frmConfig::cmdDemarrage_Click);
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmConfig::accept);
    connect(ui_->cmdAnnule, &QPushButton::clicked, this, &frmConfig::reject);
    // Called after every connection is made. Its programmatic changes are filtered by
    // `evenementsSuspendus`.
    remplit();
}

frmConfig::~frmConfig() = default;

QCheckBox* frmConfig::chkOpt(int option) const
{
    // Looks the checkbox up by its object name, "chkOpt_" plus the number, for example "chkOpt_8".
    // Callers dereference the result, so every option in kOptionsCochables needs a checkbox named
    // that way.
    return findChild<QCheckBox*>(QStringLiteral("chkOpt_") + QString::number(option));
}

void frmConfig::remplit()
{
    const Messages& m = p_.messages;
    // The suspension flag lives on the shared Programme and is cleared before `ouverture_` is
    // taken.
    p_.evenementsSuspendus = true;
    peintCouleur(this, QPalette::Window, p_.couleurs.couleurFond);
    langues_ = Configuration::languesInstallees(p_.chemins, p_.plateforme.dialogues, m);

    setWindowTitle(m(u"Tooltip/12"));
    const QMap<int, bool> cases = Configuration::casesDepuisPreferences(p_.prefs);
    for (int option : Configuration::kOptionsCochables) {
        QCheckBox* c = chkOpt(option);
        // Option 1 reads Config/1; the other options shift down by two, so option 8 reads
        // Config/6.
        c->setText(m(QStringLiteral("Config/%1").arg(option == 1 ? 1 : option - 2)));
        // An option missing from the map reads as unticked.
        c->setChecked(cases.value(option));
        // Transparent, on the window's skin colour.
        c->setAutoFillBackground(false);
    }
    Configuration::EtatConfig reglages;
    Configuration::etatDepuisReglages(reglages, p_.reglages);
    ui_->chkNotifications->setText(m(u"Nuvaldo/203"));
    ui_->chkNotifications->setChecked(reglages.notifications);
    ui_->etiAvance->setText(m(u"Nuvaldo/204"));
    ui_->spinAvance->setAccessibleName(m(u"Nuvaldo/204"));
    ui_->spinAvance->setRange(0, Reglages::kAvanceMaxi);
    // 0 reads as "off" in the box.
    ui_->spinAvance->setSpecialValueText(m(u"Nuvaldo/208"));
    ui_->spinAvance->setValue(reglages.joursAvance);
    ui_->etiAvance->setEnabled(reglages.notifications);
    ui_->spinAvance->setEnabled(reglages.notifications);
    ui_->chkAges->setText(m(u"Nuvaldo/207"));
    ui_->chkAges->setChecked(reglages.ages);
    for (QCheckBox* c : {ui_->chkNotifications, ui_->chkAges})
        c->setAutoFillBackground(false);
    ui_->cmdDemarrage->setText(m(u"Config/17"));
    ui_->etiApparence->setText(m(u"Base/6") + QStringLiteral(" : "));
    ui_->etiLangue->setText(m(u"Base/7") + QStringLiteral(" : "));
    ui_->combApparence->setAccessibleName(m(u"Base/6"));
    ui_->combLangue->setAccessibleName(m(u"Base/7"));
    ui_->cmdOK->setText(m(u"Alarme/10"));
    ui_->cmdAnnule->setText(m(u"Alarme/11"));

    // The saints option can't be ticked when the French saints file is absent.
    if (!FichierTexte::existeSansCasse(p_.chemins.fichierSaintsFrancais()))
        ui_->chkOpt_5->setEnabled(false);
    // Option 9 is usable only while option 8 is ticked. chkOpt_Click keeps this up to date later.
    ui_->chkOpt_9->setEnabled(ui_->chkOpt_8->isChecked());

    ui_->combApparence->addItems(trie(m.nomsApparences));
    // A number out of range paints with skin 0, and shows it.
    const int numero = p_.options.numeroApparence;
    ui_->combApparence->setCurrentText(
        m.nomsApparences.value(numero >= 0 && numero < kNombreApparences ? numero : 0));

    QStringList noms;
    for (const Configuration::LangueInstallee& l : std::as_const(langues_))
        noms.append(l.nom);
    ui_->combLangue->addItems(trie(noms));
    const QString enCours = Configuration::nomLangueInstallee(langues_, p_.langue.codeLangue);
    // findText returns −1 when the current language's name is not in the list, which leaves no
    // item selected.
    ui_->combLangue->setCurrentIndex(ui_->combLangue->findText(enCours));
    const bool avecLangues = !langues_.isEmpty();
    ui_->combLangue->setEnabled(avecLangues);
    ui_->etiLangue->setEnabled(avecLangues);
    // A caption or name that would be cut takes a smaller font instead.
    ajustePolicesBoutons(*this);
    ajustePoliceListe(*ui_->combApparence);
    ajustePoliceListe(*ui_->combLangue);

    p_.evenementsSuspendus = false;
    // The state as shown at opening. isModifConfig compares against it, and accept stores only
    // what differs from it.
    ouverture_ = etatActuel();
}

Configuration::EtatConfig frmConfig::etatActuel() const
{
    Configuration::EtatConfig e;
    for (int option : Configuration::kOptionsCochables)
        e.cases.insert(option, chkOpt(option)->isChecked());
    // The combos are read by text rather than index, because their lists are sorted and indices
    // would not match the source order.
    e.apparence = ui_->combApparence->currentText();
    e.langue = ui_->combLangue->currentText();
    e.notifications = ui_->chkNotifications->isChecked();
    e.joursAvance = ui_->spinAvance->value();
    e.ages = ui_->chkAges->isChecked();
    return e;
}

void frmConfig::ouvre()
{
    hote_.activeFenetrePrincipale(false);
    show();
    // The window is shown first so that frameGeometry includes the window manager's frame. Then it
    // is placed against the right edge, less the gap, and centred vertically. Example: available
    // width 1920, a gap of 4 pixels and a frame width of 400 give x = 1920 − 4 − 400 = 1516.
    if (const QScreen* ecran = screen()) {
        const QRect zone = ecran->availableGeometry();
        const QSize taille = frameGeometry().size();
        move(zone.right() + 1 - twips(kBordDroit, *this) - taille.width(),
             zone.top() + (zone.height() - taille.height()) / 2);
    }
    raise();
    activateWindow();
}

void frmConfig::chkOpt_Click(int option)
{
    // Ignores the clicks that setChecked would cause while remplit runs.
    if (p_.evenementsSuspendus)
        return;
    // Option 9 only means something while the Moon is shown; it keeps its tick.
    if (option == Option::kLune)
        ui_->chkOpt_9->setEnabled(ui_->chkOpt_8->isChecked());
    ui_->cmdOK->setEnabled(Configuration::isModifConfig(ouverture_, etatActuel()));
}

void frmConfig::cmdDemarrage_Click()
{
    const Dossiers& dossiers = p_.plateforme.dossiers;
    const int resultat =
        creeRaccourciDemarrage(p_.prefs, dossiers.dossierDemarrage(), dossiers.cheminExecutable());
    // Result 1 shows the Config/18 text, any other the Config/19 text. The button is hidden, so
    // the shortcut is attempted only once per opening.
    ui_->etiDemarrage->setText(p_.messages(resultat == 1 ? u"Config/18" : u"Config/19"));
    ui_->etiDemarrage->show();
    ui_->cmdDemarrage->hide();
}

void frmConfig::accept()
{
    // Everything is stored before the dialog closes. The main window is then handed back before
    // any reload. A reload happens for a new skin or language, or for a change to the ages
    // setting. Otherwise each stored option is applied to the main window on its own. The
    // announcement comes last, after any reload.
    const Configuration::EtatConfig choix = etatActuel();
    const Configuration::IssueConfig issue = Configuration::enregistreConfig(
        p_.prefs, p_.options, p_.langue, {ouverture_, choix, p_.messages.nomsApparences, langues_},
        p_.chemins, p_.plateforme.dialogues, p_.messages);
    const Configuration::IssueReglages reglages =
        Configuration::enregistreReglages(p_.reglages, ouverture_, choix);
    QDialog::accept();
    hote_.fenetrePrincipaleRendue();
    if (issue.recharger || reglages.ages) {
        hote_.rechargeFenetres();
    } else {
        for (int option : issue.optionsEnregistrees)
            hote_.montreOption(option);
    }
    if (reglages.annonces)
        hote_.annonceNouveautes();
}

void frmConfig::reject()
{
    // Nothing is stored; the main window is simply handed back.
    QDialog::reject();
    hote_.fenetrePrincipaleRendue();
}
