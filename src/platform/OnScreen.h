// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QRect;
class QWidget;

namespace platform {

// Whether a window whose frame stands at the given place (twips) stays above the bottom and left
// of the right edge of the available area of the screen that shows `reference`.
bool zFitsOnScreen(const QWidget *window, const QWidget *reference, double topTwips, double leftTwips);

// The title bar of a window, on the screen. Before a window is first shown, and where the window
// system draws no frame, its frame is not known: a title bar of the style's height stands at the
// top of its place, above the window's inside.
QRect zTitleBar(const QWidget *window);

// A window keeps its place when its title bar and at least one of its pictures shown lie wholly
// within the available areas of the screens (a monitor unplugged, a smaller screen, a panel in
// the way leave too little to grab or click); otherwise it is moved onto the primary screen's.
void zRescueOffScreen(QWidget *window, const QList<const QWidget *> &pictures);

} // namespace platform
