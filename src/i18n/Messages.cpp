// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Messages.h"

#include "TableMessages.h"
#include "core/Contexte.h"
#include "core/Profil.h"

using TableMessages::Entree;
using TableMessages::Lecture;

namespace {

// The skin names are the entries Skin/0 to Skin/5.
constexpr int kNombreApparences = 6;

QString nomEntree(const Entree& e)
{
    // The name is the section, "/" and the key as a decimal number: section "Msg" and key 19 give
    // "Msg/19".
    return QString::fromUtf16(e.section) + u'/' + QString::number(e.cle);
}

// Entry name to its place in the built-in table; built once, never changed.
const QHash<QString, int>& index()
{
    // A function-local static is built once, on the first call. If two entries had the same name,
    // the later one's index would replace the earlier one.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> h;
        const auto entrees = TableMessages::entrees();
        for (int i = 0; i < int(entrees.size()); ++i)
            h.insert(nomEntree(entrees[i]), i);
        return h;
    }();
    return table;
}

int position(QStringView nom)
{
    // Unknown names give -1, which every caller checks before indexing `textes_`.
    return index().value(nom.toString(), -1);
}

bool est(const Entree& e, QStringView section, int cle)
{
    return e.cle == cle && section == QStringView(e.section);
}

// What the program adds to some entries once they are read.
QString decore(const Entree& e, QString t, bool estFrancais)
{
    if (est(e, u"Import", 2))
        return t + QStringLiteral(" : ");
    if (est(e, u"Lune", 2))
        return (t + QStringLiteral(" : ")).toUpper();
    if (est(e, u"Msg", 3))
        return t + QStringLiteral(". ");
    // Trimestre/2, Tooltip/10, 11 and 13 to 22 get their tooltip blanks here, once read.
    // `textesFenetrePrincipale` therefore does not wrap them again.
    if (est(e, u"Trimestre", 2) || est(e, u"Tooltip", 10) || est(e, u"Tooltip", 11) ||
        (QStringView(e.section) == u"Tooltip" && e.cle >= 13 && e.cle <= 22))
        return infobulle(t);
    // Import/18 names the list file in French or in English depending on the language.
    if (est(e, u"Import", 18))
        return t.replace(QStringLiteral("%%"), estFrancais ? QStringLiteral("Liste_Rappels.txt")
                                                           : QStringLiteral("List.txt"));
    if (est(e, u"Memo", 1) || est(e, u"Memo", 3))
        return t.replace(QStringLiteral("%%"), QString::number(Appli::kMaxiMemo));
    return t;
}

} // namespace

Messages::Messages()
{
    // The French texts are loaded at construction, so every entry has a text before any language
    // file is read.
    getLangueFR();
}

void Messages::getLangueFR()
{
    // `textes_` is rebuilt in the table's order, so its indices match those of `index()`.
    textes_.clear();
    for (const Entree& e : TableMessages::entrees())
        textes_.append(QString::fromUtf16(e.francais));
    synchroniseApparences();
}

void Messages::getVariablesLangue(const EtatLangue& langue)
{
    cheminFichierLangue_ = langue.cheminFichierLangue;
    // One reading of the file serves every entry.
    const Profil fichier(cheminFichierLangue_);
    const auto entrees = TableMessages::entrees();
    for (int i = 0; i < int(entrees.size()); ++i) {
        const Entree& e = entrees[i];
        // These entries keep their current text; `litALUsage` reads them at the time of use.
        if (e.lecture == Lecture::ALUsage)
            continue;
        // The current text, French or from an earlier file, is the default when the file lacks the
        // key.
        const QString lu = fichier.lit(QString::fromUtf16(e.section), QString::number(e.cle),
                                       textes_[i], e.longueur);
        textes_[i] = decore(e, lu, langue.estFrancais);
    }
    synchroniseApparences();
}

QString Messages::texte(QStringView nom) const
{
    const int i = position(nom);
    return i < 0 ? QString() : textes_[i];
}

void Messages::definit(QStringView nom, const QString& texte)
{
    const int i = position(nom);
    if (i < 0)
        return;
    // Only the skin entries are mirrored, so only they need `nomsApparences` rebuilt.
    textes_[i] = texte;
    if (nom.startsWith(u"Skin/"))
        synchroniseApparences();
}

QString Messages::litFichierLangue(const QString& section, const QString& cle,
                                   const QString& texteDefaut, int longueur) const
{
    // The path is the one `getVariablesLangue` last stored; it is empty before the first load.
    return litChaineProfil(cheminFichierLangue_, section, cle, texteDefaut, longueur);
}

QString Messages::litALUsage(QStringView nom) const
{
    const int i = position(nom);
    if (i < 0)
        return QString();
    const Entree& e = TableMessages::entrees()[i];
    // The entry's current text serves as default, with the buffer size of its table entry.
    return litFichierLangue(QString::fromUtf16(e.section), QString::number(e.cle), textes_[i],
                            e.longueur);
}

