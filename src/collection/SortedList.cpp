// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/SortedList.h"

#include <QListWidget>

namespace collection {

namespace {
// Keeps list boxes in order by inserting each line at the place a binary search finds, with its
// pick stored in the item under this role.
constexpr int kPickRole = Qt::UserRole;

bool zLineLess(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Lines differing only in letter case fall back to an exact comparison, so "Note" stands
    // before "note" whichever was added first.
    return c != 0 ? c < 0 : a < b;
}
} // namespace

void zAddSortedLine(QListWidget *box, const QString &strLine, const QString &strPick)
{
    int low = 0;
    int high = box->count();
    while (low < high) {
        const int mid = (low + high) / 2;
        // An equal line goes after those already there. The halving relies on the box being in
        // zLineLess order already.
        if (zLineLess(strLine, box->item(mid)->text()))
            high = mid;
        else
            low = mid + 1;
    }
    auto *item = new QListWidgetItem(strLine);
    item->setData(kPickRole, strPick);
    box->insertItem(low, item);
}

QString zLinePick(const QListWidgetItem *item) { return item->data(kPickRole).toString(); }

} // namespace collection
