// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contexte.h"
#include "core/OutilsFichiers.h"
#include "i18n/Messages.h"
#include "prefs/Memo.h"
#include "prefs/Preferences.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using OutilsFichiers::contenu;

// The flags in one line, so that a table row says them all.
QString drapeaux(const Options& o)
{
    // Booleans print as 0 or 1 and numeroApparence as its number, so two Options compare as one
    // string.
    return QStringLiteral("7j=%1 conf=%2 saint=%3 memo=%4 min=%5 lune=%6 forme=%7 app=%8 max=%9")
        .arg(int(o.afficher7Jours))
        .arg(int(o.confirmerSuppressions))
        .arg(int(o.masquerSaint))
        .arg(int(o.memoSiAucunRappel))
        .arg(int(o.minimiserAuLieuDeMasquer))
        .arg(int(o.afficherLune))
        .arg(int(o.iconeFormeLune))
        .arg(o.numeroApparence)
        .arg(int(o.fenetreMaximisee));
}

// Every option at 0.
const QString kZero = QStringLiteral("7j=0 conf=1 saint=0 memo=0 min=0 lune=1 forme=1 app=0 max=0");

// A file whose records 1 to 14 hold texts and numbers, every option at 0.
struct FichierRempli
{
    QTemporaryDir tmp;
    QString chemin = tmp.filePath(QStringLiteral("NUVALDO.NV2"));
    FichierPreferences prefs;

    FichierRempli()
    {
        prefs.ouvre(chemin, true);
        for (int numero = 1; numero <= 14; ++numero) {
            EnregPreference e;
            // texte begins with a blank, which getPreferencesUser drops when it fills
            // textesIcones.
            e.texte = QStringLiteral(" texte %1 é").arg(numero);
            // nombre runs from 101 to 114, so record 3's count is 103.
            e.nombre = qint16(100 + numero);
            e.texteCourt = QStringLiteral("court %1").arg(numero);
            e.dateEnreg = 41640.0 + numero;
            prefs.ecrit(numero, e);
        }
    }
};

QStringList enTexte(const QList<JourFixe>& jours)
{
    QStringList l;
    for (const JourFixe& j : jours)
        l << j.date.toString(QStringLiteral("dd/MM ")) + j.nom;
    return l;
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void appliqueOption_data();
    void appliqueOption();
    void fichierIlisibleToutAZero();
    void fichierWindows();
    void nombreRappels_data();
    void nombreRappels();
    void joursFixesInitiaux_data();
    void joursFixesInitiaux();
    void decoupeMemo_data();
    void decoupeMemo();
    void memoRelu_data();
    void memoRelu();
    void raccourciDemarrage_data();
    void raccourciDemarrage();
    void raccourciDemarrageImpossible();
};

void TestPreferences::appliqueOption_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("1 seven-day list")
        << 1 << 1 << "7j=1 conf=1 saint=0 memo=0 min=0 lune=1 forme=1 app=0 max=0";
    // Only 1 turns on the seven-day list; 2 leaves every flag as in kZero.
    QTest::newRow("1 other than 1") << 1 << 2 << kZero;
    QTest::newRow("4 no confirmation")
        << 4 << 1 << "7j=0 conf=0 saint=0 memo=0 min=0 lune=1 forme=1 app=0 max=0";
    QTest::newRow("5 saint hidden")
        << 5 << 1 << "7j=0 conf=1 saint=1 memo=0 min=0 lune=1 forme=1 app=0 max=0";
    QTest::newRow("6 memo") << 6 << 1
                            << "7j=0 conf=1 saint=0 memo=1 min=0 lune=1 forme=1 app=0 max=0";
    QTest::newRow("7 minimise") << 7 << 1
                                << "7j=0 conf=1 saint=0 memo=0 min=1 lune=1 forme=1 app=0 max=0";
    QTest::newRow("8 moon hidden")
        << 8 << 1 << "7j=0 conf=1 saint=0 memo=0 min=0 lune=0 forme=1 app=0 max=0";
    QTest::newRow("9 plain icon") << 9 << 1
                                  << "7j=0 conf=1 saint=0 memo=0 min=0 lune=1 forme=0 app=0 max=0";
    QTest::newRow("10 skin") << 10 << 5
                             << "7j=0 conf=1 saint=0 memo=0 min=0 lune=1 forme=1 app=5 max=0";
    // Record 10 passes any number through, 9 included.
    QTest::newRow("10 damaged skin")
        << 10 << 9 << "7j=0 conf=1 saint=0 memo=0 min=0 lune=1 forme=1 app=9 max=0";
    // Record 11 holds a language identifier, which sets no flag.
    QTest::newRow("11 language") << 11 << 1036 << kZero;
    QTest::newRow("12 maximised") << 12 << 1
                                  << "7j=0 conf=1 saint=0 memo=0 min=0 lune=1 forme=1 app=0 max=1";
    // Records 2 and 3 hold no option in valeur.
    QTest::newRow("2 not an option") << 2 << 1 << kZero;
    QTest::newRow("3 day-month order") << 3 << 1 << kZero;
}

