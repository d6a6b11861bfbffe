// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ToolBarFit.h"

#include <QAction>
#include <QEvent>
#include <QList>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// The least a button and a separator are narrowed to.
constexpr int kButtonRim = 4;
constexpr int kLeastSeparator = 2;

void zFit(QToolBar *bar, int width)
{
    QList<QWidget *> buttons;
    QList<QWidget *> separators;
    for (QAction *action : bar->actions())
        if (QWidget *item = bar->widgetForAction(action))
            (action->isSeparator() ? separators : buttons) << item;
    // The width the bar asks for with every item at the style's own size: its hint now, with the
    // narrowing taken back.
    int asked = bar->sizeHint().width();
    for (QWidget *item : buttons + separators)
        asked += item->sizeHint().width() - std::min(item->sizeHint().width(), item->maximumWidth());
    int excess = asked - width;
    const auto narrow = [&excess](const QList<QWidget *> &items, int least) {
        QList<int> widths;
        for (QWidget *item : items)
            widths << item->sizeHint().width();
        // One pixel at a time from each in turn, so they stay alike.
        for (bool narrowed = true; excess > 0 && narrowed;) {
            narrowed = false;
            for (int &w : widths)
                if (excess > 0 && w > least) {
                    --w;
                    --excess;
                    narrowed = true;
                }
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            const int most = widths[i] < items[i]->sizeHint().width() ? widths[i] : QWIDGETSIZE_MAX;
            // Set only when it changes: every change lays the toolbar out again.
            if (items[i]->maximumWidth() != most)
                items[i]->setMaximumWidth(most);
        }
    };
    narrow(buttons, bar->iconSize().width() + kButtonRim);
    narrow(separators, kLeastSeparator);
}

class ToolBarFit final : public QObject {
public:
    ToolBarFit(QToolBar *bar, int width) : QObject(bar), m_width(width) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A change of style lays the toolbar out again, once its buttons know their new sizes.
        if (event->type() == QEvent::LayoutRequest)
            zFit(static_cast<QToolBar *>(watched), m_width);
        return false;
    }

private:
    int m_width;
};

} // namespace

void zKeepToolBarWithin(QToolBar *bar, int width)
{
    bar->installEventFilter(new ToolBarFit(bar, width));
    zFit(bar, width);
}

} // namespace platform
