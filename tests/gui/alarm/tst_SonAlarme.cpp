// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alarm/Alarme.h"
#include "core/Contexte.h"
#include "platform/real/SonReel.h"
#include "platform/test/HorlogeTest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The alarm heard: a PulseAudio server of its own with a null sink plays the
// sound, and what the sink's monitor recorded is measured.
class TestSonAlarme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void alarmeEntendue();

private:
    // Stops the server if it still runs and returns at most 300 characters of its merged output,
    // used as the skip reason when the server never answers.
    QString arreteServeur();
    // Largest amplitude of a wave file as sox measures it, -1 when unknown.
    static double amplitudeMaximale(const QString& fichier);

    // Holds the socket, the runtime and state folders and the recording, and serves as HOME, so
    // the server keeps nothing outside it.
    QTemporaryDir dossier_;
    QProcess serveur_;
    // Stays empty when the server is ready; otherwise alarmeEntendue skips with this text.
    QString raison_;
};

void TestSonAlarme::initTestCase()
{
    // A missing tool records why and returns before any server starts, so the test is skipped
    // rather than failed.
    for (const char* outil : {"pulseaudio", "pactl", "parec", "sox"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty()) {
            raison_ = QStringLiteral("%1 is not installed (scripts/setup.sh installs it)")
                          .arg(QString::fromLatin1(outil));
            return;
        }
    }
    const QString prise = dossier_.filePath(QStringLiteral("pulse.sock"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and both PulseAudio paths point into the temporary folder, so this server reads and
    // writes no state of the user's own.
    env.insert(QStringLiteral("HOME"), dossier_.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dossier_.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dossier_.filePath(QStringLiteral("etat")));
    serveur_.setProcessEnvironment(env);
    serveur_.setProcessChannelMode(QProcess::MergedChannels);
    // -n loads no default script, so only the two listed modules run: the null sink nuvaldo_nul
    // and a unix socket at prise open to anonymous clients; --exit-idle-time=-1 keeps it alive
    // while nothing plays.
    serveur_.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm"),
         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=nuvaldo_nul"),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + prise});
    if (!serveur_.waitForStarted(5000)) {
        raison_ = QStringLiteral("pulseaudio does not start: ") + serveur_.errorString();
        return;
    }
    // Set in this process, so pactl, parec and SonReel, including child processes that inherit the
    // environment, all reach this server.
    qputenv("PULSE_SERVER", ("unix:" + prise).toUtf8());
    // Ready once it answers.
    for (int essai = 0; essai < 50; ++essai) {
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        // Up to 50 tries, each waiting at most 2 s for pactl plus a 100 ms pause; the first
        // success returns with raison_ still empty.
        if (info.waitForFinished(2000) && info.exitCode() == 0)
            return;
        // Once the server has exited, further tries cannot succeed.
        if (serveur_.state() == QProcess::NotRunning)
            break;
        QTest::qWait(100);
    }
    raison_ = QStringLiteral("pulseaudio does not answer: ") + arreteServeur();
}

QString TestSonAlarme::arreteServeur()
{
    if (serveur_.state() != QProcess::NotRunning) {
        serveur_.terminate();
        // terminate asks politely; kill follows only after 3 s without exit, and the last wait
        // lets the output be read afterwards.
        if (!serveur_.waitForFinished(3000))
            serveur_.kill();
        serveur_.waitForFinished(1000);
    }
    return QString::fromLocal8Bit(serveur_.readAll()).trimmed().left(300);
}

void TestSonAlarme::cleanupTestCase()
{
    // Also called when no server was started; in that case it only reads the empty output.
    arreteServeur();
}

double TestSonAlarme::amplitudeMaximale(const QString& fichier)
{
    QProcess sox;
    sox.setProcessChannelMode(QProcess::MergedChannels);
    // With -n as output, sox writes nothing and stat prints its statistics on the error channel,
    // hence the merged channels.
    sox.start(QStringLiteral("sox"), {fichier, QStringLiteral("-n"), QStringLiteral("stat")});
    if (!sox.waitForFinished(10000))
        return -1;
    const QString sortie = QString::fromLocal8Bit(sox.readAll());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Maximum amplitude:\\s*([0-9.]+)")).match(sortie);
    // A timeout or no match gives -1, which fails the check in alarmeEntendue with the value
    // shown.
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

void TestSonAlarme::alarmeEntendue()
{
    if (!raison_.isEmpty())
        QSKIP(qPrintable(raison_));
    const QString enregistrement = dossier_.filePath(QStringLiteral("entendu.wav"));
    QProcess parec;
    // Records what reaches the null sink's monitor, in mono, into a wave file in the temporary
    // folder.
    parec.start(QStringLiteral("parec"), {QStringLiteral("--device=nuvaldo_nul.monitor"),
                                          QStringLiteral("--file-format=wav"),
                                          QStringLiteral("--channels=1"), enregistrement});
    QVERIFY(parec.waitForStarted(5000));
    // Gives parec time to start recording before the alarm plays, so the start of the sound is not
    // lost.
    QTest::qWait(300);

    // The test clock stands one second before the 7:00 alarm; advancing it by 1 s and calling
    // pas() reaches the alarm time.
    HorlogeTest horloge(QDateTime(QDate(2026, 3, 10), QTime(6, 59, 59)));
    SonReel son(QStringLiteral(NUVALDO_MODULE_SON));
    Chemins chemins;
    chemins.dossierAppli = QStringLiteral(NUVALDO_DATA_DIR "/");
    Alarme alarme(horloge, son, chemins);
    alarme.regle(QTime(7, 0), QStringLiteral("7"), QStringLiteral("0"));
    horloge.avance(1);
    alarme.pas();
    QVERIFY(!alarme.enAttente());
    // A real wait, so the sound plays and reaches the recorder before it stops.
    QTest::qWait(2500);

    // terminate lets parec end the wave file before sox reads it.
    parec.terminate();
    QVERIFY(parec.waitForFinished(5000));
    const double amplitude = amplitudeMaximale(enregistrement);
    // sox reports amplitude on a scale where full scale is 1, so silence or a failed reading stays
    // at or under 0.05.
    QVERIFY2(amplitude > 0.05, qPrintable(QStringLiteral("maximum amplitude %1").arg(amplitude)));
}

QTEST_MAIN(TestSonAlarme)
#include "tst_SonAlarme.moc"
