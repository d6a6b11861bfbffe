#include "platform/Geometry.h"

#include <QWidget>
#include <cmath>

namespace platform {

int zTwipsToPx(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

int zWinTop(const QWidget *w) { return zPxToTwips(w->frameGeometry().top()); }
int zWinLeft(const QWidget *w) { return zPxToTwips(w->frameGeometry().left()); }
int zWinWidth(const QWidget *w) { return zPxToTwips(w->frameGeometry().width()); }
int zWinHeight(const QWidget *w) { return zPxToTwips(w->frameGeometry().height()); }

// move() places a window's frame; resize() sizes its client area, so the frame is added back.
void zSetWinTop(QWidget *w, double twips) { w->move(w->frameGeometry().left(), zTwipsToPx(twips)); }
void zSetWinLeft(QWidget *w, double twips) { w->move(zTwipsToPx(twips), w->frameGeometry().top()); }

void zSetWinWidth(QWidget *w, double twips)
{
    const int frame = w->frameGeometry().width() - w->width();
    w->resize(qMax(1, zTwipsToPx(twips) - frame), w->height());
}

void zSetWinHeight(QWidget *w, double twips)
{
    const int frame = w->frameGeometry().height() - w->height();
    w->resize(w->width(), qMax(1, zTwipsToPx(twips) - frame));
}

void zSetGeometry(QWidget *w, int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    w->setGeometry(zTwipsToPx(leftTwips), zTwipsToPx(topTwips), zTwipsToPx(widthTwips), zTwipsToPx(heightTwips));
}

WindowState zWindowState(const QWidget *w)
{
    if (w->isMinimized())
        return WindowState::Minimized;
    if (w->isMaximized())
        return WindowState::Maximized;
    return WindowState::Normal;
}

void zSetWindowState(QWidget *w, WindowState state)
{
    Qt::WindowStates s = w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (state == WindowState::Minimized)
        s |= Qt::WindowMinimized;
    else if (state == WindowState::Maximized)
        s |= Qt::WindowMaximized;
    w->setWindowState(s);
}

void zBringToFront(QWidget *w)
{
    if (w->isHidden())
        w->show();
    w->raise();
    w->activateWindow();
}

void zRestoreAndRaise(QWidget *w, Restore restore)
{
    if (restore == Restore::ToNormal || w->isMinimized())
        zSetWindowState(w, WindowState::Normal);
    zBringToFront(w);
}

} // namespace platform
