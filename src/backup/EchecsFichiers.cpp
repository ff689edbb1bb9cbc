// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EchecsFichiers.h"

#include "core/FichierTexte.h"
#include "i18n/Erreurs.h"
#include "i18n/Messages.h"

#include <QDir>

namespace EchecsFichiers {

namespace {

// Every "%%" in the message becomes the path with the platform's own separators, such as
// backslashes on Windows.
QString avecChemin(const Messages& messages, QStringView nom, const QString& chemin)
{
    return messages(nom).replace(QStringLiteral("%%"), QDir::toNativeSeparators(chemin));
}

} // namespace

QString lecture(const Messages& m, const FichierTexte::Erreur& erreur, const QString& chemin)
{
    using Cause = FichierTexte::Erreur::Cause;
    // The cause is checked first; only a system error goes on to the number switch below.
    switch (erreur.cause) {
    case Cause::TropGrand:
        // The "##" gets the size limit in whole MiB: kTailleMaxi divided by 1024 × 1024, with
        // integer division.
        return avecChemin(m, u"Nuvaldo/150", chemin)
            .replace(QStringLiteral("##"),
                     QString::number(FichierTexte::kTailleMaxi / (1024 * 1024)));
    case Cause::PasUnFichier:
        return descriptionErreur(m, erreur, chemin);
    case Cause::Systeme:
        break;
    }
    // A missing file and a missing path give the same message; any other number shows the error's
    // own description.
    switch (erreur.numero) {
    case FichierTexte::kFichierIntrouvable:
    case FichierTexte::kCheminIntrouvable:
        return avecChemin(m, u"Erreur/13", chemin);
    case FichierTexte::kAccesRefuse:
        return avecChemin(m, u"Nuvaldo/151", chemin);
    default:
        return erreur.description;
    }
}

QString ecriture(const Messages& m, const FichierTexte::Erreur& erreur, const QString& chemin)
{
    // Writing looks only at the error's number, never at its cause.
    switch (erreur.numero) {
    case FichierTexte::kAccesRefuse:
        return avecChemin(m, u"Nuvaldo/152", chemin);
    case FichierTexte::kDisquePlein:
        return avecChemin(m, u"Nuvaldo/153", chemin);
    case FichierTexte::kCheminIntrouvable:
        return avecChemin(m, u"Nuvaldo/154", chemin);
    default:
        return erreur.description;
    }
}

void signaleLecture(Dialogues& dialogues, const Messages& messages,
                    const FichierTexte::Erreur& erreur, const QString& chemin)
{
    // The error's number goes to afficheErreur with the text, for the dialog's title line.
    afficheErreur(dialogues, messages, erreur.numero, lecture(messages, erreur, chemin));
}

void signaleEcriture(Dialogues& dialogues, const Messages& messages,
                     const FichierTexte::Erreur& erreur, const QString& chemin)
{
    afficheErreur(dialogues, messages, erreur.numero, ecriture(messages, erreur, chemin));
}

} // namespace EchecsFichiers
