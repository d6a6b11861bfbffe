// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "collection/NoteIndex.h"
#include "note/NewNote.h"

#include <QDialog>
#include <atomic>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QThread;
namespace collection {
class FindResults;
class NoteWatch;
}

// Find Notes: a search over the saved notes of the program folder. Modeless: notes opened from
// it leave it standing. Its notes are read once, on a thread of their own, when it first opens;
// a file that changes while it is loaded is read again at the next keystroke, and a folder
// replaced at the same path is read anew. Close and Escape hide it and it keeps its state, but
// gives back its watches until it shows again; its close box unloads it.
class frmFind : public QDialog {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("frmFind");
    frmFind(QWidget *owner, const note::NextNote &next);
    ~frmFind() override;

    QLineEdit *TFind;
    QLabel *LReading; // "Reading notes…" while they are read
    QListView *LBoxFind;
    QLabel *LNoneFound; // in the list's place while the words typed are in no note
    QPushButton *PButOpen;
    QPushButton *PButClose;

    // Shown, restored when minimized, in front, the search field with the keyboard.
    void zShowInFront();
    // Whether the notes have been read.
    bool zNotesRead() const { return m_index != nullptr; }

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Reading;
    void zPlaceBelow(const QWidget *owner);
    void zStartReading();
    void zReadingDone(const std::shared_ptr<Reading> &reading);
    // The folder at the path is another than the one read (moved away, made anew): its notes
    // are read anew, and true.
    bool zReadAnewWhenReplaced();
    void TFind_Change();
    void PButOpen_Click();
    void PButClose_Click();
    // The files that changed since the last search read again; true when any was.
    bool zTakeChanges();
    // The files changed taken in, then the notes that hold the words typed.
    void zSearch();
    void zShowFound(bool indexChanged);
    void zShowNoneFound(bool none);

    note::NextNote m_next;
    QString m_folder;
    collection::FindResults *m_results;
    std::unique_ptr<collection::NoteIndex> m_index; // null until the notes are read
    QThread *m_reader = nullptr;
    std::atomic<bool> m_stop = false;
    collection::NoteWatch *m_watch = nullptr;
    bool m_readFailed = false; // the folder could not be read
    // The last search, which the next one narrows when it only adds to it.
    QStringList m_words;
    std::vector<collection::Found> m_found;
};

namespace collection {

// Find Notes: the one Find Notes window, made (and its notes read) on the first call, in front.
void zShowFind(QWidget *owner, const note::NextNote &next);

} // namespace collection