void TestPreferences::appliqueOption()
{
    QFETCH(int, numero);
    QFETCH(int, valeur);
    QFETCH(QString, attendu);
    FichierRempli f;
    const QByteArray avant = contenu(f.chemin);

    // Not stored: the flag changes, the file does not.
    Options o;
    ::appliqueOption(f.prefs, o, valeur, numero, false);
    QCOMPARE(drapeaux(o), attendu);
    QCOMPARE(contenu(f.chemin), avant);

    // Stored: only the record's valeur changes (for 9, record 9's texts stay).
    Options stocke;
    ::appliqueOption(f.prefs, stocke, valeur, numero, true);
    QCOMPARE(drapeaux(stocke), attendu);
    QByteArray apres = avant;
    // valeur's four bytes, low byte first; every row's value is under 65536, so the top two are 0:
    // 1036 gives 0C 04 00 00.
    const char v[4] = {char(valeur & 0xff), char(valeur >> 8 & 0xff), 0, 0};
    apres.replace((numero - 1) * 188, 4, QByteArray(v, 4));
    QCOMPARE(contenu(f.chemin), apres);

    // Read back at the next start.
    Options relu;
    // Reads every option record back into a fresh Options, as at start-up.
    getPreferencesUser(f.prefs, relu);
    QCOMPARE(drapeaux(relu), attendu);
    // Records 1 to 14 hold no fixed holiday: record 3's count of 103 is
    // bounded by what the file holds.
    QCOMPARE(relu.nbJoursFixes, 0);
    // textesIcones come from the texte of records 1 to 4, leading blank dropped.
    QCOMPARE(relu.textesIcones, QStringList({"texte 1 é", "texte 2 é", "texte 3 é", "texte 4 é"}));
}

// With no readable file every option reads as 0, whatever the flags were.
void TestPreferences::fichierIlisibleToutAZero()
{
    // Never opened, so each read gives a record of zeros.
    FichierPreferences ferme;
    Options o;
    o.afficher7Jours = true;
    o.confirmerSuppressions = false;
    o.masquerSaint = true;
    o.memoSiAucunRappel = true;
    o.minimiserAuLieuDeMasquer = true;
    o.afficherLune = false;
    o.iconeFormeLune = false;
    o.numeroApparence = 3;
    o.fenetreMaximisee = true;
    // Every field is preset away from its result, so the checks show getPreferencesUser overwrote
    // each one.
    o.textesIcones = QStringList{"a", "b", "c", "d"};
    o.nbJoursFixes = 4;
    getPreferencesUser(ferme, o);
    QCOMPARE(drapeaux(o), kZero);
    // Four icon texts, each empty, rather than an empty list.
    QCOMPARE(o.textesIcones, QStringList({"", "", "", ""}));
    QCOMPARE(o.nbJoursFixes, 0);
}

void TestPreferences::nombreRappels_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("garde");
    // Rows give the count asked for and the count kept in record 1's signed 16-bit nombre.
    QTest::newRow("12") << 12 << 12;
    QTest::newRow("32767") << 32767 << 32767;
    // Past the 16-bit field the count stays at its largest, never negative.
    QTest::newRow("100000") << 100000 << 32767;
}

void TestPreferences::nombreRappels()
{
    QFETCH(int, nombre);
    QFETCH(int, garde);
    FichierRempli f;
    ecritNombreRappels(f.prefs, nombre);
    const EnregPreference e = f.prefs.lit(1);
    QCOMPARE(int(e.nombre), garde);
    // The rest of the record stays as it was.
    QCOMPARE(e.texteCourt, QStringLiteral("court 1"));
    QCOMPARE(e.texte, QStringLiteral(" texte 1 é"));
}

