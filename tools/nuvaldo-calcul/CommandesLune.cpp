#include "Commandes.h"

#include "core/Regional.h"
#include "i18n/Messages.h"
#include "moon/Lune.h"
#include "platform/Horloge.h"
#include "platform/real/RegionalReel.h"
#include "prefs/Preferences.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

// A clock stopped at the instant given on the command line, which stands for
// both universal and local time.
class HorlogeArretee : public Horloge
{
public:
    explicit HorlogeArretee(QDateTime instant) : instant_(std::move(instant)) {}

    QDateTime maintenant() const override { return instant_; }
    QDateTime maintenantUtc() const override { return instant_; }
    qint64 msDepuisDemarrage() const override { return 0; }

private:
    QDateTime instant_;
};

// YYYY-MM-DDTHH:MM:SS in universal time, alone on the line.
QDateTime instantArgument(const QStringList& arguments)
{
    const QStringList parties =
        arguments.size() == 1 ? arguments.first().split(u'T') : QStringList();
    if (parties.size() != 2)
        return {};
    const QDate jour = QDate::fromString(parties[0], QStringLiteral("yyyy-MM-dd"));
    const QTime heure = QTime::fromString(parties[1], QStringLiteral("HH:mm:ss"));
    if (!jour.isValid() || !heure.isValid())
        return {};
    return QDateTime(jour, heure, QTimeZone::utc());
}

// The Moon module as the program sets it up, on the environment's locale.
struct Contexte
{
    explicit Contexte(const QDateTime& instant)
        : horloge(instant), locale(RegionalReel().locale()), regional(reglagesDepuisLocale(locale)),
          lune(horloge, messages, regional, locale, options)
    {
    }

    HorlogeArretee horloge;
    Messages messages;
    QLocale locale;
    ReglagesRegionaux regional;
    Options options;
    Lune lune;
};

QString nombre(double x)
{
    return QString::number(x, 'f', 9);
}

void ecrit(QTextStream& sortie, const char* nom, const QString& valeur)
{
    sortie << nom << '=' << valeur << '\n';
}

QString booleen(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

constexpr double kDegresParRadian = 180 / 3.141592653589;

QString degres(double radians)
{
    return nombre(radians * kDegresParRadian);
}

// Runs `travail` on the Moon module set up for the instant of the command
// line; 2 when the arguments are not one such instant.
template <typename Travail> int avecLune(const QStringList& arguments, Travail travail)
{
    const QDateTime instant = instantArgument(arguments);
    if (!instant.isValid())
        return 2;
    Contexte c(instant);
    travail(c.lune);
    return 0;
}

} // namespace

int commandeLune(const QStringList& arguments, QTextStream& sortie)
{
    return avecLune(arguments, [&sortie](Lune& lune) {
        lune.lireHeureUT();
        lune.calculePositionLune();
        const PositionLune& p = lune.position;
        ecrit(sortie, "jourJulien", nombre(p.jourJulien));
        ecrit(sortie, "longitudeLune", degres(p.longitudeLune));
        ecrit(sortie, "latitudeLune", degres(p.latitudeLune));
        ecrit(sortie, "distanceLune", nombre(p.distanceLune));
        ecrit(sortie, "longitudeSoleil", degres(p.longitudeSoleil));
        ecrit(sortie, "obliquite", degres(p.obliquite));
        ecrit(sortie, "ascensionDroite", nombre(p.ascensionDroite));
        ecrit(sortie, "declinaison", nombre(p.declinaison));
        ecrit(sortie, "elongation", degres(p.elongation));
        ecrit(sortie, "angleDePhase", degres(p.angleDePhase));
        ecrit(sortie, "estALEst", booleen(p.estALEst));
        ecrit(sortie, "pourcentageEclaire", nombre(p.pourcentageEclaire));
        ecrit(sortie, "texteLongitude", p.texteLongitude);
        ecrit(sortie, "texteLatitude", p.texteLatitude);
        ecrit(sortie, "texteDistance", p.texteDistance);
        ecrit(sortie, "texteParallaxe", p.texteParallaxe);
        ecrit(sortie, "texteAscensionDroite", p.texteAscensionDroite);
        ecrit(sortie, "texteDeclinaison", p.texteDeclinaison);
        ecrit(sortie, "texteElongation", p.texteElongation);
        ecrit(sortie, "textePhase", p.textePhase);
        ecrit(sortie, "texteJourHeure", p.texteJourHeure);
    });
}

int commandeLunes(const QStringList& arguments, QTextStream& sortie)
{
    return avecLune(arguments, [&sortie](Lune& lune) {
        lune.actualiseLune();
        ecrit(sortie, "estPleineLune", booleen(lune.estPleineLune));
        ecrit(sortie, "estNouvelleLune", booleen(lune.estNouvelleLune));
        ecrit(sortie, "datePleineLune", lune.datePleineLune.toString(Qt::ISODate));
        ecrit(sortie, "dateNouvelleLune", lune.dateNouvelleLune.toString(Qt::ISODate));
    });
}
