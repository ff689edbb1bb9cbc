// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

// A clickable picture of the main window that shows its highlighted twin
// while the pointer is over it.
class IconeSurvol : public QLabel
{
    Q_OBJECT

public:
    explicit IconeSurvol(QWidget* parent = nullptr);

    void definitImages(const QPixmap& normale, const QPixmap& survol);
    // The highlighted twin drawn by `dessineSurvol` when the pointer first
    // comes over the picture: most are never hovered in a run.
    void definitImages(const QPixmap& normale, std::function<QPixmap()> dessineSurvol);
    void montreNormale();
    void montreSurvol();
    bool survolee() const { return survolee_; }

signals:
    void clicked();
    void doubleClicked();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap normale_;
    QPixmap survol_;
    std::function<QPixmap()> dessineSurvol_;
    bool survolee_ = false;
};
