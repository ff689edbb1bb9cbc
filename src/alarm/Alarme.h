// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

class Horloge;
class Son;
struct Chemins;

// The one alarm: a time of day at which the sound rings once, then the
// alarm is cleared. Each step looks again for the next moment the clock
// reads that time, so that a clock set back rings it at that time of day;
// a step that comes after that moment (the computer asleep, the program
// busy) still rings it, once, instead of putting it off to the next day.
class Alarme : public QObject
{
    Q_OBJECT

public:
    // The alarm's sound, in the application folder.
    static inline const QString sonAlarme = QStringLiteral("Alarme.wav");
    // Steps of timAlarme.
    static constexpr int kPeriode = 990;
    // A ringing later than this after its time says so.
    static constexpr qint64 kRetardSignale = 60;

    Alarme(const Horloge& horloge, Son& son, const Chemins& chemins, QObject* parent = nullptr);

    bool enAttente() const { return heureAlarme_.isValid(); }
    // The alarm's time of day; null without an alarm.
    QTime heureAlarme() const { return heureAlarme_; }
    // The next moment the clock reads it, as the last step saw it.
    QDateTime echeance() const { return echeance_; }
    bool alarmeDemain() const { return alarmeDemain_; }
    bool clignoteAlarme() const { return clignoteAlarme_; }
    const QTimer& timAlarme() const { return timAlarme_; }

    // The hour and minute texts of the last confirmed alarm.
    QString heureSaisie;
    QString minuteSaisie;
    // While the dialog is open.
    bool fenetreAlarmeOuverte = false;

    // Sets the alarm at `heure`, starts timAlarme and runs one countdown step.
    void regle(QTime heure, const QString& heureTexte, const QString& minuteTexte);
    // The countdown step: the time left, the dots' phase toggled.
    QString tempsRestantAlarme();
    // One step of timAlarme: countdown, then the ringing once due.
    void pas();
    void finAlarme();
    // After a reload of the main window.
    void relance();

    // Plays a sound of the application folder; the program goes on meanwhile.
    void joueSon(const QString& nom);

signals:
    void tempsRestant(const QString& texte, bool clignote);
    // Rung: the wake-up window opens. `prevue` is the time it was set for,
    // `enRetard` true when it is noticed well after that time.
    void sonne(const QDateTime& prevue, bool enRetard);
    void effacee();

private:
    QDateTime maintenant() const;
    QString tempsRestantAlarme(const QDateTime& maintenant);

    const Horloge& horloge_;
    Son& son_;
    const Chemins& chemins_;
    QTimer timAlarme_;
    QTime heureAlarme_;
    QDateTime echeance_;
    bool alarmeDemain_ = false;
    bool clignoteAlarme_ = false;
};
