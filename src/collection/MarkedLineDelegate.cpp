// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/MarkedLineDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace collection {

namespace {

// Draws a result row with its marked words in bold, cutting the start of a line too long to show
// them. Marks travel as a flat list of start and length pairs, which become bold format ranges for
// a text layout. For each row, paint has zFitLine measure and shorten the line, lets the style
// draw the row without text, then lays out the fitted line and draws it itself.
QList<QTextLayout::FormatRange> zBoldMarks(const QList<int> &marks)
{
    QList<QTextLayout::FormatRange> formats;
    // An odd last entry has no length and is ignored.
    for (qsizetype k = 0; k + 1 < marks.size(); k += 2) {
        QTextLayout::FormatRange range;
        range.start = marks[k];
        range.length = marks[k + 1];
        range.format.setFontWeight(QFont::Bold);
        formats << range;
    }
    return formats;
}

// The text laid out in one line as wide as width, its marks in bold.
void zLayOut(QTextLayout &layout, const QList<int> &marks, qreal width)
{
    layout.setFormats(zBoldMarks(marks));
    QTextOption oneLine;
    // Without wrapping, the first line holds the whole text, so zFitLine can compare its natural
    // width with the width there is.
    oneLine.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(oneLine);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(width);
    layout.endLayout();
}

} // namespace

ResultLine zFitLine(const ResultLine &line, const QFont &font, qreal width, QPaintDevice *device)
{
    // The code below reads marks[0] and marks[1], so a line without a full pair goes back
    // unchanged.
    if (line.marks.size() < 2)
        return line;
    QTextLayout layout(line.text, font, device);
    zLayOut(layout, line.marks, width);
    const QTextLine laid = layout.lineAt(0);
    if (!laid.isValid() || laid.naturalTextWidth() <= width)
        return line;
    const auto x = [&laid](qsizetype at) { return laid.cursorToX(int(at)); };
    const qsizetype first = line.marks[0];
    const qreal cut = QFontMetricsF(font, device).horizontalAdvance(kCut);
    // The marked words from the first on that fit in view together.
    qsizetype end = first + line.marks[1];
    // Stops at the first mark that does not fit; the first mark is kept even when it alone is too
    // wide.
    for (qsizetype k = 2; k + 1 < line.marks.size(); k += 2) {
        const qsizetype next = line.marks[k] + line.marks[k + 1];
        if (x(next) - x(first) + cut > width)
            break;
        end = next;
    }
    // These marks show without a cut, so the line keeps its start and may run over on the right.
    if (x(end) <= width)
        return line;
    // The first place that leaves them in view after the "…", at the start of a character.
    const qreal least = x(end) + cut - width;
    qsizetype from = 0;
    // Halves the range up to first, so the cut never goes past the start of the first mark.
    for (qsizetype to = first; from < to;) {
        const qsizetype mid = (from + to) / 2;
        if (x(mid) < least)
            from = mid + 1;
        else
            to = mid;
    }
    QTextBoundaryFinder chars(QTextBoundaryFinder::Grapheme, line.text);
    chars.setPosition(from);
    if (!chars.isAtBoundary())
        from = qMin(chars.toNextBoundary(), first);
    ResultLine fitted;
    fitted.text = kCut + line.text.mid(from);
    // With a kCut of one character and from at 20, shift is -19 and a mark at 30 moves to 11.
    const qsizetype shift = kCut.size() - from;
    for (qsizetype k = 0; k + 1 < line.marks.size(); k += 2) {
        const qsizetype start = qMax(qsizetype(line.marks[k]), from);
        const qsizetype stop = line.marks[k] + line.marks[k + 1];
        if (start < stop)
            fitted.marks << int(start + shift) << int(stop - start);
    }
    return fitted;
}

void MarkedLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // Taken while opt still holds its text, which is cleared below.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const ResultLine line = zFitLine({opt.text, index.data(FindResults::MarksRole).value<QList<int>>()}, opt.font,
                                     qreal(textRect.width() - 2 * margin), painter->device());
    // The style draws the row's background, selection and focus; the text is drawn here.
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    QTextLayout layout(line.text, opt.font, painter->device());
    zLayOut(layout, line.marks, qreal(textRect.width()));
    const QTextLine laid = layout.lineAt(0);
    if (!laid.isValid())
        return;
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // The clip and pen set here must not carry over to what the painter draws next.
    painter->save();
    painter->setClipRect(textRect);
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, QPointF(textRect.left() + margin, textRect.top() + (textRect.height() - laid.height()) / 2));
    painter->restore();
}

} // namespace collection
