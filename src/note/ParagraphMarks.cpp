/*
 * Remembers which paragraph breaks of a text document stood for U+2029, so that zText can give
 * those back and turn the others into line feeds. Each edit moves the remembered positions through
 * the document's contentsChange signal. zTextWasSet has to run after the document took the text,
 * because the signal of that change would drop or shift marks set before it.
 */
#include "note/ParagraphMarks.h"

#include <QTextDocument>

ParagraphMarks::ParagraphMarks(QTextDocument *document) : QObject(document), m_document(document)
{
    connect(document, &QTextDocument::contentsChange, this, &ParagraphMarks::zContentsChange);
}

void ParagraphMarks::zTextWasSet(const QString &strText)
{
    m_marks.clear();
    // The document holds one character for each character of the text, except CR LF, which is one break.
    int position = 0;
    for (qsizetype i = 0; i < strText.size(); ++i, ++position) {
        const QChar c = strText.at(i);
        if (c == QChar::ParagraphSeparator)
            m_marks.append(position);
        else if (c == QLatin1Char('\r') && i + 1 < strText.size() && strText.at(i + 1) == QLatin1Char('\n'))
            ++i;
    }
}

QString ParagraphMarks::zText() const
{
    QString text = m_document->toRawText();
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QChar::ParagraphSeparator)
            continue;
        // The marks ascend, so next only moves forward and one pass does.
        while (next < m_marks.size() && m_marks.at(next) < i)
            ++next;
        if (next == m_marks.size() || m_marks.at(next) != i)
            text[i] = QLatin1Char('\n');
    }
    return text;
}

void ParagraphMarks::zContentsChange(int position, int removed, int added)
{
    if (m_marks.isEmpty())
        return;
    QList<int> moved;
    moved.reserve(m_marks.size());
    for (const int mark : std::as_const(m_marks)) {
        if (mark < position) {
            moved.append(mark);
        } else if (mark >= position + removed) {
            // A mark at 10 moves to 13 when an edit at 4 removes 2 characters and adds 5.
            moved.append(mark + added - removed);
        } else if (removed == added && m_document->characterAt(mark) == QChar::ParagraphSeparator) {
            moved.append(mark); // a change of format only: the break is still there
        }
    }
    m_marks = moved;
}
