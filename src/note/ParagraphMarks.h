#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QTextDocument;

// A text area takes U+2029 (the paragraph separator) for a line break of its own, and gives every
// line break back as one; a note file that holds U+2029 would come back from a save with line
// breaks in its place. This keeps note of which of the text area's breaks stood for U+2029 in the
// text it was given, as the text is edited, so the text comes back as it was. (A break deleted and
// brought back by Undo comes back as a plain line break.)
class ParagraphMarks : public QObject {
public:
    explicit ParagraphMarks(QTextDocument *document);

    // What the document's text was set to: its U+2029 are marked.
    void zTextWasSet(const QString &strText);
    // The document's text, line breaks as "\n", U+2029 where one was marked.
    QString zText() const;

private:
    void zContentsChange(int position, int removed, int added);

    QTextDocument *m_document;
    QList<int> m_marks; // document positions of the breaks that stand for U+2029, in order
};
