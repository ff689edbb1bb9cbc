// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EssaiFenetre.h"
#include "core/FichierTexte.h"
#include "gui/main/frmMain.h"
#include "platform/real/PremierPlan.h"
#include "platform/test/PlateformeTest.h"
#include "prefs/Preferences.h"
#include "shell/Demarrage.h"
#include "shell/Programme.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

// Each private slot is a Qt Test function, run in declaration order. A slot ending in _data fills
// a table of rows, and the slot of the same name without that suffix runs once per row.
class TestFrmMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void chargeEtAffiche();
    // Each row names a content for the reminder file, whether the seven-day list option is on, and
    // how many times starting must open the file.
    void fichierLuUneFois_data();
    void fichierLuUneFois();
    void rappelsIllisiblesDitUneFois();
    void fenetrePeinteAvantLaSuite();
    void couleursApparence_data();
    void couleursApparence();
    void quitte_data();
    void quitte();
    void secondeInstanceNeMontreRien();
    void dispositionComplete();
    void imagesDeSurvol();
    void huitRappelsDuJour_data();
    void huitRappelsDuJour();
    void focusAuDemarrage_data();
    void focusAuDemarrage();
    void masque_data();
    void masque();
    void menuDeLIcone();
    void quitterDepuisLIconeMasquee();
    void clicGaucheSurLIcone();
    void zonePerdue_data();
    void zonePerdue();
    void aide_data();
    void aide();
    void miseEnVeille();
    void changementDeJour();
    void iconeRemiseLesPremieresMinutes();
    void quartDHeure();
    void ordreChangeEnCoursDeRoute();
    void ordreAbsentEcritSansQuestion();
    void doubleClicSurLaDate();
    void premierPlan();

private:
    // Replaced in each init, so every test function and data row writes into a new, empty
    // temporary folder. The previous QTemporaryDir is destroyed as the pointer is reset.
    std::unique_ptr<QTemporaryDir> tmp_;
    // Replaced with tmp_, so dialogue boxes, notifications and other records of one test never
    // carry into the next.
    std::unique_ptr<PlateformeTest> pt_;
};

// Qt Test calls this before every test function and before every data row. tmp_ must be made
// first, because pt_ is built on its path.
void TestFrmMain::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    // Both paths are passed with a trailing slash: the data folder fixed at build time and the
    // fresh temporary folder.
    pt_ =
        std::make_unique<PlateformeTest>(QStringLiteral(NUVALDO_DATA_DIR "/"), tmp_->path() + u'/');
}

void TestFrmMain::chargeEtAffiche()
{
    // Platform, program and window are built in this order and destroyed in reverse, since each is
    // given the one before it.
    Plateforme pf = pt_->plateforme();
    Programme p(pf);
    frmMain f(p);
    // charge must succeed before show; later checks read what loading put in the labels.
    QVERIFY(f.charge());
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Nuvaldo 1.0.0"));
    // 5145 x 8100 twips, the frame included.
    QCOMPARE(f.frameGeometry().size(), QSize(343, 540));
    // The test platform's clock reads 1 March 2014 here, and the first of the month takes the
    // ordinal "1er".
    QCOMPARE(f.findChild<QLabel*>("etiDate")->text(), QStringLiteral("Samedi 1er mars 2014"));
    // The ampersand marks Q as the button's Alt mnemonic.
    QCOMPARE(f.findChild<QPushButton*>("cmdFin")->text(), QStringLiteral("&Quitter"));
    // Against the right edge, at the top.
    const QRect ecran = f.screen()->geometry();
    // The frame, not the client area, touches the screen's right edge and top.
    QCOMPARE(f.frameGeometry().right(), ecran.right());
    QCOMPARE(f.frameGeometry().top(), ecran.top());
}

namespace {

// Counts the openings of one file of a folder, by the kernel's own account.
class CompteOuvertures
{
public:
    // The inotify descriptor is non-blocking, so the read loop in nombre stops with an error once
    // no event is waiting. If inotify_init1 fails, fd_ is -1 and pret reports false.
    CompteOuvertures(const QString& dossier, const QString& nom)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), nom_(nom.toUtf8())
    {
        // The folder, not the file: a save puts a new file in the old one's place.
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(dossier).constData(), kEvenements);
    }
    // Closing the descriptor also drops its watch.
    ~CompteOuvertures()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Only the descriptor is checked here, not the watch added in the constructor.
    bool pret() const { return fd_ >= 0; }

    // Drains every pending event and adds the matching openings to a running total. Callers that
    // want the openings of one step take a difference, as fichierLuUneFois does.
    int nombre()
    {
        // The buffer is aligned for inotify_event because records are read in place through a
        // cast.
        alignas(inotify_event) char tampon[4096];
        // The loop ends when read returns 0, or -1 once the non-blocking queue is empty.
        for (ssize_t n; (n = ::read(fd_, tampon, sizeof tampon)) > 0;) {
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
                // len is 0 for events on the watched folder itself. For an entry inside it, name
                // holds the entry's NUL-terminated name, compared here to the UTF-8 file name.
                if ((e->mask & IN_OPEN) && e->len > 0 && nom_ == e->name)
                    ++nombre_;
                // Each record is a fixed header followed by len bytes of name, padding included,
                // so this steps to the next record.
                i += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
        return nombre_;
    }

private:
    // The closings too: the kernel merges an event with the one before it
    // when they are alike, and two openings in a row would count as one.
    static constexpr uint32_t kEvenements = IN_OPEN | IN_CLOSE;
    // -1 when inotify could not be set up.
    int fd_;
    QByteArray nom_;
    // Total over every call of nombre, never reset.
    int nombre_ = 0;
};

