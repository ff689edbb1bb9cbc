// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contexte.h"
#include "i18n/Messages.h"
#include "prefs/Apparences.h"
#include "prefs/Preferences.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using Couleurs = QList<quint32>;

// fond, fondInactif, bandeauDate, champs, boutons, info, cadre, texte
Couleurs enListe(const JeuCouleurs& j)
{
    // Same order as the list above; couleurAujourdhui is left out and is checked on its own in
    // couleursApparence.
    return {j.couleurFond.valeur,   j.couleurFondInactif.valeur, j.couleurBandeauDate.valeur,
            j.couleurChamps.valeur, j.couleurBoutons.valeur,     j.couleurInfo.valeur,
            j.couleurCadre.valeur,  j.couleurTexte.valeur};
}

// Stored forms: fixed 0x00BBGGRR, system 0x80000000 + index.
constexpr quint32 kFaceBouton = 0x8000000F;    // 15
constexpr quint32 kLumiere3D = 0x80000016;     // 22
constexpr quint32 kEspaceTravail = 0x8000000C; // 12
constexpr quint32 kInfobulle = 0x80000018;     // 24
constexpr quint32 kFenetre = 0x80000005;       // 5
constexpr quint32 kTexteBouton = 0x80000012;   // 18
constexpr quint32 kDefilement = 0x80000000;    // 0

// Kept as named lists because skin 0 is also the result for every number outside 0 to 5 and for a
// damaged record, and skin 5 is expected in both tests.
const Couleurs kSahara{0x00C0E0FF, kFaceBouton, 0x00808000, 0x00C0FFFF,
                       kInfobulle, kInfobulle,  kInfobulle, 0x00800000};
const Couleurs kSoleil{0x00BAFAF3, kLumiere3D,  0x001692C7, kFaceBouton,
                       kLumiere3D, kDefilement, kFenetre,   kTexteBouton};

} // namespace

class TestApparences : public QObject
{
    Q_OBJECT

private slots:
    void formeStockee();
    void couleursApparence_data();
    void couleursApparence();
    void getVarCouleurs_data();
    void getVarCouleurs();
};

void TestApparences::formeStockee()
{
    const CouleurApparence fixe = CouleurApparence::fixe(0x12, 0x34, 0x56);
    // Worked example of the stored form: red 0x12, green 0x34 and blue 0x56 are stored as
    // 0x00563412, with red in the lowest byte and the top bit clear.
    QCOMPARE(fixe.valeur, 0x00563412u);
    QVERIFY(!fixe.estSysteme());
    QCOMPARE(fixe.rouge(), 0x12);
    QCOMPARE(fixe.vert(), 0x34);
    QCOMPARE(fixe.bleu(), 0x56);
    const CouleurApparence systeme = CouleurApparence::systeme(CouleurSysteme::kFondInfobulle);
    // A system colour is 0x80000000 plus its index, 0x18 here, and indexSysteme() gives that index
    // back as 24.
    QCOMPARE(systeme.valeur, 0x80000018u);
    QVERIFY(systeme.estSysteme());
    QCOMPARE(systeme.indexSysteme(), 24);
    // White is a fixed colour, not a system one.
    QVERIFY(!CouleurApparence::fixe(255, 255, 255).estSysteme());
}

