#include "Accessibilite.h"
#include "EssaiFenetre.h"

#include <QApplication>
#include <QTest>

#include <functional>

// Every window a person reaches from the main window, opened as the person
// opens it: a screen reader must be able to name each of its controls.
class TestAccessibilite : public QObject
{
    Q_OBJECT

private slots:
    void fenetres_data();
    void fenetres();
};

namespace {

using Ouverture = std::function<void(EssaiFenetre&)>;

QWidget* fenetreVisible(const QString& classe)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits(qPrintable(classe)))
            return w;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Ouverture)

void TestAccessibilite::fenetres_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<Ouverture>("ouvre");
    const auto icone = [](const char* nom) {
        return Ouverture([nom](EssaiFenetre& e) { e.clicIcone(nom); });
    };
    const auto bouton = [](const char* nom) {
        return Ouverture([nom](EssaiFenetre& e) { e.clic(nom); });
    };
    QTest::newRow("main") << "frmMain" << Ouverture([](EssaiFenetre&) {});
    QTest::newRow("add") << "frmAjout" << bouton("cmdAjout");
    QTest::newRow("management") << "frmGestion" << bouton("cmdGestion");
    QTest::newRow("import") << "frmImport" << Ouverture([](EssaiFenetre& e) {
        e.clic("cmdGestion");
        QWidget* gestion = fenetreVisible(QStringLiteral("frmGestion"));
        QVERIFY(gestion);
        QTest::mouseClick(gestion->findChild<QPushButton*>(QStringLiteral("cmdImport")),
                          Qt::LeftButton);
    });
    QTest::newRow("eight days") << "frm7jours" << icone("imaLoupe_0");
    QTest::newRow("quarter") << "frmTrimestre" << icone("imaTrim_0");
    QTest::newRow("holidays") << "frmFerie" << icone("imaFerie_0");
    QTest::newRow("alarm") << "frmAlarme" << icone("imaAlarme_0");
    QTest::newRow("configuration") << "frmConfig" << icone("imaConfig_0");
    QTest::newRow("moon") << "frmLune" << icone("imaLune_0");
    QTest::newRow("about") << "frmApropos" << icone("imaApropos_0");
    QTest::newRow("help") << "frmAide" << Ouverture([](EssaiFenetre& e) { e.touche(Qt::Key_F1); });
}

void TestAccessibilite::fenetres()
{
    QFETCH(QString, classe);
    QFETCH(Ouverture, ouvre);
    EssaiFenetre e(EssaiFenetre::le(2014, 3, 1));
    e.ecritRappels({QStringLiteral("01/03 - Anniversaire de Léa"),
                    QStringLiteral("05/03 - Dîner chez Paul & Marie")});
    QVERIFY(e.demarre());
    ouvre(e);
    QWidget* f = nullptr;
    QTRY_VERIFY((f = fenetreVisible(classe)));
    const QStringList sansNom = controlesSansNom(*f);
    QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(u' ')));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != e.fenetre.get() && w->isVisible())
            w->close();
    }
}

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
