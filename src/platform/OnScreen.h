#pragma once

class QWidget;

namespace platform {

// Whether a window whose frame stands at the given place (twips) stays above the bottom and left
// of the right edge of the available area of the screen that shows `reference`.
bool zFitsOnScreen(const QWidget *window, const QWidget *reference, double topTwips, double leftTwips);

// A window that lies wholly outside the available area of every screen (a monitor unplugged,
// a smaller screen) is moved onto the primary screen's; one on any screen keeps its place.
void zRescueOffScreen(QWidget *window);

} // namespace platform
