// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "core/Profil.h"
#include "i18n/Messages.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

namespace {

// Joins a forward-slash path to the data directory set at build time, e.g. "lang/Nuvaldo_FR.lng".
QString donnee(const QString& relatif)
{
    return QStringLiteral(NUVALDO_DATA_DIR "/") + relatif;
}

// The French language file is the reference the translations are checked against.
const QString kFichierFrancais = QStringLiteral("lang/Nuvaldo_FR.lng");
// The two saints files use differently cased names, and both are given here exactly as they are
// spelled.
const QString kFetesFrancaises = QStringLiteral("fetes/FETES_FR.LNG");
const QString kFetesAnglaises = QStringLiteral("fetes/Fetes_UK.lng");

// A saint's text is read with a buffer of 64 characters.
constexpr int kLongueurSaint = 64;

// One key=value line of a profile file, as written.
struct Ligne
{
    // Empty for lines written before any section header.
    QString section;
    QString cle;
    QString valeur;
    // Joins section and key into the "section/key" form that Messages::longueur and
    // Messages::texte take, e.g. "Base/11".
    QString nom() const { return section + u'/' + cle; }
};

// The entries of a profile file in the order of the file.
QList<Ligne> lignes(const QString& chemin)
{
    // Unlike Profil, keeps duplicate sections and keys in file order, so the tests can see every
    // line as it was written.
    QList<Ligne> out;
    QString section;
    for (const QString& brute : FichierTexte::litLignes(chemin)) {
        const QString ligne = brute.trimmed();
        // A trimmed line framed by square brackets starts a new section; the text between them
        // becomes its name.
        if (ligne.startsWith(u'[') && ligne.endsWith(u']')) {
            section = ligne.mid(1, ligne.size() - 2);
            continue;
        }
        // Only the first "=" splits, so a value may itself hold "=".
        const qsizetype egal = ligne.indexOf(u'=');
        // egal > 0 drops lines with no "=" and lines that start with one; blank lines are dropped
        // the same way.
        if (egal > 0)
            out.append({section, ligne.left(egal).trimmed(), ligne.mid(egal + 1).trimmed()});
    }
    return out;
}

// Keeps order and duplicates, so comparing two of these lists checks the count, the order and the
// names together.
QStringList noms(const QList<Ligne>& liste)
{
    QStringList out;
    for (const Ligne& l : liste)
        out.append(l.nom());
    return out;
}

// insert overwrites, so when a name appears twice the later value is kept.
QHash<QString, QString> valeurs(const QList<Ligne>& liste)
{
    QHash<QString, QString> out;
    for (const Ligne& l : liste)
        out.insert(l.nom(), l.valeur);
    return out;
}

// Buffer sizes of the [Infos] entries, which are not in the message table.
int longueurEntree(const QString& nom)
{
    // The buffer sizes of the [Infos] entries, which the message table does not hold.
    static const QHash<QString, int> infos = {{"Infos/LangInEnglish", 32},
                                              {"Infos/LangInLocal", 32},
                                              {"Infos/Version", 16},
                                              {"Infos/Auteur", 48},
                                              {"Infos/EmailAuteur", 64}};
    // Any name not in this table is looked up in the message table instead.
    return infos.value(nom, Messages::longueur(nom));
}

// French comes first; format and length checks run over all four files.
const QStringList kFichiersDeLangue = {kFichierFrancais, QStringLiteral("lang/Nuvaldo_UK.lng"),
                                       QStringLiteral("lang/Nuvaldo_ES.lng"),
                                       QStringLiteral("lang/Nuvaldo_DE.lng")};

// One data row per file, named by its relative path so a failure shows which file failed.
void lignesDeFichiers(const QStringList& fichiers)
{
    QTest::addColumn<QString>("fichier");
    for (const QString& f : fichiers)
        QTest::newRow(qPrintable(f)) << f;
}

// The three translations, each with the code that ends its entry in LANG.TXT.
void traductions()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("code");
    QTest::newRow("UK") << "lang/Nuvaldo_UK.lng"
                        << "UK";
    QTest::newRow("ES") << "lang/Nuvaldo_ES.lng"
                        << "ES";
    QTest::newRow("DE") << "lang/Nuvaldo_DE.lng"
                        << "DE";
}

} // namespace

