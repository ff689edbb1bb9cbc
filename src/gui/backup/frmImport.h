// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmImport;
}
class ArbreDossiers;
class HoteImport;
class QListWidgetItem;
struct Programme;

// The choice of a backup or an exported list to import: a place ("drive"),
// a folder of it, and the files there that the import knows by name. A
// click on a file shows its summary and, on Yes, imports it. The window it
// was opened from waits meanwhile; made at each opening, gone when closed.
class frmImport : public QDialog
{
    Q_OBJECT

public:
    frmImport(Programme& programme, HoteImport& hote, QWidget* parent = nullptr);
    ~frmImport() override;

    // Shows the window on the data folder, where the automatic backup lies.
    void ouvre();

    // cmdFin, Escape and the close box.
    void reject() override;

    // The folder whose files are listed, ending with '/', as the user reads it.
    QString dossierCourant() const;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void appliqueTextes();
    void Drive1_Change(int index);
    void Dir1_Change(const QByteArray& dossier);
    void File1_Click(QListWidgetItem* item);
    // The tree on `lieu`, `dossier` selected in it.
    void montreDossier(const QString& lieu, const QString& dossier);
    void remplitFichiers();
    void raccourcitLieux();

    Programme& p_;
    HoteImport& hote_;
    std::unique_ptr<Ui::frmImport> ui_;
    ArbreDossiers* arbre_;
    int lecteurPrecedent_ = -1;
    // As the system names it: its bytes need not be UTF-8.
    QByteArray dossierCourant_;
    bool fini_ = false;
};
