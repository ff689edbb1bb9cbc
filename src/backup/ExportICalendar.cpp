// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExportICalendar.h"

#include "EchecsFichiers.h"
#include "core/Contexte.h"
#include "core/FichierTexte.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/Shell.h"
#include "shell/Programme.h"

#include <QCryptographicHash>
#include <QHash>

namespace ExportICalendar {

namespace {

// RFC 5545's limit on a content line's length in octets, with CR LF not counted.
constexpr qsizetype kOctetsParLigne = 75;

bool estSuite(char octet)
{
    // UTF-8 continuation octets have the bit pattern 10xxxxxx.
    return (static_cast<unsigned char>(octet) & 0xC0) == 0x80;
}

QByteArray ligne(const QString& nom, const QString& valeur)
{
    return plie((nom + u':' + valeur).toUtf8());
}

QString dateIcs(QDate d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

QString echappe(const QString& texte)
{
    QString e;
    e.reserve(texte.size() + 8);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        // For example, a,b then CR LF then c becomes a\,b\nc, with a literal backslash and n; a CR
        // LF pair gives one \n, as a lone CR or LF does.
        if (c == u'\\' || c == u';' || c == u',') {
            e += u'\\';
            e += c;
        } else if (c == u'\r') {
            if (i + 1 < texte.size() && texte.at(i + 1) == u'\n')
                ++i;
            e += QStringLiteral("\\n");
        } else if (c == u'\n') {
            e += QStringLiteral("\\n");
        } else {
            e += c;
        }
    }
    return e;
}

QByteArray plie(const QByteArray& l)
{
    QByteArray sortie;
    qsizetype debut = 0;
    // The blank that opens each following line counts in its 75 octets.
    qsizetype place = kOctetsParLigne;
    // With a 200-octet line, this gives 75 octets, then 74 (75 with the leading blank), then the
    // last 51 followed by CR LF.
    while (l.size() - debut > place) {
        qsizetype fin = debut + place;
        // Moves the cut back to the start of a split character; keeping fin above debut + 1 leaves
        // at least one octet per piece, so the loop always moves forward.
        while (fin > debut + 1 && estSuite(l.at(fin)))
            --fin;
        sortie += l.mid(debut, fin - debut) + "\r\n ";
        debut = fin;
        place = kOctetsParLigne - 1;
    }
    return sortie + l.mid(debut) + "\r\n";
}

QString uid(const Rappel& r, int rang)
{
    // Day and month are not padded, but the '/' separators keep keys apart, so 2/11 and 21/1 give
    // "2/11/…" and "21/1/…".
    const QByteArray cle = QByteArray::number(r.jour) + '/' + QByteArray::number(r.mois) + '/' +
                           r.texte.toUtf8() + '/' + QByteArray::number(rang);
    // The first 32 of SHA-1's 40 hex digits, followed by "@nuvaldo"; the time plays no part in it.
    return QString::fromLatin1(
               QCryptographicHash::hash(cle, QCryptographicHash::Sha1).toHex().left(32)) +
           QStringLiteral("@nuvaldo");
}

QByteArray texteICalendar(const QList<Rappel>& rappels, const QDateTime& horodatage)
{
    QByteArray t;
    t += ligne(QStringLiteral("BEGIN"), QStringLiteral("VCALENDAR"));
    t += ligne(QStringLiteral("VERSION"), QStringLiteral("2.0"));
    t += ligne(QStringLiteral("PRODID"), QStringLiteral("-//Nuvaldo//Nuvaldo ") +
                                             Appli::versionTexte + QStringLiteral("//FR"));
    t += ligne(QStringLiteral("CALSCALE"), QStringLiteral("GREGORIAN"));
    // One stamp for every event, in UTC with the Z suffix.
    const QString tampon = horodatage.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QHash<QString, int> vus;
    for (const Rappel& r : rappels) {
        const QDate debut(kAnneeDepart, r.mois, r.jour);
        // A day that does not exist in 2000, such as 31 April, gives no event.
        if (!debut.isValid())
            continue;
        const QString cle =
            QString::number(r.jour) + u'/' + QString::number(r.mois) + u'/' + r.texte;
        // Counts identical (day, month, text) triples: the first gets rang 0 and the next gets 1,
        // so their UIDs differ.
        const int rang = vus.value(cle, 0);
        vus.insert(cle, rang + 1);
        t += ligne(QStringLiteral("BEGIN"), QStringLiteral("VEVENT"));
        t += ligne(QStringLiteral("UID"), uid(r, rang));
        t += ligne(QStringLiteral("DTSTAMP"), tampon);
        t += ligne(QStringLiteral("DTSTART;VALUE=DATE"), dateIcs(debut));
        // DTEND is the following day, the exclusive end of a one-day all-day event.
        t += ligne(QStringLiteral("DTEND;VALUE=DATE"), dateIcs(debut.addDays(1)));
        const bool bissextile = r.jour == 29 && r.mois == 2;
        // Day 60 is 29 February in a leap year and 1 March in other years.
        t += ligne(QStringLiteral("RRULE"), bissextile ? QStringLiteral("FREQ=YEARLY;BYYEARDAY=60")
                                                       : QStringLiteral("FREQ=YEARLY"));
        t += ligne(QStringLiteral("SUMMARY"), echappe(r.texte));
        // TRANSPARENT means the event does not take up time in free/busy lookups.
        t += ligne(QStringLiteral("TRANSP"), QStringLiteral("TRANSPARENT"));
        t += ligne(QStringLiteral("END"), QStringLiteral("VEVENT"));
    }
    t += ligne(QStringLiteral("END"), QStringLiteral("VCALENDAR"));
    return t;
}

QString nomFichierICalendar(bool estFrancais)
{
    return estFrancais ? QStringLiteral("Rappels.ics") : QStringLiteral("Reminders.ics");
}

QString exporteVers(const QList<Rappel>& rappels, const QDateTime& horodatage,
                    const QString& chemin, const Messages& messages, QByteArray& sortie)
{
    const QByteArray octets = texteICalendar(rappels, horodatage);
    // For "-" nothing is written: the bytes go back through `sortie`, which is left as it was in
    // every other case.
    if (chemin == u"-") {
        sortie = octets;
        return {};
    }
    // The file the user named: written even when the data folder is read-only.
    FichierTexte::Erreur erreur;
    if (!FichierTexte::ecritOctets(FichierTexte::Ecritures(), chemin, octets, &erreur))
        return EchecsFichiers::ecriture(messages, erreur, chemin);
    return {};
}

QString exporte(Programme& p, const QString& chemin)
{
    // Without a reminder store, the calendar holds only its opening and closing lines.
    const QList<Rappel> rappels = p.rappels ? p.rappels->litRappels() : QList<Rappel>();
    const QByteArray octets = texteICalendar(rappels, p.plateforme.horloge.maintenantUtc());
    FichierTexte::Erreur erreur;
    if (!FichierTexte::ecritOctets(p.ecritures, chemin, octets, &erreur))
        return EchecsFichiers::ecriture(p.messages, erreur, chemin);
    return {};
}

void exporteAvecQuestion(Programme& p, const std::function<void(bool)>& occupe)
{
    const Messages& m = p.messages;
    Dialogues& d = p.plateforme.dialogues;
    const QString nom = nomFichierICalendar(p.langue.estFrancais);
    const QString question = m(u"Nuvaldo/223").replace(QStringLiteral("%%"), nom) +
                             QStringLiteral(" : \n") + p.chemins.dossierDonnees +
                             QStringLiteral("\n\n") + m(u"Base/21");
    if (!d.question(question, m(u"Msg/6"), Dialogues::Icone::Aucune, true))
        return;
    // The busy pointer is turned off again before any message, whether or not the write failed.
    if (occupe)
        occupe(true);
    const QString chemin = FichierTexte::trouveSansCasse(p.chemins.dossierDonnees + nom);
    const QString echec = exporte(p, chemin);
    if (occupe)
        occupe(false);
    if (!echec.isEmpty()) {
        d.message(echec, m(u"Erreur/1"), Dialogues::Icone::Critique);
        return;
    }
    const QString nonOuvert = chemin + u' ' + m(u"Erreur/2").replace(QStringLiteral("%%"), nom);
    // If the desktop cannot open the file, the path and the Erreur/2 text naming it are shown.
    p.plateforme.shell.ouvreDocument(
        chemin, [&d, nonOuvert] { d.message(nonOuvert, QString(), Dialogues::Icone::Aucune); });
}

} // namespace ExportICalendar
