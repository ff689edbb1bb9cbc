// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files spoilt or taken away while the program runs, or found spoilt at
// start: the program goes on, says what happened, and loses nothing.

#include "core/OutilsFichiers.h"
#include "platform/test/PlateformeTest.h"
#include "prefs/Preferences.h"
#include "shell/Demarrage.h"
#include "shell/Programme.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kTroisRappels = "25/12 - Noël\r\n01/03 - Léa\r\n14/07 - Fête\r\n";
const QStringList kTroisListes{u"01/03 - Léa"_qs, u"14/07 - Fête"_qs, u"25/12 - Noël"_qs};

// Runs of the program on one data folder, on 1 March 2014 at 10:00 in Paris.
struct Essai
{
    explicit Essai(const QString& donnees = {})
        : dossierDonnees(donnees.isEmpty() ? tmp.path() + u'/' : donnees),
          pt(QStringLiteral(NUVALDO_DATA_DIR "/"), dossierDonnees), pf(pt.plateforme())
    {
        pt.regional.regle(QLocale(QLocale::French, QLocale::France));
        pt.horloge.regle(QDateTime(QDate(2014, 3, 1), QTime(10, 0),
                                   QTimeZone(QByteArrayLiteral("Europe/Paris"))));
    }

    // A start on the folder as it stands; the run stays open in `programme`.
    IssueChargement demarre()
    {
        if (programme)
            dechargeProgramme(*programme);
        programme = std::make_unique<Programme>(pf);
        return chargeProgramme(*programme);
    }

    // The reload of a day change.
    IssueChargement recharge()
    {
        dechargeProgramme(*programme);
        programme->rechargementEnCours = true;
        return chargeProgramme(*programme);
    }

    // A first start, then the reminders put in place, then a start on them.
    void demarreSurTroisRappels()
    {
        QCOMPARE(demarre(), IssueChargement::Pret);
        QFile f(fichier(u"NUVALDO.NVD"_qs));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kTroisRappels);
        f.close();
        QCOMPARE(demarre(), IssueChargement::Pret);
        QCOMPARE(programme->rappels->lisRappel(), kTroisListes);
        pt.dialogues.boites.clear();
    }

    // Options away from their defaults (seven-day list on, Moon hidden),
    // then the run closed; returns the preferences file's bytes.
    QByteArray fixeOptionsEtFerme()
    {
        Programme& p = *programme;
        appliqueOption(p.prefs, p.options, 1, Option::k7Jours, true);
        appliqueOption(p.prefs, p.options, 1, Option::kLune, true);
        dechargeProgramme(p);
        return octets(QStringLiteral("NUVALDO.NV2"));
    }

    QString donnees() const { return dossierDonnees + QStringLiteral("Nuvaldo/"); }
    QString fichier(const QString& nom) const { return donnees() + nom; }
    QByteArray octets(const QString& nom) const { return OutilsFichiers::contenu(fichier(nom)); }
    QStringList copies(const QString& motif) const
    {
        return QDir(donnees()).entryList({motif}, QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir tmp;
    QString dossierDonnees;
    PlateformeTest pt;
    Plateforme pf;
    std::unique_ptr<Programme> programme;
};

// A file or folder made read-only for one test: mounted read-only over
// itself, as root writes whatever the mode; else by its mode.
class LectureSeule
{
public:
    explicit LectureSeule(QString chemin) : chemin_(std::move(chemin)) {}
    LectureSeule(const LectureSeule&) = delete;
    LectureSeule& operator=(const LectureSeule&) = delete;
    ~LectureSeule()
    {
        if (monte_)
            // Lazily: a run that failed half-way may still hold a file open.
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), chemin_});
        else if (!modeAvant_.isEmpty())
            QFile::setPermissions(chemin_, modeAvant_.first());
    }

    // Empty when done, else why not.
    QString applique()
    {
        if (::geteuid() != 0) {
            modeAvant_ = {QFile::permissions(chemin_)};
            return QFile::setPermissions(chemin_, modeAvant_.first() & ~(QFileDevice::WriteOwner |
                                                                         QFileDevice::WriteUser))
                       ? QString()
                       : QStringLiteral("chmod failed");
        }
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("--bind"), chemin_, chemin_}) != 0)
            return QStringLiteral("mount --bind failed");
        monte_ = true;
        return QProcess::execute(
                   QStringLiteral("mount"),
                   {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), chemin_}) == 0
                   ? QString()
                   : QStringLiteral("read-only remount failed");
    }

