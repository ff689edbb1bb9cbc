// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui {
class frmAlarme;
}
class Alarme;
class ControleSaisie;
class HoteAlarme;
class QLineEdit;
struct Programme;

// The alarm dialog: the hour and minute of the alarm, and the present time.
// Made at each opening, deleted when closed.
class frmAlarme : public QDialog
{
    Q_OBJECT

public:
    frmAlarme(Programme& programme, Alarme& alarme, HoteAlarme& hote, QWidget* parent = nullptr);
    ~frmAlarme() override;

    // Shows the dialog; the main window turns busy.
    void ouvre();

    void done(int resultat) override;

private:
    void afficheHeure();
    void changement(int boite);
    void cmdOK_Click();
    QLineEdit* boite(int i) const;

    Programme& p_;
    Alarme& alarme_;
    HoteAlarme& hote_;
    std::unique_ptr<Ui::frmAlarme> ui_;
    std::unique_ptr<ControleSaisie> controle_;
    QTimer timer1_;
    bool remplissage_ = false;
};
