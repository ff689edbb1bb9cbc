// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Preferences.h"

#include "FaitsSysteme.h"
#include "core/Contexte.h"
#include "core/Dates.h"
#include "core/Lcid.h"
#include "i18n/Messages.h"

#include <QDir>
#include <algorithm>
#include <limits>

// The options kConfirmation, kLune and kFormeLune are true on 0, and kApparence takes the raw
// value. Any number without a case is only stored, kLangue included. modifie skips the write when
// the record's bytes come out unchanged.
void appliqueOption(FichierPreferences& prefs, Options& o, int valeur, int numero, bool memoriser)
{
    if (memoriser)
        prefs.modifie(numero, [valeur](EnregPreference& e) { e.valeur = valeur; });
    switch (numero) {
    case Option::k7Jours:
        o.afficher7Jours = valeur == 1;
        break;
    case Option::kConfirmation:
        o.confirmerSuppressions = valeur == 0;
        break;
    case Option::kMasquerSaint:
        o.masquerSaint = valeur == 1;
        break;
    case Option::kMemo:
        o.memoSiAucunRappel = valeur == 1;
        break;
    case Option::kMinimiser:
        o.minimiserAuLieuDeMasquer = valeur == 1;
        break;
    case Option::kLune:
        o.afficherLune = valeur == 0;
        break;
    case Option::kFormeLune:
        o.iconeFormeLune = valeur == 0;
        break;
    case Option::kApparence:
        o.numeroApparence = valeur;
        break;
    case Option::kMaximisee:
        o.fenetreMaximisee = valeur == 1;
        break;
    default:
        break;
    }
}

void ecritNombreRappels(FichierPreferences& prefs, int nombre)
{
    // Clamped before narrowing to qint16: 40000 is stored as 32767, and -5 as 0.
    const auto n = qint16(std::clamp(nombre, 0, int(std::numeric_limits<qint16>::max())));
    prefs.modifie(Enreg::kRappelsEtIcone1, [n](EnregPreference& e) { e.nombre = n; });
}

namespace {

int placeDesListes(const FichierPreferences& prefs)
{
    // The records from kPremierJourFixe to the end of the file. With kPremierJourFixe at k, a file
    // of k+4 records gives 5. A file shorter than k-1 records gives 0, not a negative count.
    return std::max(0, prefs.nombreEnregistrements() - (Enreg::kPremierJourFixe - 1));
}

} // namespace

int compteBorne(FichierPreferences& prefs, int numero)
{
    // Keeps a stored count between 0 and the records the file actually holds after
    // kPremierJourFixe.
    return std::clamp(int(prefs.lit(numero).nombre), 0, placeDesListes(prefs));
}

QString verifieComptes(FichierPreferences& prefs, const QDateTime& maintenant)
{
    const auto abime = [&](int numero) {
        const int n = prefs.lit(numero).nombre;
        return n < 0 || n > placeDesListes(prefs);
    };
    const bool manquants = abime(Enreg::kFichiersManquants);
    const bool joursFixes = abime(Enreg::kOrdreJourMois);
    if (!manquants && !joursFixes)
        return {};
    // The dated copy is made before any count is reset, so the out-of-range values survive in it.
    // When the copy fails, nothing is changed and an empty path is returned.
    const QString copie = FichierTexte::copieDatee(prefs.ecritures(), prefs.chemin(), maintenant);
    if (copie.isEmpty())
        return {};
    if (manquants)
        prefs.modifie(Enreg::kFichiersManquants, [](EnregPreference& e) { e.nombre = 0; });
    if (joursFixes)
        prefs.modifie(Enreg::kOrdreJourMois, [](EnregPreference& e) { e.nombre = 0; });
    return copie;
}

QString completeFichierCoupe(FichierPreferences& prefs, const QDateTime& maintenant)
{
    // Returns the copy's path only when both the copy and the completion succeed; otherwise empty.
    if (!prefs.estCoupe() || prefs.ecritures().lectureSeule())
        return {};
    const QString copie = FichierTexte::copieDatee(prefs.ecritures(), prefs.chemin(), maintenant);
    if (copie.isEmpty() || !prefs.completeDernierEnregistrement())
        return {};
    return copie;
}