private:
    QString chemin_;
    bool monte_ = false;
    QList<QFileDevice::Permissions> modeAvant_;
};

// The file as the user reads it, line for line.
QStringList lignes(const QByteArray& octets)
{
    return FichierTexte::decoupeLignes(FichierTexte::decode(octets));
}

enum class Sabotage
{
    Supprime,
    Dossier,
};

enum class Geste
{
    Aucun,
    Ajout,
    Modification,
    Suppression,
};

QMap<QString, QByteArray> instantane(const QString& dossier)
{
    QMap<QString, QByteArray> fichiers;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        fichiers.insert(chemin, OutilsFichiers::contenu(chemin));
    }
    return fichiers;
}

} // namespace

class TestPannes : public QObject
{
    Q_OBJECT

private slots:
    void fichierRappelsPerduEnCours_data();
    void fichierRappelsPerduEnCours();
    void preferencesEnPanne_data();
    void preferencesEnPanne();
    void preferencesCoupees_data();
    void preferencesCoupees();
    void dossierPasseEnLectureSeule();
};

void TestPannes::fichierRappelsPerduEnCours_data()
{
    QTest::addColumn<int>("sabotage");
    QTest::addColumn<int>("geste");
    QTest::addColumn<QStringList>("attendu");
    const QStringList ajout{u"03/01 - Épiphanie"_qs, u"01/03 - Léa"_qs, u"14/07 - Fête"_qs,
                            u"25/12 - Noël"_qs};
    const QStringList modification{u"01/03 - Léa"_qs, u"15/08 - Assomption"_qs, u"25/12 - Noël"_qs};
    const QStringList suppression{u"14/07 - Fête"_qs, u"25/12 - Noël"_qs};
    const struct
    {
        const char* nom;
        Sabotage sabotage;
    } sabotages[] = {{"removed", Sabotage::Supprime}, {"replaced by a folder", Sabotage::Dossier}};
    for (const auto& s : sabotages) {
        const QByteArray nom(s.nom);
        QTest::newRow(nom + ", then the day changes")
            << int(s.sabotage) << int(Geste::Aucun) << kTroisListes;
        QTest::newRow(nom + ", then an add") << int(s.sabotage) << int(Geste::Ajout) << ajout;
        QTest::newRow(nom + ", then an edit")
            << int(s.sabotage) << int(Geste::Modification) << modification;
        QTest::newRow(nom + ", then a delete")
            << int(s.sabotage) << int(Geste::Suppression) << suppression;
    }
}

// The reminders the program holds are written back; what stood in the
// file's place is set aside, never thrown away; the day change then finds
// every reminder.
void TestPannes::fichierRappelsPerduEnCours()
{
    QFETCH(int, sabotage);
    QFETCH(int, geste);
    QFETCH(QStringList, attendu);
    Essai e;
    e.demarreSurTroisRappels();
    const QString fichier = e.fichier(u"NUVALDO.NVD"_qs);
    QVERIFY(QFile::remove(fichier));
    const bool dossier = Sabotage(sabotage) == Sabotage::Dossier;
    if (dossier) {
        QVERIFY(QDir().mkpath(fichier));
        QFile temoin(fichier + u"/temoin"_qs);
        QVERIFY(temoin.open(QIODevice::WriteOnly));
        temoin.write("gardé");
    }

    MagasinRappels& rappels = *e.programme->rappels;
    switch (Geste(geste)) {
    case Geste::Aucun:
        break;
    case Geste::Ajout:
        QVERIFY(rappels.ajouteRappel(u"03"_qs, u"01"_qs, u"Épiphanie"_qs));
        break;
    case Geste::Modification:
        QVERIFY(rappels.remplaceRappel(1, u"15"_qs, u"08"_qs, u"Assomption"_qs));
        break;
    case Geste::Suppression:
        QVERIFY(rappels.supprimeRappel(0));
        break;
    }
    if (Geste(geste) != Geste::Aucun) {
        QCOMPARE(lignes(e.octets(u"NUVALDO.NVD"_qs)), attendu);
        QCOMPARE(rappels.lisRappel(), attendu);
    }

    QCOMPARE(e.recharge(), IssueChargement::Pret);
    QCOMPARE(e.programme->nbRappels(), attendu.size());
    QCOMPARE(e.programme->rappels->lisRappel(), attendu);
    QCOMPARE(lignes(e.octets(u"NUVALDO.NVD"_qs)), attendu);

    // One message: the folder set aside, or the file written again.
    const auto& boites = e.pt.dialogues.boites;
    QCOMPARE(boites.size(), dossier || Geste(geste) == Geste::Aucun ? 1 : 0);
    if (dossier) {
        const QStringList mis = e.copies(u"NUVALDO.NVD.20140301-100000.bak"_qs);
        QCOMPARE(mis.size(), 1);
        QCOMPARE(OutilsFichiers::contenu(e.fichier(mis.first() + u"/temoin"_qs)),
                 QByteArray("gardé"));
        QVERIFY2(boites.first().texte.contains(e.fichier(mis.first())),
                 qPrintable(boites.first().texte));
    } else if (Geste(geste) == Geste::Aucun) {
        QCOMPARE(boites.first().texte,
                 u"Le fichier des rappels a disparu pendant que Nuvaldo était ouvert : il a été "
                 u"récrit avec les rappels que Nuvaldo avait en mémoire :\n"_qs +
                     fichier);
        QCOMPARE(boites.first().titre, u"Information"_qs);
    }
}

