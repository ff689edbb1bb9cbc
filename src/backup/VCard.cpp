// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VCard.h"

#include "i18n/Messages.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace VCard {

namespace {

// The year some address books write for "no year".
constexpr int kAnneeSansAnnee = 1604;
// Days and months without a year are checked in a leap year.
constexpr int kAnneeBissextile = 2000;

// One content line split at its first colon: the upper-cased name without its group prefix, the
// raw parameter chunks between semicolons, and the raw bytes of the value.
struct Propriete
{
    QByteArray nom;
    QList<QByteArray> parametres;
    QByteArray valeur;

    // True when a parameter, upper-cased, equals the argument exactly, so callers pass upper case;
    // this catches vCard 2.1's bare parameters such as QUOTED-PRINTABLE.
    bool a(const QByteArray& parametre) const
    {
        for (const QByteArray& p : parametres) {
            if (p.toUpper() == parametre)
                return true;
        }
        return false;
    }

    // The trimmed value of the first NAME=value parameter whose trimmed, upper-cased name matches,
    // or empty when none does; a chunk beginning with '=' has no name and is skipped.
    QByteArray parametre(const QByteArray& nomParametre) const
    {
        for (const QByteArray& p : parametres) {
            const qsizetype egal = p.indexOf('=');
            if (egal > 0 && p.left(egal).trimmed().toUpper() == nomParametre)
                return p.mid(egal + 1).trimmed();
        }
        return {};
    }
};

// The logical lines: folded lines joined, and the soft line breaks of a
// quoted-printable value (a line ending with "=") too.
QList<QByteArray> lignesLogiques(const QByteArray& octets)
{
    QList<QByteArray> physiques = octets.split('\n');
    for (QByteArray& l : physiques) {
        if (l.endsWith('\r'))
            l.chop(1);
    }
    QList<QByteArray> lignes;
    bool suiteQp = false;
    // A line beginning with a space or tab continues the previous one without that blank; after a
    // quoted-printable line ending with '=', the '=' is dropped and the next line is appended
    // whole. The first line never continues anything.
    for (const QByteArray& l : physiques) {
        if (!lignes.isEmpty() && (suiteQp || l.startsWith(' ') || l.startsWith('\t'))) {
            if (suiteQp) {
                lignes.last().chop(1);
                lignes.last() += l;
            } else {
                lignes.last() += l.mid(1);
            }
        } else {
            lignes.append(l);
        }
        const QByteArray& courante = lignes.last();
        // Tested on the logical line built so far, so a value broken over several soft breaks
        // keeps joining; only a line that ends with '=' and names QUOTED-PRINTABLE before its
        // colon makes the next line a continuation.
        const qsizetype deuxPoints = courante.indexOf(':');
        suiteQp = deuxPoints > 0 && courante.endsWith('=') &&
                  courante.left(deuxPoints).toUpper().contains("QUOTED-PRINTABLE");
    }
    return lignes;
}

Propriete propriete(const QByteArray& ligne)
{
    Propriete p;
    const qsizetype deuxPoints = ligne.indexOf(':');
    // A line with no colon yields an empty name, which matches none of the properties litCarnet
    // looks for, so that line is passed over.
    if (deuxPoints < 0)
        return p;
    QList<QByteArray> tete = ligne.left(deuxPoints).split(';');
    p.nom = tete.takeFirst().trimmed().toUpper();
    // "item1.BDAY" in some address books.
    if (const qsizetype point = p.nom.lastIndexOf('.'); point >= 0)
        p.nom = p.nom.mid(point + 1);
    p.parametres = tete;
    p.valeur = ligne.mid(deuxPoints + 1);
    return p;
}

QByteArray decodeQp(const QByteArray& v)
{
    QByteArray d;
    for (qsizetype i = 0; i < v.size(); ++i) {
        // '=41' becomes 'A' and the two hex digits are skipped; an '=' without two characters
        // after it, or with non-hex ones, is kept as it is.
        if (v.at(i) == '=' && i + 2 < v.size()) {
            bool ok = false;
            const int octet = v.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                d += char(octet);
                i += 2;
                continue;
            }
        }
        d += v.at(i);
    }
    return d;
}

