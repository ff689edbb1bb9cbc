// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApparencePrincipale.h"

#include "DispositionPrincipale.h"
#include "gui/widgets/IconeSurvol.h"
#include "gui/widgets/Images.h"
#include "gui/widgets/PaletteApparence.h"
#include "shell/Programme.h"
#include "ui_frmMain.h"

void textesPrincipale(Ui::frmMain& u, QWidget& fenetre, const Programme& p)
{
    const Messages& m = p.messages;
    // Controls this window does not have yet are passed over.
    for (const TexteControle& t : textesFenetrePrincipale(m, p.langue.estFrancais)) {
        QObject* o = fenetre.findChild<QObject*>(t.controle);
        if (!o)
            continue;
        const bool infobulle = t.propriete == TexteControle::Propriete::Infobulle;
        o->setProperty(infobulle ? "toolTip" : "text", t.texte);
        // A picture, or a sign such as the memo's "X", is named by its tooltip
        // for a screen reader, in the language just loaded. The frame is named
        // by the reminder it shows; its tooltip, which describes it, follows.
        if (auto* image = qobject_cast<QLabel*>(o); infobulle && image && image != u.etiRappel2)
            image->setAccessibleName(t.texte.trimmed());
    }
    // The same choice as ConfigPrincipale::applique makes for Option::kMinimiser.
    u.cmdMask->setText(p.options.minimiserAuLieuDeMasquer ? m(u"Base/26") : m(u"Base/11"));
    u.etiLang->setText(u' ' + p.langue.langueSysteme + u' ');
    u.Label1->setText(p.langue.nomLangue);
    u.Label2->setText(p.nomApparence);
    u.etiNbCarac->setToolTip(infobulle(m(u"Memo/1")));
    u.txtMemo->setAccessibleName(m(u"Memo/2"));
}

void imagesPrincipale(Ui::frmMain& u, const QString& dossier, qreal ratio)
{
    // Icons load at kCoteIcone by default; the dots use 16.
    auto image = [&](const QString& nom, int cote = kCoteIcone) {
        return Images::image(dossier, nom, cote, ratio);
    };
    auto paire = [&](IconeSurvol* icone, const QString& nom) {
        // The hover image is loaded later, from "<name>-survol" (e.g. "lune-survol"). The lambda
        // captures by value because it outlives this call, so references to dossier or nom would
        // dangle.
        icone->definitImages(image(nom), [dossier, nom, ratio] {
            return Images::image(dossier, nom + QStringLiteral("-survol"), kCoteIcone, ratio);
        });
    };
    paire(u.imaLune_0, QStringLiteral("lune"));
    paire(u.imaFerie_0, QStringLiteral("ferie"));
    paire(u.imaAlarme_0, QStringLiteral("alarme"));
    paire(u.imaTrim_0, QStringLiteral("trimestre"));
    paire(u.imaLoupe_0, QStringLiteral("loupe-ouvre"));
    paire(u.imaLoupe_1, QStringLiteral("loupe-ferme"));
    paire(u.imaMemo_0, QStringLiteral("memo"));
    paire(u.imaEfface, QStringLiteral("efface"));
    paire(u.imaConfig_0, QStringLiteral("config"));
    paire(u.imaApropos_0, QStringLiteral("apropos"));
    paire(u.imaVeille, QStringLiteral("veille"));
    u.imaRond_0->setPixmap(image(QStringLiteral("rond-1"), 16));
    u.imaRond_1->setPixmap(image(QStringLiteral("rond-2"), 16));
}

void couleursPrincipale(Ui::frmMain& u, QWidget& fenetre, const JeuCouleurs& c)
{
    peintCouleur(&fenetre, QPalette::Window, c.couleurFond);
    peintCouleur(u.etiDate, QPalette::Window, c.couleurBandeauDate);
    // The date text is drawn in the window's background colour on the date band, the reverse of
    // the window's own colours.
    peintCouleur(u.etiDate, QPalette::WindowText, c.couleurFond);
    peintCouleur(u.etiX, QPalette::Window, c.couleurInfo);
    peintCouleur(u.etiNbCarac, QPalette::Window, c.couleurInfo);
    peintCouleur(u.etiRappel, QPalette::Window, c.couleurChamps);
    peintCouleur(u.etiRappel2, QPalette::Window, c.couleurCadre);
    peintCouleur(u.txtMemo, QPalette::Base, c.couleurCadre);
    peintCouleur(u.etiNum, QPalette::WindowText, c.couleurTexte);
}
