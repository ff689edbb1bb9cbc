// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Reglages.h"

#include "core/FichierTexte.h"

#include <QFileInfo>

#include <algorithm>

namespace {
// A slash in a key puts it in an INI section, so the two separator flags sit under [Regional] and
// the announcement pair under [annonces]; the other keys go to QSettings' General section.
const QString kRemplaceSignale = QStringLiteral("Regional/separateurRemplaceSignale");
const QString kInconnuAccepte = QStringLiteral("Regional/separateurInconnuAccepte");
const QString kAges = QStringLiteral("ages");
const QString kNotifications = QStringLiteral("notifications");
const QString kAvance = QStringLiteral("avance");
const QString kDernierJour = QStringLiteral("dernierJour");
const QString kJourAnnonces = QStringLiteral("annonces/jour");
const QString kAnnonces = QStringLiteral("annonces/dits");
} // namespace

Reglages::Reglages(const QString& dossierConfiguration)
{
    // With no folder there is no path and no file, so every value written goes to enMemoire_ and
    // chemin() stays empty.
    if (dossierConfiguration.isEmpty())
        return;
    // The folder is expected to end with '/', since nothing is inserted between it and the file
    // name.
    chemin_ = dossierConfiguration + QStringLiteral("nuvaldo/nuvaldo.conf");
    // Whatever stands there in place of the file (a FIFO, a folder, a
    // runaway file) is neither read nor replaced.
    const QFileInfo info(chemin_);
    // A missing file still gets a QSettings, which can then create it on the first write; only
    // something already there that is not a regular file, or that is larger than
    // FichierTexte::kTailleMaxi, is refused.
    if (info.exists() && (!info.isFile() || info.size() > FichierTexte::kTailleMaxi))
        return;
    fichier_ = std::make_unique<QSettings>(chemin_, QSettings::IniFormat);
}

Reglages::~Reglages() = default;

QString Reglages::valeurTexte(const QString& cle) const
{
    // enMemoire_ is only filled when there is no file (see ecritTexte), so in practice this lookup
    // only succeeds then.
    if (const auto i = enMemoire_.constFind(cle); i != enMemoire_.cend())
        return *i;
    if (!fichier_)
        return {};
    // A value with a comma reads back as a list, which is no value of ours.
    const QVariant v = fichier_->value(cle);
    // A missing key gives an invalid QVariant and "a, b" gives a list; both read as empty text,
    // which every typed reader turns into its default.
    return v.typeId() == QMetaType::QString ? v.toString().trimmed() : QString();
}

void Reglages::ecritTexte(const QString& cle, const QString& texte)
{
    if (!fichier_) {
        enMemoire_.insert(cle, texte);
        return;
    }
    // QSettings keeps the value for the run when the file cannot take it.
    fichier_->setValue(cle, texte);
    // sync() writes at once, so a value set is on disk before the next one; its errors are not
    // looked at.
    fichier_->sync();
}

bool Reglages::booleen(const QString& cle, bool defaut) const
{
    // Case does not matter: "TRUE" and "1" give true, "0" gives false, and anything else, such as
    // "yes", gives the default.
    const QString t = valeurTexte(cle).toLower();
    if (t == u"true" || t == u"1")
        return true;
    if (t == u"false" || t == u"0")
        return false;
    return defaut;
}

int Reglages::entier(const QString& cle, int defaut, int mini, int maxi) const
{
    bool ok = false;
    // Out of range gives the default, not the nearest bound: with defaut 0 and [0, 30], a stored
    // "45" reads as 0.
    const int n = valeurTexte(cle).toInt(&ok);
    return ok && n >= mini && n <= maxi ? n : defaut;
}

QDate Reglages::date(const QString& cle) const
{
    // Empty or badly formed text gives a null QDate, which is what dernierJour() returns before
    // the first run.
    return QDate::fromString(valeurTexte(cle), Qt::ISODate);
}

void Reglages::ecrit(const QString& cle, bool valeur)
{
    ecritTexte(cle, valeur ? QStringLiteral("true") : QStringLiteral("false"));
}

void Reglages::ecrit(const QString& cle, int valeur)
{
    ecritTexte(cle, QString::number(valeur));
}

void Reglages::ecrit(const QString& cle, QDate valeur)
{
    ecritTexte(cle, valeur.toString(Qt::ISODate));
}

bool Reglages::separateurRemplaceSignale() const
{
    return booleen(kRemplaceSignale, false);
}

void Reglages::notesSeparateurRemplaceSignale()
{
    ecrit(kRemplaceSignale, true);
}

bool Reglages::separateurInconnuAccepte() const
{
    return booleen(kInconnuAccepte, false);
}

void Reglages::notesSeparateurInconnuAccepte()
{
    ecrit(kInconnuAccepte, true);
}

bool Reglages::ages() const
{
    return booleen(kAges, true);
}

void Reglages::ecritAges(bool actif)
{
    ecrit(kAges, actif);
}

bool Reglages::notifications() const
{
    return booleen(kNotifications, true);
}

void Reglages::ecritNotifications(bool actif)
{
    ecrit(kNotifications, actif);
}

int Reglages::joursAvance() const
{
    return entier(kAvance, 0, 0, kAvanceMaxi);
}

void Reglages::ecritJoursAvance(int jours)
{
    // Writing clamps instead: 45 is stored as 30 and -2 as 0.
    ecrit(kAvance, std::clamp(jours, 0, kAvanceMaxi));
}

QDate Reglages::dernierJour() const
{
    return date(kDernierJour);
}

void Reglages::ecritDernierJour(QDate jour)
{
    ecrit(kDernierJour, jour);
}

QStringList Reglages::annoncesDuJour(QDate jour) const
{
    // Without the validity test, an invalid day would equal the null date read when nothing is
    // stored, and would return the saved list.
    if (!jour.isValid() || date(kJourAnnonces) != jour)
        return {};
    // Identities hold no blank, so one line of them parts cleanly.
    return valeurTexte(kAnnonces).split(u' ', Qt::SkipEmptyParts);
}

void Reglages::ecritAnnonces(QDate jour, const QStringList& identites)
{
    ecrit(kJourAnnonces, jour);
    // The day and the list are written by two separate calls, each one synced.
    ecritTexte(kAnnonces, identites.join(u' '));
}
