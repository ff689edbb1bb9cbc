// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmImport.h"

#include "backup/ArbreDossiers.h"
#include "backup/HoteImport.h"
#include "backup/Import.h"
#include "backup/ImportVCard.h"
#include "core/DossierNatif.h"
#include "gui/widgets/FenetreEdition.h"
#include "gui/widgets/PaletteApparence.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "shell/Programme.h"
#include "ui_frmImport.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <optional>

namespace {
// Fixed window size given to FenetreEdition::fixe.
constexpr int kLargeur = 6525;
constexpr int kHauteur = 5910;

// Adds '/' only when it is missing. "/home/a" and "/home/a/" then match the same way, and
// startsWith on "/home/a/" does not take "/home/ab".
QString avecBarre(const QString& chemin)
{
    return chemin.endsWith(u'/') ? chemin : chemin + u'/';
}

// The place `dossier` lies in: the longest one that holds it; -1 when none.
int lieuDe(const QStringList& lieux, const QString& dossier)
{
    // Example: places "/" and "/home/u/", folder "/home/u/data/". Both are prefixes, and the
    // longer one wins, giving 1. An empty list gives -1.
    int choisi = -1;
    for (int i = 0; i < lieux.size(); ++i) {
        if (dossier.startsWith(lieux.at(i)) &&
            (choisi < 0 || lieux.at(i).size() > lieux.at(choisi).size()))
            choisi = i;
    }
    return choisi;
}
} // namespace

namespace {
// An address book, whose birthdays are added to the reminders.
bool estCarnet(const QString& nom)
{
    // Case-insensitive, so "Contacts.VCF" counts too.
    return nom.endsWith(QStringLiteral(".vcf"), Qt::CaseInsensitive);
}
} // namespace

frmImport::frmImport(Programme& programme, HoteImport& hote, QWidget* parent)
    : QDialog(parent), p_(programme), hote_(hote), ui_(std::make_unique<Ui::frmImport>()),
      arbre_(new ArbreDossiers(programme.locale, this))
{
    ui_->setupUi(this);
    // The dialog deletes itself once closed, so ouvre is called on a fresh one each time.
    setAttribute(Qt::WA_DeleteOnClose);
    FenetreEdition::fixe(this, kLargeur, kHauteur);
    // Hidden folders too: the data folder lies under one.
    arbre_->setIconeDossier(QFileIconProvider().icon(QAbstractFileIconProvider::Folder));
    ui_->Dir1->setModel(arbre_);
    // eventFilter handles Return, Enter and Space on the file list, and Resize on the place box.
    ui_->File1->installEventFilter(this);
    ui_->Drive1->installEventFilter(this);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { hote_.ouvreAide(); });
    connect(ui_->Drive1, &QComboBox::currentIndexChanged, this, &frmImport::Drive1_Change);
    // An invalid index, as when the current item is cleared, is ignored. Otherwise the files of
    // the tree's path are listed.
    connect(ui_->Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid())
                    Dir1_Change(arbre_->chemin(index));
            });
    // A mouse click on a file acts at once; the keyboard reaches the same slot through
    // eventFilter.
    connect(ui_->File1, &QListWidget::itemClicked, this, &frmImport::File1_Click);
    connect(ui_->cmdFin, &QPushButton::clicked, this, &frmImport::reject);

    const JeuCouleurs& c = p_.couleurs;
    peintCouleur(this, QPalette::Window, c.couleurFond);
    for (QLabel* l : {ui_->eti_0, ui_->eti_1, ui_->eti_2})
        peintCouleur(l, QPalette::WindowText, c.couleurTexte);
    appliqueTextes();
}

frmImport::~frmImport() = default;

void frmImport::appliqueTextes()
{
    const Messages& m = p_.messages;
    setWindowTitle(m(u"Import/1"));
    // The table gives the heading with its " : ".
    ui_->etiTxt->setText(m(u"Import/2"));
    // The numbers give the order of the three steps: place, folder, file.
    ui_->eti_0->setText(QStringLiteral("1 - ") + m(u"Import/3"));
    ui_->eti_1->setText(QStringLiteral("2 - ") + m(u"Import/4"));
    ui_->eti_2->setText(QStringLiteral("3 - ") + m(u"Import/5"));
    ui_->etiTest->setText(m(u"Import/8"));
    ui_->cmdFin->setText(m(u"Base/19"));
    // The labels name the lists for a screen reader too.
    ui_->Drive1->setAccessibleName(m(u"Import/3"));
    ui_->Dir1->setAccessibleName(m(u"Import/4"));
    ui_->File1->setAccessibleName(m(u"Import/5"));
    // '&' is removed so the mnemonic marker is not read aloud.
    ui_->cmdFin->setAccessibleName(QString(m(u"Base/19")).remove(u'&'));
}