QString texte(const Propriete& p)
{
    QByteArray v = p.valeur;
    // Quoted-printable is undone before the charset decoding, because it encodes the bytes of that
    // charset.
    if (p.a("QUOTED-PRINTABLE") || p.parametre("ENCODING").toUpper() == "QUOTED-PRINTABLE")
        v = decodeQp(v);
    const QByteArray charset = p.parametre("CHARSET");
    if (!charset.isEmpty()) {
        QStringDecoder decodeur(charset.constData());
        // A charset Qt does not know falls back to FichierTexte::decode, like a value with no
        // CHARSET.
        if (decodeur.isValid())
            return decodeur.decode(v);
    }
    return FichierTexte::decode(v);
}

// "\," "\;" "\\" and "\n" of 3.0 and 4.0 values.
QString sansEchappement(const QString& t)
{
    QString s;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // A backslash is dropped and keeps the character after it, with \n or \N turned into a
        // space; a lone trailing backslash stays. simplified then collapses runs of blanks:
        // 'Dupont\, Jean' gives 'Dupont, Jean'.
        if (t.at(i) == u'\\' && i + 1 < t.size()) {
            const QChar c = t.at(++i);
            s += c == u'n' || c == u'N' ? QChar(u' ') : c;
        } else {
            s += t.at(i);
        }
    }
    return s.simplified();
}

// N: family; given; additional; prefixes; suffixes, given name first.
QString nomDeN(const QString& n)
{
    QStringList parts;
    QString courant;
    for (qsizetype i = 0; i < n.size(); ++i) {
        // Escaped characters keep their backslash here so an escaped ';' does not split a
        // component; sansEchappement removes the backslashes afterwards.
        if (n.at(i) == u'\\' && i + 1 < n.size()) {
            courant += n.at(i);
            courant += n.at(++i);
        } else if (n.at(i) == u';') {
            parts << courant;
            courant.clear();
        } else {
            courant += n.at(i);
        }
    }
    parts << courant;
    // Missing components count as empty, and any component after the fifth is ignored.
    while (parts.size() < 5)
        parts << QString();
    QStringList ordre;
    // Prefix, given, additional, family, then suffix, with empty ones skipped: 'Martin;Léa;;Dr;'
    // gives 'Dr Léa Martin'.
    for (const QString& x : {parts.at(3), parts.at(1), parts.at(2), parts.at(0), parts.at(4)}) {
        const QString s = sansEchappement(x);
        if (!s.isEmpty())
            ordre << s;
    }
    return ordre.join(u' ');
}

enum class LectureDate
{
    Lue,
    Illisible
};

LectureDate litDate(const Propriete& p, Anniversaire& a)
{
    QString v = QString::fromLatin1(p.valeur).trimmed();
    // A time part is dropped: '1985-03-05T00:00:00Z' is read as '1985-03-05'.
    if (const qsizetype t = v.indexOf(u'T'); t >= 0)
        v.truncate(t);
    // Each hyphen is optional, so '19850305' and '1985-03-05' both match; the year-less form needs
    // the leading '--', as in '--0305' (month 3, day 5).
    static const QRegularExpression avecAnnee(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})$"));
    static const QRegularExpression sansAnnee(QStringLiteral("^--(\\d{2})-?(\\d{2})$"));
    QRegularExpressionMatch r = avecAnnee.match(v);
    if (r.hasMatch()) {
        a.annee = r.captured(1).toInt();
        a.mois = r.captured(2).toInt();
        a.jour = r.captured(3).toInt();
    } else if (r = sansAnnee.match(v); r.hasMatch()) {
        a.annee = 0;
        a.mois = r.captured(1).toInt();
        a.jour = r.captured(2).toInt();
    } else {
        return LectureDate::Illisible;
    }
    // The year is dropped when it is 1604 or when it equals the card's X-APPLE-OMIT-YEAR
    // parameter.
    if (a.annee == kAnneeSansAnnee ||
        p.parametre("X-APPLE-OMIT-YEAR") == QByteArray::number(a.annee))
        a.annee = 0;
    // A date without a year is checked in 2000, a leap year, so '--0229' is accepted while
    // '1985-02-29' is refused, as are month 13 and 31 April.
    return QDate(a.annee ? a.annee : kAnneeBissextile, a.mois, a.jour).isValid()
               ? LectureDate::Lue
               : LectureDate::Illisible;
}

} // namespace

