// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OuvertureFenetres.h"
#include "gui/widgets/ClicClavier.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

// Each window used from the keyboard alone: Tab reaches every control and
// comes back round, F1 opens the help, Escape closes the window.
class TestClavier : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { supprimeRestes(); }
    void fenetres_data();
    void fenetres();
    void images_data();
    void images();
    void menuIcone();
    void grille_data();
    void grille();
};

namespace {

QString nom(const QWidget* w)
{
    return w ? QString::fromLatin1(w->metaObject()->className()) + u':' + w->objectName()
             : QStringLiteral("(rien)");
}

// What Tab must reach: every control that takes the focus from the keyboard
// and every picture or label that answers a click.
QList<QWidget*> controlesAtteignables(QWidget& fenetre)
{
    QList<QWidget*> controles;
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (w->window() != &fenetre || !w->isVisible() || !w->isEnabled() || w->focusProxy())
            continue;
        const bool clicable =
            qobject_cast<QLabel*>(w) && w->cursor().shape() == Qt::PointingHandCursor;
        if ((w->focusPolicy() & Qt::TabFocus) || clicable)
            controles << w;
    }
    return controles;
}

// The controls Tab goes through from the one that has the focus, until it
// comes back to it; empty when the focus leaves the window or goes round
// without coming back.
QList<QWidget*> tourDeTab(QWidget& fenetre, QString& erreur)
{
    QWidget* depart = QApplication::focusWidget();
    QList<QWidget*> tour{depart};
    int surPlace = 0;
    for (int pas = 0; pas < 300; ++pas) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* suivant = QApplication::focusWidget();
        if (!suivant || suivant->window() != &fenetre) {
            erreur = QStringLiteral("Tab leaves the window after ") + nom(tour.last()) +
                     QStringLiteral(" for ") + nom(suivant);
            return {};
        }
        // A text browser's links are Tab stops of their own: on to the next
        // control, unless the focus never moves (a window of one control).
        if (suivant == tour.last() && ++surPlace < 50)
            continue;
        surPlace = 0;
        if (suivant == depart)
            return tour;
        if (tour.contains(suivant)) {
            erreur = QStringLiteral("Tab goes round without coming back to ") + nom(depart);
            return {};
        }
        tour << suivant;
    }
    erreur = QStringLiteral("Tab never comes back");
    return {};
}

// The window takes the keys, as when the desktop activates it (a modal
// window over the main one stays inactive here otherwise).
void activeFenetre(QWidget* f)
{
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
}

QRect dansFenetre(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// What shows of a control: its rectangle in the window, cut by each of its
// parents and by the window's own.
QRect partieVisible(const QWidget* w)
{
    QRect r = dansFenetre(w);
    for (const QWidget* p = w; !p->isWindow();) {
        p = p->parentWidget();
        r &= dansFenetre(p);
    }
    return r;
}

// A step of Tab that goes back: to a control wholly above and to the left,
// or to the left along the same line.
bool recule(const QWidget* de, const QWidget* vers)
{
    const QRect a = dansFenetre(de);
    const QRect b = dansFenetre(vers);
    const bool aGauche = b.right() < a.left();
    const bool auDessus = b.bottom() < a.top();
    const bool memeLigne = b.top() <= a.bottom() && a.top() <= b.bottom();
    return aGauche && (auDessus || memeLigne);
}

// The steps of the round that go back. Read as the form reads, a round goes
// back once, from its last control to its first.
QStringList reculs(const QList<QWidget*>& tour)
{
    QStringList fautes;
    for (qsizetype i = 0; i < tour.size(); ++i) {
        const QWidget* de = tour.at(i);
        const QWidget* vers = tour.at((i + 1) % tour.size());
        if (recule(de, vers))
            fautes << nom(de) + QStringLiteral(" -> ") + nom(vers);
    }
    return fautes.size() > 1 ? fautes : QStringList();
}

} // namespace

void TestClavier::fenetres_data()
{
    lignesFenetres();
}

void TestClavier::fenetres()
{
    QFETCH(QString, classe);
    QFETCH(Ouverture, ouvre);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QWidget* f = ouvreFenetre(e, ouvre, classe);
    QVERIFY(f);
    activeFenetre(f);
    QVERIFY2(QApplication::focusWidget() && QApplication::focusWidget()->window() == f,
             qPrintable(u"the window opens with the focus on none of its controls but on "_qs +
                        nom(QApplication::focusWidget())));

    QString erreur;
    const QList<QWidget*> tour = tourDeTab(*f, erreur);
    QVERIFY2(!tour.isEmpty(), qPrintable(erreur));
    QStringList oublies;
    for (QWidget* w : controlesAtteignables(*f)) {
        if (!tour.contains(w))
            oublies << nom(w);
    }
    QVERIFY2(oublies.isEmpty(), qPrintable(u"out of reach: "_qs + oublies.join(u' ')));
    // Tab never stops where nobody can see.
    QStringList invisibles;
    for (const QWidget* w : tour) {
        if (partieVisible(w).isEmpty())
            invisibles << nom(w);
    }
    QVERIFY2(invisibles.isEmpty(),
             qPrintable(u"Tab stops outside the window: "_qs + invisibles.join(u' ')));
    // From top to bottom, and left to right along a line, as the form reads.
    const QStringList enArriere = reculs(tour);
    QVERIFY2(enArriere.isEmpty(), qPrintable(u"Tab goes back: "_qs + enArriere.join(u", ")));

    if (classe != u"frmAide") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTRY_VERIFY(aideOuverte());
        aideOuverte()->close();
        activeFenetre(f);
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!f->isVisible() || f->isMinimized());
    fermeAutres(e);
}

