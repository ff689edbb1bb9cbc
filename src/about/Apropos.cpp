// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Apropos.h"

#include "core/Contexte.h"
#include "core/Profil.h"
#include "i18n/FichiersLangue.h"
#include "i18n/Messages.h"
#include "shell/Diagnostic.h"

#include <algorithm>

namespace Apropos {

namespace {
// Passed as the last argument of every Profil::lit on the Infos section.
constexpr int kLongueurInfo = 64;
const QString kSection = QStringLiteral("Infos");

// What one language file says of itself, kept beside the rows so that each row can be matched back
// to a file after sorting.
struct InfosFichier
{
    QString code;
    QString langInEnglish;
    QString langInLocal;
    QString auteur;
};
} // namespace

QUrl adresseCourriel()
{
    return QUrl(QStringLiteral("mailto:") + Diagnostic::adresseContact);
}

QList<LigneTraducteur> getTraducteurs(const QString& dossierLangues)
{
    QList<InfosFichier> fichiers;
    for (const FichierLangue& f : fichiersLangue(dossierLangues)) {
        const Profil profil(f.chemin);
        // Each key is read from the Infos section with an empty default.
        auto info = [&](const QString& cle) {
            return profil.lit(kSection, cle, QString(), kLongueurInfo);
        };
        fichiers.append({f.code, info(QStringLiteral("LangInEnglish")),
                         info(QStringLiteral("LangInLocal")), info(QStringLiteral("Auteur"))});
    }
    QList<LigneTraducteur> lignes;
    for (const InfosFichier& f : std::as_const(fichiers)) {
        QString texte = f.langInEnglish;
        // "French (Français) - Name" when the two names differ, "English - Name" when they are the
        // same.
        if (f.langInLocal != f.langInEnglish)
            texte += QStringLiteral(" (") + f.langInLocal + u')';
        lignes.append({texte + QStringLiteral(" - ") + f.auteur, {}, {}});
    }
    // stable_sort keeps file order among rows that compare equal ignoring case.
    std::stable_sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.texte, b.texte, Qt::CaseInsensitive) < 0;
    });
    // Sorting lost the link between rows and files, so each row takes the first file, in
    // fichiersLangue order, whose English name is a prefix of its text. A row that no file matches
    // keeps an empty code and local name.
    for (LigneTraducteur& l : lignes) {
        const auto f = std::find_if(fichiers.cbegin(), fichiers.cend(), [&](const auto& f) {
            return l.texte.startsWith(f.langInEnglish);
        });
        if (f != fichiers.cend()) {
            // Upper-cased, so a file code such as "uk" gives "UK".
            l.code = f->code.toUpper();
            l.langInLocal = f->langInLocal;
        }
    }
    return lignes;
}

bool aUnDrapeau(const QString& code)
{
    static const QStringList kCodes{QStringLiteral("FR"), QStringLiteral("UK"),
                                    QStringLiteral("ES"), QStringLiteral("DE")};
    return kCodes.contains(code, Qt::CaseInsensitive);
}

QString titre(const Messages& m)
{
    // Every "%%" in the message is replaced, not only the first.
    return m.litALUsage(u"About/1").replace(QStringLiteral("%%"), Appli::versionTexte);
}

QString texteAuteur(const Messages& m)
{
    return m.litALUsage(u"About/2").replace(QStringLiteral("%%"), Diagnostic::nomAuteur);
}

QString texteCoucou(const Messages& m, const QString& suffixeRegion)
{
    return m.litALUsage(u"About/3") + u' ' + suffixeRegion + u'!';
}

} // namespace Apropos
