// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/Apropos.h"

#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui {
class frmApropos;
}
class HoteDialogue;
class QLabel;
struct Programme;

// The maker, the translators of the installed languages with their flags,
// a greeting, help, and the other programs. Made at each opening, deleted
// when it closes.
class frmApropos : public QDialog
{
    Q_OBJECT

public:
    // Its right edge on the main window's, its bottom at the main window's height.
    frmApropos(Programme& programme, HoteDialogue& hote, QRect principale,
               QWidget* parent = nullptr);
    ~frmApropos() override;

    // Modal, the main window busy.
    void ouvre();
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void getTraducteurs();
    void cleanFlagBorderStyle();
    void lisTraducteurs_Click();
    void imaF_Click(QLabel* drapeau);
    void timPat_Timer();
    void timFin_Timer();
    void cmdLogs_Click();
    QList<QLabel*> drapeaux() const;

    Programme& p_;
    HoteDialogue& hote_;
    std::unique_ptr<Ui::frmApropos> ui_;
    QRect principale_;
    QTimer* timPat_;
    QTimer* timFin_;
};