namespace {

// What a key on a picture or label must have done (the same shape as an
// opening, and so the same type in the tables).
using Verification = Ouverture;

Verification ouverte(const char* classe)
{
    return [classe](EssaiFenetre&) { QTRY_VERIFY(fenetreVisible(QString::fromLatin1(classe))); };
}

Verification fermee(const char* classe)
{
    return [classe](EssaiFenetre&) { QTRY_VERIFY(!fenetreVisible(QString::fromLatin1(classe))); };
}

// The popup menu on screen, if any.
QMenu* menuOuvert()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

void TestClavier::images_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<Ouverture>("ouvre");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<int>("cle");
    QTest::addColumn<Verification>("verifie");
    const Ouverture principale([](EssaiFenetre&) {});
    const auto icone = [](const char* nom) {
        return Ouverture([nom](EssaiFenetre& e) { e.clicIcone(nom); });
    };
    const auto bouton = [](const char* nom) {
        return Ouverture([nom](EssaiFenetre& e) { e.clic(nom); });
    };
    const auto ligne = [&](const char* nom, const char* classe, const Ouverture& ouvre,
                           const char* controle, Qt::Key cle, const Verification& verifie) {
        QTest::newRow(nom) << classe << ouvre << controle << int(cle) << verifie;
    };
    ligne("holidays icon", "frmMain", principale, "imaFerie_0", Qt::Key_Space, ouverte("frmFerie"));
    ligne("moon icon", "frmMain", principale, "imaLune_0", Qt::Key_Return, ouverte("frmLune"));
    ligne("alarm icon", "frmMain", principale, "imaAlarme_0", Qt::Key_Enter, ouverte("frmAlarme"));
    ligne("quarter icon", "frmMain", principale, "imaTrim_0", Qt::Key_Return,
          ouverte("frmTrimestre"));
    // The list opens with the window: its icon stands for closing it.
    ligne("eight days icon", "frmMain", principale, "imaLoupe_1", Qt::Key_Space,
          fermee("frm7jours"));
    ligne("configuration icon", "frmMain", principale, "imaConfig_0", Qt::Key_Return,
          ouverte("frmConfig"));
    ligne("about icon", "frmMain", principale, "imaApropos_0", Qt::Key_Space,
          ouverte("frmApropos"));
    ligne("memo icon", "frmMain", principale, "imaMemo_0", Qt::Key_Return,
          [](EssaiFenetre& e) { QVERIFY(e.w("txtMemo")->isVisible()); });
    ligne("memo close", "frmMain", icone("imaMemo_0"), "etiX", Qt::Key_Return,
          [](EssaiFenetre& e) { QVERIFY(!e.w("txtMemo")->isVisible()); });
    ligne("standby icon", "frmMain", principale, "imaVeille", Qt::Key_Space,
          [](EssaiFenetre& e) { QCOMPARE(e.pt.shell.economiseursLances, 1); });
    // The feasts of the coming days, one box a page: No at the first.
    ligne("saint line", "frmMain",
          Ouverture([](EssaiFenetre& e) { e.pt.dialogues.reponses = {false}; }), "etiSaint",
          Qt::Key_Space, [](EssaiFenetre& e) { QVERIFY(!e.pt.dialogues.boites.isEmpty()); });
    ligne("text icon", "frmAjout", bouton("cmdAjout"), "imaIcone_0", Qt::Key_Space,
          [](EssaiFenetre&) {
              auto* texte = fenetreVisible(QStringLiteral("frmAjout"))
                                ->findChild<QPlainTextEdit*>(QStringLiteral("txt_2"));
              QCOMPARE(texte->toPlainText(), QStringLiteral("Anniversaire de "));
          });
    ligne("text icon menu", "frmAjout", bouton("cmdAjout"), "imaIcone_1", Qt::Key_Menu,
          [](EssaiFenetre&) {
              QTRY_VERIFY(menuOuvert());
              QTest::keyClick(menuOuvert(), Qt::Key_Down);
              QTest::keyClick(menuOuvert(), Qt::Key_Return);
              QTRY_VERIFY(fenetreVisible(QStringLiteral("frmIcone")));
          });
    ligne("eight days close", "frm7jours", icone("imaLoupe_0"), "etiClose", Qt::Key_Space,
          fermee("frm7jours"));
    ligne("quarter close", "frmTrimestre", icone("imaTrim_0"), "etiClose", Qt::Key_Return,
          fermee("frmTrimestre"));
    // 1 March 2014: row 0 of the first quarter's third column.
    ligne("quarter cell menu", "frmTrimestre", icone("imaTrim_0"), "etiC_0", Qt::Key_F10,
          [](EssaiFenetre&) { QTRY_VERIFY(menuOuvert()); });
    ligne("moon details", "frmLune", icone("imaLune_0"), "etiJourHeure", Qt::Key_Space,
          [](EssaiFenetre&) {
              QVERIFY(fenetreVisible(QStringLiteral("frmLune"))
                          ->findChild<QWidget*>(QStringLiteral("etiLong"))
                          ->isVisible());
          });
    ligne("author's site", "frmApropos", icone("imaApropos_0"), "etiAdresse1", Qt::Key_Return,
          [](EssaiFenetre& e) { QCOMPARE(e.pt.shell.adressesOuvertes.size(), 1); });
}