int Messages::longueur(QStringView nom)
{
    const int i = position(nom);
    return i < 0 ? 0 : TableMessages::entrees()[i].longueur;
}

QString Messages::texteFrancais(QStringView nom)
{
    const int i = position(nom);
    return i < 0 ? QString() : QString::fromUtf16(TableMessages::entrees()[i].francais);
}

QStringList Messages::noms()
{
    // The table's order is also the order in which a language file is read.
    QStringList liste;
    for (const Entree& e : TableMessages::entrees())
        liste.append(nomEntree(e));
    return liste;
}

bool Messages::estLuALUsage(QStringView nom)
{
    const int i = position(nom);
    return i >= 0 && TableMessages::entrees()[i].lecture == Lecture::ALUsage;
}

InfosLangue Messages::infosFrancaises()
{
    return {QStringLiteral("French"), QStringLiteral("Français"), QStringLiteral("4.0.0"),
            QStringLiteral("Équipe Nuvaldo"), QStringLiteral("contact@nuvaldo.example.org")};
}

void Messages::synchroniseApparences()
{
    // The list is rebuilt from the current texts, so it follows every load and every change of a
    // skin entry.
    nomsApparences.clear();
    for (int i = 0; i < kNombreApparences; ++i)
        nomsApparences.append(texte(QString(QStringLiteral("Skin/") + QString::number(i))));
}

QList<TexteControle> textesFenetrePrincipale(const Messages& m, bool estFrancais)
{
    using P = TexteControle::Propriete;
    // In French the tooltip reads: the Base/38 text, then "[Ctrl + Maj + F11]"; any other language
    // gets "Shift". The whole is wrapped by `infobulle`.
    const QString veille =
        infobulle(m(u"Base/38") + u' ' + QStringLiteral("[Ctrl + ") +
                  (estFrancais ? QStringLiteral("Maj") : QStringLiteral("Shift")) +
                  QStringLiteral(" + F11]"));
    // `infobulle` is applied here only to texts that `decore` did not already wrap, such as
    // Tooltip/4, 7, 8 and 12.
    return {
        {QStringLiteral("etiToday"), P::Legende, m(u"Base/29") + QStringLiteral(" : ")},
        {QStringLiteral("cmdAjout"), P::Legende, m(u"Base/8")},
        {QStringLiteral("cmdGestion"), P::Legende, m(u"Base/9")},
        {QStringLiteral("cmdRefresh"), P::Legende, m(u"Base/10")},
        {QStringLiteral("cmdMask"), P::Legende, m(u"Base/11")},
        {QStringLiteral("cmdFin"), P::Legende, m(u"Base/12")},
        {QStringLiteral("mnuAffiche"), P::Legende, m(u"Tooltip/1")},
        {QStringLiteral("mnuApropos"), P::Legende, m(u"Tooltip/4")},
        {QStringLiteral("imaApropos_0"), P::Infobulle, infobulle(m(u"Tooltip/4"))},
        {QStringLiteral("mnuQuit"), P::Legende, m(u"Tooltip/5")},
        {QStringLiteral("mnuAnnuler"), P::Legende, m(u"Alarme/11")},
        {QStringLiteral("cmdNext"), P::Infobulle, infobulle(m(u"Tooltip/7"))},
        {QStringLiteral("cmdPrev"), P::Infobulle, infobulle(m(u"Tooltip/8"))},
        {QStringLiteral("mnuModif"), P::Legende, infobulle(m(u"Tooltip/9"))},
        {QStringLiteral("mnuVeille"), P::Legende, m(u"Base/38")},
        {QStringLiteral("etiRappel2"), P::Infobulle, m(u"Tooltip/10")},
        {QStringLiteral("imaAlarme_0"), P::Infobulle, m(u"Tooltip/11")},
        {QStringLiteral("imaConfig_0"), P::Infobulle, infobulle(m(u"Tooltip/12"))},
        {QStringLiteral("imaMemo_0"), P::Infobulle, m(u"Tooltip/13")},
        {QStringLiteral("etiX"), P::Infobulle, m(u"Tooltip/14")},
        {QStringLiteral("imaEfface"), P::Infobulle, m(u"Tooltip/15")},
        {QStringLiteral("imaLoupe_0"), P::Infobulle, m(u"Tooltip/16")},
        {QStringLiteral("imaLoupe_1"), P::Infobulle, m(u"Tooltip/17")},
        {QStringLiteral("picLune"), P::Infobulle, m(u"Tooltip/18")},
        {QStringLiteral("imaLune_0"), P::Infobulle, m(u"Tooltip/18")},
        {QStringLiteral("etiRond"), P::Infobulle, m(u"Tooltip/20")},
        {QStringLiteral("imaFerie_0"), P::Infobulle, m(u"Tooltip/19")},
        {QStringLiteral("imaTrim_0"), P::Infobulle, m(u"Trimestre/2")},
        {QStringLiteral("imaVeille"), P::Infobulle, veille},
    };
}

QString infobulle(const QString& texte)
{
    // For example, "Menu" becomes " Menu ".
    return u' ' + texte + u' ';
}
