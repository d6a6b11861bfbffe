#include "platform/OnScreen.h"

#include "platform/Geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

bool zFitsOnScreen(const QWidget *window, const QWidget *reference, double topTwips, double leftTwips)
{
    QScreen *screen = reference ? reference->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return true;
    const QRect area = screen->availableGeometry();
    const QRect frame(zTwipsToPx(leftTwips), zTwipsToPx(topTwips), window->frameGeometry().width(),
                      window->frameGeometry().height());
    return frame.bottom() <= area.bottom() && frame.right() <= area.right();
}

void zRescueOffScreen(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(frame))
            return;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    const QRect area = primary->availableGeometry();
    // As near to the stored place as the primary screen allows, the whole window on it.
    const int x = qBound(area.left(), frame.left(), qMax(area.left(), area.right() + 1 - frame.width()));
    const int y = qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() + 1 - frame.height()));
    window->move(x, y);
}

} // namespace platform
