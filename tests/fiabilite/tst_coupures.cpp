// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kills the reminder driver with SIGKILL at random instants, again and
// again on the same data folder, and checks after each kill that the
// reminder file is exactly what it was before the last save the driver
// began or after it: never cut, never gone, never something else.
//
// NUVALDO_COUPURES sets the number of kills (300 by default),
// NUVALDO_GRAINE the seed of the delays and of the drivers. A run of
// thousands of kills outlasts Qt Test's five minutes a function: raise
// QTEST_FUNCTION_TIMEOUT (milliseconds) with it.

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const QString kPilote = QStringLiteral(NUVALDO_PILOTE);

QByteArray empreinte(const QString& chemin, bool* existe)
{
    QFile f(chemin);
    *existe = f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(*existe ? f.readAll() : QByteArray(), QCryptographicHash::Sha1)
        .toHex();
}

quint32 variable(const char* nom, quint32 defaut)
{
    bool ok = false;
    const quint32 valeur = qEnvironmentVariable(nom).toUInt(&ok);
    return ok ? valeur : defaut;
}

// What one run of the driver said, and what the file may hold after it.
struct Compte
{
    // The content last confirmed on disc, and the one a save had announced
    // when the run ended, if any.
    QByteArray confirme;
    QByteArray annonce;
    QString erreur;
    int sauvegardes = 0;
    bool fini = false;

    void lit(const QByteArray& sortie)
    {
        for (const QByteArray& ligne : sortie.split('\n')) {
            if (ligne.isEmpty())
                continue;
            const QByteArray valeur = ligne.mid(2);
            switch (ligne.at(0)) {
            case 'S':
                // Start-up reads a file the store wrote: nothing to change.
                if (valeur != confirme)
                    erreur = QStringLiteral("start-up changed the file");
                break;
            case 'I':
                annonce = valeur;
                break;
            case 'D':
                if (valeur != annonce)
                    erreur = QStringLiteral("a save gave another content than it announced");
                confirme = valeur;
                annonce.clear();
                ++sauvegardes;
                break;
            case 'F':
                fini = true;
                break;
            default:
                erreur = QString::fromUtf8(ligne);
                break;
            }
            if (!erreur.isEmpty())
                return;
        }
    }
};

} // namespace

class TestCoupures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void milliersDOperationsSansCoupure();
    void coupuresAuHasard();
};

void TestCoupures::initTestCase()
{
    QVERIFY2(QFile::exists(kPilote), qPrintable(kPilote));
}

// The driver's own checks over a long run: every save gives the file the
// reminders made so far, in order, and the store's lists agree.
void TestCoupures::milliersDOperationsSansCoupure()
{
    QTemporaryDir dossier;
    QProcess pilote;
    pilote.start(kPilote, {dossier.path(), QStringLiteral("7"), QStringLiteral("3000")});
    QVERIFY(pilote.waitForFinished(90000));
    const QByteArray sortie = pilote.readAllStandardOutput();
    Compte compte;
    // The file is made empty at the first start.
    compte.confirme = QCryptographicHash::hash({}, QCryptographicHash::Sha1).toHex();
    compte.lit(sortie);
    QVERIFY2(compte.erreur.isEmpty(), qPrintable(compte.erreur));
    QCOMPARE(pilote.exitStatus(), QProcess::NormalExit);
    QCOMPARE(pilote.exitCode(), 0);
    QVERIFY(compte.fini);
    QCOMPARE(compte.sauvegardes, 3000);
    bool existe = false;
    QCOMPARE(empreinte(dossier.filePath(u"NUVALDO.NVD"_qs), &existe), compte.confirme);
}

void TestCoupures::coupuresAuHasard()
{
    const quint32 coupures = variable("NUVALDO_COUPURES", 300);
    const quint32 graine = variable("NUVALDO_GRAINE", QRandomGenerator::system()->generate());
    qInfo("%u kills, seed %u", coupures, graine);
    QRandomGenerator alea(graine);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"NUVALDO.NVD"_qs);
    // Made empty, as the first start makes it.
    {
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    bool existe = false;
    QByteArray etat = empreinte(fichier, &existe);
    // What QSaveFile leaves when killed between its two steps; nothing
    // reads it, and it never bears the reminder file's own name.
    const QRegularExpression temporaire(u"^NUVALDO\\.NVD\\.[A-Za-z0-9]{6}$"_qs);

    QElapsedTimer chrono;
    chrono.start();
    int sauvegardes = 0;
    int apresLaSauvegarde = 0;
    int avantToute = 0;
    QSet<QString> temporaires;
    for (quint32 i = 0; i < coupures; ++i) {
        QProcess pilote;
        pilote.start(kPilote,
                     {dossier.path(), QString::number(alea.generate()), QStringLiteral("1000000")});
        QVERIFY(pilote.waitForStarted());
        // A third of the kills blind, most within start-up; the others once
        // start-up is over, among the saves.
        QByteArray sortie;
        const bool aveugle = alea.bounded(3) == 0;
        if (!aveugle) {
            while (!sortie.startsWith("S ") && pilote.waitForReadyRead(10000))
                sortie += pilote.readAllStandardOutput();
        }
        ::usleep(aveugle ? alea.bounded(60000) : alea.bounded(alea.bounded(2) ? 2000 : 60000));
        pilote.kill();
        QVERIFY(pilote.waitForFinished(10000));

        Compte compte;
        compte.confirme = etat;
        compte.lit(sortie + pilote.readAllStandardOutput());
        QVERIFY2(compte.erreur.isEmpty(),
                 qPrintable(compte.erreur + u' ' + pilote.readAllStandardError()));
        QVERIFY2(pilote.exitStatus() == QProcess::CrashExit,
                 qPrintable(u"driver ended by itself: "_qs + pilote.readAllStandardError()));

        const QByteArray apres = empreinte(fichier, &existe);
        QVERIFY2(existe, qPrintable(u"reminder file gone after kill "_qs + QString::number(i)));
        const bool avant = apres == compte.confirme;
        const bool annoncee = !compte.annonce.isEmpty() && apres == compte.annonce;
        QVERIFY2(avant || annoncee,
                 qPrintable(u"after kill "_qs + QString::number(i) +
                            u" the file is neither the last saved state nor the next"_qs));
        apresLaSauvegarde += annoncee && !avant;
        avantToute += compte.sauvegardes == 0 && compte.annonce.isEmpty();
        sauvegardes += compte.sauvegardes;
        etat = apres;

        // No dated copy (nothing was ever unreadable), nothing else beside.
        for (const QString& nom : QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden)) {
            if (nom == u"NUVALDO.NVD" || nom == u"Historic.txt")
                continue;
            QVERIFY2(temporaire.match(nom).hasMatch(), qPrintable(u"stray file "_qs + nom));
            // Left in place: the next start must not mind them.
            temporaires.insert(nom);
        }
    }
    qInfo("%u kills in %.1f s: %d saves confirmed, %d kills between a save's rename and its "
          "report, %d before any save, %d temporary files left by QSaveFile",
          coupures, chrono.elapsed() / 1000.0, sauvegardes, apresLaSauvegarde, avantToute,
          int(temporaires.size()));
}

QTEST_GUILESS_MAIN(TestCoupures)
#include "tst_coupures.moc"
