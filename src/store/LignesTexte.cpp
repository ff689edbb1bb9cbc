/*
 * Splits a text into line views at CR LF, LF or lone CR; an empty text gives an empty list.
 */
#include "LignesTexte.h"

QList<QStringView> vuesDesLignes(QStringView texte)
{
    QList<QStringView> lignes;
    lignes.reserve(texte.count(u'\n') + 1);
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lignes.append(texte.sliced(debut, i - debut));
        // CR LF is one break: skipping the LF keeps it from adding an empty line.
        if (c == u'\r' && i + 1 < n && texte[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        lignes.append(texte.sliced(debut));
    return lignes;
}
