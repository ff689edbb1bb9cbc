// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QCollator>
#include <QVariant>

#include <memory>
#include <vector>

// The folders under one place, for the import window's folder tree. Each
// folder's path is kept as the system's bytes, so that a folder whose name
// is not valid UTF-8 is listed and reached like any other. A folder's
// subfolders are read the first time it is opened.
class ArbreDossiers : public QAbstractItemModel
{
public:
    explicit ArbreDossiers(const QLocale& locale, QObject* parent = nullptr);
    ~ArbreDossiers() override;

    // The place whose folders are listed (ending with '/'); it is the tree's
    // invisible root.
    void setRacine(const QByteArray& racine);
    // Opens the folders down to `chemin`, under the root; invalid when it
    // lies elsewhere or cannot be reached.
    QModelIndex indexDe(const QByteArray& chemin);
    // A folder's path, ending with '/'; the root's for an invalid index.
    QByteArray chemin(const QModelIndex& index) const;

    // The picture shown beside each folder (the window gives one).
    void setIconeDossier(const QVariant& icone) { icone_ = icone; }

    QModelIndex index(int ligne, int colonne, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Noeud;
    Noeud* noeud(const QModelIndex& index) const;
    QModelIndex indexDuNoeud(const Noeud* n) const;

    std::unique_ptr<Noeud> racine_;
    QCollator ordre_;
    QVariant icone_;
};