// A picture or label that answers a click answers the keys too, once Tab has
// brought the focus there.
void TestClavier::images()
{
    QFETCH(QString, classe);
    QFETCH(Ouverture, ouvre);
    QFETCH(QString, controle);
    QFETCH(int, cle);
    QFETCH(Verification, verifie);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QWidget* f = ouvreFenetre(e, ouvre, classe);
    QVERIFY(f);
    activeFenetre(f);
    auto* w = f->findChild<QWidget*>(controle);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->focusPolicy() & Qt::TabFocus);
    w->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), w);
    // F10 stands for Shift+F10, the other key that asks for a menu.
    QTest::keyClick(w, Qt::Key(cle), cle == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
    verifie(e);
    if (QMenu* menu = menuOuvert())
        menu->close();
    fermeAutres(e);
}

// The notification area's menu from the keyboard: the arrows go through its
// entries, Enter runs the one chosen.
void TestClavier::menuIcone()
{
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QVERIFY(demarreAvecRappels(e));
    auto* menu = e.fenetre->findChild<QMenu*>(QStringLiteral("mnuIcone"));
    QVERIFY(menu);
    menu->popup(QPoint(100, 100));
    QTRY_VERIFY(menu->isVisible());
    QStringList vues;
    for (int pas = 0; pas < 10 && menu->isVisible(); ++pas) {
        QTest::keyClick(menu, Qt::Key_Down);
        QAction* active = menu->activeAction();
        QVERIFY(active);
        if (vues.contains(active->objectName()))
            break;
        vues << active->objectName();
    }
    QCOMPARE(vues, QStringList({u"mnuAnnuler"_qs, u"mnuVeille"_qs, u"mnuApropos"_qs, u"mnuQuit"_qs,
                                u"mnuAffiche"_qs}));
    // Down again lands on the first entry: Up goes back to the last, which hides.
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(menu->activeAction()->objectName(), u"mnuAffiche"_qs);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!e.fenetre->isVisible() || e.fenetre->isMinimized());
}

void TestClavier::grille_data()
{
    QTest::addColumn<QString>("depart");
    QTest::addColumn<int>("cle");
    QTest::addColumn<QString>("arrivee");
    // The first quarter of 2014: January, February (28 days), March.
    QTest::newRow("down") << "etiA_0" << int(Qt::Key_Down) << "etiA_1";
    QTest::newRow("right") << "etiA_1" << int(Qt::Key_Right) << "etiB_1";
    QTest::newRow("up") << "etiB_1" << int(Qt::Key_Up) << "etiB_0";
    QTest::newRow("left") << "etiB_0" << int(Qt::Key_Left) << "etiA_0";
    QTest::newRow("top") << "etiA_0" << int(Qt::Key_Up) << "etiA_0";
    QTest::newRow("last column") << "etiC_5" << int(Qt::Key_Right) << "etiC_5";
    QTest::newRow("after 28 February") << "etiB_27" << int(Qt::Key_Down) << "etiB_27";
    QTest::newRow("31 January to February") << "etiA_30" << int(Qt::Key_Right) << "etiA_30";
    QTest::newRow("31 March back") << "etiC_30" << int(Qt::Key_Left) << "etiC_30";
}

// The arrows go from day to day in the quarter view, never onto a day the
// month does not have.
void TestClavier::grille()
{
    QFETCH(QString, depart);
    QFETCH(int, cle);
    QFETCH(QString, arrivee);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    QWidget* f = ouvreFenetre(
        e, [](EssaiFenetre& e) { e.clicIcone("imaTrim_0"); }, QStringLiteral("frmTrimestre"));
    QVERIFY(f);
    activeFenetre(f);
    auto* cellule = f->findChild<QWidget*>(depart);
    QVERIFY(cellule);
    cellule->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cellule, Qt::Key(cle));
    QCOMPARE(nom(QApplication::focusWidget()), u"QLabel:"_qs + arrivee);
    fermeAutres(e);
}

QTEST_MAIN(TestClavier)
#include "tst_clavier.moc"
