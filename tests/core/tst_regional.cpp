// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Lcid.h"
#include "core/Regional.h"

#include <QTest>

class TestRegional : public QObject
{
    Q_OBJECT

private slots:
    void reglagesDepuisLocale_data();
    void reglagesDepuisLocale();
    void formatHeureSansFuseau_data();
    void formatHeureSansFuseau();
    void lcidAllerRetour_data();
    void lcidAllerRetour();
    void espagnolAncienEtNouveau();
    void lcidInconnu();
    void nomLangue_data();
    void nomLangue();
};

// Columns: the locale name, the short-date separator, whether the day comes before the month, the
// decimal separator, the second separator (the other of comma and point in the Latin locales) and
// whether the date separator had to be replaced.
void TestRegional::reglagesDepuisLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sepDate");
    QTest::addColumn<bool>("jourAvantMois");
    QTest::addColumn<QString>("sepDecimal");
    QTest::addColumn<QString>("sepDecimalAutre");
    // The short date has no separator a reminder line can hold at its place.
    QTest::addColumn<bool>("remplace");
    // fr_FR writes 31/12/yyyy: slash, day first, decimal comma.
    QTest::newRow("fr_FR") << "fr_FR"
                           << "/" << true << ","
                           << "." << false;
    // en_US puts the month first, so jourAvantMois is false with the same slash.
    QTest::newRow("en_US") << "en_US"
                           << "/" << false << "."
                           << "," << false;
    QTest::newRow("en_GB") << "en_GB"
                           << "/" << true << "."
                           << "," << false;
    // de_DE separates the date with a point while its decimal separator is a comma.
    QTest::newRow("de_DE") << "de_DE"
                           << "." << true << ","
                           << "." << false;
    // nl_NL uses a hyphen between the parts of the short date.
    QTest::newRow("nl_NL") << "nl_NL"
                           << "-" << true << ","
                           << "." << false;
    // Year first: "12" comes before "31".
    QTest::newRow("sv_FI") << "sv_FI"
                           << "-" << false << ","
                           << "." << false;
    // C and POSIX: "d MMM yyyy", a blank between the numbers.
    QTest::newRow("C") << "C"
                       << "/" << true << "."
                       << "," << true;
    // "d\u200F/M\u200F/yyyy": a right-to-left mark before each slash.
    QTest::newRow("ar_EG") << "ar_EG"
                           << "/" << true << QString(QChar(0x066B)) << "," << true;
}

// Each field of the returned ReglagesRegionaux is checked; the time separator is ":" for every
// locale in the table.
void TestRegional::reglagesDepuisLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, sepDate);
    QFETCH(bool, jourAvantMois);
    QFETCH(QString, sepDecimal);
    QFETCH(QString, sepDecimalAutre);
    QFETCH(bool, remplace);
    const ReglagesRegionaux r = ::reglagesDepuisLocale(QLocale(locale));
    QCOMPARE(r.sepDate, sepDate);
    QCOMPARE(r.jourAvantMois, jourAvantMois);
    QCOMPARE(r.sepDecimal, sepDecimal);
    QCOMPARE(r.sepDecimalAutre, sepDecimalAutre);
    QCOMPARE(r.sepHeure, QStringLiteral(":"));
    QCOMPARE(r.sepDateRemplace, remplace);
}

// Each row pairs a locale with its expected long time format once the time zone field is removed.
void TestRegional::formatHeureSansFuseau_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    // The long time patterns of the locales, their zone field left out.
    QTest::newRow("es_ES, zone in brackets") << "es_ES"
                                             << "H:mm:ss";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "HH:mm:ss";
    // The AM/PM field "AP" is no zone and stays.
    QTest::newRow("en_US") << "en_US"
                           << "h:mm:ss AP";
    // In zh_CN the zone field comes before the time, so the removal must also work at the start.
    QTest::newRow("zh_CN, zone first") << "zh_CN"
                                       << "HH:mm:ss";
    // Text inside single quotes is literal, so the quoted "h" and "min" survive although they look
    // like hour and minute fields.
    QTest::newRow("fr_CA, quoted words kept") << "fr_CA"
                                              << "HH 'h' mm 'min' ss 's'";
    // A quoted Cyrillic letter and the point after it are kept.
    QTest::newRow("bg_BG, quoted letter and point kept") << "bg_BG"
                                                         << "H:mm:ss 'ч'.";
    QTest::newRow("C") << "C"
                       << "HH:mm:ss";
}

void TestRegional::formatHeureSansFuseau()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QCOMPARE(::formatHeureSansFuseau(QLocale(locale)), format);
}