void getPreferencesUser(FichierPreferences& prefs, Options& o)
{
    appliqueOption(prefs, o, prefs.lit(Option::k7Jours).valeur, Option::k7Jours, false);
    // Every record numbered from kConfirmation to kMaximisee goes through appliqueOption, and
    // those without a case are ignored. memoriser is false, so nothing is written.
    for (int numero = Option::kConfirmation; numero <= Option::kMaximisee; ++numero)
        appliqueOption(prefs, o, prefs.lit(numero).valeur, numero, false);
    for (int i = 0; i < 4; ++i)
        o.textesIcones[i] = prefs.lit(i + 1).texte.trimmed();
    o.nbJoursFixes = compteBorne(prefs, Enreg::kOrdreJourMois);
}

QString memoExemple(const Messages& m)
{
    QString quatorze = m.texte(u"Memo/14");
    quatorze.replace(QStringLiteral("%%"), QString::number(Appli::kMaxiMemo));
    const QStringList lignes{
        m.texte(u"Memo/8"),
        m.texte(u"Memo/9") + u'.',
        m.texte(u"Memo/10") + QStringLiteral(" :"),
        QStringLiteral(" - ") + m.texte(u"Memo/11"),
        QStringLiteral(" - ") + m.texte(u"Memo/12"),
        QStringLiteral(" - ") + m.texte(u"Memo/13"),
        quatorze + u'.',
    };
    // Joined with CR LF, the form in which a memo is stored.
    return lignes.join(QStringLiteral("\r\n"));
}

QList<JourFixe> joursFixesInitiaux(int annee, qint32 lcid, bool estFrancais, const Messages& m)
{
    // Every day is built in the given year. Six are common to all, and the extras depend on the
    // lcid alone, or also on estFrancais for two of them.
    auto jour = [annee](int mois, int j) { return QDate(annee, mois, j); };
    QList<JourFixe> jours{
        {jour(1, 1), m.texte(u"Jours/1")},   {jour(5, 1), m.texte(u"Jours/2")},
        {jour(8, 15), m.texte(u"Jours/4")},  {jour(11, 1), m.texte(u"Jours/5")},
        {jour(11, 11), m.texte(u"Jours/6")}, {jour(12, 25), m.texte(u"Jours/7")},
    };
    const QString nationale = m.texte(u"Jours/3");
    switch (lcid) {
    case 1034:
    case 3082:
        jours.append({jour(10, 12), nationale});
        jours.append({jour(12, 6), QStringLiteral("Constitución Española")});
        jours.append({jour(12, 8), QStringLiteral("Inmaculada Conceptión")});
        break;
    case 1036:
        jours.append({jour(7, 14), nationale});
        break;
    case 2060:
        jours.append({jour(7, 21), nationale});
        if (estFrancais) {
            jours.append({jour(9, 27), QStringLiteral("Fête Communauté Francophone")});
            jours.append({jour(11, 15), QStringLiteral("Jour du Roi")});
        }
        break;
    case 3084:
        jours.append({jour(7, 1), nationale});
        if (estFrancais)
            jours.append({jour(6, 24), QStringLiteral("Fête de la Saint Jean")});
        break;
    case 4108:
        jours.append({jour(8, 1), nationale});
        jours.append({jour(3, 19), QStringLiteral("Fête de Saint Joseph")});
        jours.append({jour(12, 8), QStringLiteral("Immaculée Conception")});
        break;
    case 5132:
        jours.append({jour(6, 23), nationale});
        jours.append({jour(12, 26), QStringLiteral("St Etienne")});
        break;
    default:
        break;
    }
    return jours;
}

