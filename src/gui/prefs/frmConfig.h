// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "prefs/Configuration.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmConfig;
}
class HoteConfig;
class QCheckBox;
struct Programme;

// The options, the skin and the language, and the autostart entry. OK is
// enabled only while something differs from the opening, and stores only
// that. Made at each opening, deleted when it closes.
class frmConfig : public QDialog
{
    Q_OBJECT

public:
    frmConfig(Programme& programme, HoteConfig& hote, QWidget* parent = nullptr);
    ~frmConfig() override;

    // Against the screen's right edge, the main window busy.
    void ouvre();

    // cmdOK: stores what changed; a new skin or language loads the windows again.
    void accept() override;
    // cmdAnnule, Escape and the close box: nothing stored.
    void reject() override;

private:
    QCheckBox* chkOpt(int option) const;
    Configuration::EtatConfig etatActuel() const;
    void chkOpt_Click(int option);
    void cmdDemarrage_Click();
    void remplit();

    Programme& p_;
    HoteConfig& hote_;
    std::unique_ptr<Ui::frmConfig> ui_;
    Configuration::EtatConfig ouverture_;
    QList<Configuration::LangueInstallee> langues_;
};