class TestDonnees : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();

    void languesMemesCles_data();
    void languesMemesCles();
    void languesLongueurs_data();
    void languesLongueurs();
    void languesMarques_data();
    void languesMarques();
    void languesInfos_data();
    void languesInfos();
    void languesChargees();

    void fetesChaqueJour_data();
    void fetesChaqueJour();
    void fetesReference_data();
    void fetesReference();
    void fetesPrefixesFrancais();
    void textesCorriges_data();
    void textesCorriges();
};

void TestDonnees::format_data()
{
    // The format rules apply to the language files and to both saints files alike.
    lignesDeFichiers(kFichiersDeLangue + QStringList{kFetesFrancaises, kFetesAnglaises});
}

// UTF-8, CR LF line ends, and nothing but sections and key=value lines.
void TestDonnees::format()
{
    QFETCH(QString, fichier);
    QFile f(donnee(fichier));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QByteArray octets = f.readAll();
    // A strict UTF-8 decode; hasError() is set by any invalid byte sequence, such as a lone
    // Latin-1 byte.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texte = utf8(octets);
    QVERIFY(!utf8.hasError());
    // The file must not begin with a UTF-8 byte order mark.
    QVERIFY(!octets.startsWith("\xEF\xBB\xBF"));
    // Each "\n" and each "\r" must belong to a "\r\n" pair, so no line ends with a lone LF or CR.
    QCOMPARE(octets.count('\n'), octets.count("\r\n"));
    QCOMPARE(octets.count('\r'), octets.count("\r\n"));
    QVERIFY(octets.endsWith("\r\n"));
    // A line is empty, a [word] header, or word=value where the value starts and ends with a
    // non-blank character; the third form allows a one-character value.
    static const QRegularExpression forme(QStringLiteral(R"(^(\[\w+\]|\w+=\S.*\S|\w+=\S)?$)"));
    for (const QString& ligne : FichierTexte::decoupeLignes(texte))
        QVERIFY2(forme.match(ligne).hasMatch(), qPrintable(ligne));
}

void TestDonnees::languesMemesCles_data()
{
    traductions();
}

void TestDonnees::languesMemesCles()
{
    // The translation must have the same section/key names as the French file, in the same order
    // and with the same duplicates.
    QFETCH(QString, fichier);
    const QStringList francais = noms(lignes(donnee(kFichierFrancais)));
    // More than 200 entries are required, so that an empty or unread French file cannot make the
    // comparison pass.
    QVERIFY(francais.size() > 200);
    QCOMPARE(noms(lignes(donnee(fichier))), francais);
}

void TestDonnees::languesLongueurs_data()
{
    lignesDeFichiers(kFichiersDeLangue);
}

// Every value is read whole by the program: no longer than its buffer
// allows and not wrapped in quotes the reader would take off.
void TestDonnees::languesLongueurs()
{
    QFETCH(QString, fichier);
    const Profil profil(donnee(fichier));
    for (const Ligne& l : lignes(donnee(fichier))) {
        // The buffer the program reads this entry with.
        const int longueur = longueurEntree(l.nom());
        // Each entry needs a positive buffer size, so an entry missing from both tables fails
        // here.
        QVERIFY2(longueur > 0, qPrintable(l.nom()));
        // One place of the buffer holds no text, so the value may take longueur - 1 characters at
        // most.
        QVERIFY2(l.valeur.size() <= longueur - 1,
                 qPrintable(QStringLiteral("%1: %2 characters, %3 at most")
                                .arg(l.nom())
                                .arg(l.valeur.size())
                                .arg(longueur - 1)));
        // Reading with that buffer must give the raw value unchanged: no cut, no quotes taken off,
        // and no earlier copy of the key returning something else.
        QCOMPARE(profil.lit(l.section, l.cle, QStringLiteral("<absent>"), longueur), l.valeur);
    }
}

void TestDonnees::languesMarques_data()
{
    traductions();
}

