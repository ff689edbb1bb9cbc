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
    // xdg-open reports success before it looks at the file: a missing one
    // is caught here.
    const QString chemin = FichierTexte::trouveSansCasse(p.chemins.dossierAppli + nom);
    if (FichierTexte::existeSansCasse(chemin) && p.plateforme.shell.ouvreDocument(chemin))
        return;
    QString texte = p.messages(u"Erreur/13");
    texte.replace(QStringLiteral("%%"), nom);
    p.plateforme.dialogues.message(texte + u'.', QString(), Dialogues::Icone::Avertissement);
}