// The four reminders in day/month order (01/01, 15/03, 18/03, 25/12). Every row must end with the
// program and the file holding exactly this list.
const QStringList kTrie{"01/01 - Jour de l'an", "15/03 - Ides", "18/03 - Zoé", "25/12 - Noël"};

} // namespace

void TestFrmMain::fichierLuUneFois_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<bool>("septJours");
    QTest::addColumn<int>("ouvertures");

    QTest::newRow("sorted") << kTrie << false << 1;
    QTest::newRow("sorted, seven-day list") << kTrie << true << 1;
    // The same four lines in reverse order: sorting rewrites the file, still from the single
    // reading.
    QTest::newRow("unsorted, rewritten")
        << QStringList{"25/12 - Noël", "18/03 - Zoé", "15/03 - Ides", "01/01 - Jour de l'an"}
        << false << 1;
    // The repair keeps a copy of the file first: that copy opens it once more.
    QTest::newRow("repaired, copied first")
        << QStringList{"25.12 - Noël", "18/03 - Zoé", "01/01 - Jour de l'an", "15/03 - Ides"}
        << true << 2;
}

// Counting, repairing, sorting, the lists and today's window share one
// reading of the reminder file, and show what reading it again would.
void TestFrmMain::fichierLuUneFois()
{
    // The rows differ only in file content, seven-day option and expected openings.
    QFETCH(QStringList, lignes);
    QFETCH(bool, septJours);
    QFETCH(int, ouvertures);

    // 15 March 2014 makes "15/03 - Ides" today's reminder and "18/03 - Zoé" the next one.
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.option(Option::k7Jours, septJours ? 1 : 0);
    // The file is written before the counter exists, so this write is not counted.
    e.ecritRappels(lignes);
    CompteOuvertures compte(e.donnees(), u"NUVALDO.NVD"_qs);
    QVERIFY(compte.pret());
    // Every opening during start, reading and rewriting alike, is counted from here.
    QVERIFY(e.demarre());
    QCOMPARE(compte.nombre(), ouvertures);

    QVERIFY(e.texte("etiRappel").contains(u"Ides"_qs));
    QVERIFY2(e.texte("etiRappel2").contains(u"Zoé"_qs), qPrintable(e.texte("etiRappel2")));
    // "1 / 4": the first of four reminders, in every row, including the repaired one.
    QCOMPARE(e.texte("etiNum"), u"1 / 4"_qs);
    QCOMPARE(e.programme->rappels->lisRappel(), kTrie);
    // The file on disc, read back as lines, is the sorted list; in the unsorted and repaired rows
    // this proves it was rewritten.
    QCOMPARE(FichierTexte::decoupeLignes(QString::fromUtf8(e.octets(u"NUVALDO.NVD"_qs))), kTrie);
    // The seven-day list's icon shows only when that option is on.
    QCOMPARE(e.w<QWidget>("imaLoupe_1")->isVisible(), septJours);

    // Once started, every reading goes to the disc again.
    e.ecritRappels({"15/03 - Ides", "16/03 - Lendemain"});
    // nombre is cumulative, so the total is taken before the refresh and compared after it.
    const int avant = compte.nombre();
    e.fenetre->rafraichitRappels();
    QVERIFY2(e.texte("etiRappel2").contains(u"Lendemain"_qs), qPrintable(e.texte("etiRappel2")));
    // Exactly one more opening: the refresh reads the new content from disc rather than from what
    // start kept.
    QCOMPARE(compte.nombre(), avant + 1);
}

namespace {

// The steps of a start the user sees, in their order.
class JournalDemarrage : public QObject
{
public:
    // Installed on the application, the filter sees events for every object before they are
    // delivered.
    explicit JournalDemarrage(const QWidget& fenetre) : fenetre_(fenetre)
    {
        qApp->installEventFilter(this);
    }
    // Removed on destruction, so the filter never outlives the journal.
    ~JournalDemarrage() override { qApp->removeEventFilter(this); }

    QStringList etapes;

protected:
    // Only the main window's first paint is logged, since it repaints many times. Every Show of an
    // object inheriting frm7jours is logged. Returning false lets each event go on as usual.
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && objet == &fenetre_ &&
            !etapes.contains(u"peinture"_qs))
            etapes << u"peinture"_qs;
        else if (event->type() == QEvent::Show && objet->inherits("frm7jours"))
            etapes << u"huit jours"_qs;
        return false;
    }

private:
    // Held by reference: the window must outlive the journal, as it does in the test, where the
    // journal is declared after the window's owner.
    const QWidget& fenetre_;
};

} // namespace

