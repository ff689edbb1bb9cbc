// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LigneCommande.h"

#include "Demarrage.h"
#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "core/Regional.h"
#include "i18n/ChoixLangue.h"
#include "i18n/Messages.h"
#include "platform/Horloge.h"
#include "platform/Regional.h"
#include "store/MagasinRappels.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

// Upper bound for --next N; with the lower bound 1 checked in analyse, a value of 0 or of 367 to
// 999 is refused, even though litJours lets any three digits through.
constexpr int kJoursMax = 366;

// The window system's own options, which QGuiApplication takes out of the
// arguments (the session manager restarts the program with -session).
bool estOptionFenetre(QStringView argument)
{
    // Built once on first call; the names are stored without dashes and are compared without any
    // "=value" part.
    static const QStringList kOptions = {
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("reverse"),
        QStringLiteral("session"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("name"),
        QStringLiteral("title"),
        QStringLiteral("visual"),
        QStringLiteral("nograb"),
        QStringLiteral("dograb"),
        QStringLiteral("sync"),
    };
    // A word without a leading dash is positional, never a window option.
    if (!argument.startsWith(u'-'))
        return false;
    // Both the one-dash and the two-dash spellings are accepted: "-session" and "--session" both
    // leave "session".
    argument = argument.sliced(argument.startsWith(u"--") ? 2 : 1);
    // With no '=', indexOf gives -1 and left(-1) keeps the whole view, so "-platform=xcb" and
    // "-platform" both compare as "platform".
    return kOptions.contains(argument.left(argument.indexOf(u'=')));
}

// Puts `valeur` in place of every "%%" in the message `nom`; a message without "%%" comes back
// unchanged.
QString remplace(const Messages& m, QStringView nom, const QString& valeur)
{
    return m.texte(nom).replace(QStringLiteral("%%"), valeur);
}

// lance turns this Demande into one "nuvaldo: " line on standard error and the MauvaisArguments
// status.
LigneCommande::Demande erreur(QString texte)
{
    LigneCommande::Demande d;
    d.action = LigneCommande::Action::Erreur;
    d.texte = std::move(texte);
    return d;
}

// For help and version: lance copies `texte` to standard output as it is.
LigneCommande::Demande texte(LigneCommande::Action action, QString texte)
{
    LigneCommande::Demande d;
    d.action = action;
    d.texte = std::move(texte);
    return d;
}

// A whole number of 1 to 3 digits, so "+8", "8.0" and " 8" are refused.
int litJours(const QString& valeur)
{
    // "42" gives 42; "0042", "" and "-3" give -1, which the range check in analyse reports as a
    // bad value.
    static const QRegularExpression kNombre(QStringLiteral("^[0-9]{1,3}$"));
    return kNombre.match(valeur).hasMatch() ? valeur.toInt() : -1;
}

QDate litDate(const QString& valeur)
{
    // The exact form is required before QDate parses, so "2024-2-5" is refused; fromString still
    // returns an invalid date for "2024-02-30" or "2023-02-29", which analyse reports.
    static const QRegularExpression kDate(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!kDate.match(valeur).hasMatch())
        return {};
    return QDate::fromString(valeur, QStringLiteral("yyyy-MM-dd"));
}

} // namespace

bool LigneCommande::ouvreFenetre(const QStringList& arguments)
{
    // Only the first word after the program's name decides: {"nuvaldo"} and {"nuvaldo",
    // "-session", "x"} open the window, {"nuvaldo", "--today"} does not.
    return arguments.size() <= 1 || estOptionFenetre(arguments.at(1));
}