void ecritInstantaneSysteme(FichierPreferences& prefs, const DonneesCreation& d)
{
    const FaitsSysteme& f = d.faits;
    prefs.modifie(2, [&](EnregPreference& e) {
        e.nombre = qint16(f.codePays);
        // The country code is narrowed to qint16 as it is written.
        e.texteCourt = f.nomPays;
    });
    prefs.modifie(3, [&](EnregPreference& e) { e.texteCourt = d.langue.langueSysteme; });
    prefs.modifie(4, [&](EnregPreference& e) { e.texteCourt = d.locale.decimalPoint(); });
    prefs.modifie(5, [&](EnregPreference& e) { e.texteCourt = heureLocaleTexte(d.maintenant); });
    prefs.modifie(6, [&](EnregPreference& e) { e.texteCourt = f.formatHeure; });
    prefs.modifie(
        7, [&](EnregPreference& e) { e.texteCourt = heureUniverselleTexte(d.maintenantUtc); });
    prefs.modifie(8, [&](EnregPreference& e) { e.texteCourt = f.formatDateCourte; });
    prefs.modifie(9, [&](EnregPreference& e) { e.texteCourt = f.formatDateLongue; });
    prefs.modifie(10, [&](EnregPreference& e) {
        // A fixed date formatted in the locale's short format, so this text changes only when the
        // format does, and modifie then leaves the record unwritten.
        e.texteCourt = d.locale.toString(QDate(2008, 12, 31), QLocale::ShortFormat);
    });
    prefs.modifie(12, [&](EnregPreference& e) { e.texte = tailleEcranTexte(f); });
    prefs.modifie(13, [&](EnregPreference& e) {
        e.texte = Dates::dureeDepuisDemarrage(d.msDepuisDemarrage);
    });
}

void creationInfosBase(FichierPreferences& prefs, const DonneesCreation& d)
{
    const Messages& m = d.messages;
    // Not a structured binding: clang 14 cannot capture one in a lambda.
    const std::pair<QString, QString> memo = decoupeMemo(memoExemple(m));
    const QString blanc = QStringLiteral(" ");

    // Runs first; it stores its outcome and folder in the kDemarrage record.
    creeRaccourciDemarrage(prefs, d.dossierDemarrage, d.cibleExecutable);

    // Records 1 to 4 get a leading blank before their text, which getPreferencesUser trims off.
    prefs.modifie(1, [&](EnregPreference& e) {
        e.valeur = 1;
        e.texte = blanc + m.texte(u"Config/14");
        e.dateEnreg = Dates::versSerie(d.maintenant.date());
    });
    prefs.modifie(2, [&](EnregPreference& e) {
        e.valeur = 0;
        e.texte = blanc + m.texte(u"Config/15");
    });
    prefs.modifie(3, [&](EnregPreference& e) { e.texte = blanc + m.texte(u"Config/16"); });
    prefs.modifie(4, [&](EnregPreference& e) {
        e.valeur = 0;
        e.texte = blanc + m.texte(u"Config/13");
    });
    prefs.modifie(5, [&](EnregPreference& e) {
        e.valeur = 0;
        e.texte = d.dossierDemarrage;
    });
    prefs.modifie(6, [&](EnregPreference& e) {
        e.valeur = 0;
        e.texte.clear();
    });
    prefs.modifie(7, [&](EnregPreference& e) {
        e.valeur = 0;
        // decoupeMemo splits the sample memo so that each half fits one 150-byte field.
        e.texte = memo.first;
    });
    prefs.modifie(8, [&](EnregPreference& e) {
        e.valeur = 0;
        e.texte = memo.second;
    });
    prefs.modifie(9, [&](EnregPreference& e) {
        e.valeur = 0;
        e.texte = d.chemins.dossierAppli;
    });
    prefs.modifie(10, [&](EnregPreference& e) { e.valeur = 0; });
    prefs.modifie(11, [&](EnregPreference& e) { e.valeur = d.langue.lcidSysteme; });
    prefs.modifie(12, [&](EnregPreference& e) { e.valeur = 0; });
    prefs.modifie(14, [&](EnregPreference& e) { e.texte = d.chemins.dossierDonnees; });
    // The system snapshot the timer refreshes: country, language, formats,
    // times, screen size and time since start.
    ecritInstantaneSysteme(prefs, d);

    const QList<JourFixe> jours = joursFixesInitiaux(d.maintenant.date().year(),
                                                     d.langue.lcidSysteme, d.langue.estFrancais, m);
    for (int i = 0; i < jours.size(); ++i) {
        // Fixed days fill consecutive records from kPremierJourFixe, and their count goes to
        // kOrdreJourMois afterwards.
        prefs.modifie(Enreg::kPremierJourFixe + i, [&](EnregPreference& e) {
            e.texte = jours.at(i).nom;
            e.dateEnreg = Dates::versSerie(jours.at(i).date);
        });
    }
    prefs.modifie(Enreg::kOrdreJourMois,
                  [&](EnregPreference& e) { e.nombre = qint16(jours.size()); });
}

