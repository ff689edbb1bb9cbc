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
    QDate d = aujourdhui;
    if (estPleineLune || estNouvelleLune)
        d = d.addDays(7);
    bool pleineTrouvee = false;
    bool nouvelleTrouvee = false;
    for (int essai = 0; essai < 31 && !(pleineTrouvee && nouvelleTrouvee); ++essai) {
        d = d.addDays(1);
        instant.anneeUT = qint16(d.year());
        instant.moisUT = qint16(d.month());
        instant.jourUT = qint16(d.day());
        calculePositionLune();
        const double f = fractionEclairee(position);
        if (estPleine(f) && !pleineTrouvee) {
            datePleineLune = d;
            pleineTrouvee = true;
        } else if (estNouvelle(f) && !nouvelleTrouvee) {
            dateNouvelleLune = d;
            nouvelleTrouvee = true;
        }
    }
    instant.anneeUT = qint16(aujourdhui.year());
    instant.moisUT = qint16(aujourdhui.month());
    instant.jourUT = qint16(aujourdhui.day());
}
