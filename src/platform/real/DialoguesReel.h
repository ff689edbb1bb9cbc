// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Dialogues.h"

#include <QObject>
#include <QPointer>

class QWidget;

// Boxes on QMessageBox, over the window the user was working in when it
// asked: the last one activated, boxes aside. Between two boxes in a row no
// window is active, and a box without a parent would open in the middle of
// the screen.
class DialoguesReel : public QObject, public Dialogues
{
    Q_OBJECT

public:
    DialoguesReel();

    void message(const QString& texte, const QString& titre, Icone icone) override;
    bool question(const QString& texte, const QString& titre, Icone icone,
                  bool ouiParDefaut) override;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    QWidget* demandeur() const;

    QPointer<QWidget> demandeur_;
};
