// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aide.h"

#include "core/FichierTexte.h"
#include "frmAide.h"
#include "platform/Dialogues.h"
#include "shell/Programme.h"

#include <QApplication>
#include <QUrl>

QString nomFichierAide(bool estFrancais)
{
    return estFrancais ? QStringLiteral("aide.html") : QStringLiteral("help.html");
}

void signaleAideAbsente(Programme& p, const QString& nom)
{
    QString texte = p.messages(u"Erreur/13");
    texte.replace(QStringLiteral("%%"), nom);
    texte += u'.';
    p.plateforme.dialogues.message(texte, QString(), Dialogues::Icone::Avertissement);
}

void ouvreAide(Programme& p)
{
    const QString nom = nomFichierAide(p.langue.estFrancais);
    const QString chemin = FichierTexte::trouveSansCasse(p.chemins.dossierAppli + nom);
    if (!FichierTexte::existeSansCasse(chemin)) {
        signaleAideAbsente(p, nom);
        return;
    }
    // Over the window that asked, and modal like every dialog, so that it
    // can be read even while another dialog holds the program.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    auto* aide = new frmAide(p, parent);
    aide->affichePage(QUrl::fromLocalFile(chemin));
    aide->show();
}
