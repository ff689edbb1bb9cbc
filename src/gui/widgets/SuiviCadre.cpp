// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SuiviCadre.h"

#include <QEvent>
#include <QMargins>
#include <QWidget>

namespace SuiviCadre {

QMargins cadre(const QWidget& fenetre)
{
    // `frameGeometry` includes the window manager's frame while `geometry` does not. Each margin
    // is their difference on that side, so all four are 0 until the frame exists.
    const QRect dehors = fenetre.frameGeometry();
    const QRect dedans = fenetre.geometry();
    return {dedans.left() - dehors.left(), dedans.top() - dehors.top(),
            dehors.right() - dedans.right(), dehors.bottom() - dedans.bottom()};
}

namespace {

// Watches the window's events for a frame that is not the one last seen.
class Suivi : public QObject
{
public:
    // Parented to the window, the watcher is destroyed with it. The object name lets `surCadre`
    // find it again.
    explicit Suivi(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre)
    {
        setObjectName(QStringLiteral("suiviCadre"));
        fenetre.installEventFilter(this);
    }

    void applique(std::function<void()> dispose)
    {
        dispose_ = std::move(dispose);
        dispose_();
        // The frame is recorded after `dispose` runs, so only a later, different frame runs it
        // again.
        vu_ = cadre(fenetre_);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Only Show, Move and Resize events are looked at, since these are when a new frame can
        // appear.
        if (objet == &fenetre_ &&
            (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
            const QMargins maintenant = cadre(fenetre_);
            if (maintenant != vu_) {
                vu_ = maintenant;
                dispose_();
            }
        }
        // Returning false lets every event reach the window as usual.
        return false;
    }

private:
    QWidget& fenetre_;
    std::function<void()> dispose_;
    QMargins vu_;
};

} // namespace

void surCadre(QWidget& fenetre, std::function<void()> dispose)
{
    // Only this file names an object so.
    auto* suivi = static_cast<Suivi*>(
        fenetre.findChild<QObject*>(QStringLiteral("suiviCadre"), Qt::FindDirectChildrenOnly));
    // Each window gets at most one watcher; a second call reuses it and replaces its `dispose`.
    if (!suivi)
        suivi = new Suivi(fenetre);
    suivi->applique(std::move(dispose));
}

void place(QWidget& fenetre, std::function<QPoint(const QSize& exterieur)> position)
{
    // The window is captured by reference. The lambda lives in the watcher, which the window owns,
    // so it never outlives the window. Each run asks `position` again with the current outer size.
    surCadre(fenetre, [&fenetre, position = std::move(position)] {
        fenetre.move(position(fenetre.frameGeometry().size()));
    });
}

} // namespace SuiviCadre
