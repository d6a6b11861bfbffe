// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

class QLineEdit;
class QToolBar;
class QWidget;

namespace platform {

// Gives a widget the role a screen reader announces, where Qt's guess from its class is wrong:
// a window that is a plain QWidget reads as a filler, a QFrame as a window of its own. Called
// before the widget is shown, as the first question about it decides its role for good.
void zSetAccessibleRole(QWidget *widget, QAccessible::Role role);

// A toolbar read in the order it shows: its separators read as separators, and the button Qt
// keeps for the items that do not fit comes last, named strMore.
void zReadToolBarInOrder(QToolBar *bar, const QString &strMore);

// Turns on a field's clear button; Qt's button shows only a picture, so it is given strName.
void zShowClearButton(QLineEdit *field, const QString &strName);

} // namespace platform
