// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmApropos.h"

#include "core/HoteDialogue.h"
#include "frmLogiciels.h"
#include "gui/widgets/AjustePolice.h"
#include "gui/widgets/ClicClavier.h"
#include "gui/widgets/Dialogue.h"
#include "gui/widgets/Images.h"
#include "gui/widgets/PaletteApparence.h"
#include "i18n/Messages.h"
#include "platform/Shell.h"
#include "shell/Diagnostic.h"
#include "shell/Programme.h"
#include "ui_frmApropos.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kLargeur = 5580;
constexpr int kHauteur = 4845;
constexpr int kCoteImage = 72;
// Flag labels imaF_0 to imaF_9; translator lines past the tenth appear in the list without a flag.
constexpr int kNombreDrapeaux = 10;
// QTimer intervals in milliseconds: the cuckoo appears 14 s after opening and hides 1.5 s after it
// appears.
constexpr int kDelaiCoucou = 14000;
constexpr int kDureeCoucou = 1500;
// Dynamic property holding, on each flag, the list line it stands for, so flags and list lines
// find each other by equal text.
const char* const kProprieteLigne = "ligne";

// Our own flag for the code, or a plain one that names the code.
QPixmap imageDrapeau(const QString& dossierAppli, const QString& code, QSize taille, qreal ratio)
{
    // Sized in device pixels and tagged with the ratio, the pixmap draws at `taille` yet stays
    // sharp: 30x20 at ratio 2 holds 60x40 pixels.
    QPixmap image(taille * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    const QRectF cadre(QPointF(0, 0), QSizeF(taille));
    // A null image, as for a code without its own flag, gives the grey box with the code written
    // in it instead.
    const QImage drapeau =
        Apropos::aUnDrapeau(code)
            ? Images::lit(Images::chemin(dossierAppli, QStringLiteral("drapeau-") + code),
                          image.size())
            : QImage();
    if (!drapeau.isNull()) {
        peintre.drawImage(cadre, drapeau);
    } else {
        peintre.fillRect(cadre, QColor(0xe8, 0xe8, 0xe8));
        peintre.setPen(QColor(0x40, 0x40, 0x40));
        QFont police = peintre.font();
        police.setPixelSize(taille.height() * 2 / 3);
        police.setBold(true);
        peintre.setFont(police);
        peintre.drawText(cadre, Qt::AlignCenter, code);
    }
    peintre.setPen(QColor(0x80, 0x80, 0x80));
    // The rectangle is shrunk by one pixel so the border's right and bottom lines stay inside the
    // pixmap.
    peintre.drawRect(cadre.adjusted(0, 0, -1, -1));
    return image;
}
} // namespace

