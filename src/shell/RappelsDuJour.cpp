// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RappelsDuJour.h"

#include "calendar/Age.h"
#include "i18n/Messages.h"

namespace {

void ajouteLigne(QString& liste, int numero, const QString& texte)
{
    // Every line, the first included, starts with a newline.
    liste += u'\n' + QString::number(numero) + QStringLiteral(" - ") + texte;
}

} // namespace

ListeDuJour construitListeDuJour(const QList<Rappel>& rappels, QDate aujourdhui,
                                 QDate changementHeure, bool changementVersEte, const Messages& m,
                                 bool& alerteSeptVue, bool ages)
{
    ListeDuJour l;
    QString seul;
    for (const Rappel& r : rappels) {
        if (r.jour == aujourdhui.day() && r.mois == aujourdhui.month()) {
            ++l.nbLignesDuJour;
            seul = Age::texteAffiche(r.texte, aujourdhui, m, ages);
            ajouteLigne(l.texte, l.nbLignesDuJour, seul);
        }
    }
    // The clock change is listed after the reminders, only when its date is known.
    if (changementHeure.isValid() && changementHeure == aujourdhui) {
        ++l.nbLignesDuJour;
        seul = m(changementVersEte ? u"Fete/18" : u"Fete/19");
        ajouteLigne(l.texte, l.nbLignesDuJour, seul);
    }
    // None: the list becomes a single message; one: the bare line, without its number or the
    // newline; several: the numbered list.
    if (l.nbLignesDuJour == 0) {
        l.texte = m(u"Base/24");
    } else if (l.nbLignesDuJour == 1) {
        l.texte = seul;
    } else {
        // Given at 8 or more if not yet seen; the flag is reset only below 7, so a count of 7
        // leaves it unchanged and moving from 8 to 7 and back to 8 does not warn twice.
        if (l.nbLignesDuJour >= 8 && !alerteSeptVue) {
            l.alerte = true;
            alerteSeptVue = true;
        } else if (l.nbLignesDuJour < 7) {
            alerteSeptVue = false;
        }
        l.centre = false;
    }
    return l;
}

QString texteAlerteSeptRappels(const Messages& m)
{
    // Each message ends with ". " and a newline.
    const QString fin = QStringLiteral(". \n");
    return m(u"Msg/20") + fin + m(u"Msg/21") + fin + m(u"Msg/22") + fin;
}