enum class PannePreferences
{
    Dossier,
    SansLecture,
    SansEcriture,
};

void TestPannes::preferencesEnPanne_data()
{
    QTest::addColumn<int>("panne");
    QTest::addColumn<QString>("suite");
    QTest::addColumn<bool>("optionsLues");
    const QString illisible = u" ne peut pas être lu : Nuvaldo s'ouvre avec ses réglages par "
                              u"défaut, et les changements des options et du mémo ne seront pas "
                              u"enregistrés."_qs;
    QTest::newRow("a folder in its place") << int(PannePreferences::Dossier) << illisible << false;
    QTest::newRow("no read permission") << int(PannePreferences::SansLecture) << illisible << false;
    QTest::newRow("cannot be written")
        << int(PannePreferences::SansEcriture)
        << u" ne peut pas être modifié : les changements des options et du mémo ne seront pas "
           u"enregistrés."_qs
        << true;
}

// The options read when they can be, else at their defaults; said once,
// in the user's language; the file left as it is.
void TestPannes::preferencesEnPanne()
{
    QFETCH(int, panne);
    QFETCH(QString, suite);
    QFETCH(bool, optionsLues);
    if (PannePreferences(panne) == PannePreferences::SansLecture && ::geteuid() == 0)
        QSKIP("root reads a file whatever its mode");
    Essai e;
    e.demarreSurTroisRappels();
    const QByteArray avant = e.fixeOptionsEtFerme();
    const QString nv2 = e.fichier(u"NUVALDO.NV2"_qs);
    LectureSeule lectureSeule(nv2);
    switch (PannePreferences(panne)) {
    case PannePreferences::Dossier:
        QVERIFY(QFile::rename(nv2, nv2 + u".vrai"_qs));
        QVERIFY(QDir().mkpath(nv2));
        break;
    case PannePreferences::SansLecture:
        QVERIFY(QFile::setPermissions(nv2, QFileDevice::Permissions()));
        break;
    case PannePreferences::SansEcriture:
        if (const QString pourquoi = lectureSeule.applique(); !pourquoi.isEmpty())
            QSKIP(qPrintable(pourquoi));
        break;
    }

    QCOMPARE(e.demarre(), IssueChargement::Pret);
    const auto& boites = e.pt.dialogues.boites;
    QCOMPARE(boites.size(), 1);
    QCOMPARE(boites.first().texte, u"Le fichier des préférences "_qs + nv2 + suite);
    const Options& o = e.programme->options;
    QCOMPARE(o.afficher7Jours, optionsLues);
    QCOMPARE(o.afficherLune, !optionsLues);
    QCOMPARE(e.programme->rappels->lisRappel(), kTroisListes);

    // Neither a change nor a reload says it again, or touches the file.
    appliqueOption(e.programme->prefs, e.programme->options, 0, Option::k7Jours, true);
    QCOMPARE(e.recharge(), IssueChargement::Pret);
    QCOMPARE(boites.size(), 1);
    QCOMPARE(e.programme->options.afficher7Jours, optionsLues);
    dechargeProgramme(*e.programme);
    if (PannePreferences(panne) == PannePreferences::Dossier) {
        QVERIFY(QFileInfo(nv2).isDir());
        QCOMPARE(OutilsFichiers::contenu(nv2 + u".vrai"_qs), avant);
        return;
    }
    if (PannePreferences(panne) == PannePreferences::SansLecture)
        QVERIFY(QFile::setPermissions(nv2, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(e.octets(u"NUVALDO.NV2"_qs), avant);
}

void TestPannes::preferencesCoupees_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("reste");
    // Record 7 holds the first part of the memo; 1 the first icon text.
    QTest::newRow("in the memo's text") << 7 << 60;
    QTest::newRow("in a record's first field") << 7 << 2;
    QTest::newRow("in the first record") << 1 << 100;
    QTest::newRow("in a fixed holiday") << 24 << 120;
}

// What is left of the record the file was cut in is read as it stands, a
// copy of the file as found is kept and the user is told.
void TestPannes::preferencesCoupees()
{
    QFETCH(int, numero);
    QFETCH(int, reste);
    Essai e;
    e.demarreSurTroisRappels();
    dechargeProgramme(*e.programme);
    const QString nv2 = e.fichier(u"NUVALDO.NV2"_qs);
    const qint64 coupe = qint64(numero - 1) * 188 + reste;
    QVERIFY(QFile::resize(nv2, coupe));
    const QByteArray coupee = e.octets(u"NUVALDO.NV2"_qs);

    QCOMPARE(e.demarre(), IssueChargement::Pret);
    const QString copie = e.fichier(u"NUVALDO.NV2.20140301-100000.bak"_qs);
    QCOMPARE(OutilsFichiers::contenu(copie), coupee);
    const auto& boites = e.pt.dialogues.boites;
    QCOMPARE(boites.size(), 1);
    QCOMPARE(boites.first().texte,
             u"Le fichier des préférences était incomplet : les réglages qui y manquaient "
             u"reprennent leur valeur par défaut. Une copie du fichier tel qu'il était a été "
             u"gardée :\n"_qs +
                 copie);
    QCOMPARE(e.programme->rappels->lisRappel(), kTroisListes);

    // The bytes that were left are read and kept.
    const QByteArray apres = e.octets(u"NUVALDO.NV2"_qs);
    QCOMPARE(apres.size() % 188, 0);
    QVERIFY(apres.size() >= coupe);
    if (numero == 7) {
        QCOMPARE(apres.mid(6 * 188, reste), coupee.mid(6 * 188, reste));
        const QString memo = e.programme->prefs.lit(7).texte;
        QCOMPARE(memo.isEmpty(), reste <= 4);
        if (reste > 4)
            QVERIFY2(u"Voici le mémo !"_qs.startsWith(memo.left(15)), qPrintable(memo));
    }

    // Said once: the next start finds a whole file.
    e.pt.dialogues.boites.clear();
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    QVERIFY(e.pt.dialogues.boites.isEmpty());
}

// The data folder turns read-only while the program runs: a change says it
// failed and is not kept in the lists, and the day change still finds every
// reminder and option.
void TestPannes::dossierPasseEnLectureSeule()
{
    Essai e;
    e.demarreSurTroisRappels();
    appliqueOption(e.programme->prefs, e.programme->options, 1, Option::k7Jours, true);
    const QString dossier = QDir::cleanPath(e.donnees());
    // As root, mounted over itself: the preferences file stays open for
    // writing beneath.
    LectureSeule lectureSeule(dossier);
    if (const QString pourquoi = lectureSeule.applique(); !pourquoi.isEmpty())
        QSKIP(qPrintable(pourquoi));
    const QMap<QString, QByteArray> avant = instantane(dossier);

    MagasinRappels& rappels = *e.programme->rappels;
    QVERIFY(!rappels.ajouteRappel(u"03"_qs, u"01"_qs, u"Épiphanie"_qs));
    QCOMPARE(rappels.lisRappel(), kTroisListes);
    const auto& boites = e.pt.dialogues.boites;
    QCOMPARE(boites.size(), 1);
    QVERIFY2(boites.first().titre.startsWith(u"Erreur n°"_qs), qPrintable(boites.first().titre));

    QCOMPARE(e.recharge(), IssueChargement::Pret);
    QCOMPARE(e.programme->rappels->lisRappel(), kTroisListes);
    QVERIFY(e.programme->options.afficher7Jours);
    QCOMPARE(boites.size(), 1);
    dechargeProgramme(*e.programme);
    QCOMPARE(instantane(dossier), avant);
}

QTEST_GUILESS_MAIN(TestPannes)
#include "tst_pannes.moc"
