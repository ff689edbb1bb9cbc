// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/FichierTexte.h"
#include "core/OutilsFichiers.h"
#include "platform/test/PlateformeTest.h"
#include "prefs/Preferences.h"
#include "shell/Demarrage.h"
#include "shell/Programme.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// Runs of the program on one data folder, on 1 March 2014 at 10:00 in Paris.
struct Essai
{
    explicit Essai(const QLocale& locale)
        : pt(QStringLiteral(NUVALDO_DATA_DIR "/"), tmp.path() + u'/'), pf(pt.plateforme())
    {
        pt.regional.regle(locale);
        pt.horloge.regle(QDateTime(QDate(2014, 3, 1), QTime(10, 0),
                                   QTimeZone(QByteArrayLiteral("Europe/Paris"))));
    }

    IssueChargement demarre()
    {
        Programme p(pf);
        const IssueChargement issue = chargeProgramme(p);
        dechargeProgramme(p);
        return issue;
    }

    QString donnees() const { return tmp.path() + QStringLiteral("/Nuvaldo/"); }
    QString rapport() const { return donnees() + QStringLiteral("Infos_Nuvaldo.txt"); }
    QByteArray enregistrement(int numero) const
    {
        return OutilsFichiers::contenu(donnees() + QStringLiteral("NUVALDO.NV2"))
            .mid((numero - 1) * 188, 188);
    }
    QByteArray reglages() const
    {
        return OutilsFichiers::contenu(tmp.path() + QStringLiteral("/config/nuvaldo/nuvaldo.conf"));
    }
    // The titles of the boxes shown, in order.
    QStringList titres() const
    {
        QStringList t;
        for (const DialoguesTest::Boite& b : pt.dialogues.boites)
            t << b.titre;
        return t;
    }

    QTemporaryDir tmp;
    PlateformeTest pt;
    Plateforme pf;
};

const QString kQuestion = QStringLiteral("Nuvaldo - Séparateur de date inconnu");
const QString kAvis = QStringLiteral("Information");

} // namespace

class TestSeparateurs : public QObject
{
    Q_OBJECT

private slots:
    void rapportSelonLeSeparateur_data();
    void rapportSelonLeSeparateur();
    void separateurRemplaceDemande_data();
    void separateurRemplaceDemande();
    void ancienneMarqueSansEffet_data();
    void ancienneMarqueSansEffet();
};

void TestSeparateurs::rapportSelonLeSeparateur_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("sepDate");
    QTest::addColumn<bool>("rapport");
    QTest::addColumn<int>("boites");
    // Short dates: fr_FR dd/MM/yyyy, de_DE dd.MM.yy, nl_NL dd-MM-yyyy; the C
    // locale writes "31 Dec 2002", whose blank gives way to "/": the user is
    // asked about it once (the report written), then told of the "/".
    QTest::newRow("slash") << QLocale(QLocale::French, QLocale::France) << "/" << false << 0;
    QTest::newRow("dot") << QLocale(QLocale::German, QLocale::Germany) << "." << false << 0;
    QTest::newRow("hyphen") << QLocale(QLocale::Dutch, QLocale::Netherlands) << "-" << false << 0;
    QTest::newRow("blank") << QLocale::c() << "/" << true << 2;
}

// Known separators never write the report, at the first start or after;
// an unusable one, which "/" replaces, writes it at the first start only.
void TestSeparateurs::rapportSelonLeSeparateur()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, sepDate);
    QFETCH(bool, rapport);
    QFETCH(int, boites);
    QTemporaryDir tmp;
    PlateformeTest pt(QStringLiteral(NUVALDO_DATA_DIR "/"), tmp.path() + u'/');
    Plateforme pf = pt.plateforme();
    pt.regional.regle(locale);
    pt.horloge.regle(
        QDateTime(QDate(2014, 3, 1), QTime(10, 0), QTimeZone(QByteArrayLiteral("Europe/Paris"))));
    const QString chemin = tmp.path() + QStringLiteral("/Nuvaldo/Infos_Nuvaldo.txt");
    for (int demarrage = 0; demarrage < 2; ++demarrage) {
        Programme p(pf);
        QCOMPARE(chargeProgramme(p), IssueChargement::Pret);
        QCOMPARE(p.regional.sepDate, sepDate);
        dechargeProgramme(p);
    }
    QCOMPARE(QFile::exists(chemin), rapport);
    QCOMPARE(pt.shell.documentsOuverts, rapport ? QStringList{chemin} : QStringList{});
    QCOMPARE(pt.dialogues.boites.size(), boites);
}

