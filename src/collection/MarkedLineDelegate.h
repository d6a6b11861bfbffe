// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "collection/FindResults.h"

#include <QStyledItemDelegate>

class QPaintDevice;

namespace collection {

// The line as it fits in width, drawn in font on device with its marked words in bold: where
// the marked words would end past the width, the text before them gives way to "…", keeping as
// much of it as leaves the first marked word, and as many after it as fit, in view.
ResultLine zFitLine(const ResultLine &line, const QFont &font, qreal width, QPaintDevice *device = nullptr);

// Paints a row of FindResults with its words in bold.
class MarkedLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace collection
