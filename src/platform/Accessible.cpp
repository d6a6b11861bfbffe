// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QLineEdit>
#include <QToolBar>
#include <QVariant>

namespace platform {

namespace {

// Roles travel as a dynamic property on the widget: zSetAccessibleRole stores one, and
// zRoleFactory reads it back when Qt asks for the widget's accessible interface. The toolbar
// helper takes the same path for its separators, while buttons are given their names directly.
const char *const kRoleProperty = "accessibleRole";

QAccessibleInterface *zRoleFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    // Null leaves the widget to Qt's other factories, so one without the property keeps its usual
    // interface.
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void zSetAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(zRoleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, int(role));
}

void zReadToolBarInOrder(QToolBar *bar, const QString &strMore)
{
    QList<QWidget *> items;
    for (QAction *action : bar->actions()) {
        QWidget *item = bar->widgetForAction(action);
        if (!item)
            continue;
        items << item;
        if (action->isSeparator())
            zSetAccessibleRole(item, QAccessible::Separator);
    }
    // Qt makes it with the toolbar, before any item; it shows at the end.
    for (QAbstractButton *button : bar->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (!items.contains(button)) {
            // A button that is no action's widget is Qt's own; raise() moves it last among the
            // toolbar's children.
            button->setAccessibleName(strMore);
            button->raise();
        }
}

void zShowClearButton(QLineEdit *field, const QString &strName)
{
    // Enabling comes first, as it creates the button searched for below.
    field->setClearButtonEnabled(true);
    for (QAbstractButton *clear : field->findChildren<QAbstractButton *>())
        clear->setAccessibleName(strName);
}

} // namespace platform
