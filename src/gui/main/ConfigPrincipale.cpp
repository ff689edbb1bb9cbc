// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConfigPrincipale.h"

#include "LunePrincipale.h"
#include "MemoPrincipal.h"
#include "core/FichierTexte.h"
#include "frmMain.h"
#include "gui/prefs/frmConfig.h"
#include "platform/IconeNotification.h"
#include "shell/Programme.h"
#include "ui_frmMain.h"

// The configuration window is handed this object as its HoteConfig.
ConfigPrincipale::ConfigPrincipale(Programme& programme, frmMain& fenetre, Ui::frmMain& ui,
                                   MemoPrincipal& memo, LunePrincipale& lune)
    : RenvoiDialogue(fenetre), p_(programme), fenetre_(fenetre), ui_(ui), memo_(memo), lune_(lune)
{
}

void ConfigPrincipale::ouvre()
{
    fenetre_.fermeSeptJours();
    (new frmConfig(p_, *this))->ouvre();
}

// With `memoriser` false (at load) only the display is set. True also applies side effects: the
// memo's start-up, the tray icon, and adding or removing the moon.
void ConfigPrincipale::applique(int numero, bool memoriser)
{
    const Options& o = p_.options;
    switch (numero) {
    case Option::kConfirmation:
        ui_.etiRappel2->setToolTip(p_.messages(u"Tooltip/10"));
        break;
    case Option::kMasquerSaint:
        // Without the saints file the line stays hidden whatever is stored.
        if (!memoriser || FichierTexte::existeSansCasse(p_.chemins.fichierSaintsFrancais()))
            fenetre_.disposeSaint();
        break;
    case Option::kMemo:
        if (memoriser)
            memo_.regleDemarrage();
        break;
    case Option::kMinimiser:
        // The same choice as textesPrincipale makes at load.
        ui_.cmdMask->setText(p_.messages(o.minimiserAuLieuDeMasquer ? u"Base/26" : u"Base/11"));
        if (memoriser) {
            if (o.minimiserAuLieuDeMasquer)
                p_.plateforme.icone.retire();
            else
                fenetre_.afficheTrayIcone();
        }
        break;
    case Option::kLune:
    case Option::kFormeLune:
        // The moon follows whether the window is currently enabled.
        lune_.montre(fenetre_.isEnabled());
        if (memoriser) {
            if (o.afficherLune)
                lune_.affiche();
            else
                lune_.retire();
        }
        break;
    default:
        break;
    }
}

void ConfigPrincipale::basculeSaint()
{
    // The stored value is flipped: 1 when the line is shown now, 0 when hidden. applique then
    // checks that the saints file exists.
    appliqueOption(p_.prefs, p_.options, p_.options.masquerSaint ? 0 : 1, Option::kMasquerSaint,
                   true);
    applique(Option::kMasquerSaint, true);
}

void ConfigPrincipale::montreOption(int numero)
{
    applique(numero, true);
}

void ConfigPrincipale::rechargeFenetres()
{
    fenetre_.rechargeFenetres();
}

void ConfigPrincipale::annonceNouveautes()
{
    // jourAnnonce is reset to a null date before annonceDuJour runs.
    p_.jourAnnonce = QDate();
    fenetre_.annonceDuJour();
}