// The main window is painted before the box of a busy day and the 8-day
// list, which still come, in that order, and the day's notification after.
void TestFrmMain::fenetrePeinteAvantLaSuite()
{
    // Eight reminders on 15 March make today a busy day, which raises a box at start.
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    QStringList lignes;
    for (int i = 1; i <= 8; ++i)
        lignes.append(u"15/03 - Rappel numéro %1"_qs.arg(i));
    e.ecritRappels(lignes + QStringList{"18/03 - Zoé"});
    // With the seven-day option on, the 8-day list opens as part of start.
    e.option(Option::k7Jours, 1);
    // Program and window are built by hand instead of through demarre, so the journal and the
    // dialogue hook are in place before charge and show.
    e.programme = std::make_unique<Programme>(e.pf);
    e.fenetre = std::make_unique<frmMain>(*e.programme);
    JournalDemarrage journal(*e.fenetre);
    // The test dialogues run this when their next box comes up, placing the box in the journal
    // between the other steps.
    e.pt.dialogues.pendantLaProchaine = [&journal] { journal.etapes << u"boîte"_qs; };
    QVERIFY(e.fenetre->charge());
    // Filled, nothing shown over it yet.
    QVERIFY(e.texte("etiRappel").contains(u"Rappel numéro 8"_qs));
    QVERIFY(e.pt.dialogues.boites.isEmpty());
    // Loading alone does not finish the start; the rest follows show.
    QVERIFY(!e.fenetre->demarrageTermine());
    e.fenetre->show();
    // QTRY_VERIFY spins the event loop until the condition holds or the default timeout passes.
    QTRY_VERIFY(e.fenetre->demarrageTermine());
    QCOMPARE(journal.etapes, (QStringList{u"peinture"_qs, u"boîte"_qs, u"huit jours"_qs}));
    QCOMPARE(e.pt.dialogues.boites.size(), 1);
    QVERIFY(e.fenetre->septJoursOuvert());
    // The notification comes last, so it is waited for rather than checked at once.
    QTRY_COMPARE(e.pt.notifications.montrees.size(), 1);
    QVERIFY(e.pt.notifications.montrees.at(0).corps.contains(u"Rappel numéro 8"_qs));
}

// The reminder file cannot be read at start: one box says so, in the
// user's language, with the folder where its copy will be kept; the empty
// state does not read the file again.
void TestFrmMain::rappelsIllisiblesDitUneFois()
{
    // The program's data folder under the temporary path, with a trailing slash.
    const QString donnees = tmp_->path() + QStringLiteral("/Nuvaldo/");
    // A folder is made where the reminder file belongs, so the name exists but cannot be read as a
    // file.
    QVERIFY(QDir().mkpath(donnees + QStringLiteral("NUVALDO.NVD")));
    Plateforme pf = pt_->plateforme();
    Programme p(pf);
    frmMain f(p);
    // Loading still succeeds despite the unreadable reminders.
    QVERIFY(f.charge());
    QCOMPARE(pt_->dialogues.boites.size(), 1);
    const auto& boite = pt_->dialogues.boites.first();
    QVERIFY(boite.titre.startsWith(QStringLiteral("Erreur n°")));
    // The path in the message ends without the trailing slash that donnees has.
    QVERIFY2(
        boite.texte.endsWith(QStringLiteral("une copie datée en sera gardée dans le dossier :\n") +
                             tmp_->path() + QStringLiteral("/Nuvaldo")),
        qPrintable(boite.texte));
    // The program is left with no reminders.
    QCOMPARE(p.nbRappels(), 0);
    // Adding a reminder stays possible in this state.
    QVERIFY(f.findChild<QPushButton*>("cmdAjout")->isEnabled());
}

void TestFrmMain::couleursApparence_data()
{
    // A stored appearance number, with the window and band colours expected for it. 42 is out of
    // range and must give the Sahara colours of 0.
    QTest::addColumn<int>("apparence");
    QTest::addColumn<QColor>("fond");
    QTest::addColumn<QColor>("bandeau");
    QTest::newRow("Sahara") << 0 << QColor(255, 224, 192) << QColor(0, 128, 128);
    QTest::newRow("Soleil") << 5 << QColor(243, 250, 186) << QColor(199, 146, 22);
    QTest::newRow("numéro abîmé") << 42 << QColor(255, 224, 192) << QColor(0, 128, 128);
}

void TestFrmMain::couleursApparence()
{
    QFETCH(int, apparence);
    QFETCH(QColor, fond);
    QFETCH(QColor, bandeau);
    // One platform for both programs, so the second reads what the first stored.
    Plateforme pf = pt_->plateforme();
    {
        Programme premier(pf);
        QCOMPARE(chargeProgramme(premier), IssueChargement::Pret);
        premier.prefs.modifie(10, [&](EnregPreference& e) { e.valeur = apparence; });
        dechargeProgramme(premier);
    }
    Programme p(pf);
    frmMain f(p);
    QVERIFY(f.charge());
    QCOMPARE(f.palette().color(QPalette::Window), fond);
    auto* date = f.findChild<QLabel*>("etiDate");
    // The date band has its own background, and its text takes the window's background colour.
    QCOMPARE(date->palette().color(QPalette::Window), bandeau);
    QCOMPARE(date->palette().color(QPalette::WindowText), fond);
    // The frame and the memo take the tooltip colour in Sahara, as the info labels do.
    if (apparence != 5)
        QCOMPARE(f.findChild<QLabel*>("etiRappel2")->palette().color(QPalette::Window),
                 f.findChild<QLabel*>("etiX")->palette().color(QPalette::Window));
}

void TestFrmMain::quitte_data()
{
    // false clicks cmdFin with the mouse; true sends Ctrl+Q.
    QTest::addColumn<bool>("parClavier");
    QTest::newRow("cmdFin") << false;
    QTest::newRow("Ctrl+Q") << true;
}