// Columns: the locale name, its Windows locale identifier and its telephone country code. For
// example, 1036 is 0x040C: French, primary language 0x0C, sublanguage 1; fr_BE at 2060 is 0x080C,
// the same language with sublanguage 2.
void TestRegional::lcidAllerRetour_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("lcid");
    QTest::addColumn<int>("codePays");
    QTest::newRow("fr_FR") << "fr_FR" << 1036 << 33;
    QTest::newRow("fr_BE") << "fr_BE" << 2060 << 32;
    QTest::newRow("fr_CA") << "fr_CA" << 3084 << 1;
    QTest::newRow("fr_CH") << "fr_CH" << 4108 << 41;
    QTest::newRow("fr_LU") << "fr_LU" << 5132 << 352;
    QTest::newRow("en_US") << "en_US" << 1033 << 1;
    QTest::newRow("en_GB") << "en_GB" << 2057 << 44;
    // en_CA shares code 1 with en_US and fr_CA, so the country code alone does not tell them
    // apart.
    QTest::newRow("en_CA") << "en_CA" << 4105 << 1;
    QTest::newRow("en_AU") << "en_AU" << 3081 << 61;
    QTest::newRow("en_NZ") << "en_NZ" << 5129 << 64;
    QTest::newRow("en_IE") << "en_IE" << 6153 << 353;
    QTest::newRow("de_DE") << "de_DE" << 1031 << 49;
    QTest::newRow("de_CH") << "de_CH" << 2055 << 41;
    QTest::newRow("es_ES") << "es_ES" << 3082 << 34;
    QTest::newRow("it_IT") << "it_IT" << 1040 << 39;
    QTest::newRow("da_DK") << "da_DK" << 1030 << 45;
    QTest::newRow("tr_TR") << "tr_TR" << 1055 << 90;
    QTest::newRow("sv_FI") << "sv_FI" << 2077 << 358;
    QTest::newRow("nl_NL") << "nl_NL" << 1043 << 31;
}

// A round trip: locale to identifier, identifier back to the same locale name, then the locale to
// its country code.
void TestRegional::lcidAllerRetour()
{
    QFETCH(QString, locale);
    QFETCH(int, lcid);
    QFETCH(int, codePays);
    QCOMPARE(Lcid::depuisLocale(QLocale(locale)), lcid);
    QCOMPARE(Lcid::versLocale(lcid).name(), locale);
    QCOMPARE(Lcid::codePays(QLocale(locale)), codePays);
}

// Spanish (Spain) was 1034 on older systems and is 3082 now.
void TestRegional::espagnolAncienEtNouveau()
{
    // Both 0x040A (1034) and 0x0C0A (3082) lead to es_ES and to the same language name, but going
    // back from es_ES gives only 3082.
    QCOMPARE(Lcid::versLocale(1034).name(), QStringLiteral("es_ES"));
    QCOMPARE(Lcid::versLocale(3082).name(), QStringLiteral("es_ES"));
    QCOMPARE(Lcid::nomLangue(1034), Lcid::nomLangue(3082));
    QCOMPARE(Lcid::depuisLocale(QLocale(QStringLiteral("es_ES"))), 3082);
}

// An unknown or zero identifier gives the C locale and an empty name instead of failing.
void TestRegional::lcidInconnu()
{
    QCOMPARE(Lcid::versLocale(0), QLocale::c());
    QCOMPARE(Lcid::versLocale(9999), QLocale::c());
    QCOMPARE(Lcid::nomLangue(9999), QString());
    const QLocale swahili(QLocale::Swahili, QLocale::Kenya);
    // Swahili (Kenya) has no identifier here, so both lookups return 0.
    QCOMPARE(Lcid::depuisLocale(swahili), 0);
    QCOMPARE(Lcid::codePays(swahili), 0);
    // A known language in a territory of its own takes the language's main identifier.
    QCOMPARE(Lcid::depuisLocale(QLocale(QLocale::French, QLocale::Senegal)), 1036);
}

// Each row gives an identifier and the display name expected from nomLangue.
void TestRegional::nomLangue_data()
{
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("nom");
    // The language as its speakers name it, the territory in brackets, with no
    // regional variant repeated in the language's name.
    QTest::newRow("1036") << 1036 << "Français (France)";
    QTest::newRow("1031") << 1031 << "Deutsch (Deutschland)";
    QTest::newRow("3084") << 3084 << "Français (Canada)";
    QTest::newRow("3082") << 3082 << "Español (España)";
    QTest::newRow("2057") << 2057 << "English (United Kingdom)";
    QTest::newRow("1033") << 1033 << "English (United States)";
    QTest::newRow("2055") << 2055 << "Deutsch (Schweiz)";
    // 1046 is Brazilian Portuguese: the name is "Português (Brasil)", not a regional form of the
    // language name.
    QTest::newRow("1046") << 1046 << "Português (Brasil)";
}

void TestRegional::nomLangue()
{
    QFETCH(int, lcid);
    QFETCH(QString, nom);
    // The comparison is exact, capitals and accents included.
    QCOMPARE(Lcid::nomLangue(lcid), nom);
}

// No application object is needed, so none is created.
QTEST_APPLESS_MAIN(TestRegional)
#include "tst_regional.moc"