// Placeholders, the time mark and the access-key "&" of each French entry
// are kept in its translation.
void TestDonnees::languesMarques()
{
    // Each translated entry is compared with the French entry of the same name.
    QFETCH(QString, fichier);
    const auto francais = valeurs(lignes(donnee(kFichierFrancais)));
    for (const Ligne& l : lignes(donnee(fichier))) {
        // A name missing from the French file yields an empty string, so its counts are compared
        // against zero.
        const QString fr = francais.value(l.nom());
        const QString quoi = l.nom() + QStringLiteral(": ") + l.valeur;
        QVERIFY2(!l.valeur.isEmpty(), qPrintable(quoi));
        // "%%" and "##" are counted as pairs, so their count must match the French entry.
        QVERIFY2(l.valeur.count(u"%%") == fr.count(u"%%"), qPrintable(quoi));
        QVERIFY2(l.valeur.count(u"##") == fr.count(u"##"), qPrintable(quoi));
        QVERIFY2(l.valeur.count(u'&') == fr.count(u'&'), qPrintable(quoi));
        // No doubled "&" and none at the end, where it would mark no access key.
        QVERIFY2(!l.valeur.contains(u"&&") && !l.valeur.endsWith(u'&'), qPrintable(quoi));
    }
}

void TestDonnees::languesInfos_data()
{
    traductions();
}

// The names the file gives itself agree with the language table.
void TestDonnees::languesInfos()
{
    // Each row gives a translation file and its code, e.g. "UK".
    QFETCH(QString, fichier);
    QFETCH(QString, code);
    static const QHash<QString, QString> anglais = {
        {"UK", "English"}, {"ES", "Spanish"}, {"DE", "German"}};
    QString nomTable;
    // Each LANG.TXT line is split at its first "="; when the part before it ends with a backslash
    // and the code, that part minus those three characters is the expected local name. If several
    // lines match, the last one wins.
    for (const QString& ligne : FichierTexte::litLignes(donnee(QStringLiteral("LANG.TXT")))) {
        const QString avant = ligne.section(u'=', 0, 0);
        if (avant.endsWith(u'\\' + code))
            nomTable = avant.chopped(3);
    }
    // An empty name means LANG.TXT has no line for this code.
    QVERIFY(!nomTable.isEmpty());
    const Profil profil(donnee(fichier));
    QCOMPARE(profil.lit("Infos", "LangInLocal", {}, 32), nomTable);
    QCOMPARE(profil.lit("Infos", "LangInEnglish", {}, 32), anglais.value(code));
    QVERIFY(!profil.lit("Infos", "Version", {}, 16).isEmpty());
    QVERIFY(!profil.lit("Infos", "Auteur", {}, 48).isEmpty());
    // The author's address must at least contain "@".
    QVERIFY(profil.lit("Infos", "EmailAuteur", {}, 64).contains(u'@'));
}

// Loaded the way start-up loads them, the files replace every French text.
void TestDonnees::languesChargees()
{
    // Only the language file path is set; getVariablesLangue reads the texts from it into m.
    EtatLangue langue;
    langue.cheminFichierLangue = donnee(QStringLiteral("lang/Nuvaldo_UK.lng"));
    Messages m;
    m.getVariablesLangue(langue);
    QCOMPARE(m.texte(u"Base/11"), QStringLiteral("&Hide"));
    QCOMPARE(m.texte(u"Memo/1"), QStringLiteral("Number of characters in the memo (300 max)"));
    QCOMPARE(m.texte(u"Import/18"),
             QStringLiteral("A file named List.txt will be created and opened"));
    QCOMPARE(m.texte(u"Lune/2"), QStringLiteral("DATES OF THE NEXT MOONS : "));
    // nomsApparences is filled by the same load; its index 2 holds "Ocean" in English.
    QCOMPARE(m.nomsApparences.value(2), QStringLiteral("Ocean"));

    // A second load on the same Messages object must replace the English texts with the German
    // ones.
    langue.cheminFichierLangue = donnee(QStringLiteral("lang/Nuvaldo_DE.lng"));
    m.getVariablesLangue(langue);
    QCOMPARE(m.texte(u"Memo/1"), QStringLiteral("Anzahl der Zeichen der Notiz (max. 300)"));
    QCOMPARE(m.texte(u"Tooltip/13"), QStringLiteral(" Notiz anzeigen "));
}

void TestDonnees::fetesChaqueJour_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::newRow("FR") << kFetesFrancaises;
    QTest::newRow("UK") << kFetesAnglaises;
}

