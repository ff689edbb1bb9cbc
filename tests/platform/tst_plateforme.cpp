// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/real/DialoguesReel.h"
#include "platform/real/ShellReel.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The real desktop services that start programs and show boxes, driven
// without a desktop: the programs are small scripts put first on the PATH.
class TestPlateforme : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ouvreDocument_data();
    void ouvreDocument();
    void economiseurSansAttendre();
    void boitesSurLaFenetreQuiDemande_data();
    void boitesSurLaFenetreQuiDemande();

private:
    // An executable script named `nom` in the folder put first on the PATH.
    void script(const QString& nom, const QByteArray& corps) const;
    QString fichier(const QString& nom) const { return dossier_->filePath(nom); }
    QByteArray lit(const QString& nom) const
    {
        QFile f(fichier(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> dossier_;
    QByteArray chemin_;
};

void TestPlateforme::init()
{
    dossier_ = std::make_unique<QTemporaryDir>();
    chemin_ = qgetenv("PATH");
    // Only the scripts: an opener of the test machine must not answer.
    qputenv("PATH", QFile::encodeName(dossier_->path()));
}

void TestPlateforme::cleanup()
{
    qputenv("PATH", chemin_);
}

void TestPlateforme::script(const QString& nom, const QByteArray& corps) const
{
    QFile f(fichier(nom));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nD='" + QFile::encodeName(dossier_->path()) + "'\n" + corps);
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestPlateforme::ouvreDocument_data()
{
    QTest::addColumn<bool>("ouvreur");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("echec");

    // xdg-open's exit codes: 0 done, 1 bad command line, 2 file not found,
    // 3 no program for it, 4 the program failed.
    QTest::newRow("ouvert") << true << 0 << false;
    QTest::newRow("fichier introuvable") << true << 2 << true;
    QTest::newRow("aucun programme") << true << 3 << true;
    QTest::newRow("le programme a échoué") << true << 4 << true;
    QTest::newRow("pas d'ouvreur") << false << 0 << true;
}

void TestPlateforme::ouvreDocument()
{
    QFETCH(bool, ouvreur);
    QFETCH(int, code);
    QFETCH(bool, echec);
    if (ouvreur)
        script(QStringLiteral("xdg-open"),
               "printf '%s' \"$1\" > \"$D/argument\"\nexit " + QByteArray::number(code) + '\n');
    ShellReel shell;
    int echecs = 0;
    const QString document = fichier(QStringLiteral("Infos_Nuvaldo.txt"));
    shell.ouvreDocument(document, [&echecs] { ++echecs; });
    if (ouvreur)
        QTRY_COMPARE(QString::fromLocal8Bit(lit(QStringLiteral("argument"))), document);
    if (echec) {
        QTRY_COMPARE(echecs, 1);
    } else {
        // Time for the end of the script to be seen.
        QTest::qWait(300);
        QCOMPARE(echecs, 0);
    }
}

void TestPlateforme::economiseurSansAttendre()
{
    // The command waits until the test lets it end (at most ten seconds).
    script(QStringLiteral("xdg-screensaver"),
           "printf '%s' \"$1\" > \"$D/argument\"\n"
           "i=0\n"
           "while [ ! -e \"$D/libere\" ] && [ $i -lt 200 ]; do /bin/sleep 0.05; i=$((i+1)); done\n"
           ": > \"$D/fini\"\n");
    ShellReel shell;
    QVERIFY(shell.lanceEconomiseurEcran());
    // Back at once: the command is still running.
    QVERIFY(!QFile::exists(fichier(QStringLiteral("fini"))));
    QTRY_COMPARE(lit(QStringLiteral("argument")), QByteArray("activate"));
    QFile(fichier(QStringLiteral("libere"))).open(QIODevice::WriteOnly);
    QTRY_VERIFY(QFile::exists(fichier(QStringLiteral("fini"))));
}

void TestPlateforme::boitesSurLaFenetreQuiDemande_data()
{
    QTest::addColumn<bool>("aucuneActive");
    QTest::addColumn<bool>("boiteActive");

    // Between two boxes in a row no window is active for a moment.
    QTest::newRow("plus aucune fenêtre active") << true << false;
    // A box asked while another is open (a timer's) does not go over it.
    QTest::newRow("une boîte active") << false << true;
}

void TestPlateforme::boitesSurLaFenetreQuiDemande()
{
    QFETCH(bool, aucuneActive);
    QFETCH(bool, boiteActive);
    DialoguesReel dialogues;
    QWidget fenetre;
    fenetre.setGeometry(600, 100, 300, 400);
    fenetre.show();
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));

    QList<QWidget*> parents;
    // Answers each box as it opens, noting its parent.
    std::function<void()> repond = [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite) {
            QTimer::singleShot(10, repond);
            return;
        }
        parents.append(boite->parentWidget());
        if (boiteActive && parents.size() == 1) {
            // A second box asked while the first is open.
            QVERIFY(QTest::qWaitForWindowActive(boite));
            QTimer::singleShot(10, repond);
            dialogues.message(QStringLiteral("deux"), QString(), Dialogues::Icone::Aucune);
        }
        boite->done(QMessageBox::Yes);
    };

    QTimer::singleShot(10, repond);
    QVERIFY(dialogues.question(QStringLiteral("un"), QString(), Dialogues::Icone::Aucune, true));
    QVERIFY(!dialogues.boiteOuverte());
    if (aucuneActive) {
        QApplication::setActiveWindow(nullptr);
        QCOMPARE(QApplication::activeWindow(), nullptr);
        QTimer::singleShot(10, repond);
        dialogues.message(QStringLiteral("deux"), QString(), Dialogues::Icone::Aucune);
    }
    QCOMPARE(parents, (QList<QWidget*>{&fenetre, &fenetre}));
}

QTEST_MAIN(TestPlateforme)
#include "tst_plateforme.moc"
