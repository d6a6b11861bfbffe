// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Places and sizes are kept in twips; Qt's high-DPI scaling takes device-independent pixels on.
inline constexpr int kTwipsPerPixel = 15;

int zTwipsToPx(double twips);
inline int zPxToTwips(int px) { return px * kTwipsPerPixel; }

// Top, Left, Width and Height of a window are those of its frame, in twips.
int zWinTop(const QWidget *w);
int zWinLeft(const QWidget *w);
int zWinWidth(const QWidget *w);
int zWinHeight(const QWidget *w);
void zSetWinTop(QWidget *w, double twips);
void zSetWinLeft(QWidget *w, double twips);
void zSetWinWidth(QWidget *w, double twips);
void zSetWinHeight(QWidget *w, double twips);

// Place and size in twips: of a window, its client area (its designed place and size); of a
// control, its place inside its parent.
void zSetGeometry(QWidget *w, int leftTwips, int topTwips, int widthTwips, int heightTwips);

// The designed places and sizes fit a font of their own. Where the texts of a fixed window do not
// fit their controls under the user's font, a text a little too long takes the free room beside
// its control; where that is not enough, the window and every control placed in it grow by the
// least factor at which every text fits, as on a larger screen scale. At a font they fit, nothing
// moves. Returns the factors across and down (1 where the window kept its size).
QSizeF zFitTexts(QWidget *window);
// How many pixels wider a label, check box or button must be for its text to fit, by the measure
// zFitTexts takes; 0 when it fits.
int zWidthLacking(const QWidget *control);

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
WindowState zWindowState(const QWidget *w);
void zSetWindowState(QWidget *w, WindowState state);
void zBringToFront(QWidget *w);

// How far zRestoreAndRaise restores a window: out of minimized only (a note found already open,
// the close question, a second start), or back to normal size from any state (a pick in the
// active notes list).
enum class Restore { IfMinimized, ToNormal };
// Restores the window as asked, then brings it to the front.
void zRestoreAndRaise(QWidget *w, Restore restore = Restore::IfMinimized);

} // namespace platform