// One text for each of the 366 days, sections [1] to [12], keys the day
// numbers, in calendar order, each within the 63 characters read.
void TestDonnees::fetesChaqueJour()
{
    // Each row gives one saints file.
    QFETCH(QString, fichier);
    const QList<Ligne> liste = lignes(donnee(fichier));
    QStringList attendus;
    // 2024 is a leap year, so the loop yields 366 names from "1/1" to "12/31", "2/29" among them.
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
        attendus.append(QStringLiteral("%1/%2").arg(d.month()).arg(d.day()));
    QCOMPARE(attendus.size(), 366);
    // The file's names must match the calendar exactly: none missing, none repeated, none out of
    // order.
    QCOMPARE(noms(liste), attendus);

    const Profil profil(donnee(fichier));
    for (const Ligne& l : liste) {
        QVERIFY2(!l.valeur.isEmpty(), qPrintable(l.nom()));
        // 63 characters at most, since kLongueurSaint keeps one place free.
        QVERIFY2(l.valeur.size() <= kLongueurSaint - 1, qPrintable(l.nom() + u' ' + l.valeur));
        // Read back with the program's buffer, each text must come out unchanged.
        QCOMPARE(profil.lit(l.section, l.cle, {}, kLongueurSaint), l.valeur);
    }
}

// Each row gives a file, a month, a day and the saint expected to open that day's text.
void TestDonnees::fetesReference_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("mois");
    QTest::addColumn<int>("jour");
    QTest::addColumn<QString>("saint");
    const QString fr = kFetesFrancaises;
    const QString uk = kFetesAnglaises;
    QTest::newRow("FR 1 janvier") << fr << 1 << 1 << "Ste Marie, Mère de Dieu";
    QTest::newRow("FR 3 janvier") << fr << 1 << 3 << "Ste Geneviève";
    QTest::newRow("FR 2 février") << fr << 2 << 2 << "Présentation";
    QTest::newRow("FR 14 février") << fr << 2 << 14 << "St Valentin";
    QTest::newRow("FR 29 février") << fr << 2 << 29 << "St Auguste";
    QTest::newRow("FR 19 mars") << fr << 3 << 19 << "St Joseph";
    QTest::newRow("FR 25 mars") << fr << 3 << 25 << "Annonciation";
    QTest::newRow("FR 29 juin") << fr << 6 << 29 << "St Pierre, St Paul";
    QTest::newRow("FR 15 août") << fr << 8 << 15 << "Assomption";
    QTest::newRow("FR 1 novembre") << fr << 11 << 1 << "Toussaint";
    QTest::newRow("FR 11 novembre") << fr << 11 << 11 << "St Martin";
    QTest::newRow("FR 6 décembre") << fr << 12 << 6 << "St Nicolas";
    QTest::newRow("FR 25 décembre") << fr << 12 << 25 << "Noël";
    QTest::newRow("FR 31 décembre") << fr << 12 << 31 << "St Sylvestre";
    QTest::newRow("UK 1 January") << uk << 1 << 1 << "Mary, Mother of God";
    QTest::newRow("UK 3 January") << uk << 1 << 3 << "St Genevieve";
    QTest::newRow("UK 14 February") << uk << 2 << 14 << "St Valentine";
    QTest::newRow("UK 29 February") << uk << 2 << 29 << "St Augustus";
    QTest::newRow("UK 17 March") << uk << 3 << 17 << "St Patrick";
    QTest::newRow("UK 23 April") << uk << 4 << 23 << "St George";
    QTest::newRow("UK 1 November") << uk << 11 << 1 << "All Saints' Day";
    QTest::newRow("UK 30 November") << uk << 11 << 30 << "St Andrew";
    QTest::newRow("UK 26 December") << uk << 12 << 26 << "St Stephen";
}

// The day's own saint comes first; other names to wish may follow it.
void TestDonnees::fetesReference()
{
    QFETCH(QString, fichier);
    QFETCH(int, mois);
    QFETCH(int, jour);
    QFETCH(QString, saint);
    // The month is the section name and the day is the key; an empty default makes a missing day
    // fail the check.
    const QString texte =
        Profil(donnee(fichier))
            .lit(QString::number(mois), QString::number(jour), {}, kLongueurSaint);
    // The saint may stand alone or be followed by a comma or a blank: "St Nicolas, Ste Dénise"
    // passes for "St Nicolas".
    QVERIFY2(texte == saint || texte.startsWith(saint + u',') || texte.startsWith(saint + u' '),
             qPrintable(texte));
}

