// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HoteTest.h"
#include "editing/EtatEdition.h"
#include "platform/test/PlateformeTest.h"
#include "shell/Demarrage.h"
#include "shell/Programme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// Typed key by key; keyClicks cannot send a character outside ASCII.
inline void tape(QWidget* w, const QString& texte)
{
    for (const QChar c : texte) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The shown window of a kind, made by the window under test.
template <typename T> T* fenetreVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible())
            return f;
    }
    return nullptr;
}

// The day (0) or month (1) box of an editor.
inline QLineEdit* boite(QWidget* editeur, int i)
{
    return editeur->findChild<QLineEdit*>(QStringLiteral("txt_%1").arg(i));
}

// A started program for a French user (day before month, "/"), its
// reminder file holding `lignes` at start, the clock on `aujourdhui`.
struct Banc
{
    explicit Banc(const QStringList& lignes, QDate aujourdhui = QDate(2014, 3, 1))
        : pt(QStringLiteral(NUVALDO_DATA_DIR "/"), dossier.path() + u'/'), pf(pt.plateforme()),
          p(pf)
    {
        pt.horloge.regle(QDateTime(aujourdhui, QTime(10, 0)));
        QDir(dossier.path()).mkpath(QStringLiteral("Nuvaldo"));
        QFile f(fichier());
        if (f.open(QIODevice::WriteOnly))
            f.write((lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        f.close();
        chargeProgramme(p);
        // What start-up said is not what the tests look at.
        pt.dialogues.boites.clear();
    }
    ~Banc() { dechargeProgramme(p); }

    QString fichier() const { return dossier.path() + QStringLiteral("/Nuvaldo/NUVALDO.NVD"); }

    // The reminder file's lines, read back.
    QStringList lignesFichier() const
    {
        QFile f(fichier());
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<absent>")};
        QString texte = QString::fromUtf8(f.readAll());
        if (!texte.endsWith(QStringLiteral("\r\n")))
            return {QStringLiteral("<sans fin de ligne>"), texte};
        texte.chop(2);
        return texte.isEmpty() ? QStringList() : texte.split(QStringLiteral("\r\n"));
    }

    QTemporaryDir dossier;
    PlateformeTest pt;
    Plateforme pf;
    Programme p;
    EtatEdition etat;
    HoteTest hote;
};