void TestPreferences::fichierWindows()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("NUVALDO.NV2"));
    QVERIFY(QFile::copy(
        OutilsFichiers::fixture(QStringLiteral("prefs"), QStringLiteral("windows.nv2")), chemin));
    FichierPreferences prefs;
    QVERIFY(prefs.ouvre(chemin, false));
    Options o;
    getPreferencesUser(prefs, o);
    // Records 1, 4 and 7 hold 1, record 10 skin 2; record 3's 1 is the date order.
    QCOMPARE(drapeaux(o),
             QStringLiteral("7j=1 conf=0 saint=0 memo=0 min=1 lune=1 forme=1 app=2 max=0"));
    // The file's texts begin with a blank (" Anniversaire de"), dropped here.
    QCOMPARE(o.textesIcones,
             QStringList({"Anniversaire de", "Soirée chez", "Téléphoner à", "Rendez-vous avec"}));
    // The file ends at record 10: its count of 2 holidays is more than it holds.
    QCOMPARE(o.nbJoursFixes, 0);
}

void TestPreferences::joursFixesInitiaux_data()
{
    // Rows give the locale identifier, whether the interface is French, and the holidays added
    // after the six common ones, as "dd/MM name".
    QTest::addColumn<int>("lcid");
    QTest::addColumn<bool>("estFrancais");
    QTest::addColumn<QStringList>("enPlus");
    const QString nationale = QStringLiteral("Fête nationale");
    const QStringList espagne{"12/10 " + nationale, "06/12 Constitución Española",
                              "08/12 Inmaculada Conceptión"};
    const QStringList suisse{"01/08 " + nationale, "19/03 Fête de Saint Joseph",
                             "08/12 Immaculée Conception"};
    QTest::newRow("1036 France") << 1036 << true << QStringList{"14/07 " + nationale};
    QTest::newRow("3082 Spain") << 3082 << false << espagne;
    // Both Spanish identifiers give the same list.
    QTest::newRow("1034 Spain, older identifier") << 1034 << false << espagne;
    QTest::newRow("5132 Luxembourg")
        << 5132 << true << QStringList{"23/06 " + nationale, "26/12 St Etienne"};
    QTest::newRow("2057 United Kingdom") << 2057 << false << QStringList{};
    QTest::newRow("2060 Belgium in French")
        << 2060 << true
        << QStringList{"21/07 " + nationale, "27/09 Fête Communauté Francophone",
                       "15/11 Jour du Roi"};
    // Belgium and Canada add their regional days only when estFrancais is true; Switzerland adds
    // the same three either way.
    QTest::newRow("2060 Belgium otherwise") << 2060 << false << QStringList{"21/07 " + nationale};
    QTest::newRow("3084 Canada in French")
        << 3084 << true << QStringList{"01/07 " + nationale, "24/06 Fête de la Saint Jean"};
    QTest::newRow("3084 Canada otherwise") << 3084 << false << QStringList{"01/07 " + nationale};
    QTest::newRow("4108 Switzerland in French") << 4108 << true << suisse;
    QTest::newRow("4108 Switzerland otherwise") << 4108 << false << suisse;
}

void TestPreferences::joursFixesInitiaux()
{
    QFETCH(int, lcid);
    QFETCH(bool, estFrancais);
    QFETCH(QStringList, enPlus);
    const Messages fr;
    const QList<JourFixe> jours = ::joursFixesInitiaux(2014, lcid, estFrancais, fr);
    // The six common holidays always come first, in this order, then those of the locale.
    QCOMPARE(jours.size(), 6 + enPlus.size());
    const QStringList textes = enTexte(jours);
    QCOMPARE(textes.mid(0, 6),
             QStringList({"01/01 Jour de l'an", "01/05 Fête du travail", "15/08 Assomption",
                          "01/11 Toussaint", "11/11 Jour du souvenir", "25/12 Noël"}));
    QCOMPARE(textes.mid(6), enPlus);
    // Every date lies in the year asked for.
    for (const JourFixe& j : jours)
        QCOMPARE(j.date.year(), 2014);
}

