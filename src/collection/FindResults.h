// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The lines of the Find Notes list.
namespace collection {

// What stands where a line of the list was cut short.
inline const QString kCut = QStringLiteral("\u2026");

// A line of the list, and the places of the words marked in it: start and length, one pair
// after the other.
struct ResultLine {
    QString text;
    QList<int> marks;
};

// The line of a note found: its file name, its title (or "** No title on note **") and the first
// line of its text that holds a word, cut to fit around the first word it holds; the words are
// marked in the title and in that line.
ResultLine zResultLine(const QString &strName, const QString &strTitle, const QString &strText,
                       const QStringList &words);

// The notes found, one row each. The line of a row is made when the list first shows it: the
// note's text is read again then, so the index need not keep it.
class FindResults : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { PathRole = Qt::UserRole + 1, MarksRole };
    struct Row {
        QByteArray name; // the file's, as the file system holds it
        QString title;
    };

    explicit FindResults(QObject *parent) : QAbstractListModel(parent) {}

    // The rows of a search for words (folded) in the notes of strFolder.
    void zSetRows(const QString &strFolder, std::vector<Row> rows, const QStringList &words);
    QString zPath(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    const ResultLine &zLine(int row) const;
    QString m_folder;
    std::vector<Row> m_rows;
    QStringList m_words;
    mutable std::vector<std::optional<ResultLine>> m_lines;
};

} // namespace collection
