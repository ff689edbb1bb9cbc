// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IconeSurvol.h"

#include "ClicClavier.h"

#include <QEvent>
#include <QMouseEvent>

#include <utility>

IconeSurvol::IconeSurvol(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // Space or Enter sends a synthetic press and release at the centre. The release lands inside
    // rect(), so mouseReleaseEvent emits clicked.
    ClicClavier::rendsClicable(this);
}

bool IconeSurvol::event(QEvent* event)
{
    // A picture has no text: a screen reader names it by its tooltip.
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip().trimmed());
    return QLabel::event(event);
}

void IconeSurvol::definitImages(const QPixmap& normale, const QPixmap& survol)
{
    // The pending drawing is dropped, so a later montreSurvol cannot replace the `survol` given
    // here.
    dessineSurvol_ = nullptr;
    normale_ = normale;
    survol_ = survol;
    // The picture follows the current hover state, whichever pair was shown before.
    setPixmap(survolee_ ? survol_ : normale_);
}

void IconeSurvol::definitImages(const QPixmap& normale, std::function<QPixmap()> dessineSurvol)
{
    normale_ = normale;
    // Stays empty until the pointer first comes over the picture.
    survol_ = QPixmap();
    dessineSurvol_ = std::move(dessineSurvol);
    if (survolee_)
        montreSurvol();
    else
        setPixmap(normale_);
}

void IconeSurvol::montreNormale()
{
    survolee_ = false;
    setPixmap(normale_);
}

void IconeSurvol::montreSurvol()
{
    survolee_ = true;
    if (dessineSurvol_)
        survol_ = std::exchange(dessineSurvol_, nullptr)();
    setPixmap(survol_);
}

void IconeSurvol::enterEvent(QEnterEvent* event)
{
    montreSurvol();
    QLabel::enterEvent(event);
}

void IconeSurvol::leaveEvent(QEvent* event)
{
    montreNormale();
    QLabel::leaveEvent(event);
}

void IconeSurvol::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release inside the picture counts. A press dragged off and released outside emits
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void IconeSurvol::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}
