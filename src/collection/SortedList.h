// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QListWidget;
class QListWidgetItem;

// The sorted list boxes of the two list windows: lines in alphabetical order of their whole
// text, letter case aside ("Note10" before "Note2"), each line carrying the pick it stands for.
namespace collection {

void zAddSortedLine(QListWidget *box, const QString &strLine, const QString &strPick);

// The pick of a line: its whole note or file name, spaces included.
QString zLinePick(const QListWidgetItem *item);

} // namespace collection
