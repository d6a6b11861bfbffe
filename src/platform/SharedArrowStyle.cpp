// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SharedArrowStyle.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {

namespace {
// The style reads the arrow from its image files on each call: a sixth of the time a new note
// takes.
class SharedArrowStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap id, const QStyleOption *option, const QWidget *widget) const override
    {
        if (id != SP_ToolBarHorizontalExtensionButton && id != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(id, option, widget);
        // The arrow depends on the direction alone.
        const bool rtl = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        QIcon &shared = arrows_[id == SP_ToolBarVerticalExtensionButton][rtl];
        if (shared.isNull())
            shared = QProxyStyle::standardIcon(id, option, widget);
        return shared;
    }

private:
    mutable QIcon arrows_[2][2];
};
} // namespace

void zUseSharedArrowStyle() { QApplication::setStyle(new SharedArrowStyle(QApplication::style()->name())); }

} // namespace platform
