// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

class QAbstractButton;
class QWidget;

// The keys of a multi-line text box of the editors: Ctrl+1 to Ctrl+4 put an
// icon text and a space in place of the box's content, Ctrl+5 the last text
// (main row or numeric pad). With a default button, Enter presses it and
// Ctrl+Enter or Shift+Enter breaks the line.
class RaccourcisTexte : public QObject
{
    Q_OBJECT

public:
    // `boite` is a QPlainTextEdit, QTextEdit or QLineEdit; the texts are
    // read at each key, so later changes take effect at once.
    RaccourcisTexte(QWidget* boite, const QStringList& textesIcones, const QString& texteRepete,
                    QAbstractButton* boutonDefaut = nullptr);

    // Puts `texte` in place of the box's content with the caret at its end.
    static void remplaceTexte(QWidget* boite, const QString& texte);

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    QWidget* boite_;
    const QStringList& textesIcones_;
    const QString& texteRepete_;
    QAbstractButton* boutonDefaut_;
};
