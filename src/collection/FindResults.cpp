// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/FindResults.h"

#include "collection/FolderScan.h"
#include "collection/NoteIndex.h"
#include "common/WordMatch.h"
#include "note/NoteFile.h"
#include "platform/Failure.h"
#include "platform/OpenFile.h"

#include <QCoreApplication>
#include <algorithm>

namespace collection {

namespace {

// How much of a text line a result shows, and how much of it comes before the first word.
constexpr qsizetype kLineChars = 80;
// Counted in UTF-16 units. It must stay below kLineChars, or a cut line could end before the word
// it is meant to show.
constexpr qsizetype kBeforeWord = 24;

const QString kFieldGap = QStringLiteral(" - ");
// The text of the note as it is now; empty when it cannot be read or is no note any more.
QString zNoteText(const QString &strFolder, const QByteArray &name)
{
    // The bytes are parsed inside the callback because they point to a buffer that is valid only
    // there. A failed read arrives as null bytes and leaves the text empty; the catch takes what
    // is thrown outside the file's read, such as when the folder is opened.
    QString text;
    const std::vector<QByteArray> only{name};
    try {
        zReadNoteFolder(
            strFolder, kMostIndexedBytes,
            [&text](const ReadNoteFile &f) {
                if (f.bytes && !f.bytes->isEmpty())
                    text = note::zParseNote(*f.bytes).text;
                return true;
            },
            &only);
    } catch (const platform::Failure &) {
    }
    return text;
}

// Clips each place to [from, to) and moves it by shift, the position in the result where from
// lands. With from 10, to 90 and shift 20, a word at 30 to 35 is marked as start 40, length 5.
void zAddMarks(QList<int> &marks, const std::vector<modCommon::TextPlace> &places, qsizetype from, qsizetype to,
               qsizetype shift)
{
    for (const auto &[start, end] : places) {
        const qsizetype s = qMax(start, from);
        const qsizetype e = qMin(end, to);
        if (s < e)
            marks << int(s - from + shift) << int(e - s);
    }
}

} // namespace

ResultLine zResultLine(const QString &strName, const QString &strTitle, const QString &strText,
                       const QStringList &words)
{
    ResultLine line;
    line.text = strName + kFieldGap;
    if (strTitle.isEmpty()) {
        line.text += QCoreApplication::translate("FindResults", "** No title on note **");
    } else {
        // The marks go in before the title is appended, while the text's size is still the
        // position where the title will start.
        zAddMarks(line.marks, modCommon::zWordPlaces(strTitle, words), 0, strTitle.size(), line.text.size());
        line.text += strTitle;
    }
    for (const QString &textLine : strText.split(QLatin1Char('\n'))) {
        const std::vector<modCommon::TextPlace> places = modCommon::zWordPlaces(textLine, words);
        if (places.empty())
            continue;
        // The whole line when it fits; else from a little before the first word, as far as
        // fits. Outer white space is left out.
        qsizetype lead = 0;
        while (lead < textLine.size() && textLine.at(lead).isSpace())
            ++lead;
        qsizetype tail = textLine.size();
        while (tail > lead && textLine.at(tail - 1).isSpace())
            --tail;
        // With lead 0, tail 200 and the word at 100, min(76, 120) starts the cut at 76; with the
        // word at 190, min(166, 120) starts it at 120, so the line's end fills the width. A tail
        // of 80 or less gives lead.
        qsizetype from = qMax(lead, qMin(places.front().first - kBeforeWord, tail - kLineChars));
        // A cut between the halves of a surrogate pair would leave a broken character, so both
        // ends widen by one unit.
        if (from > lead && textLine.at(from).isLowSurrogate())
            --from;
        qsizetype to = qMin(tail, from + kLineChars);
        if (to < tail && textLine.at(to).isLowSurrogate())
            ++to;
        line.text += kFieldGap;
        if (from > lead)
            line.text += kCut;
        zAddMarks(line.marks, places, from, to, line.text.size());
        QString shown = textLine.mid(from, to - from);
        // One character for one, so the marks just added still fit.
        shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
        line.text += shown;
        if (to < tail)
            line.text += kCut;
        break;
    }
    return line;
}

void FindResults::zSetRows(const QString &strFolder, std::vector<Row> rows, const QStringList &words)
{
    beginResetModel();
    m_folder = strFolder;
    m_rows = std::move(rows);
    m_words = words;
    // Kept as long as m_rows, since zLine indexes both by row; emptying every slot drops the lines
    // of the previous search.
    m_lines.assign(m_rows.size(), std::nullopt);
    endResetModel();
}

QString FindResults::zPath(int row) const
{
    const QString prefix = m_folder.endsWith(QLatin1Char('/')) ? m_folder : m_folder + QLatin1Char('/');
    return prefix + platform::zPathText(m_rows[size_t(row)].name);
}

int FindResults::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

const ResultLine &FindResults::zLine(int row) const
{
    // Filled once and kept until the next zSetRows, even when the note could not be read and only
    // its name and title show.
    std::optional<ResultLine> &line = m_lines[size_t(row)];
    if (!line) {
        const Row &r = m_rows[size_t(row)];
        line = zResultLine(platform::zPathText(r.name), r.title, zNoteText(m_folder, r.name), m_words);
    }
    return *line;
}

QVariant FindResults::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return zLine(index.row()).text;
    // Whichever of text or marks is asked for first reads the note; the path needs no read.
    case MarksRole: return QVariant::fromValue(zLine(index.row()).marks);
    case PathRole: return zPath(index.row());
    default: return {};
    }
}

} // namespace collection
