// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "alarm/Alarme.h"

#include <QObject>
#include <QPointer>

class HoteAlarme;
class frmAlarme;
struct Programme;

// The alarm with its windows: the dialog that sets it, the pending state
// shown by the main window, the wake-up window when it rings. Lives as long
// as the main window, reloads included.
class ControleAlarme : public QObject
{
    Q_OBJECT

public:
    ControleAlarme(Programme& programme, HoteAlarme& hote, QObject* parent = nullptr);
    ~ControleAlarme() override;

    Alarme& alarme() { return alarme_; }

    // A click on the alarm icon.
    void ouvre();
    // A click on the dots: the pending alarm is cancelled.
    void finAlarme() { alarme_.finAlarme(); }
    // After a reload of the main window.
    void relance();

private:
    void sonne(const QDateTime& prevue, bool enRetard);

    Programme& p_;
    HoteAlarme& hote_;
    Alarme alarme_;
    QPointer<frmAlarme> dialogue_;
};
