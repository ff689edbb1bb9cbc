// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "moon/Lune.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmLune;
}
class HoteDialogue;
struct Programme;

// The Moon as it looks now, today's full or new moon, the next ones, and the
// figures of the present instant. Made at each opening, deleted when it closes.
class frmLune : public QDialog
{
    Q_OBJECT

public:
    // At `coin`, the main window's top left corner.
    frmLune(Programme& programme, HoteDialogue& hote, QPoint coin, QWidget* parent = nullptr);
    ~frmLune() override;

    // Modal, the main window busy.
    void ouvre();
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    // The five figures shown on a click on etiJourHeure.
    QList<QWidget*> details() const;

    Programme& p_;
    HoteDialogue& hote_;
    std::unique_ptr<Ui::frmLune> ui_;
    // This window's own computation, for the present instant.
    Lune lune_;
};