void TestSeparateurs::separateurRemplaceDemande_data()
{
    QTest::addColumn<bool>("oui");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// The question that offers the report is asked about the system's own
// separator, though "/" stands for it; either answer writes and opens the
// report. Yes goes on and is remembered, in the settings file since the
// separator, a blank, reads back from record 6 as nothing; No stops.
void TestSeparateurs::separateurRemplaceDemande()
{
    QFETCH(bool, oui);
    Essai e(QLocale::c());
    e.pt.dialogues.reponses << oui;
    QCOMPARE(e.demarre(), oui ? IssueChargement::Pret : IssueChargement::Abandon);
    QCOMPARE(e.titres(), (oui ? QStringList{kQuestion, kAvis} : QStringList{kQuestion}));
    QCOMPARE(e.pt.shell.documentsOuverts, QStringList{e.rapport()});
    QCOMPARE(FichierTexte::litLignes(e.rapport()).first(), QStringLiteral("NUVALDO 1.0.0"));
    // Record 6 as first made (only its `texte` may take the blank): its
    // `nombre` holds no mark.
    QCOMPARE(e.enregistrement(Enreg::kSeparateurAccepte).mid(4, 152),
             QByteArray(150, ' ') + QByteArray(2, '\0'));

    e.pt.dialogues.boites.clear();
    e.pt.shell.documentsOuverts.clear();
    e.pt.dialogues.reponses << true;
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    if (oui) {
        QVERIFY(e.pt.dialogues.boites.isEmpty());
        QVERIFY(e.pt.shell.documentsOuverts.isEmpty());
        QVERIFY2(e.reglages().contains("separateurInconnuAccepte=true"), e.reglages().constData());
        QVERIFY2(e.reglages().contains("separateurRemplaceSignale=true"), e.reglages().constData());
    } else {
        QCOMPARE(e.titres(), (QStringList{kQuestion, kAvis}));
        QCOMPARE(e.pt.shell.documentsOuverts, QStringList{e.rapport()});
    }
}

void TestSeparateurs::ancienneMarqueSansEffet_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("titres");
    QTest::newRow("blank separator") << QLocale::c() << QStringList{kQuestion, kAvis};
    QTest::newRow("known separator") << QLocale(QLocale::French, QLocale::France) << QStringList{};
}

// An earlier version kept its marks in the `nombre` of record 6, which the
// record map leaves unused: nothing is read from there any more, and the
// record keeps its bytes.
void TestSeparateurs::ancienneMarqueSansEffet()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, titres);
    Essai e(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    {
        FichierPreferences prefs;
        QVERIFY(prefs.ouvre(e.donnees() + QStringLiteral("NUVALDO.NV2"), false));
        prefs.modifie(Enreg::kSeparateurAccepte, [](EnregPreference& r) { r.nombre = 3; });
    }
    const QByteArray avant = e.enregistrement(Enreg::kSeparateurAccepte);
    QCOMPARE(avant.mid(154, 2), QByteArray("\x03\x00", 2));
    e.pt.regional.regle(locale);
    e.pt.dialogues.boites.clear();
    QCOMPARE(e.demarre(), IssueChargement::Pret);
    QCOMPARE(e.titres(), titres);
    QCOMPARE(e.enregistrement(Enreg::kSeparateurAccepte), avant);
}

QTEST_GUILESS_MAIN(TestSeparateurs)
#include "tst_separateurs.moc"