frmApropos::frmApropos(Programme& programme, HoteDialogue& hote, QRect principale, QWidget* parent)
    : QDialog(parent), p_(programme), hote_(hote), ui_(std::make_unique<Ui::frmApropos>()),
      principale_(principale), timPat_(new QTimer(this)), timFin_(new QTimer(this))
{
    ui_->setupUi(this);
    prepareDialogue(this, kLargeur, kHauteur, [this] { hote_.ouvreAide(); });

    const Messages& m = p_.messages;
    const JeuCouleurs& c = p_.couleurs;
    peintCouleur(this, QPalette::Window, c.couleurFond);
    for (QPushButton* b : {ui_->cmdAide, ui_->cmdRapport, ui_->cmdOK, ui_->cmdLogs})
        peintCouleur(b, QPalette::Button, c.couleurBoutons);
    peintCouleur(ui_->etiTitreListe, QPalette::Window, c.couleurCadre);

    setWindowTitle(Apropos::titre(m));
    ui_->etiAdresse1->setText(Apropos::texteAuteur(m));
    ui_->etiAdresse1->setToolTip(infobulle(m(u"About/8")));
    ui_->etiEmail->setText(Diagnostic::adresseContact);
    ui_->etiEmail->setToolTip(infobulle(m(u"About/9")));
    ui_->etiCoucou->setText(m.litALUsage(u"About/3"));
    ui_->cmdAide->setText(m.litALUsage(u"About/4"));
    ui_->cmdOK->setText(m(u"About/5"));
    ui_->cmdRapport->setText(m(u"Nuvaldo/170"));
    ui_->cmdRapport->setToolTip(infobulle(m(u"Nuvaldo/171")));
    ui_->cmdLogs->setText(m(u"Nuvaldo/120"));
    // These four labels act as links or picture toggles: pointer cursor, this dialog's eventFilter
    // catching their clicks, and ClicClavier making them reachable from the keyboard.
    for (QLabel* lien : {ui_->etiAdresse1, ui_->etiEmail, ui_->Image1, ui_->Image2}) {
        lien->setCursor(Qt::PointingHandCursor);
        lien->installEventFilter(this);
        ClicClavier::rendsClicable(lien);
    }
    // A caption that would be cut takes a smaller font instead.
    ajustePolicesBoutons(*this);
    ui_->etiAdresse1->setAccessibleName(ui_->etiAdresse1->text());
    ui_->etiEmail->setAccessibleName(ui_->etiEmail->text());
    const qreal ratio = devicePixelRatioF();
    const QString& dossier = p_.chemins.dossierAppli;
    // Image2 is the picture at rest and Image1 the one shown together with the cuckoo text.
    ui_->Image2->setPixmap(Images::image(dossier, QStringLiteral("nuvaldo"), kCoteImage, ratio));
    ui_->Image1->setPixmap(
        Images::image(dossier, QStringLiteral("nuvaldo-survol"), kCoteImage, ratio));
    for (QLabel* image : {ui_->Image1, ui_->Image2})
        image->setAccessibleName(Appli::titre);

    // OK goes through reject(), so the timers stop and the main window is handed back, as for
    // Escape or closing the window.
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmApropos::reject);
    connect(ui_->cmdAide, &QPushButton::clicked, this, [this] { hote_.ouvreAide(); });
    connect(ui_->cmdRapport, &QPushButton::clicked, this, [this] { rapportALaDemande(p_); });
    connect(ui_->cmdLogs, &QPushButton::clicked, this, &frmApropos::cmdLogs_Click);
    connect(ui_->lisTraducteurs, &QListWidget::itemClicked, this,
            &frmApropos::lisTraducteurs_Click);
    for (QLabel* drapeau : drapeaux()) {
        drapeau->installEventFilter(this);
        ClicClavier::rendsClicable(drapeau);
    }
    // As the window reads: the pictures and links at the top, the flags
    // left of their list, the buttons from left to right.
    const Ui::frmApropos& u = *ui_;
    ClicClavier::ordreTabulation({u.Image2, u.Image1, u.cmdLogs, u.etiAdresse1, u.etiEmail,
                                  u.imaF_0, u.imaF_1, u.imaF_2, u.imaF_3, u.imaF_4, u.imaF_5,
                                  u.imaF_6, u.imaF_7, u.imaF_8, u.imaF_9, u.lisTraducteurs,
                                  u.cmdAide, u.cmdRapport, u.cmdOK});

    timPat_->setObjectName(QStringLiteral("timPat"));
    timPat_->setInterval(kDelaiCoucou);
    timPat_->setSingleShot(true);
    timFin_->setObjectName(QStringLiteral("timFin"));
    timFin_->setInterval(kDureeCoucou);
    timFin_->setSingleShot(true);
    connect(timPat_, &QTimer::timeout, this, &frmApropos::timPat_Timer);
    connect(timFin_, &QTimer::timeout, this, &frmApropos::timFin_Timer);

    // Filled last, once every flag label already has its filter.
    getTraducteurs();
}

frmApropos::~frmApropos() = default;

QList<QLabel*> frmApropos::drapeaux() const
{
    return {ui_->imaF_0, ui_->imaF_1, ui_->imaF_2, ui_->imaF_3, ui_->imaF_4,
            ui_->imaF_5, ui_->imaF_6, ui_->imaF_7, ui_->imaF_8, ui_->imaF_9};
}

void frmApropos::getTraducteurs()
{
    const Messages& m = p_.messages;
    ui_->etiTitreListe->setText(u' ' + m(u"Base/7").toUpper() + QStringLiteral(" - ") +
                                m(u"Base/5").toUpper());
    ui_->lisTraducteurs->setAccessibleName(ui_->etiTitreListe->text().trimmed());
    const QList<Apropos::LigneTraducteur> lignes =
        Apropos::getTraducteurs(p_.chemins.dossierLangues);
    const QList<QLabel*> cases = drapeaux();
    const qreal ratio = devicePixelRatioF();
    // Every line is added to the list; only the first kNombreDrapeaux lines also fill a flag,
    // which is then shown.
    for (int i = 0; i < lignes.size(); ++i) {
        const Apropos::LigneTraducteur& l = lignes.at(i);
        ui_->lisTraducteurs->addItem(l.texte);
        if (i >= kNombreDrapeaux)
            continue;
        QLabel* drapeau = cases.at(i);
        drapeau->setPixmap(
            imageDrapeau(p_.chemins.dossierAppli, l.code, drapeau->size() - QSize(2, 2), ratio));
        drapeau->setToolTip(infobulle(l.langInLocal));
        // Without a localised language name, the code names the flag for screen readers.
        drapeau->setAccessibleName(l.langInLocal.isEmpty() ? l.code : l.langInLocal);
        drapeau->setProperty(kProprieteLigne, l.texte);
        drapeau->setCursor(Qt::PointingHandCursor);
        drapeau->show();
    }
}