LigneCommande::Demande LigneCommande::analyse(const QStringList& arguments,
                                              const Messages& messages)
{
    const Messages& m = messages;
    // The value name shown in the help for --date.
    const QString nomDate = m.texte(u"Nuvaldo/201");
    // One entry per option; the action each stands for is read below.
    const QCommandLineOption aujourdhui(QStringLiteral("today"), m.texte(u"Nuvaldo/190"));
    const QCommandLineOption prochains(QStringLiteral("next"), m.texte(u"Nuvaldo/191"),
                                       QStringLiteral("N"));
    const QCommandLineOption date(QStringLiteral("date"), m.texte(u"Nuvaldo/192"), nomDate);
    const QCommandLineOption calendrier(QStringLiteral("export-ics"), m.texte(u"Nuvaldo/209"),
                                        m.texte(u"Nuvaldo/210"));
    const QCommandLineOption aide({QStringLiteral("h"), QStringLiteral("help")},
                                  m.texte(u"Nuvaldo/193"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     m.texte(u"Nuvaldo/194"));
    // parse is used, not process, so errors, help and version come back here as a Demande instead
    // of the parser printing them and ending the program.
    QCommandLineParser parseur;
    parseur.setApplicationDescription(m.texte(u"Nuvaldo/202"));
    parseur.addOptions({aujourdhui, prochains, date, calendrier, aide, version});

    // Unknown options are reported first; a one-letter name came from a short option, so it is
    // shown back with one dash, any longer name with two.
    if (!parseur.parse(arguments)) {
        const QStringList inconnues = parseur.unknownOptionNames();
        if (!inconnues.isEmpty()) {
            const QString nom = inconnues.first();
            return erreur(
                remplace(m, u"Nuvaldo/195",
                         (nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom));
        }
        // The one other failure: an option that takes a value ends the line.
        return erreur(remplace(m, u"Nuvaldo/196", arguments.last()));
    }
    // Any word that is not an option is refused, and the first one is named.
    if (!parseur.positionalArguments().isEmpty())
        return erreur(remplace(m, u"Nuvaldo/197", parseur.positionalArguments().first()));
    // Help and version come before every other check, so "--help --today --next 3" prints the
    // help.
    if (parseur.isSet(aide))
        return texte(Action::Aide, parseur.helpText());
    if (parseur.isSet(version))
        return texte(Action::Version, QStringLiteral("nuvaldo ") + Appli::versionTexte + u'\n');
    if (parseur.isSet(aujourdhui) && parseur.isSet(prochains))
        return erreur(m.texte(u"Nuvaldo/200"));

    // Starts as Aujourdhui with an invalid date, so no option, or --today alone, lists today's
    // reminders; "--date D" alone lists that day's.
    Demande demande;
    if (parseur.isSet(calendrier)) {
        // The export takes none of the listing options, --date included, since that one only moves
        // the listing day.
        if (parseur.isSet(aujourdhui) || parseur.isSet(prochains) || parseur.isSet(date))
            return erreur(m.texte(u"Nuvaldo/211"));
        demande.action = Action::Calendrier;
        demande.chemin = parseur.value(calendrier);
        // Reached with "--export-ics=" or an empty quoted value; reported with the same message as
        // a missing value, naming the option.
        if (demande.chemin.isEmpty())
            return erreur(remplace(m, u"Nuvaldo/196", QStringLiteral("--export-ics")));
        return demande;
    }
    // --today needs no branch of its own: Aujourdhui is already the default action.
    if (parseur.isSet(prochains)) {
        const QString valeur = parseur.value(prochains);
        demande.action = Action::Prochains;
        demande.jours = litJours(valeur);
        // The -1 from litJours fails the lower bound, so a malformed value gets the same message
        // as an out-of-range one.
        if (demande.jours < 1 || demande.jours > kJoursMax)
            return erreur(remplace(m, u"Nuvaldo/198", valeur));
    }
    // --date may come with --today or --next; it only moves the day that lance counts from.
    if (parseur.isSet(date)) {
        const QString valeur = parseur.value(date);
        demande.date = litDate(valeur);
        if (!demande.date.isValid())
            return erreur(remplace(m, u"Nuvaldo/199", valeur));
    }
    return demande;
}

QString LigneCommande::lignes(const QList<Rappel>& rappels, QDate aujourdhui, int premier,
                              int dernier)
{
    QString texte;
    // Each Echeance gives the day a reminder falls in the span and the reminder's position in
    // `rappels`, used to fetch its text; for --today the span is the single day 0 to 0.
    for (const Echeance& e :
         echeances(rappels, aujourdhui.addDays(premier), aujourdhui.addDays(dernier)))
        texte += e.date.toString(Qt::ISODate) + u'\t' + rappels.at(e.index).texte + u'\n';
    return texte;
}

int LigneCommande::lance(const QStringList& arguments, QString& sortie, QString& erreurs)
{
    const Chemins chemins = cheminsDuProgramme(s_.dossiers);
    // The messages are set up before analyse, since the help text and every error line are built
    // from them.
    Messages messages;
    messages.getLangueFR();
    EtatLangue langue;
    getLangueSysUser(langue, 0, chemins, s_.regional, s_.dialogues, messages);
    messages.getVariablesLangue(langue);

    const Demande demande = analyse(arguments, messages);
    // No default case: each Action is listed, so a new one has to be placed here.
    switch (demande.action) {
    case Action::Erreur:
        erreurs += QStringLiteral("nuvaldo: ") + demande.texte + u'\n';
        return MauvaisArguments;
    case Action::Aide:
    case Action::Version:
        sortie += demande.texte;
        return Reussi;
    case Action::Aujourdhui:
    case Action::Prochains:
    case Action::Calendrier:
        break;
    }

    // --date replaces the clock's today for every count below.
    const QDate aujourdhui = demande.date.isValid() ? demande.date : s_.horloge.aujourdhui();
    // No reminder file: a listing prints nothing and succeeds, while an export still runs with an
    // empty list. The name is looked up without regard to case.
    if (!FichierTexte::existeSansCasse(chemins.fichierRappels()))
        return demande.action == Action::Calendrier
                   ? exporte(demande.chemin, {}, messages, sortie, erreurs)
                   : Reussi;
    const QLocale locale = s_.regional.locale();
    const ReglagesRegionaux regional = reglagesDepuisLocale(locale);
    // The writes are switched to read-only before the store is built on them, which is what keeps
    // the steps below in memory.
    FichierTexte::Ecritures ecritures;
    ecritures.passeEnLectureSeule();
    MagasinRappels magasin(chemins, regional, locale, s_.dialogues, messages, s_.horloge,
                           ecritures);
    // Read as start-up reads it, repairs and sort included, all in memory.
    magasin.lectureSansEcriture();
    // The count is taken before sorting, and sorting happens only when there is at least one
    // reminder.
    magasin.nbRappels = magasin.compteRappels();
    if (magasin.nbRappels > 0)
        magasin.trieFichierRappels();
    // Checked after the read and the sort, so any failure in those steps ends the run with status
    // 1 before anything is printed.
    if (magasin.fichierIllisible())
        return FichierIllisible;
    // litRappels is only called when the count is positive; otherwise the list stays empty.
    const QList<Rappel> rappels = magasin.nbRappels > 0 ? magasin.litRappels() : QList<Rappel>();
    if (demande.action == Action::Calendrier)
        return exporte(demande.chemin, rappels, messages, sortie, erreurs);
    // --next excludes today: on 2024-03-01, "--next 7" lists 2024-03-02 to 2024-03-08.
    sortie += demande.action == Action::Prochains ? lignes(rappels, aujourdhui, 1, demande.jours)
                                                  : lignes(rappels, aujourdhui, 0, 0);
    return Reussi;
}

int LigneCommande::exporte(const QString& chemin, const QList<Rappel>& rappels,
                           const Messages& messages, QString& sortie, QString& erreurs)
{
    // Without an export function in Services, the run ends with status 1 and nothing on standard
    // error.
    if (!s_.exporteCalendrier)
        return FichierIllisible;
    QByteArray octets;
    const QString echec = s_.exporteCalendrier(rappels, chemin, messages, octets);
    if (!echec.isEmpty()) {
        // A failure message on several lines is joined with spaces so it stays one "nuvaldo: "
        // line.
        erreurs += QStringLiteral("nuvaldo: ") + QString(echec).replace(u'\n', u' ') + u'\n';
        return FichierIllisible;
    }
    // Whatever the function put in `octets` (the calendar when the path is "-") is decoded as
    // UTF-8 onto standard output.
    sortie += QString::fromUtf8(octets);
    return Reussi;
}