std::pair<QString, QString> decoupeMemo(const QString& memo)
{
    constexpr int taille = EnregPreference::kTailleTexte;
    // As many characters as the first field holds in its own code.
    qsizetype n = std::min<qsizetype>(memo.size(), taille);
    // Characters that take several bytes in the field's code shrink the count until the encoded
    // prefix fits.
    while (n > 0 && FichierTexte::tailleChamp(memo.left(n)) > taille)
        --n;
    if (n > 0 && n < memo.size() && memo.at(n - 1).isHighSurrogate())
        --n;
    // The first half is read back without its final blanks (they may be
    // padding), so the cut goes back to after a character that is not a
    // blank, as long as the rest fits.
    const auto coupeNette = [&memo](qsizetype c) {
        return memo.at(c - 1) != u' ' && !memo.at(c - 1).isHighSurrogate();
    };
    // A memo that fits whole makes c equal memo.size(), so the loop does not run and the second
    // half is empty. Example: 160 one-byte characters with a blank at index 149. At c=150 the cut
    // after that blank is refused; c=149 is clean, leaving the blank at the start of the second
    // half.
    for (qsizetype c = n; c > 0 && c < memo.size(); --c) {
        if (FichierTexte::tailleChamp(memo.mid(c)) > taille)
            break;
        if (coupeNette(c)) {
            n = c;
            break;
        }
    }
    return {memo.left(n), memo.mid(n)};
}

namespace {

// The program's own path as an Exec value: one quoted argument with \ " ` $
// escaped, then every backslash doubled again for the key file's own
// escapes, and % doubled so that it is no field code.
QString execCite(const QString& chemin)
{
    QString argument(u'"');
    // Example: /p/$x becomes "/p/\$x" quoted here, then "/p/\\$x" once backslashes are doubled.
    for (const QChar c : chemin) {
        if (c == u'\\' || c == u'"' || c == u'`' || c == u'$')
            argument += u'\\';
        argument += c;
    }
    argument += u'"';
    // Doubling comes after escaping, so the added backslashes are doubled too; turning % into %%
    // last leaves backslashes alone.
    return argument.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("%%"));
}

} // namespace

int creeRaccourciDemarrage(FichierPreferences& prefs, const QString& dossierDemarrage,
                           const QString& cible)
{
    // 2 when the folder is empty or the entry could not be made, 1 once it is written. Both
    // outcomes are stored.
    int resultat = 2;
    if (!dossierDemarrage.isEmpty() && QDir().mkpath(dossierDemarrage)) {
        const QString entree = QStringLiteral("[Desktop Entry]\nType=Application\nName=Nuvaldo\n"
                                              "Exec=") +
                               execCite(cible) +
                               QStringLiteral("\nIcon=nuvaldo\nTerminal=false\n"
                                              "X-GNOME-Autostart-enabled=true\n");
        // The file name is appended without a separator, so dossierDemarrage must end with one.
        if (FichierTexte::ecrit(prefs.ecritures(),
                                dossierDemarrage + QStringLiteral("nuvaldo.desktop"), entree))
            resultat = 1;
    }
    prefs.modifie(Enreg::kDemarrage, [&](EnregPreference& e) {
        e.nombre = qint16(resultat);
        e.texte = dossierDemarrage;
    });
    return resultat;
}