// The seven-day list drops "St " and "Ste " from French names, so the
// prefixes are always written that way.
void TestDonnees::fetesPrefixesFrancais()
{
    // Rejects "St.", "Ste.", "Sts." and "Stes.", and the plural forms "Sts" and "Stes" as whole
    // words.
    static const QRegularExpression autreForme(
        QStringLiteral(R"(\bSt(?:e|s|es)?\.|\bSt(?:s|es)\b)"));
    // Matches "St " or "Ste " at the start of a word.
    static const QRegularExpression prefixe(QStringLiteral(R"(\bSte? )"));
    int avecPrefixe = 0;
    for (const Ligne& l : lignes(donnee(kFetesFrancaises))) {
        QVERIFY2(!autreForme.match(l.valeur).hasMatch(), qPrintable(l.valeur));
        if (prefixe.match(l.valeur).hasMatch())
            ++avecPrefixe;
    }
    // More than 300 of the 366 texts must use one of the two prefixes.
    QVERIFY(avecPrefixe > 300);
}

// Each row gives a file, a section, a key and the exact text expected there.
void TestDonnees::textesCorriges_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("texte");
    const QString fr = kFetesFrancaises;
    const QString uk = kFetesAnglaises;
    const QString es = QStringLiteral("lang/Nuvaldo_ES.lng");
    const QString de = QStringLiteral("lang/Nuvaldo_DE.lng");
    // Saints as the calendar names them: St Parthenius on 7 February, Pope
    // Miltiades (or Melchiades) on 10 December; Peter Julian Eymard is 2
    // August alone; no saint Rutus on 20 November.
    QTest::newRow("FR 7 février") << fr << "2"
                                  << "7"
                                  << "Ste Eugénie, Parthène";
    QTest::newRow("UK 7 February") << uk << "2"
                                   << "7"
                                   << "St Eugenia, Parthenius";
    QTest::newRow("FR 2 août") << fr << "8"
                               << "2"
                               << "St Julien Eymard";
    QTest::newRow("FR 3 août") << fr << "8"
                               << "3"
                               << "Ste Lydie";
    QTest::newRow("UK 3 August") << uk << "8"
                                 << "3"
                                 << "St Lydia";
    QTest::newRow("UK 5 October") << uk << "10"
                                  << "5"
                                  << "St Fleur, Placid, Flora, Daisy, Violet, Periwinkle, Anemone";
    QTest::newRow("FR 20 novembre") << fr << "11"
                                    << "20"
                                    << "St Edmond, Octave, Adventor, Solutor, Ambroise";
    QTest::newRow("UK 20 November") << uk << "11"
                                    << "20"
                                    << "St Edmund, Octavius, Adventor, Solutor, Ambrose";
    QTest::newRow("FR 10 décembre") << fr << "12"
                                    << "10"
                                    << "St Romaric, Eulalie, Melchiade, Miltiade";
    // Easter in Spain, the time at one o'clock, the plain "back".
    QTest::newRow("ES Fete/8") << es << "Fete"
                               << "8"
                               << "Feliz Pascua de Resurrección";
    QTest::newRow("ES Alarme/1") << es << "Alarme"
                                 << "1"
                                 << "Hora actual: %%";
    QTest::newRow("ES Base/19") << es << "Base"
                                << "19"
                                << "&Volver";
    // A title short enough for its box.
    QTest::newRow("DE Fete/11") << de << "Fete"
                                << "11"
                                << "7 Namenstage";
}

void TestDonnees::textesCorriges()
{
    QFETCH(QString, fichier);
    QFETCH(QString, section);
    QFETCH(QString, cle);
    QFETCH(QString, texte);
    // The saints files are read with 64 places; a language entry uses the size the message table
    // gives its section/key name.
    const int longueur = fichier.startsWith(u"fetes/")
                             ? kLongueurSaint
                             : Messages::longueur(QString(section + u'/' + cle));
    // The "<absent>" default makes a missing key show up plainly in the failure message.
    QCOMPARE(Profil(donnee(fichier)).lit(section, cle, QStringLiteral("<absent>"), longueur),
             texte);
}

// No GUI is needed, so a QCoreApplication runs the tests.
QTEST_GUILESS_MAIN(TestDonnees)
#include "tst_donnees.moc"
