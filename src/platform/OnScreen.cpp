// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OnScreen.h"

#include "platform/Geometry.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace platform {

bool zFitsOnScreen(const QWidget *window, const QWidget *reference, double topTwips, double leftTwips)
{
    QScreen *screen = reference ? reference->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return true;
    const QRect area = screen->availableGeometry();
    // Only the size is the window's own; the position is the proposed one, turned from twips into
    // pixels.
    const QRect frame(zTwipsToPx(leftTwips), zTwipsToPx(topTwips), window->frameGeometry().width(),
                      window->frameGeometry().height());
    // QRect's right and bottom are the last pixels inside: on an area 1080 high from 0, a frame
    // 100 high fits at top 980 (bottom 1079) but not at 981.
    return frame.bottom() <= area.bottom() && frame.right() <= area.right();
}

namespace {

// Where a window's inside starts on the screen, and its whole outline, frame and title bar
// included, as zTitleBar reckons them.
struct Outline {
    QRect outer;
    QRect titleBar;
    QPoint inside;
};

Outline zOutline(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    // A gap above the inside means the frame is known, and its height is the title bar's.
    if (inside.top() > frame.top())
        return {frame, QRect(frame.left(), frame.top(), frame.width(), inside.top() - frame.top()), inside.topLeft()};
    // Without that gap the style's title height stands in, and the inside is reckoned to start
    // below it. With a title of 30, a 200 x 150 frame at (100, 100) gives an outline 200 x 180 and
    // an inside at (100, 130).
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {frame.adjusted(0, 0, 0, title), QRect(frame.left(), frame.top(), frame.width(), title),
            frame.topLeft() + QPoint(0, title)};
}

} // namespace

QRect zTitleBar(const QWidget *window) { return zOutline(window).titleBar; }

void zRescueOffScreen(QWidget *window, const QList<const QWidget *> &pictures)
{
    const Outline outline = zOutline(window);
    QRegion screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens += screen->availableGeometry();
    // Tested against all screens joined, so a rectangle lying across two adjoining ones counts as
    // shown.
    const auto shown = [&screens](const QRect &r) { return QRegion(r).subtracted(screens).isEmpty(); };
    // One picture wholly in view is enough; with an empty list there is none, and the window is
    // moved.
    const bool picture = std::any_of(pictures.cbegin(), pictures.cend(), [&](const QWidget *p) {
        return !p->isHidden() && shown(QRect(outline.inside + p->mapTo(window, QPoint(0, 0)), p->size()));
    });
    if (shown(outline.titleBar) && picture)
        return;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    const QRect area = primary->availableGeometry();
    const QRect outer = outline.outer;
    // As near to the stored place as the primary screen allows, the whole window on it.
    const int x = qBound(area.left(), outer.left(), qMax(area.left(), area.right() + 1 - outer.width()));
    // The inner qMax keeps the upper bound from falling below the lower. A window 1200 high on an
    // area of 1080 from 0 would give -120; it goes to 0 instead, with its title bar in view.
    const int y = qBound(area.top(), outer.top(), qMax(area.top(), area.bottom() + 1 - outer.height()));
    window->move(x, y);
}

} // namespace platform
