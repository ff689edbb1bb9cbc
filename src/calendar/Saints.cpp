// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Saints.h"

#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "core/Profil.h"
#include "core/Rappel.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"

#include <initializer_list>
#include <optional>

namespace {

// Saint texts are cut to 63 characters.
constexpr int kLongueurSaint = 64;
// Three days before today, today, and three after.
constexpr int kJoursParPage = 7;

struct Candidat
{
    QDate date;
    // No name: the day keeps its saint.
    std::optional<QString> nom;
};

// The first candidate that falls on `dat` decides.
std::optional<QString> feteQuiTombe(QDate dat, std::initializer_list<Candidat> candidats)
{
    for (const Candidat& c : candidats) {
        // A field holding dateZero never matches, even when `dat` is that day itself.
        if (c.date == dat && !Calendrier::estDateZero(c.date))
            return c.nom;
    }
    return std::nullopt;
}

} // namespace

Saints::Saints(const Chemins& chemins, const EtatLangue& langue, const Messages& messages,
               const ReglagesRegionaux& regional, const QLocale& locale)
    : chemins_(chemins), langue_(langue), messages_(messages), regional_(regional), locale_(locale)
{
}

bool Saints::existeFichierSaints() const
{
    return FichierTexte::existeSansCasse(chemins_.fichierSaintsFrancais());
}

QString Saints::getSaintDuJour(QDate date) const
{
    if (!existeFichierSaints())
        return {};
    const QString m = QString::number(date.month());
    const QString d = QString::number(date.day());
    // The French text is read first and becomes the default of the language file's lookup. A key
    // missing from the language file therefore yields the French text.
    const QString r = litChaineProfil(chemins_.fichierSaintsFrancais(), m, d, {}, kLongueurSaint);
    const QString t = litChaineProfil(langue_.cheminFichierFetes, m, d, r, kLongueurSaint);
    // An empty language entry also falls back to the French one.
    return t.isEmpty() ? r : t;
}

QString Saints::nomThanksgiving() const
{
    return langue_.estFrancais ? Messages::nomActionDeGrace : Messages::nomThanksgiving;
}

// The two days that can meet (Pentecost and Mother's day, Whit Monday and
// the Journée des Patriotes) show the first of each pair, on the line as in
// the list. `salutation` names Easter Sunday with the greeting of the line.
std::optional<QString> Saints::nomFeteMobile(QDate dat, const FetesMobiles& f,
                                             bool salutation) const
{
    // Feast names show in upper case; only the Easter greeting keeps its own case.
    const auto haut = [this](QStringView nom) {
        return std::optional<QString>(messages_.texte(nom).toUpper());
    };
    const bool ameriqueDuNord = Calendrier::estAmeriqueDuNord(langue_.lcidSysteme);
    const bool quebec = Calendrier::estQuebec(langue_.lcidSysteme);
    return feteQuiTombe(
        dat, {
                 {f.paques, salutation ? messages_.texte(u"Fete/8") : haut(u"Fete/1")},
                 {f.lundiPaques, haut(u"Fete/2")},
                 {f.vendrediSaint, haut(u"Jours/8")},
                 {f.ascension, haut(u"Fete/3")},
                 {f.pentecote, haut(u"Fete/4")},
                 {f.lundiPentecote, haut(u"Fete/5")},
                 {f.feteDieu, haut(u"Fete/6")},
                 {f.feteDesMeres, haut(u"Fete/20")},
                 {f.feteDuTravail, ameriqueDuNord ? haut(u"Jours/2") : std::nullopt},
                 {f.thanksgiving,
                  ameriqueDuNord ? std::optional(nomThanksgiving().toUpper()) : std::nullopt},
                 {f.journeePatriotes,
                  quebec ? std::optional(Messages::nomJourneePatriotes.toUpper()) : std::nullopt},
             });
}

void Saints::checkPaquesEtAutreFetes(QDate dat, QString& texteSaint,
                                     const FetesMobiles& fetesAnneeCourante) const
{
    // With no feast on `dat` the saint text is left untouched.
    if (const auto nom = nomFeteMobile(dat, fetesAnneeCourante, true))
        texteSaint = *nom;
}

