// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Geometry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <cmath>

namespace platform {

int zTwipsToPx(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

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

namespace {

// How much room a control's text would lack in a box of the size given, in pixels across and
// down. Labels, check boxes and buttons tell; other controls lack nothing.
QSize zShortfallAt(const QWidget *control, const QSize &size)
{
    const auto lack = [](const QSize &need, const QSize &room) {
        return QSize(qMax(0, need.width() - room.width()), qMax(0, need.height() - room.height()));
    };
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty())
            return {0, 0};
        // A wrapped text needs its longest word across and its lines down.
        if (label->wordWrap())
            return lack({label->minimumSizeHint().width(), label->heightForWidth(size.width())}, size);
        return lack(label->sizeHint(), size);
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (button->text().isEmpty())
            return {0, 0};
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(QPoint(0, 0), size);
        option.text = button->text();
        QStyle::SubElement room = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(button))
            room = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(button))
            room = QStyle::SE_RadioButtonContents;
        else if (const auto *push = qobject_cast<const QPushButton *>(button); push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return lack(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()),
                    button->style()->subElementRect(room, &option, button).size());
    }
    return {0, 0};
}

// Where a control's text stands in its box: a box grows away from that side, or both ways
// from the middle.
Qt::Alignment zTextAlignment(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->alignment();
    if (qobject_cast<const QPushButton *>(control))
        return Qt::AlignCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The controls placed by hand in a window: its own, and those of plain frames in it (a list
// box's parts are the list box's to place, and a layout places its own).
void zAddPlaced(QWidget *parent, QList<QWidget *> &placed)
{
    if (parent->layout())
        return;
    for (QObject *o : parent->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (!c || c->isWindow())
            continue;
        placed << c;
        if (c->metaObject() == &QFrame::staticMetaObject || c->metaObject() == &QWidget::staticMetaObject)
            zAddPlaced(c, placed);
    }
}

QList<QWidget *> zPlacedControls(QWidget *window)
{
    QList<QWidget *> placed;
    zAddPlaced(window, placed);
    return placed;
}

// A control's extent along one side (across: left and right; down: top and bottom).
struct Span {
    int from, to; // to is one past the end
};
Span zSpan(const QRect &r, bool across)
{
    return across ? Span{r.left(), r.right() + 1} : Span{r.top(), r.bottom() + 1};
}

// Gives a control the room it lacks along one side from the free room beside it in its parent
// (up to the next control in its way or the parent's edge), on the side away from its text's
// alignment. False when the free room is not enough; the control then stays as it was.
bool zTakeFreeRoom(QWidget *c, int lacking, bool across)
{
    if (lacking <= 0)
        return true;
    const QRect r = c->geometry();
    const Span own = zSpan(r, across);
    const Span ownBand = zSpan(r, !across);
    int after = (across ? c->parentWidget()->width() : c->parentWidget()->height()) - own.to;
    int before = own.from;
    for (QObject *o : c->parentWidget()->children()) {
        auto *s = qobject_cast<QWidget *>(o);
        if (!s || s == c || s->isWindow())
            continue;
        const Span other = zSpan(s->geometry(), across);
        const Span band = zSpan(s->geometry(), !across);
        if (band.to <= ownBand.from || band.from >= ownBand.to)
            continue; // beside it, not in its way
        if (other.from >= own.to)
            after = qMin(after, other.from - own.to);
        else if (other.to <= own.from)
            before = qMin(before, own.from - other.to);
    }
    const Qt::Alignment align = zTextAlignment(c);
    const bool atEnd = across ? (align & Qt::AlignRight) : (align & Qt::AlignBottom);
    const bool inMiddle = across ? (align & Qt::AlignHCenter) : (align & Qt::AlignVCenter);
    int later = atEnd ? 0 : inMiddle ? lacking - lacking / 2 : lacking;
    int earlier = lacking - later;
    // A side without room leaves the rest to the other.
    if (later > after) {
        earlier += later - after;
        later = after;
    }
    if (earlier > before) {
        later = qMin(after, later + earlier - before);
        earlier = before;
    }
    if (later + earlier < lacking)
        return false;
    c->setGeometry(across ? r.adjusted(-earlier, 0, later, 0) : r.adjusted(0, -earlier, 0, later));
    return true;
}

// A place and size grown by factor from the window's corner, its ends rounded up so that no
// rounding takes room back from a text.
QRect zScaled(const QRect &r, double factor)
{
    const int left = int(std::lround(r.left() * factor));
    const int top = int(std::lround(r.top() * factor));
    return QRect(left, top, int(std::ceil((r.left() + r.width()) * factor)) - left,
                 int(std::ceil((r.top() + r.height()) * factor)) - top);
}

} // namespace

QSizeF zFitTexts(QWidget *window)
{
    const QList<QWidget *> controls = zPlacedControls(window);
    QList<QRect> designed;
    for (QWidget *c : controls)
        designed << c->geometry();
    const auto freeRoomIsEnough = [&controls] {
        for (QWidget *c : controls)
            for (bool across : {true, false}) {
                const QSize lack = zShortfallAt(c, c->size());
                if (!zTakeFreeRoom(c, across ? lack.width() : lack.height(), across))
                    return false;
            }
        return true;
    };
    // A text a little too long takes the free room beside it, and nothing else moves.
    if (freeRoomIsEnough())
        return {1, 1};

    // Otherwise the whole window grows, as it would on a larger screen scale: by the least
    // factor at which every text fits its grown box.
    for (qsizetype k = 0; k < controls.size(); ++k)
        controls[k]->setGeometry(designed[k]);
    const auto fitsAt = [&](double factor) {
        for (qsizetype k = 0; k < controls.size(); ++k)
            if (!zShortfallAt(controls[k], zScaled(designed[k], factor).size()).isNull())
                return false;
        return true;
    };
    double low = 1;
    double high = 4; // a font four times the designed one is taken as far as it goes
    if (fitsAt(high))
        for (int step = 0; step < 24; ++step) {
            const double mid = (low + high) / 2;
            (fitsAt(mid) ? high : low) = mid;
        }
    for (qsizetype k = 0; k < controls.size(); ++k)
        controls[k]->setGeometry(zScaled(designed[k], high));
    const QSize grown(int(std::ceil(window->width() * high)), int(std::ceil(window->height() * high)));
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(grown);
    else
        window->resize(grown);
    return {high, high};
}

int zWidthLacking(const QWidget *control) { return zShortfallAt(control, control->size()).width(); }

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
