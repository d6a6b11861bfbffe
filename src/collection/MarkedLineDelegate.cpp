// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/MarkedLineDelegate.h"

#include "collection/FindResults.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace collection {

void MarkedLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QString text = opt.text;
    // The style draws the row's background, selection and focus; the text is drawn here.
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    QList<QTextLayout::FormatRange> formats;
    const QList<int> marks = index.data(FindResults::MarksRole).value<QList<int>>();
    for (qsizetype k = 0; k + 1 < marks.size(); k += 2) {
        QTextLayout::FormatRange range;
        range.start = marks[k];
        range.length = marks[k + 1];
        range.format.setFontWeight(QFont::Bold);
        formats << range;
    }
    QTextLayout layout(text, opt.font, painter->device());
    layout.setFormats(formats);
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(oneLine);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setLineWidth(qreal(textRect.width()));
    layout.endLayout();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setClipRect(textRect);
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, QPointF(textRect.left() + margin, textRect.top() + (textRect.height() - line.height()) / 2));
    painter->restore();
}

} // namespace collection