void TestFrmMain::quitte()
{
    QFETCH(bool, parClavier);
    Plateforme pf = pt_->plateforme();
    Programme p(pf);
    frmMain f(p);
    QVERIFY(f.charge());
    f.show();
    // The window must be exposed and active for Ctrl+Q to reach it.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.activateWindow();
    // Preferences are open while the program runs and must be closed by quitting.
    QVERIFY(p.prefs.estOuvert());
    if (parClavier)
        QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier);
    else
        QTest::mouseClick(f.findChild<QPushButton*>("cmdFin"), Qt::LeftButton);
    QTRY_VERIFY(!f.isVisible());
    QVERIFY(!p.prefs.estOuvert());
}

void TestFrmMain::secondeInstanceNeMontreRien()
{
    // The test platform reports another running instance. charge then returns false and shows
    // exactly one box.
    pt_->instance.autreActive = true;
    Plateforme pf = pt_->plateforme();
    Programme p(pf);
    frmMain f(p);
    QVERIFY(!f.charge());
    QCOMPARE(pt_->dialogues.boites.size(), 1);
}

namespace {
// True as soon as one pixel is not fully transparent. A null pixmap gives an image of size 0 and
// so returns false.
bool dessinee(const QPixmap& image)
{
    const QImage i = image.toImage();
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (i.pixelColor(x, y).alpha() > 0)
                return true;
    return false;
}
} // namespace

// Each picture's highlighted twin, drawn only when the pointer first comes
// over it, shows then and at each later pass, and goes when it leaves.
void TestFrmMain::imagesDeSurvol()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.ecritRappels({"15/03 - Ides", "20/06 - Été"});
    QVERIFY(e.demarre());
    // Eight icons; the moon icon is left out of this loop.
    for (const char* nom : {"imaFerie_0", "imaAlarme_0", "imaTrim_0", "imaLoupe_0", "imaMemo_0",
                            "imaConfig_0", "imaApropos_0", "imaVeille"}) {
        auto* icone = e.w<IconeSurvol>(nom);
        // The picture before any hover, to compare each state against.
        const QImage normale = icone->pixmap().toImage();
        // Two passes: the first draws the highlighted twin, the second must show it again.
        for (int passage = 0; passage < 2; ++passage) {
            // An enter event at local, scene and global position (1, 1), sent straight to the icon
            // with no real pointer.
            QEnterEvent entree(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(icone, &entree);
            QVERIFY2(dessinee(icone->pixmap()), nom);
            QVERIFY2(icone->pixmap().toImage() != normale, nom);
            QEvent sortie(QEvent::Leave);
            QApplication::sendEvent(icone, &sortie);
            // After Leave the icon shows exactly its normal picture again.
            QVERIFY2(icone->pixmap().toImage() == normale, nom);
        }
    }
}

void TestFrmMain::dispositionComplete()
{
    // Every control in its place, icons with their pictures, nothing hidden
    // that should show with a few reminders.
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    // Two reminders, one today and one later, so the next-reminder line and its box have content.
    e.ecritRappels({"15/03 - Ides", "20/06 - Été"});
    QVERIFY(e.demarre());
    // rect() is in the window's own coordinates, the same as a direct child's geometry.
    const QRect fenetre = e.fenetre->rect();
    for (const char* nom :
         {"etiDate",     "etiSaint",   "etiToday",   "etiRappel",  "imaLune_0",   "imaFerie_0",
          "imaAlarme_0", "imaTrim_0",  "imaLoupe_0", "imaMemo_0",  "imaConfig_0", "imaApropos_0",
          "etiNext",     "etiRappel2", "cmdPrev",    "cmdRefresh", "cmdNext",     "cmdAjout",
          "etiNum",      "imaVeille",  "cmdGestion", "cmdMask",    "cmdFin"}) {
        QWidget* w = e.w(nom);
        QVERIFY2(w && w->isVisible(), nom);
        // Each control lies wholly inside the client area.
        QVERIFY2(fenetre.contains(w->geometry()), nom);
        if (auto* icone = qobject_cast<IconeSurvol*>(w))
            QVERIFY2(dessinee(icone->pixmap()), nom);
    }
    // The places given in twips: etiToday 225,840; etiRappel 240,1200;
    // etiNext 120,4440; etiRappel2 60,4680, 1095 high; etiNum 1200,6900;
    // imaLune(0) 120,3840; txtMemo 240,870, 2775 high; each as far from the
    // right edge as from the left.
    const int l = fenetre.width();
    // At 15 twips a pixel, 225,840 becomes 15,56, and the width l - 30 leaves 15 pixels on each
    // side.
    QCOMPARE(e.w("etiToday")->geometry(), QRect(15, 56, l - 30, 20));
    // 240/15 = 16 and 1200/15 = 80.
    QCOMPARE(e.w("etiRappel")->pos(), QPoint(16, 80));
    QCOMPARE(e.w("etiRappel")->width(), l - 32);
    // 120/15 = 8 and 4440/15 = 296.
    QCOMPARE(e.w("etiNext")->geometry(), QRect(8, 296, l - 16, 16));
    // 60/15 = 4, 4680/15 = 312, and 1095/15 = 73 high.
    QCOMPARE(e.w("etiRappel2")->geometry(), QRect(4, 312, l - 8, 73));
    // 1200/15 = 80 and 6900/15 = 460, with 80 pixels kept on each side.
    QCOMPARE(e.w("etiNum")->geometry(), QRect(80, 460, l - 160, 20));
    // 120/15 = 8 and 3840/15 = 256.
    QCOMPARE(e.w("imaLune_0")->pos(), QPoint(8, 256));
    // right() is left + width - 1, so this leaves 8 pixels between the icon and the right edge.
    QCOMPARE(e.w("imaApropos_0")->geometry().right(), l - 8 - 1);
    // 240/15 = 16, 870/15 = 58, and 2775/15 = 185 high.
    QCOMPARE(e.w("txtMemo")->geometry(), QRect(16, 58, l - 32, 185));
    // No two visible controls overlap, but for the drawn moon laid over its icon.
    const QList<QWidget*> enfants = e.fenetre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The single pair allowed to overlap, in either order.
    auto superposables = [&](QWidget* a, QWidget* b) {
        return (a == e.w("picLune") || b == e.w("picLune")) &&
               (a == e.w("imaLune_0") || b == e.w("imaLune_0"));
    };
    // Comparing pointers with a < b visits each unordered pair once and never pairs a control with
    // itself.
    for (QWidget* a : enfants)
        for (QWidget* b : enfants)
            if (a < b && a->isVisible() && b->isVisible() && !superposables(a, b))
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + u' ' + b->objectName()));
    QCOMPARE(e.texte("etiNum"), QStringLiteral("1 / 2"));
    QCOMPARE(e.w("etiNum")->toolTip(), QStringLiteral(" Nombre de rappels "));
    QCOMPARE(e.w("imaVeille")->toolTip(), QStringLiteral(" Mise en veille [Ctrl + Maj + F11] "));
    // The ampersand before the second "<" makes that character the mnemonic.
    QCOMPARE(e.bouton("cmdPrev")->text(), QStringLiteral("<&<"));
    QCOMPARE(e.bouton("cmdNext")->text(), QStringLiteral("&>>"));
}