void frmImport::ouvre()
{
    // Each place gets a trailing '/'. A data folder under no place is prepended as a place of its
    // own; montreDossier adds its slash.
    QStringList lieux;
    for (const QString& lieu : p_.plateforme.dossiers.lieuxFichiers())
        lieux.append(avecBarre(lieu));
    const QString donnees = p_.chemins.dossierDonnees;
    int lieu = lieuDe(lieux, donnees);
    if (lieu < 0) {
        lieux.prepend(donnees);
        lieu = 0;
    }
    {
        // The blocker keeps Drive1_Change from running while filling and selecting. montreDossier
        // below then opens the data folder itself, not the place's root.
        const QSignalBlocker bloque(ui_->Drive1);
        ui_->Drive1->clear();
        for (const QString& chemin : std::as_const(lieux)) {
            ui_->Drive1->addItem(chemin, chemin);
            ui_->Drive1->setItemData(ui_->Drive1->count() - 1, chemin, Qt::ToolTipRole);
        }
        // Shortened at the box's present width; eventFilter redoes it on each Resize.
        raccourcitLieux();
        ui_->Drive1->setCurrentIndex(lieu);
    }
    // The index Drive1_Change falls back to when a place cannot be read.
    lecteurPrecedent_ = lieu;
    montreDossier(lieux.at(lieu), donnees);

    // The flag and the host's waiting state are undone once, in reject.
    p_.importOuvert = true;
    hote_.attendImport(true);
    show();
    if (const QScreen* ecran = screen())
        move(ecran->geometry().center() - rect().center());
    raise();
    activateWindow();
    ui_->File1->setFocus();
}

void frmImport::reject()
{
    // fini_ undoes the waiting state only once. QDialog's close event also calls reject, so
    // close() in File1_Click comes through here too.
    if (!fini_) {
        fini_ = true;
        p_.importOuvert = false;
        hote_.attendImport(false);
    }
    QDialog::reject();
}

void frmImport::Drive1_Change(int index)
{
    const QString lieu = ui_->Drive1->itemData(index).toString();
    const QFileInfo info(lieu);
    // For an unreadable place the message names it. The box goes back to the previous place under
    // a blocker, so this slot does not run again, and the tree and list stay as they were.
    if (!info.isDir() || !info.isReadable()) {
        // A medium taken out, or a place this user may not read.
        const Messages& m = p_.messages;
        p_.plateforme.dialogues.message(m(u"Import/10") + QStringLiteral(" : ") + lieu, QString(),
                                        Dialogues::Icone::Critique);
        const QSignalBlocker bloque(ui_->Drive1);
        ui_->Drive1->setCurrentIndex(lecteurPrecedent_);
        return;
    }
    // A new place opens on its own root, selected.
    lecteurPrecedent_ = index;
    montreDossier(lieu, lieu);
}

void frmImport::montreDossier(const QString& lieu, const QString& dossier)
{
    // Paths are turned into the system's byte encoding, as the tree works on native names. If the
    // target is in the tree it is selected and scrolled to; otherwise the current index is
    // cleared.
    const QByteArray racine = QFile::encodeName(avecBarre(lieu));
    const QByteArray cible = QFile::encodeName(avecBarre(dossier));
    arbre_->setRacine(racine);
    const QModelIndex courant = arbre_->indexDe(cible);
    if (courant.isValid()) {
        ui_->Dir1->setCurrentIndex(courant);
        ui_->Dir1->scrollTo(courant);
    } else {
        ui_->Dir1->selectionModel()->clearCurrentIndex();
    }
    // The list is filled here directly, as the selection hook skips invalid indexes.
    Dir1_Change(cible);
}

QString frmImport::dossierCourant() const
{
    // The stored bytes are converted to text for display.
    return DossierNatif::lisible(dossierCourant_);
}

