// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EssaiFenetre.h"
#include "gui/alarm/frmTime.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <functional>

// The windows a person reaches from the main window, each opened as the
// person opens it, for the tests that go through all of them.
using Ouverture = std::function<void(EssaiFenetre&)>;
Q_DECLARE_METATYPE(Ouverture)

inline QWidget* fenetreVisible(const QString& classe)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits(qPrintable(classe)))
            return w;
    }
    return nullptr;
}

// Clicks button `bouton` of the open window of class `classe`.
inline void clicDans(const char* classe, const char* bouton)
{
    QWidget* f = fenetreVisible(QString::fromLatin1(classe));
    QVERIFY2(f, classe);
    auto* b = f->findChild<QPushButton*>(QString::fromLatin1(bouton));
    QVERIFY2(b, bouton);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Adds one row per window to the current test's table: its class and how
// it is opened.
inline void lignesFenetres()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<Ouverture>("ouvre");
    const auto icone = [](const char* nom) {
        return Ouverture([nom](EssaiFenetre& e) { e.clicIcone(nom); });
    };
    const auto bouton = [](const char* nom) {
        return Ouverture([nom](EssaiFenetre& e) { e.clic(nom); });
    };
    const auto touche = [](Qt::Key cle) {
        return Ouverture([cle](EssaiFenetre& e) { e.touche(cle); });
    };
    QTest::newRow("main") << "frmMain" << Ouverture([](EssaiFenetre&) {});
    QTest::newRow("add") << "frmAjout" << bouton("cmdAjout");
    QTest::newRow("icon texts") << "frmIcone" << Ouverture([](EssaiFenetre& e) {
        e.clic("cmdAjout");
        QWidget* ajout = fenetreVisible(QStringLiteral("frmAjout"));
        QVERIFY(ajout);
        ajout->findChild<QAction*>(QStringLiteral("mnuModif"))->trigger();
    });
    QTest::newRow("management") << "frmGestion" << bouton("cmdGestion");
    QTest::newRow("edit") << "frmEdit" << Ouverture([](EssaiFenetre& e) {
        e.clic("cmdGestion");
        QWidget* gestion = fenetreVisible(QStringLiteral("frmGestion"));
        QVERIFY(gestion);
        gestion->findChild<QListWidget*>(QStringLiteral("lisRappel"))->setCurrentRow(0);
        clicDans("frmGestion", "cmdEdit");
    });
    QTest::newRow("import") << "frmImport" << Ouverture([](EssaiFenetre& e) {
        e.clic("cmdGestion");
        clicDans("frmGestion", "cmdImport");
    });
    QTest::newRow("frame editor") << "frmEditCadre" << touche(Qt::Key_F2);
    QTest::newRow("delete") << "frmEfface" << touche(Qt::Key_Delete);
    QTest::newRow("eight days") << "frm7jours" << icone("imaLoupe_0");
    QTest::newRow("quarter") << "frmTrimestre" << icone("imaTrim_0");
    QTest::newRow("holidays") << "frmFerie" << icone("imaFerie_0");
    QTest::newRow("alarm") << "frmAlarme" << icone("imaAlarme_0");
    // The wake-up window of an alarm that is due.
    QTest::newRow("wake-up") << "frmTime" << Ouverture([](EssaiFenetre& e) {
        (new frmTime(*e.programme, EssaiFenetre::le(2014, 3, 1, 10, 0), false))->ouvre();
    });
    QTest::newRow("configuration") << "frmConfig" << icone("imaConfig_0");
    QTest::newRow("moon") << "frmLune" << icone("imaLune_0");
    QTest::newRow("about") << "frmApropos" << icone("imaApropos_0");
    QTest::newRow("other programs") << "frmLogiciels" << Ouverture([](EssaiFenetre& e) {
        e.clicIcone("imaApropos_0");
        clicDans("frmApropos", "cmdLogs");
    });
    QTest::newRow("help") << "frmAide" << touche(Qt::Key_F1);
}

// The main window at a date with reminders, today's and a coming one framed.
inline bool demarreAvecRappels(EssaiFenetre& e)
{
    e.ecritRappels({QStringLiteral("01/03 - Anniversaire de Léa"),
                    QStringLiteral("05/03 - Dîner chez Paul & Marie")});
    return e.demarre();
}

// The main window started with reminders, then window `classe` opened as
// `ouvre` does; null when it does not show.
inline QWidget* ouvreFenetre(EssaiFenetre& e, const Ouverture& ouvre, const QString& classe)
{
    if (!demarreAvecRappels(e))
        return nullptr;
    ouvre(e);
    QWidget* f = nullptr;
    return QTest::qWaitFor([&] { return (f = fenetreVisible(classe)) != nullptr; }) ? f : nullptr;
}

// After a test that stopped half-way: the windows it left open, whose main
// window has gone, are deleted without running their closing code.
inline void supprimeRestes()
{
    QList<QPointer<QWidget>> restes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QDialog") || w->inherits("frmTrimestre"))
            restes << w;
    }
    for (const QPointer<QWidget>& w : std::as_const(restes))
        delete w.data();
}

// Closes every window but the main one.
inline void fermeAutres(EssaiFenetre& e)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != e.fenetre.get() && w->isVisible())
            w->close();
    }
}