LigneSaint Saints::affichageSaintsEtDatesDiverses(QDate aujourdhui,
                                                  FetesMobiles& fetesAnneeCourante) const
{
    LigneSaint ligne;
    QString texteSaint = getSaintDuJour(aujourdhui);
    // Computed before the checks below so that both today and tomorrow use it, and so that the
    // caller receives it through the reference.
    fetesAnneeCourante = Calendrier::calculeFetesMobiles(aujourdhui.year(), langue_.lcidSysteme,
                                                         aujourdhui, regional_.fuseauHoraire);
    checkPaquesEtAutreFetes(aujourdhui, texteSaint, fetesAnneeCourante);
    ligne.legende = texteSaint;

    const QDate demain = aujourdhui.addDays(1);
    texteSaint = getSaintDuJour(demain);
    checkPaquesEtAutreFetes(demain, texteSaint, fetesAnneeCourante);
    // Tomorrow's line starts with a blank, then the message text, " : " and the saint or feast.
    ligne.infobulle = u' ' + messages_.texte(u"Base/28") + QStringLiteral(" : ") + texteSaint;
    return ligne;
}

QString Saints::texteJourListe(QDate date) const
{
    // Each day takes the movable dates of its own year.
    const FetesMobiles f = Calendrier::calculeFetesMobiles(date.year(), langue_.lcidSysteme, date,
                                                           regional_.fuseauHoraire);
    const auto nom = nomFeteMobile(date, f, false);
    QString texte = nom ? *nom : getSaintDuJour(date);
    if (langue_.estFrancais) {
        // Case-sensitive, so feast names, which are already in upper case, lose no "ST". "Ste " is
        // not a match for "St ", so each prefix is removed by its own line.
        texte.remove(QStringLiteral("St "), Qt::CaseSensitive);
        texte.remove(QStringLiteral("Ste "), Qt::CaseSensitive);
    }
    return texte;
}

QString Saints::dateListe(QDate date) const
{
    const QString& sep = regional_.sepDate;
    const QString jour = deuxChiffres(date.day());
    const QString mois = deuxChiffres(date.month());
    // The regional order and separator decide day/month or month/day; the year is always last.
    const QString jourMois = regional_.jourAvantMois ? jour + sep + mois : mois + sep + jour;
    return locale_.toString(date, u"ddd") + u' ' + jourMois + sep + deuxChiffres(date.year());
}

QString Saints::texteSeptJours(QDate premier, QDate aujourdhui) const
{
    QString texte;
    for (int i = 0; i < kJoursParPage; ++i) {
        const QDate d = premier.addDays(i);
        // A dashed line comes before today and another before tomorrow, framing today. On the
        // first page these fall before entries 3 and 4.
        if (d == aujourdhui || d == aujourdhui.addDays(1))
            texte += QString(50, u'-') + u'\n';
        texte += dateListe(d) + QStringLiteral(" - ") + texteJourListe(d) + u'\n';
    }
    return texte;
}

PageFetes Saints::premierePageFetes(QDate aujourdhui) const
{
    // The first page runs from today − 3 to today + 3, and its last day is recorded for the next
    // page.
    const QDate premier = aujourdhui.addDays(-3);
    return {messages_.texte(u"Fete/11"), texteSeptJours(premier, aujourdhui),
            premier.addDays(kJoursParPage - 1)};
}

PageFetes Saints::pageFetesSuivante(const PageFetes& precedente, QDate aujourdhui) const
{
    // After the first page this gives today + 4 to today + 10. Those days are past today, so later
    // pages carry no dashes.
    const QDate premier = precedente.dernierJour.addDays(1);
    return {messages_.texte(u"Fete/13"), texteSeptJours(premier, aujourdhui),
            premier.addDays(kJoursParPage - 1)};
}

void Saints::afficheFetesProches(QDate aujourdhui, Dialogues& dialogues) const
{
    PageFetes page = premierePageFetes(aujourdhui);
    // Each Yes builds the next page from the last one, and No ends the list. There is no last
    // page.
    while (dialogues.question(page.texte, page.titre, Dialogues::Icone::Aucune, true))
        page = pageFetesSuivante(page, aujourdhui);
}