void TestFrmMain::huitRappelsDuJour_data()
{
    // Record 5 shows (0) or hides (1) the saint's line, the same record the date's double-click
    // toggles.
    QTest::addColumn<int>("option5");
    QTest::newRow("saint affiché") << 0;
    QTest::newRow("saint masqué") << 1;
}

void TestFrmMain::huitRappelsDuJour()
{
    QFETCH(int, option5);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    QStringList rappels;
    for (int i = 1; i <= 8; ++i)
        rappels.append(QStringLiteral("15/03 - Rappel numéro %1").arg(i));
    e.ecritRappels(rappels + QStringList{"20/06 - Été"});
    // Written before start, so the layout is computed with the saint's line already shown or
    // hidden.
    e.option(5, option5);
    QVERIFY(e.demarre());
    // 5145 x 8100 twips are the outside measures, the frame included.
    QCOMPARE(e.fenetre->frameGeometry().size(), QSize(343, 540));
    QVERIFY(e.fenetre->rect().contains(e.w("cmdFin")->geometry()));
    auto* liste = e.w<QLabel>("etiRappel");
    const QString texte = liste->text();
    // The list carries its numbering; the eighth line closes it.
    QVERIFY(texte.endsWith(QStringLiteral("8 - Rappel numéro 8")));
    // Every line shows, below the blank first one.
    const QRect place = liste->contentsRect();
    // The height the text needs, word-wrapped in the label's width with its alignment, must fit
    // the contents rectangle, so no line is cut.
    QVERIFY2(liste->fontMetrics()
                     .boundingRect(place, int(liste->alignment()) | Qt::TextWordWrap, texte)
                     .height() <= place.height(),
             qPrintable(QString::number(place.height())));
    // The list ends above the moon icon in both rows.
    QVERIFY(liste->geometry().bottom() < e.w("imaLune_0")->y());
    // The yellow boxes as far from the right edge as from the left.
    const int l = e.fenetre->width();
    for (const char* nom : {"etiRappel", "etiRappel2", "txtMemo", "etiSaint", "cmdAjout"}) {
        const QRect r = e.w(nom)->geometry();
        // Centred boxes: a box starting at x 16 must end at l - 17, the same 16 pixels from the
        // right edge.
        QVERIFY2(r.left() == l - 1 - r.right(), nom);
    }
}

void TestFrmMain::focusAuDemarrage_data()
{
    QTest::addColumn<QStringList>("rappels");
    QTest::addColumn<QString>("focus");
    // With reminders the focus starts on cmdMask; with none, on cmdAjout.
    QTest::newRow("avec rappels") << QStringList{"10/03 - Printemps", "20/06 - Été"} << "cmdMask";
    QTest::newRow("sans rappel") << QStringList() << "cmdAjout";
}

void TestFrmMain::focusAuDemarrage()
{
    QFETCH(QStringList, rappels);
    QFETCH(QString, focus);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.ecritRappels(rappels);
    QVERIFY(e.demarre());
    e.fenetre->activateWindow();
    // Only an active window has a focus widget to check.
    QVERIFY(QTest::qWaitForWindowActive(e.fenetre.get()));
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QCOMPARE(w->objectName(), focus);
    // Enter goes to the focused button.
    e.touche(Qt::Key_Return);
    // Without reminders, Enter on cmdAjout leaves it disabled. With them, Enter on cmdMask hides
    // the window, and the count is unchanged.
    if (rappels.isEmpty()) {
        QVERIFY(!e.bouton("cmdAjout")->isEnabled());
    } else {
        QVERIFY(!e.fenetre->isVisible());
        QCOMPARE(e.texte("etiNum"), QStringLiteral("1 / 2"));
    }
}