void frmApropos::cleanFlagBorderStyle()
{
    for (QLabel* drapeau : drapeaux())
        drapeau->setFrameShape(QFrame::NoFrame);
}

void frmApropos::lisTraducteurs_Click()
{
    cleanFlagBorderStyle();
    const QListWidgetItem* ligne = ui_->lisTraducteurs->currentItem();
    if (!ligne)
        return;
    // Matching is by stored text and skips hidden flags, so a line past the tenth frames none.
    for (QLabel* drapeau : drapeaux())
        if (drapeau->isVisible() && drapeau->property(kProprieteLigne).toString() == ligne->text())
            drapeau->setFrameShape(QFrame::Box);
}

void frmApropos::imaF_Click(QLabel* drapeau)
{
    cleanFlagBorderStyle();
    const QString texte = drapeau->property(kProprieteLigne).toString();
    // The first list line with exactly the flag's text is selected; setCurrentItem emits no
    // itemClicked, so lisTraducteurs_Click does not run again.
    const QList<QListWidgetItem*> trouvees =
        ui_->lisTraducteurs->findItems(texte, Qt::MatchExactly);
    if (!trouvees.isEmpty())
        ui_->lisTraducteurs->setCurrentItem(trouvees.first());
    drapeau->setFrameShape(QFrame::Box);
}

void frmApropos::ouvre()
{
    // The main window enters its busy state here; reject() hands it back through
    // fenetrePrincipaleRendue.
    hote_.activeFenetrePrincipale(false);
    setWindowModality(Qt::ApplicationModal);
    show();
    // The frame size is known only once shown, so the move follows show(); the dialog's
    // bottom-right corner then meets the main window's: a main window at (1500, 600) sized 420x480
    // and a 400x300 dialog give (1520, 780).
    const QSize taille = frameGeometry().size();
    move(principale_.right() + 1 - taille.width(),
         principale_.top() + principale_.height() - taille.height());
    raise();
    activateWindow();
    ui_->cmdOK->setFocus();
    // timFin_ fires first, after 1.5 s, putting the resting picture back; timPat_ shows the cuckoo
    // at 14 s and restarts timFin_.
    timFin_->start();
    timPat_->start();
}

void frmApropos::reject()
{
    // Both timers stop first so neither fires while the dialog is hidden.
    timPat_->stop();
    timFin_->stop();
    QDialog::reject();
    hote_.fenetrePrincipaleRendue();
}

void frmApropos::timPat_Timer()
{
    ui_->Image2->hide();
    ui_->Image1->show();
    // The timed cuckoo text depends on the language's region suffix; adjustSize fits the label to
    // it.
    ui_->etiCoucou->setText(Apropos::texteCoucou(p_.messages, p_.langue.suffixeRegion));
    ui_->etiCoucou->adjustSize();
    ui_->etiCoucou->show();
    timFin_->start();
}

void frmApropos::timFin_Timer()
{
    ui_->Image1->hide();
    ui_->Image2->show();
    ui_->etiCoucou->hide();
}

void frmApropos::cmdLogs_Click()
{
    // A new window on each click; as a child of this dialog it is deleted with it, and it is shown
    // without blocking.
    auto* logiciels = new frmLogiciels(p_, this);
    logiciels->show();
}

bool frmApropos::eventFilter(QObject* objet, QEvent* event)
{
    // Only left-button releases are handled; other events go to the default filter.
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QDialog::eventFilter(objet, event);
    Shell& shell = p_.plateforme.shell;
    if (objet == ui_->etiAdresse1) {
        shell.ouvreAdresse(Apropos::adresseSite);
    } else if (objet == ui_->etiEmail) {
        shell.ouvreAdresse(Apropos::adresseCourriel());
    } else if (objet == ui_->Image2) {
        // Clicking the resting picture shows the cuckoo at once, with the plain About/3 text and
        // no timer; clicking Image1 puts the resting state back.
        ui_->Image2->hide();
        ui_->Image1->show();
        ui_->etiCoucou->setText(p_.messages.litALUsage(u"About/3"));
        ui_->etiCoucou->adjustSize();
        ui_->etiCoucou->show();
    } else if (objet == ui_->Image1) {
        ui_->Image1->hide();
        ui_->Image2->show();
        ui_->etiCoucou->hide();
    } else if (auto* drapeau = qobject_cast<QLabel*>(objet);
               drapeau && drapeaux().contains(drapeau)) {
        imaF_Click(drapeau);
    } else {
        return QDialog::eventFilter(objet, event);
    }
    // True stops a handled release from reaching the label itself.
    return true;
}