Carnet litCarnet(const QByteArray& octets)
{
    Carnet c;
    // A NUL byte means binary data rather than text.
    if (octets.contains('\0')) {
        c.echec = Carnet::Echec::PasUnCarnet;
        return c;
    }
    bool dansCarte = false;
    bool carteVue = false;
    QString fn;
    QString n;
    Propriete bday;
    // fn, n and bday belong to the card being read and are reset at each BEGIN:VCARD; lines
    // outside a card are ignored, and a card with no END is never counted.
    for (const QByteArray& ligne : lignesLogiques(octets)) {
        if (ligne.trimmed().isEmpty())
            continue;
        const Propriete p = propriete(ligne);
        const QByteArray valeurMaj = p.valeur.trimmed().toUpper();
        if (p.nom == "BEGIN" && valeurMaj == "VCARD") {
            dansCarte = carteVue = true;
            fn.clear();
            n.clear();
            bday = {};
        } else if (!dansCarte) {
            continue;
        } else if (p.nom == "END" && valeurMaj == "VCARD") {
            dansCarte = false;
            // A card with no BDAY, or with only a VALUE=text one, counts as undated.
            if (bday.nom.isEmpty()) {
                ++c.sansDate;
                continue;
            }
            Anniversaire a;
            // FN is preferred; N is used only when FN is absent or empty.
            a.nom = !fn.isEmpty() ? fn : n;
            // One impossible date fails the whole address book: the birthdays gathered so far are
            // discarded, so nothing is imported in part.
            if (litDate(bday, a) == LectureDate::Illisible) {
                c.echec = Carnet::Echec::DateImpossible;
                c.detail =
                    a.nom + QStringLiteral(" : ") + QString::fromLatin1(bday.valeur).trimmed();
                c.anniversaires.clear();
                return c;
            }
            c.anniversaires.append(a);
        } else if (p.nom == "FN") {
            fn = sansEchappement(texte(p));
        } else if (p.nom == "N") {
            n = nomDeN(texte(p));
        } else if (p.nom == "BDAY" && p.parametre("VALUE").toUpper() != "TEXT") {
            // A text birthday gives no day and month and is skipped; when a card has several BDAY
            // lines, the last one wins.
            bday = p;
        }
    }
    // A file with no BEGIN:VCARD at all is no address book; a book whose cards all lack birthdays
    // is not a failure.
    if (!carteVue)
        c.echec = Carnet::Echec::PasUnCarnet;
    return c;
}

QString texteRappel(const Anniversaire& a, const Messages& m)
{
    QString t = m(u"Nuvaldo/224").replace(QStringLiteral("%%"), a.nom);
    // Year 0 means no year and adds nothing.
    if (a.annee > 0)
        t += QStringLiteral(" (") + QString::number(a.annee) + u')';
    return t;
}

QList<Rappel> nouveauxRappels(const Carnet& carnet, const QList<Rappel>& existants,
                              const Messages& m)
{
    // Key made of day, month and text: 5, 3 and a text give '5/3/' followed by that text.
    const auto cle = [](int jour, int mois, const QString& texte) {
        return QString::number(jour) + u'/' + QString::number(mois) + u'/' + texte;
    };
    QSet<QString> vus;
    for (const Rappel& r : existants)
        vus.insert(cle(r.jour, r.mois, r.texte));
    QList<Rappel> nouveaux;
    for (const Anniversaire& a : carnet.anniversaires) {
        const QString t = texteRappel(a, m);
        const QString k = cle(a.jour, a.mois, t);
        // Each added key also goes into the set, so two cards with the same name and birthday give
        // one reminder.
        if (vus.contains(k))
            continue;
        vus.insert(k);
        nouveaux.append({qint16(a.jour), qint16(a.mois), t});
    }
    return nouveaux;
}

} // namespace VCard