void TestFrmMain::masque_data()
{
    // Whether a notification area exists, option 7, whether hiding must minimise, and the caption
    // mnuAffiche then shows.
    QTest::addColumn<bool>("zone");
    QTest::addColumn<int>("option7");
    QTest::addColumn<bool>("reduite");
    QTest::addColumn<QString>("legende");

    QTest::newRow("zone de notification") << true << 0 << false << "Afficher Nuvaldo";
    QTest::newRow("sans zone de notification: réduite") << false << 0 << true << "&Masquer";
    QTest::newRow("option réduire") << true << 1 << true << "&Masquer";
}

void TestFrmMain::masque()
{
    QFETCH(bool, zone);
    QFETCH(int, option7);
    QFETCH(bool, reduite);
    QFETCH(QString, legende);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.ecritRappels({"20/06 - Été"});
    e.option(7, option7);
    // false makes the test platform report no notification area.
    e.pt.icone.disponible = zone;
    QVERIFY(e.demarre());
    // Option 7 renames the button to minimise instead of hide.
    QCOMPARE(e.bouton("cmdMask")->text(),
             option7 ? QStringLiteral("&Minimiser") : QStringLiteral("&Masquer"));
    // Escape hides the window, as cmdMask does.
    e.touche(Qt::Key_Escape);
    auto* affiche = e.fenetre->findChild<QAction*>("mnuAffiche");
    QCOMPARE(affiche->text(), legende);
    // Minimised, the window stays visible and is not marked hidden. Otherwise it is hidden and the
    // program records it as hidden.
    if (reduite) {
        QTRY_VERIFY(e.fenetre->isMinimized());
        QVERIFY(e.fenetre->isVisible());
        QVERIFY(!e.programme->fenetreMasquee);
    } else {
        QVERIFY(!e.fenetre->isVisible());
        QVERIFY(e.programme->fenetreMasquee);
    }
    // The menu entry brings the window back in every case.
    affiche->trigger();
    // The minimised rows trigger the entry a second time, its caption still reading "&Masquer";
    // only the end state is checked.
    if (reduite)
        affiche->trigger();
    QTRY_VERIFY(e.fenetre->isVisible() && !e.fenetre->isMinimized());
    QCOMPARE(affiche->text(), QStringLiteral("&Masquer"));
    QVERIFY(!e.programme->fenetreMasquee);
}

void TestFrmMain::menuDeLIcone()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    QVERIFY(e.demarre());
    QVERIFY(e.pt.icone.affichee);
    QCOMPARE(e.pt.icone.infobulle, QStringLiteral("Nuvaldo"));
    QVERIFY(e.pt.icone.menu);
    QStringList entrees;
    // Separators are written "-" so the whole menu compares as one list.
    for (QAction* a : e.pt.icone.menu->actions())
        entrees.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(entrees, (QStringList{"&Annuler", "-", "Mise en veille", "-", "A propos de...", "-",
                                   "Fermer Nuvaldo", "-", "&Masquer"}));
    QCOMPARE(e.fenetre->findChild<QAction*>("mnuVeille")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11));
    e.clic("cmdMask");
    // Once the window is hidden, the menu's last entry offers to show it again.
    QCOMPARE(e.pt.icone.menu->actions().last()->text(), QStringLiteral("Afficher Nuvaldo"));
}

void TestFrmMain::quitterDepuisLIconeMasquee()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    QVERIFY(e.demarre());
    // The spy counts finDuProgramme emissions from here on.
    QSignalSpy fin(e.fenetre.get(), &frmMain::finDuProgramme);
    e.clic("cmdMask");
    QVERIFY(!e.fenetre->isVisible());
    // Quitting through the menu while the window is hidden must still end the program once, close
    // preferences and remove the icon.
    e.fenetre->findChild<QAction*>("mnuQuit")->trigger();
    QCOMPARE(fin.size(), 1);
    QVERIFY(!e.programme->prefs.estOuvert());
    QVERIFY(!e.pt.icone.affichee);
}

void TestFrmMain::clicGaucheSurLIcone()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    QVERIFY(e.demarre());
    // A left click on a shown window leaves it shown.
    Q_EMIT e.pt.icone.clicGauche();
    QVERIFY(e.fenetre->isVisible());
    e.clic("cmdMask");
    // A left click on a hidden window shows it, and the menu's caption returns to "&Masquer".
    Q_EMIT e.pt.icone.clicGauche();
    QVERIFY(e.fenetre->isVisible());
    QCOMPARE(e.fenetre->findChild<QAction*>("mnuAffiche")->text(), QStringLiteral("&Masquer"));
    // While the quarter view stands in its place, the window stays hidden.
    e.clic("cmdMask");
    // The flag is set directly; with it set, a left click leaves the window hidden.
    e.programme->trimestreOuvert = true;
    Q_EMIT e.pt.icone.clicGauche();
    QVERIFY(!e.fenetre->isVisible());
}

void TestFrmMain::zonePerdue_data()
{
    // Option 7, whether cmdMask is clicked first, and whether the window must end minimised.
    QTest::addColumn<int>("option7");
    QTest::addColumn<bool>("masquer");
    QTest::addColumn<bool>("reduite");

    QTest::newRow("masquée: revient") << 0 << true << false;
    QTest::newRow("affichée: reste") << 0 << false << false;
    // A minimised window stays where the desktop keeps it.
    QTest::newRow("réduite: reste réduite") << 1 << true << true;
}

