// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImportVCard.h"

#include "EchecsFichiers.h"
#include "VCard.h"
#include "i18n/Messages.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "shell/Programme.h"

#include <QFileInfo>

namespace ImportVCard {

namespace {
// Longest preview that resume shows; a longer list is cut to this many lines without any sign that
// it was cut.
constexpr int kLignesApercu = 10;
const QString kDeuxPoints = QStringLiteral(" : ");
} // namespace

QString resume(const QString& nomFichier, const QStringList& apercu, int aAjouter, int sansDate,
               int dejaLa, const Messages& m)
{
    // The file name and the count to add come first; the counts of undated cards and of birthdays
    // already present always close the text, even when nothing is to be added.
    QString t = m(u"Import/6") + kDeuxPoints + u'\n' + nomFichier + QStringLiteral("\n\n") +
                m(u"Nuvaldo/227") + kDeuxPoints + QString::number(aAjouter) +
                QStringLiteral("\n\n");
    // The preview heading and its lines appear only when something is to be added; apercu may hold
    // more lines than kLignesApercu, and mid keeps the first ten.
    if (aAjouter > 0) {
        t += m(u"Import/14") + kDeuxPoints + u'\n';
        for (const QString& l : apercu.mid(0, kLignesApercu))
            t += l + u'\n';
        t += u'\n';
    }
    t += m(u"Nuvaldo/228") + kDeuxPoints + QString::number(sansDate) + u'\n' + m(u"Nuvaldo/229") +
         kDeuxPoints + QString::number(dejaLa);
    return t;
}

bool importe(Programme& p, const QString& chemin)
{
    const Messages& m = p.messages;
    Dialogues& d = p.plateforme.dialogues;
    // Without a reminder store there is nothing to add to, so the function returns false with no
    // message.
    if (!p.rappels)
        return false;
    FichierTexte::Erreur erreur;
    // The size limit goes to the read itself, so an oversized file is refused as TropGrand instead
    // of being loaded; the message gives the limit in MiB, 32 * 1024 * 1024 / (1024 * 1024) = 32.
    const QByteArray octets = FichierTexte::litOctets(chemin, &erreur, VCard::kTailleMaxi);
    if (erreur.cause == FichierTexte::Erreur::Cause::TropGrand) {
        d.message(
            m(u"Nuvaldo/233")
                .replace(QStringLiteral("%%"), QFileInfo(chemin).fileName())
                .replace(QStringLiteral("##"), QString::number(VCard::kTailleMaxi / (1024 * 1024))),
            m(u"Import/11"), Dialogues::Icone::Avertissement);
        return false;
    }
    if (erreur) {
        EchecsFichiers::signaleLecture(d, m, erreur, chemin);
        return false;
    }
    const QString nom = QFileInfo(chemin).fileName();
    const VCard::Carnet carnet = VCard::litCarnet(octets);
    if (carnet.echec == VCard::Carnet::Echec::PasUnCarnet) {
        d.message(m(u"Nuvaldo/225").replace(QStringLiteral("%%"), nom), m(u"Import/11"),
                  Dialogues::Icone::Avertissement);
        return false;
    }
    if (carnet.echec == VCard::Carnet::Echec::DateImpossible) {
        d.message(m(u"Nuvaldo/226") + u'\n' + carnet.detail, m(u"Import/11"),
                  Dialogues::Icone::Avertissement);
        return false;
    }
    // Existing reminders are matched by day, month and text, so a birthday imported earlier is not
    // added twice.
    const QList<Rappel> existants = p.rappels->litRappels(MagasinRappels::Dates::Gardees);
    const QList<Rappel> nouveaux = VCard::nouveauxRappels(carnet, existants, m);
    // Counts the birthdays left out, both those already stored and repeats within the address book
    // itself: 12 birthdays of which 9 are new gives 3.
    const int dejaLa = int(carnet.anniversaires.size() - nouveaux.size());
    const QString sep = p.regional.sepDate;
    QStringList apercu;
    QStringList cles;
    // The preview follows the user's date order, while the sort key always takes month then day: 5
    // March with '/' shows 05/03 in day-first order and passes mm = 03, jj = 05.
    for (const Rappel& r : nouveaux) {
        const QString jj = deuxChiffres(r.jour);
        const QString mm = deuxChiffres(r.mois);
        apercu << (p.regional.jourAvantMois ? jj + sep + mm : mm + sep + jj) +
                      QStringLiteral(" - ") + r.texte;
        cles << MagasinRappels::cleTri(mm, jj, r.texte, sep);
    }
    const QString texte = resume(nom, apercu, int(nouveaux.size()), carnet.sansDate, dejaLa, m) +
                          QStringLiteral("\n\n");
    if (nouveaux.isEmpty()) {
        d.message(texte + m(u"Nuvaldo/231"), m(u"Import/11"), Dialogues::Icone::Information);
        return false;
    }
    // Nothing is written before the user agrees; read-only mode is checked only afterwards, so the
    // summary is still shown.
    if (!d.question(texte + m(u"Nuvaldo/230"), m(u"Import/11"), Dialogues::Icone::Question, true))
        return false;
    if (p.ecritures.lectureSeule()) {
        d.message(m(u"Nuvaldo/8"), QString(), Dialogues::Icone::Avertissement);
        return false;
    }
    const QString fichier = FichierTexte::trouveSansCasse(p.chemins.fichierRappels());
    // The dated copy is made before the reminders change, and a failed copy stops the import, so
    // the reminder file is not altered without a copy; no copy is tried when there is no reminder
    // file yet.
    if (QFileInfo::exists(fichier)) {
        FichierTexte::copieDatee(p.ecritures, fichier, p.plateforme.horloge.maintenant(), &erreur);
        if (erreur) {
            EchecsFichiers::signaleEcriture(d, m, erreur, fichier);
            return false;
        }
    }
    // Adds the new keys and removes none (empty first list); on false, no success message is
    // shown.
    if (!p.rappels->changeCles({}, cles))
        return false;
    d.message(m(u"Nuvaldo/232") + QStringLiteral("\n\n") + m(u"Base/27") + kDeuxPoints +
                  QString::number(nouveaux.size()),
              m(u"Config/8"), Dialogues::Icone::Information);
    return true;
}

} // namespace ImportVCard
