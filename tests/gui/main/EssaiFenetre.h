// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/help/frmAide.h"
#include "gui/main/frmMain.h"
#include "gui/widgets/IconeSurvol.h"
#include "platform/test/PlateformeTest.h"
#include "prefs/FichierPreferences.h"
#include "shell/Demarrage.h"
#include "shell/Programme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

// The help window on screen, if any.
inline frmAide* aideOuverte()
{
    // Returns the first visible frmAide among the top-level windows; a help window that exists but
    // is hidden counts as none.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<frmAide*>(w); a && a->isVisible())
            return a;
    return nullptr;
}

// The real main window on a private data folder, at a set date, in French.
struct EssaiFenetre
{
    // `notifications`, when given, serves in place of the scripted ones.
    explicit EssaiFenetre(const QDateTime& maintenant,
                          const QLocale& locale = QLocale(QLocale::French, QLocale::France),
                          Notifications* notifications = nullptr)
        : pt(QStringLiteral(NUVALDO_DATA_DIR "/"), tmp.path() + u'/'),
          pf(notifications
                 ? Plateforme{pt.dialogues, pt.horloge, pt.regional, pt.dossiers, pt.shell, pt.son,
                              pt.infos, pt.instance, pt.icone, *notifications}
                 : pt.plateforme())
    {
        pt.regional.regle(locale);
        pt.horloge.regle(maintenant);
        // Creates the private data folder up front so that ecritRappels can write the reminder
        // file before any program has run.
        QDir().mkpath(donnees());
    }

    // Builds a Paris-time moment, at 10:00 unless told otherwise: le(2014, 3, 1) is 1 March 2014
    // at 10:00 in Europe/Paris.
    static QDateTime le(int annee, int mois, int jour, int heure = 10, int minute = 0)
    {
        return QDateTime(QDate(annee, mois, jour), QTime(heure, minute),
                         QTimeZone(QByteArrayLiteral("Europe/Paris")));
    }

    // Ends with a slash so that a file name can be appended directly.
    QString donnees() const { return tmp.path() + QStringLiteral("/Nuvaldo/"); }

    // Writes the reminder file, one reminder a line ("10/03 - Texte").
    void ecritRappels(const QStringList& lignes) const
    {
        QFile f(donnees() + QStringLiteral("NUVALDO.NVD"));
        // On failure QVERIFY records it and returns from this method, so no line is written.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each line is written in UTF-8 and ends with CRLF: {"01/03 - A"} gives the bytes "01/03 -
        // A\r\n".
        for (const QString& l : lignes)
            f.write((l + QStringLiteral("\r\n")).toUtf8());
    }

    QByteArray octets(const QString& nom) const
    {
        QFile f(donnees() + nom);
        // Gives an empty array when the file is missing or cannot be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A first run that makes the preferences file, then `change` on it.
    template <typename F> void preferences(F change)
    {
        // This Programme is loaded, changed and unloaded here; demarre later builds a separate
        // Programme on the same platform.
        Programme premier(pf);
        QCOMPARE(chargeProgramme(premier), IssueChargement::Pret);
        change(premier.prefs);
        dechargeProgramme(premier);
    }
    void option(int numero, int valeur)
    {
        preferences([&](FichierPreferences& prefs) {
            // Sets only the valeur of record `numero`: option(4, 1) stores 1 in record 4.
            prefs.modifie(numero, [valeur](EnregPreference& e) { e.valeur = valeur; });
        });
    }

    // Loads and shows the main window, and waits for what follows its
    // first paint.
    bool demarre()
    {
        // The old window goes first, because it was built on the Programme that the next line
        // replaces.
        fenetre.reset();
        programme = std::make_unique<Programme>(pf);
        fenetre = std::make_unique<frmMain>(*programme);
        if (!fenetre->charge())
            return false;
        fenetre->show();
        // False if the window is never exposed or if demarrageTermine stays false until qWaitFor's
        // timeout.
        return QTest::qWaitForWindowExposed(fenetre.get()) &&
               QTest::qWaitFor([this] { return fenetre->demarrageTermine(); });
    }

    template <typename T = QWidget> T* w(const char* nom) const
    {
        // Searches all descendants by object name and returns null when none matches; texte,
        // bouton and clic use that result without checking it.
        return fenetre->findChild<T*>(QString::fromLatin1(nom));
    }
    QString texte(const char* nom) const { return w<QLabel>(nom)->text(); }
    QPushButton* bouton(const char* nom) const { return w<QPushButton>(nom); }
    void clic(const char* nom) const { QTest::mouseClick(bouton(nom), Qt::LeftButton); }
    void touche(Qt::Key cle, Qt::KeyboardModifiers mods = Qt::NoModifier) const
    {
        QTest::keyClick(fenetre.get(), cle, mods);
    }
    void clicIcone(const char* nom) const
    {
        QTest::mouseClick(w<IconeSurvol>(nom), Qt::LeftButton);
    }
    // Reads through programme, which exists only after demarre.
    EnregPreference enreg(int numero) const { return programme->prefs.lit(numero); }

    // Members are built in declaration order, so tmp exists before pt's initializer reads
    // tmp.path().
    QTemporaryDir tmp;
    PlateformeTest pt;
    Plateforme pf;
    std::unique_ptr<Programme> programme;
    std::unique_ptr<frmMain> fenetre;
};