// The notification area goes away: a hidden window would be out of reach.
void TestFrmMain::zonePerdue()
{
    QFETCH(int, option7);
    QFETCH(bool, masquer);
    QFETCH(bool, reduite);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.option(7, option7);
    QVERIFY(e.demarre());
    if (masquer)
        e.clic("cmdMask");
    if (reduite)
        QTRY_VERIFY(e.fenetre->isMinimized());
    // The test icon reports that the notification area is gone.
    Q_EMIT e.pt.icone.zonePerdue();
    QVERIFY(e.fenetre->isVisible());
    QCOMPARE(e.fenetre->isMinimized(), reduite);
    // Whatever the row, the program no longer counts the window as hidden.
    QVERIFY(!e.programme->fenetreMasquee);
    QCOMPARE(e.fenetre->findChild<QAction*>("mnuAffiche")->text(), QStringLiteral("&Masquer"));
}

void TestFrmMain::aide_data()
{
    // The locale given to the test, with the help window's title expected in that language.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("titre");

    QTest::newRow("français") << QLocale(QLocale::French, QLocale::France) << "Aide de Nuvaldo";
    QTest::newRow("anglais") << QLocale(QLocale::English, QLocale::UnitedStates) << "Nuvaldo help";
}

// F1 shows the help in the program's own window, with no browser.
void TestFrmMain::aide()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, titre);
    // The locale is passed to the test window, so the help's language follows it.
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15), locale);
    QVERIFY(e.demarre());
    e.touche(Qt::Key_F1);
    frmAide* aide = aideOuverte();
    QVERIFY(aide);
    QVERIFY(QTest::qWaitForWindowExposed(aide));
    QCOMPARE(aide->windowTitle(), titre);
    // Nothing was opened through the shell and no box appeared.
    QVERIFY(e.pt.shell.documentsOuverts.isEmpty());
    QVERIFY(e.pt.dialogues.boites.isEmpty());
    aide->close();
}

void TestFrmMain::miseEnVeille()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    QVERIFY(e.demarre());
    // Each of three ways launches the screensaver once: the shortcut, the icon, and the menu
    // entry, for 3 in all.
    e.touche(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(e.pt.shell.economiseursLances, 1);
    e.clicIcone("imaVeille");
    e.fenetre->findChild<QAction*>("mnuVeille")->trigger();
    QCOMPARE(e.pt.shell.economiseursLances, 3);
}

void TestFrmMain::changementDeJour()
{
    // 23:59 on 1 March, one minute before the day changes.
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1, 23, 59));
    e.ecritRappels({"01/03 - Premier mars", "02/03 - Deux mars", "20/06 - Été"});
    QVERIFY(e.demarre());
    QCOMPARE(e.texte("etiDate"), QStringLiteral("Samedi 1er mars 2014"));
    QCOMPARE(e.texte("etiRappel"), QStringLiteral("Premier mars"));
    QCOMPARE(e.texte("etiRappel2"), QStringLiteral("Demain : Deux mars"));
    const QByteArray historique = e.octets("Historic.txt");
    // A single "OUV." entry in the history after start.
    QCOMPARE(historique.count("OUV."), 1);
    // Stepped away from the next reminder and hidden before midnight.
    e.clic("cmdNext");
    e.clic("cmdMask");

    // 30 seconds into 2 March; the next tic sees the new day.
    e.pt.horloge.regle(EssaiFenetre::le(2014, 3, 2, 0, 0).addSecs(30));
    e.fenetre->tic();
    QCOMPARE(e.texte("etiDate"), QStringLiteral("Dimanche 2 mars 2014"));
    QCOMPARE(e.texte("etiRappel"), QStringLiteral("Deux mars"));
    // After the day change, the next reminder shown is 20 June, the one after today's.
    QCOMPARE(e.texte("etiNext"), QStringLiteral("Prochain rappel : vendredi 20 juin 2014"));
    // Back to the first of three reminders, whatever was selected before midnight.
    QCOMPARE(e.texte("etiNum"), QStringLiteral("1 / 3"));
    QVERIFY(!e.bouton("cmdRefresh")->isEnabled());
    // The window hidden before midnight shows again with the new day.
    QVERIFY(e.fenetre->isVisible());
    QVERIFY(e.programme->prefs.estOuvert());
    // Historic.txt stays unchanged; the closing line goes into His-temp.txt.
    QCOMPARE(e.octets("Historic.txt"), historique);
    // "FERM 02/03/2014 à 00:00 " is 24 characters: 5 + 10 + 3 + 5 + 1.
    QCOMPARE(QString::fromUtf8(e.octets("His-temp.txt")).left(24),
             QStringLiteral("FERM 02/03/2014 à 00:00 "));
    // One tic since launch counts as one minute.
    QCOMPARE(e.fenetre->minutesDepuisLancement(), 1);

    // A clock set back a day reloads too.
    e.pt.horloge.regle(EssaiFenetre::le(2014, 3, 1, 0, 1));
    e.fenetre->tic();
    QCOMPARE(e.texte("etiDate"), QStringLiteral("Samedi 1er mars 2014"));
    // Going back a day reloads without touching Historic.txt either.
    QCOMPARE(e.octets("Historic.txt"), historique);
}