void TestPreferences::decoupeMemo_data()
{
    QTest::addColumn<QString>("memo");
    // Rows give the memo and how many characters the first half keeps; that half goes to a
    // 150-byte field.
    QTest::addColumn<int>("premiers");
    const QString ascii = QStringLiteral("abcdefghij").repeated(30);
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("short") << "Voici le mémo !" << 15;
    // 150 ASCII characters fill the field exactly; a 151st goes to the second half.
    QTest::newRow("150") << ascii.left(150) << 150;
    QTest::newRow("151") << ascii.left(151) << 150;
    QTest::newRow("300") << ascii << 150;
    // Windows-1252 holds é and € in a byte each.
    QTest::newRow("149 + é") << ascii.left(149) + u'é' << 150;
    QTest::newRow("é only") << QString(160, u'é') << 150;
    // 60 euro signs make 60 bytes, well inside the field.
    QTest::newRow("euro") << QString(60, u'€') << 60;
    // Beyond Windows-1252 the field is UTF-8 (ą two bytes, ✓ three).
    QTest::newRow("two-byte only") << QString(100, u'ą') << 75;
    QTest::newRow("odd start, two-byte") << u'a' + QString(100, u'ą') << 75;
    // 50 * 3 = 150 bytes.
    QTest::newRow("three-byte") << QString(60, u'✓') << 50;
    // The emoji takes two UTF-16 units, at 150 and 151; cutting after 150 would split them, so the
    // cut falls before the pair.
    QTest::newRow("surrogate pair across 150") << ascii.left(149) + QStringLiteral("😀b") << 149;
    // The pair would fit in 150 characters but needs 148 + 4 = 152 bytes in UTF-8, so it goes to
    // the second half.
    QTest::newRow("four-byte past 150 bytes") << ascii.left(148) + QStringLiteral("😀b") << 148;
    // The cut may fall between \r and \n.
    QTest::newRow("line end across 150") << ascii.left(149) + QStringLiteral("\r\nb") << 150;
    // The first half never ends with a blank, which would read as padding.
    QTest::newRow("blank at 150") << ascii.left(149) + QStringLiteral(" xyz") << 149;
    QTest::newRow("blanks at 149 and 150") << ascii.left(148) + QStringLiteral("  xyz") << 148;
    // A blank at 151 lies in the second half and changes nothing.
    QTest::newRow("blank at 151") << ascii.left(150) + QStringLiteral(" xyz") << 150;
}

void TestPreferences::decoupeMemo()
{
    QFETCH(QString, memo);
    QFETCH(int, premiers);
    const auto [debut, fin] = ::decoupeMemo(memo);
    // The halves rebuild the memo with nothing lost or added.
    QCOMPARE(debut + fin, memo);
    QCOMPARE(debut.size(), premiers);
    // tailleChamp gives the bytes the half takes in its field.
    QVERIFY(FichierTexte::tailleChamp(debut) <= 150);
    QVERIFY(debut.isEmpty() || !debut.back().isHighSurrogate());
    // The first half lands in its field unchanged.
    QCOMPARE(FichierTexte::texteChamp(FichierTexte::champFixe(debut, 150)).left(debut.size()),
             debut);
}

// Written to records 7 and 8 and read back, the memo is the same.
void TestPreferences::memoRelu_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("memo");
    // One row per language file, each memo built by memoExemple from that language's messages.
    for (const char* code : {"FR", "UK", "ES", "DE"}) {
        EtatLangue langue;
        langue.cheminFichierLangue =
            QStringLiteral(NUVALDO_DATA_DIR "/lang/Nuvaldo_") + QLatin1String(code) + ".lng";
        Messages m;
        m.getLangueFR();
        m.getVariablesLangue(langue);
        QTest::addRow("sample memo %s", code) << QString(code) << memoExemple(m);
    }
    // 300 characters, accents included, the most the memo takes.
    QString francais = QStringLiteral("Été à Noël : rappeler l'hôtel, payer la crèche, ");
    // Appends until at least kMaxiMemo characters, cuts to kMaxiMemo - 1 and ends with a period,
    // giving exactly kMaxiMemo.
    while (francais.size() < Appli::kMaxiMemo)
        francais += QStringLiteral("éèêàçù ");
    francais.truncate(Appli::kMaxiMemo - 1);
    francais += u'.';
    QTest::newRow("300 French characters") << "FR" << francais;
    // These rows put blanks where decoupeMemo cuts, where trailing blanks could be lost as
    // padding.
    QTest::newRow("blanks at the cut")
        << "FR" << QString(148, u'a') + QStringLiteral(" - laver auto");
    QTest::newRow("blank at 150, both halves full")
        << "FR" << QString(149, u'a') + u' ' + QString(150, u'b');
    QTest::newRow("blank at 151, both halves full")
        << "FR" << QString(150, u'a') + u' ' + QString(149, u'b');
}

