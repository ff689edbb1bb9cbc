// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui {
class frmTime;
}
struct Programme;

// The wake-up window: the present time, blinking for about thirty seconds,
// above every other window. A click on it closes it.
class frmTime : public QDialog
{
    Q_OBJECT

public:
    // `prevue` is the time the alarm was set for; shown as well when the
    // alarm rings late.
    frmTime(Programme& programme, const QDateTime& prevue, bool enRetard,
            QWidget* parent = nullptr);
    ~frmTime() override;

    // Blink steps before the window stays still.
    static constexpr int kPas = 61;

    void ouvre();

    // One blink step (timClignote, every 500 ms).
    void timClignote_Timer();
    const QTimer& timClignote() const { return timClignote_; }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void afficheHeure();
    void peint(bool clair);

    Programme& p_;
    std::unique_ptr<Ui::frmTime> ui_;
    QDateTime prevue_;
    bool enRetard_;
    QTimer timHeure_;
    QTimer timClignote_;
    int compteur_ = 0;
};