void TestFrmMain::iconeRemiseLesPremieresMinutes()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    QVERIFY(e.demarre());
    QList<int> remises;
    // Twenty ticks, one a minute; a tic that raised the test icon's count of additions records its
    // minute.
    for (int minute = 1; minute <= 20; ++minute) {
        const int avant = e.pt.icone.ajouts;
        e.fenetre->tic();
        if (e.pt.icone.ajouts > avant)
            remises.append(minute);
        QVERIFY(e.pt.icone.affichee);
    }
    // The icon is put back every third minute up to the fifteenth, and not afterwards.
    QCOMPARE(remises, (QList<int>{3, 6, 9, 12, 15}));
}

void TestFrmMain::quartDHeure()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    e.ecritRappels({"20/06 - Été", "25/12 - Noël"});
    QVERIFY(e.demarre());
    // Record 1 is set to 0 so the quarter's rewrite of it can be seen.
    e.programme->prefs.modifie(1, [](EnregPreference& r) { r.nombre = 0; });
    int sauvegardes = 0;
    // The automatic save is replaced by a counter.
    e.programme->sauvegardeAutomatique = [&sauvegardes] { ++sauvegardes; };
    // Fourteen minutes are not yet a quarter, so record 1 stays 0.
    for (int minute = 1; minute <= 14; ++minute)
        e.fenetre->tic();
    QCOMPARE(e.enreg(1).nombre, 0);
    // 10:15 marks the quarter; the next tic does that quarter's work.
    e.pt.horloge.regle(EssaiFenetre::le(2014, 3, 15, 10, 15));
    e.fenetre->tic();
    QTRY_COMPARE(e.enreg(1).nombre, 2);
    // Record 5 keeps the time of that quarter as text.
    QCOMPARE(e.enreg(5).texteCourt, QStringLiteral("10:15:00"));
    QCOMPARE(sauvegardes, 1);
    // Fifteen more tics reach the next quarter and a second save.
    for (int minute = 16; minute <= 30; ++minute)
        e.fenetre->tic();
    QTRY_COMPARE(sauvegardes, 2);
    QVERIFY(e.pt.dialogues.boites.isEmpty());
}

void TestFrmMain::ordreChangeEnCoursDeRoute()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    QVERIFY(e.demarre());
    QSignalSpy fin(e.fenetre.get(), &frmMain::finDuProgramme);
    // The stored order no longer matches this system's: asked at the quarter.
    e.programme->prefs.modifie(3, [](EnregPreference& r) { r.valeur = 2; });
    // The question will be answered No.
    e.pt.dialogues.reponses = {false};
    for (int minute = 1; minute <= 15; ++minute)
        e.fenetre->tic();
    QTRY_COMPARE(e.pt.dialogues.boites.size(), 1);
    QVERIFY(e.pt.dialogues.boites.first().estQuestion);
    // Answering No ends the program once.
    QCOMPARE(fin.size(), 1);
}

void TestFrmMain::ordreAbsentEcritSansQuestion()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    QVERIFY(e.demarre());
    // A record that reads as 0 (never written, or unreadable) takes the
    // present order at the quarter, as at start, without a question.
    e.programme->prefs.modifie(3, [](EnregPreference& r) { r.valeur = 0; });
    for (int minute = 1; minute <= 15; ++minute)
        e.fenetre->tic();
    // At the quarter, record 3 takes the present order, which reads 1 here, and no box is shown.
    QTRY_COMPARE(e.enreg(3).valeur, 1);
    QVERIFY(e.pt.dialogues.boites.isEmpty());
}

void TestFrmMain::doubleClicSurLaDate()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 15));
    QVERIFY(e.demarre());
    QVERIFY(e.w("etiSaint")->isVisible());
    // A double-click on the date hides the saint's line. The lines below move up 16 pixels, from
    // 56 to 40, and record 5 stores 1.
    QTest::mouseDClick(e.w("etiDate"), Qt::LeftButton);
    QVERIFY(e.w("etiSaint")->isHidden());
    QCOMPARE(e.w("etiToday")->y(), 40);
    QCOMPARE(e.w("etiRappel")->geometry(), QRect(16, 67, e.fenetre->width() - 32, 160));
    QCOMPARE(e.enreg(5).valeur, 1);
    // A second double-click restores the line, the position 56 and the value 0.
    QTest::mouseDClick(e.w("etiDate"), Qt::LeftButton);
    QVERIFY(e.w("etiSaint")->isVisible());
    QCOMPARE(e.w("etiToday")->y(), 56);
    QCOMPARE(e.enreg(5).valeur, 0);
}

void TestFrmMain::premierPlan()
{
    // A plain widget, so only fenetreAuPremierPlan acts on its flags.
    QWidget fenetre;
    fenetre.setGeometry(100, 120, 200, 80);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // Mode 1 sets the stay-on-top hint and mode 2 clears it. Qt hides a window whose flags change,
    // so each mode checks the window is still shown and kept its geometry.
    for (int mode : {1, 2}) {
        fenetreAuPremierPlan(fenetre, mode);
        QCOMPARE(fenetre.windowFlags().testFlag(Qt::WindowStaysOnTopHint), mode == 1);
        QVERIFY(fenetre.isVisible());
        QCOMPARE(fenetre.geometry(), QRect(100, 120, 200, 80));
    }
}

// Creates the application and runs every test slot; the .moc include is needed because the
// Q_OBJECT classes are declared in this source file.
QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
