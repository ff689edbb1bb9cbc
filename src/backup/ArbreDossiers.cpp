// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ArbreDossiers.h"

#include "core/DossierNatif.h"

#include <algorithm>

// chemin is the raw byte path and always ends in '/'; nom is its readable form for display. rang
// is the node's row under its parent. lu is set once the folder has been listed. The root has no
// parent and owns the whole tree through enfants.
struct ArbreDossiers::Noeud
{
    QByteArray chemin;
    QString nom;
    Noeud* parent = nullptr;
    int rang = 0;
    bool lu = false;
    std::vector<std::unique_ptr<Noeud>> enfants;
};

namespace {

// "/home/a" becomes "/home/a/", and "/home/a/" is left as it is, so child paths can be built by
// appending and prefix tests hold.
QByteArray avecBarre(const QByteArray& chemin)
{
    return chemin.endsWith('/') ? chemin : chemin + '/';
}

} // namespace

// Names compare ignoring case and with numbers by value, so "Dossier 2" sorts before "Dossier 10".
ArbreDossiers::ArbreDossiers(const QLocale& locale, QObject* parent)
    : QAbstractItemModel(parent), racine_(std::make_unique<Noeud>()), ordre_(locale)
{
    ordre_.setCaseSensitivity(Qt::CaseInsensitive);
    ordre_.setNumericMode(true);
}

ArbreDossiers::~ArbreDossiers() = default;

// The whole tree is replaced by one unread root. Inside the reset every old node is freed, so no
// index taken before it stays usable.
void ArbreDossiers::setRacine(const QByteArray& racine)
{
    beginResetModel();
    racine_ = std::make_unique<Noeud>();
    racine_->chemin = avecBarre(racine);
    endResetModel();
}

// An invalid index stands for the root; a valid one carries the Noeud pointer given to
// createIndex.
ArbreDossiers::Noeud* ArbreDossiers::noeud(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Noeud*>(index.internalPointer()) : racine_.get();
}

QModelIndex ArbreDossiers::indexDuNoeud(const Noeud* n) const
{
    // The root has no index; any other node uses its stored rang as its row.
    return n == racine_.get() ? QModelIndex() : createIndex(n->rang, 0, n);
}

// Lists each folder on the way as needed, so a deep path can be found before the user has opened
// its parents. With root "/home/" and chemin "/home/a/b", parts "a", "b" and a trailing empty part
// are tried. A path outside the root, or a part that is not a listed folder, gives an invalid
// index.
QModelIndex ArbreDossiers::indexDe(const QByteArray& chemin)
{
    const QByteArray cible = avecBarre(chemin);
    if (!cible.startsWith(racine_->chemin))
        return {};
    Noeud* n = racine_.get();
    // The trailing '/' and any doubled '/' give empty parts, which are skipped.
    for (const QByteArray& partie : cible.mid(racine_->chemin.size()).split('/')) {
        if (partie.isEmpty())
            continue;
        const QModelIndex index = indexDuNoeud(n);
        if (canFetchMore(index))
            fetchMore(index);
        const auto trouve = std::find_if(n->enfants.begin(), n->enfants.end(), [&](const auto& e) {
            // Bytes are compared exactly, so a part must match the folder name's case.
            return e->chemin == n->chemin + partie + '/';
        });
        if (trouve == n->enfants.end())
            return {};
        n = trouve->get();
    }
    return indexDuNoeud(n);
}

QByteArray ArbreDossiers::chemin(const QModelIndex& index) const
{
    return noeud(index)->chemin;
}

QModelIndex ArbreDossiers::index(int ligne, int colonne, const QModelIndex& parent) const
{
    const Noeud* n = noeud(parent);
    // There is one column only; any other column or a row out of range gives an invalid index.
    if (colonne != 0 || ligne < 0 || ligne >= int(n->enfants.size()))
        return {};
    return createIndex(ligne, 0, n->enfants[ligne].get());
}

QModelIndex ArbreDossiers::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    return indexDuNoeud(noeud(index)->parent);
}

int ArbreDossiers::rowCount(const QModelIndex& parent) const
{
    return int(noeud(parent)->enfants.size());
}

int ArbreDossiers::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant ArbreDossiers::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return noeud(index)->nom;
    case Qt::DecorationRole:
        return icone_;
    default:
        return {};
    }
}

bool ArbreDossiers::hasChildren(const QModelIndex& parent) const
{
    // Not read yet: it may hold folders, and opening it tells.
    const Noeud* n = noeud(parent);
    return !n->lu || !n->enfants.empty();
}

bool ArbreDossiers::canFetchMore(const QModelIndex& parent) const
{
    return !noeud(parent)->lu;
}

void ArbreDossiers::fetchMore(const QModelIndex& parent)
{
    Noeud* n = noeud(parent);
    // A folder is listed only once; later changes on disk show only after setRacine.
    if (n->lu)
        return;
    // Set before listing, so a folder with no subfolders is not listed again and hasChildren then
    // reports it empty.
    n->lu = true;
    std::vector<std::unique_ptr<Noeud>> enfants;
    // Only folders become nodes; files are skipped.
    for (const DossierNatif::Entree& e : DossierNatif::entrees(n->chemin)) {
        if (!e.estDossier)
            continue;
        auto enfant = std::make_unique<Noeud>();
        enfant->chemin = n->chemin + e.nom + '/';
        enfant->nom = DossierNatif::lisible(e.nom);
        enfant->parent = n;
        enfants.push_back(std::move(enfant));
    }
    std::sort(enfants.begin(), enfants.end(),
              [this](const auto& a, const auto& b) { return ordre_.compare(a->nom, b->nom) < 0; });
    // Nothing is inserted, but dataChanged makes the view ask hasChildren again, which is now
    // false.
    if (enfants.empty()) {
        // The expander goes: nothing inside.
        emit dataChanged(parent, parent);
        return;
    }
    // rang follows the sorted order, so the rows indexDuNoeud gives match the rows the view was
    // told about.
    for (std::size_t i = 0; i < enfants.size(); ++i)
        enfants[i]->rang = int(i);
    // The node had no children before its only listing, so the new children fill rows 0 to size −
    // 1. The rows are announced before they are moved in, and endInsertRows follows.
    beginInsertRows(parent, 0, int(enfants.size()) - 1);
    n->enfants = std::move(enfants);
    endInsertRows();
}
