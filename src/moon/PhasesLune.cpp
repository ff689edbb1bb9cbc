// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lune.h"

#include "i18n/Messages.h"
#include "platform/Horloge.h"
#include "prefs/Preferences.h"

namespace {

// Compared in single precision, so that 99.6 % and 0.4 % pass.
bool estPleine(double f)
{
    return float(f) >= 0.996f;
}

bool estNouvelle(double f)
{
    return float(f) <= 0.004f;
}

double fractionEclairee(const PositionLune& p)
{
    return p.pourcentageEclaire / 100;
}

} // namespace

namespace PhasesLune {

LunesTrouvees cherche(QDate premier, int nbJours, const std::function<double(QDate)>& fraction)
{
    LunesTrouvees t;
    double veille = fraction(premier.addDays(-1));
    double jour = fraction(premier);
    for (int i = 0; i < nbJours && !(t.pleine && t.nouvelle); ++i) {
        const QDate d = premier.addDays(i);
        const double lendemain = fraction(d.addDays(1));
        // The lit fraction only rises from new to full moon and only falls
        // back: a day lit more than the day before and no less than the
        // day after is the full moon's, whatever the threshold says.
        const bool plusEclaire = jour > veille && jour >= lendemain && jour > 0.5;
        const bool moinsEclaire = jour < veille && jour <= lendemain && jour < 0.5;
        if ((estPleine(jour) || plusEclaire) && !t.pleine)
            t.pleine = d;
        else if ((estNouvelle(jour) || moinsEclaire) && !t.nouvelle)
            t.nouvelle = d;
        veille = jour;
        jour = lendemain;
    }
    return t;
}

} // namespace PhasesLune

const IconeLune& Lune::actualiseLune()
{
    lireHeureUT();
    calculePositionLune();
    choisitIconeLune(fractionEclairee(position));
    const qint16 heureLue = instant.heureUT;
    instant.heureUT = 11;
    chercheProchainesLunes();
    instant.heureUT = heureLue;
    return icone_;
}

const IconeLune& Lune::choisitIconeLune(double f)
{
    estPleineLune = false;
    estNouvelleLune = false;
    icone_ = IconeLune();
    if (estPleine(f)) {
        icone_.image = ImageLune::PleineLune;
        icone_.infobulle = infobulle(messages_.texte(u"Lune/5"));
        estPleineLune = true;
    } else if (estNouvelle(f)) {
        icone_.image = ImageLune::NouvelleLune;
        icone_.infobulle = infobulle(messages_.texte(u"Lune/6"));
        estNouvelleLune = true;
    } else {
        icone_.image = ImageLune::Generique;
        // The entry already carries a blank on each side.
        icone_.infobulle = u' ' + messages_.texte(u"Tooltip/18");
        icone_.afficherForme = options_.iconeFormeLune;
        icone_.fraction = f;
        icone_.estALEst = position.estALEst;
    }
    return icone_;
}

void Lune::chercheProchainesLunes()
{
    const QDate aujourdhui = horloge_.aujourdhui();
    // Past the phase in progress.
    const QDate premier = aujourdhui.addDays(estPleineLune || estNouvelleLune ? 8 : 1);
    const PhasesLune::LunesTrouvees t = PhasesLune::cherche(premier, 31, [this](QDate d) {
        instant.anneeUT = qint16(d.year());
        instant.moisUT = qint16(d.month());
        instant.jourUT = qint16(d.day());
        calculePositionLune();
        return fractionEclairee(position);
    });
    if (t.pleine)
        datePleineLune = *t.pleine;
    if (t.nouvelle)
        dateNouvelleLune = *t.nouvelle;
    instant.anneeUT = qint16(aujourdhui.year());
    instant.moisUT = qint16(aujourdhui.month());
    instant.jourUT = qint16(aujourdhui.day());
}