void TestApparences::couleursApparence_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<Couleurs>("attendu");
    // Skin 0's frame is its info colour.
    QTest::newRow("0 Sahara") << 0 << kSahara;
    QTest::newRow("1 Windows") << 1
                               << Couleurs{kFaceBouton, kLumiere3D, kEspaceTravail, kInfobulle,
                                           kLumiere3D,  kInfobulle, kFenetre,       kTexteBouton};
    QTest::newRow("2 Océan") << 2
                             << Couleurs{0x00FDDFBB, kFaceBouton, kEspaceTravail, kInfobulle,
                                         kLumiere3D, kInfobulle,  kFenetre,       kTexteBouton};
    QTest::newRow("3 Toundra") << 3
                               << Couleurs{0x00E6F1AD, kLumiere3D, kEspaceTravail, kInfobulle,
                                           kLumiere3D, kInfobulle, kFenetre,       kTexteBouton};
    QTest::newRow("4 Aurore") << 4
                              << Couleurs{0x00A8C2F9, kFaceBouton, kEspaceTravail, kInfobulle,
                                          kLumiere3D, kInfobulle,  kFenetre,       kTexteBouton};
    // The only skin with another info colour and a fixed date band.
    QTest::newRow("5 Soleil") << 5 << kSoleil;
    // Numbers past the last skin, below zero or far out of range all fall back to skin 0.
    QTest::newRow("6 is Sahara") << 6 << kSahara;
    QTest::newRow("-1 is Sahara") << -1 << kSahara;
    QTest::newRow("65535 is Sahara") << 65535 << kSahara;
}

void TestApparences::couleursApparence()
{
    QFETCH(int, numero);
    QFETCH(Couleurs, attendu);
    // The leading :: reaches the free function, which the slot of the same name would otherwise
    // hide inside this class.
    const JeuCouleurs j = ::couleursApparence(numero);
    QCOMPARE(enListe(j), attendu);
    // Every skin, fallbacks included, has the same fixed colour for today.
    QCOMPARE(j.couleurAujourdhui.valeur, 0x00C0C0C0u);
}

void TestApparences::getVarCouleurs_data()
{
    QTest::addColumn<int>("valeur");
    QTest::addColumn<bool>("ecrit");
    QTest::addColumn<Couleurs>("attendu");
    QTest::addColumn<QString>("nom");
    // valeur is written to record 10 when ecrit is true; attendu is the colours returned and nom
    // is the skin name passed back through the pointer.
    QTest::newRow("5") << 5 << true << kSoleil << "Soleil levant";
    // The expected colours come from couleursApparence itself, so this row checks only that a long
    // name is cut to 35 characters.
    QTest::newRow("name cut to 35")
        << 2 << true << enListe(::couleursApparence(2)) << "Un nom de plus de trente-cinq carac";
    QTest::newRow("no name in the file") << 0 << true << kSahara << "";
    // An out-of-range 9 gives Sahara's colours, yet it is still copied into numeroApparence, as
    // the later check on it shows.
    QTest::newRow("damaged") << 9 << true << kSahara << "";
    QTest::newRow("record 10 missing") << 0 << false << kSahara << "";
}

void TestApparences::getVarCouleurs()
{
    QFETCH(int, valeur);
    QFETCH(bool, ecrit);
    QFETCH(Couleurs, attendu);
    QFETCH(QString, nom);
    QTemporaryDir tmp;
    FichierPreferences prefs;
    QVERIFY(prefs.ouvre(tmp.filePath(QStringLiteral("NUVALDO.NV2")), true));
    EnregPreference e;
    // Record 9 holds 4, so reading the wrong record would bring skin 4's colours, which no row
    // expects.
    e.valeur = 4; // record 9: a neighbour that must not be read
    prefs.ecrit(9, e);
    if (ecrit) {
        e.valeur = valeur;
        prefs.ecrit(10, e);
    }
    EtatLangue langue;
    langue.cheminFichierLangue = QStringLiteral(NUVALDO_FIXTURES_DIR "/prefs/apparences.lng");
    Messages messages;
    messages.getVariablesLangue(langue);

    Options o;
    // Both presets must be overwritten in every row: numeroApparence becomes record 10's value, or
    // 0 when that record was never written, and the name becomes the one read, or empty when there
    // is none.
    o.numeroApparence = 3;
    QString lu = QStringLiteral("stale");
    QCOMPARE(enListe(::getVarCouleurs(prefs, o, messages, &lu)), attendu);
    QCOMPARE(o.numeroApparence, valeur);
    QCOMPARE(lu, nom);
}

// No application object is created: only files and colour values are used.
QTEST_APPLESS_MAIN(TestApparences)
#include "tst_apparences.moc"