void frmImport::Dir1_Change(const QByteArray& dossier)
{
    // The trailing '/' lets a file name be appended to form its path.
    dossierCourant_ = dossier.endsWith('/') ? dossier : dossier + '/';
    remplitFichiers();
}

void frmImport::remplitFichiers()
{
    // entrees reports in lu whether the folder could be read.
    ui_->File1->clear();
    bool lu = false;
    // Whatever bears an offered name is listed, even when it cannot be
    // read: a click then says why.
    QStringList noms;
    for (const DossierNatif::Entree& e : DossierNatif::entrees(dossierCourant_, &lu)) {
        const QString nom = DossierNatif::lisible(e.nom);
        // Only files whose names the import knows, or address books, are listed; folders are
        // skipped.
        if (!e.estDossier && (Import::estNomAImporter(nom) || estCarnet(nom)))
            noms.append(nom);
    }
    // Locale collation, case-insensitive, so "agenda" comes before "Zeta".
    QCollator ordre(p_.locale);
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(noms.begin(), noms.end(), ordre);
    for (const QString& nom : noms) {
        // A dated copy's name is wider than the list.
        auto* item = new QListWidgetItem(nom, ui_->File1);
        // The full name as a tooltip, padded with a space on each side.
        item->setToolTip(u' ' + nom + u' ');
    }
    const Messages& m = p_.messages;
    // A readable folder gets the usual hint. An unreadable one gets Nuvaldo/155, with "%%"
    // replaced by the folder, cleaned and in native separators. The same text is the list's
    // accessible description.
    const QString conseil =
        lu ? m(u"Import/8")
           : m(u"Nuvaldo/155")
                 .replace(QStringLiteral("%%"),
                          QDir::toNativeSeparators(QDir::cleanPath(dossierCourant())));
    ui_->etiTest->setText(conseil);
    ui_->File1->setAccessibleDescription(conseil);
}

void frmImport::File1_Click(QListWidgetItem* item)
{
    // Null when a key is pressed on a list with no current item.
    if (!item)
        return;
    // An address book is imported directly. On failure the window stays open; on success it closes
    // and the host is told that reminders were added.
    if (estCarnet(item->text())) {
        const Import::Source source = Import::Source::natif(dossierCourant_, item->text());
        if (!ImportVCard::importe(p_, QString::fromLocal8Bit(source.chemin())))
            return;
        close();
        hote_.rappelsAjoutes();
        return;
    }
    // An empty optional means the file is not imported and the window stays. Only a successful
    // ImportSauvegarde closes the window and passes issue.copies to the host.
    const std::optional<Import::Lecture> lecture =
        Import::IsThisFileGoodtoImport(p_, Import::Source::natif(dossierCourant_, item->text()));
    if (!lecture)
        return;
    const Import::IssueImport issue = Import::ImportSauvegarde(p_, *lecture);
    if (!issue.reussie)
        return;
    close();
    hote_.sauvegardeImportee(issue.copies);
}

// A long folder is shortened in its middle to fit the box as it is laid out
// now; the item keeps the whole path, shown as its tooltip.
void frmImport::raccourcitLieux()
{
    // Measures the width of the box's edit field in its present style and size.
    QStyleOptionComboBox o;
    o.initFrom(ui_->Drive1);
    // The text is drawn one pixel in from each side of the field.
    const int place =
        ui_->Drive1->style()
            ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, ui_->Drive1)
            .width() -
        2;
    // Each item's text is redone from the full path in its data, never from an already shortened
    // text.
    for (int i = 0; i < ui_->Drive1->count(); ++i)
        ui_->Drive1->setItemText(
            i, ui_->Drive1->fontMetrics().elidedText(ui_->Drive1->itemData(i).toString(),
                                                     Qt::ElideMiddle, place));
}

bool frmImport::eventFilter(QObject* objet, QEvent* event)
{
    // The box gets its final width only once the window is laid out.
    if (objet == ui_->Drive1 && event->type() == QEvent::Resize)
        raccourcitLieux();
    // Return, Enter and Space act as a click on the current item. The event is consumed so the
    // list does not handle it too.
    if (objet == ui_->File1 && event->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space) {
            File1_Click(ui_->File1->currentItem());
            return true;
        }
    }
    // All other events go to the base filter.
    return QDialog::eventFilter(objet, event);
}
