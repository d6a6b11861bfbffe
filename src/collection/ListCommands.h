// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
namespace note {
struct NextNote;
}

// The two list windows, shown modally over owner.
namespace collection {

// Shows the active notes list and brings the picked note forward, restored to normal size.
void zShowList(QWidget *owner);
// Shows the saved notes history and opens its pick at the next-note place.
void zShowHistory(QWidget *owner, const note::NextNote &next);

} // namespace collection
