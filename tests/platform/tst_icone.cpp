// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/real/IconeNotificationReelle.h"

#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTest>

// The real notification-area icon, without a desktop.
class TestIcone : public QObject
{
    Q_OBJECT

private slots:
    void remiseEnPlace();
};

// Taken down and put back in one go, as a reload and the first quarter hour
// do, the icon stays in the tray all along; taken down alone, it goes once
// the current event has run, and says so at once.
void TestIcone::remiseEnPlace()
{
    IconeNotificationReelle icone;
    auto* systeme = icone.findChild<QSystemTrayIcon*>();
    QVERIFY(systeme);
    QPixmap image(16, 16);
    image.fill(Qt::red);
    const QString infobulle = QStringLiteral("Nuvaldo");
    icone.affiche(QIcon(image), infobulle);
    QVERIFY(icone.estAffichee());

    const QIcon meme = systeme->icon();
    icone.retire();
    QVERIFY(!icone.estAffichee());
    QVERIFY(systeme->isVisible());
    icone.affiche(meme, infobulle);
    QTest::qWait(0);
    QVERIFY(systeme->isVisible());
    QVERIFY(icone.estAffichee());

    icone.retire();
    QVERIFY(!icone.estAffichee());
    QTRY_VERIFY(!systeme->isVisible());
    icone.affiche(meme, infobulle);
    QVERIFY(systeme->isVisible());
}

QTEST_MAIN(TestIcone)
#include "tst_icone.moc"
