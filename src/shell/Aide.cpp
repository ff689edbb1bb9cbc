/*
 * Finds the help page for the current language in the application folder, matching its name
 * regardless of case, and asks the desktop to open it. The same warning, Erreur/13 with the file
 * name put in place of "%%", is shown when the file is missing or the desktop cannot open it.
 */
#include "Aide.h"

#include "Programme.h"
#include "core/FichierTexte.h"
#include "platform/Dialogues.h"
#include "platform/Shell.h"

QString nomFichierAide(bool estFrancais)
{
    return estFrancais ? QStringLiteral("aide.html") : QStringLiteral("help.html");
}

void ouvreAide(Programme& p)
{
    const QString nom = nomFichierAide(p.langue.estFrancais);
    QString texte = p.messages(u"Erreur/13");
    texte.replace(QStringLiteral("%%"), nom);
    texte += u'.';
    Dialogues& dialogues = p.plateforme.dialogues;
    // The text is captured by copy, so the callback still holds it if ouvreDocument keeps it after
    // this call returns.
    auto echec = [&dialogues, texte] {
        dialogues.message(texte, QString(), Dialogues::Icone::Avertissement);
    };
    const QString chemin = FichierTexte::trouveSansCasse(p.chemins.dossierAppli + nom);
    if (!FichierTexte::existeSansCasse(chemin)) {
        echec();
        return;
    }
    p.plateforme.shell.ouvreDocument(chemin, echec);
}