void TestPreferences::memoRelu()
{
    QFETCH(QString, langue);
    QFETCH(QString, memo);
    if (langue == "FR" && memo.startsWith(QStringLiteral("Voici")))
        QVERIFY(memo.contains(QStringLiteral("\r\n - laver auto\r\n")));
    // Longer than one field, so both records 7 and 8 are used.
    QVERIFY(memo.size() > 150);
    // The whole memo is within the accepted length, so nothing is cut before writing.
    QCOMPARE(Memo::longueurAdmise(memo), memo.size());
    QTemporaryDir tmp;
    FichierPreferences prefs;
    QVERIFY(prefs.ouvre(tmp.filePath(QStringLiteral("NUVALDO.NV2")), true));
    Memo::ecritMemo(prefs, memo);
    QCOMPARE(Memo::litMemo(prefs), memo);
}

// The Exec line of the autostart entry: one quoted argument whose \ " ` $
// take a backslash, every backslash then doubled by the key file's own
// escaping, and % doubled.
void TestPreferences::raccourciDemarrage_data()
{
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("exec");
    QTest::newRow("blank") << "/opt/Nuvaldo 2/nuvaldo"
                           << R"(Exec="/opt/Nuvaldo 2/nuvaldo")";
    QTest::newRow("dollar") << "/home/a$b/nuvaldo"
                            << R"(Exec="/home/a\\$b/nuvaldo")";
    QTest::newRow("backquote") << "/home/a`b`/nuvaldo"
                               << R"(Exec="/home/a\\`b\\`/nuvaldo")";
    QTest::newRow("double quote") << R"(/home/a"b"/nuvaldo)"
                                  << R"(Exec="/home/a\\"b\\"/nuvaldo")";
    QTest::newRow("backslash") << R"(/home/a\b/nuvaldo)"
                               << R"(Exec="/home/a\\\\b/nuvaldo")";
    QTest::newRow("percent") << "/home/100%/nuvaldo"
                             << R"(Exec="/home/100%%/nuvaldo")";
}

void TestPreferences::raccourciDemarrage()
{
    QFETCH(QString, cible);
    QFETCH(QString, exec);
    FichierRempli f;
    // A folder not made yet, inside the temporary directory.
    const QString dossier = f.tmp.filePath(QStringLiteral("autostart/"));
    // 1 is the result when the entry was written.
    QCOMPARE(creeRaccourciDemarrage(f.prefs, dossier, cible), 1);
    const QStringList lignes =
        QString::fromUtf8(contenu(dossier + QStringLiteral("nuvaldo.desktop"))).split(u'\n');
    QCOMPARE(lignes.first(), QStringLiteral("[Desktop Entry]"));
    QVERIFY(lignes.contains(QStringLiteral("Type=Application")));
    QVERIFY(lignes.contains(exec));
    // The desktop's own checker accepts the entry, whatever the path holds.
    const QString validateur =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // Skipped where the validator is not installed.
    if (!validateur.isEmpty()) {
        QProcess controle;
        controle.start(validateur, {dossier + QStringLiteral("nuvaldo.desktop")});
        QVERIFY(controle.waitForFinished());
        // Passes only with exit code 0 and nothing on standard output; on failure standard error
        // is shown.
        QVERIFY2(controle.exitCode() == 0 && controle.readAllStandardOutput().isEmpty(),
                 controle.readAllStandardError().constData());
    }
    // Record 5 keeps the outcome: nombre 1 and texte the folder, while texteCourt stays as
    // FichierRempli wrote it.
    const EnregPreference e = f.prefs.lit(5);
    QCOMPARE(e.nombre, qint16(1));
    QCOMPARE(e.texte, dossier);
    QCOMPARE(e.texteCourt, QStringLiteral("court 5"));
}

void TestPreferences::raccourciDemarrageImpossible()
{
    FichierRempli f;
    // A folder that cannot be made: its parent is a file.
    const QString dossier = f.chemin + QStringLiteral("/autostart/");
    // On failure the result is 2, and record 5 still stores 2 and the folder.
    QCOMPARE(creeRaccourciDemarrage(f.prefs, dossier, QStringLiteral("/usr/bin/nuvaldo")), 2);
    QCOMPARE(f.prefs.lit(5).nombre, qint16(2));
    QCOMPARE(f.prefs.lit(5).texte, dossier);
    // An empty folder path also gives 2.
    QCOMPARE(creeRaccourciDemarrage(f.prefs, QString(), QStringLiteral("/usr/bin/nuvaldo")), 2);
}

QTEST_APPLESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
