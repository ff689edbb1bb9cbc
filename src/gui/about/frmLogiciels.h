// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmLogiciels;
}
struct Programme;

// The project's other tools, each with a line on what it does, and its home page.
class frmLogiciels : public QDialog
{
    Q_OBJECT

public:
    explicit frmLogiciels(Programme& programme, QWidget* parent = nullptr);
    ~frmLogiciels() override;

private:
    Programme& p_;
    std::unique_ptr<Ui::frmLogiciels> ui_;
};
