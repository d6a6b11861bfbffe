// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "note/NoteFile.h"
#include "platform/FileFacts.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class frmNote;

namespace note {

class NoteBar;

// An open note following its file (through FollowWatch). When the file's content changes, its
// hash differing from what the note last read or wrote (a note's own save never counts): a note
// without changes of its own reads it again in place; one with changes keeps them and its bar
// says so, with Reload and Keep Mine. A file removed or renamed away makes the note unsaved, so
// that closing it asks and Save writes it again. A conflict copy of the file beside it is named
// in the bar, with Open Copy and Dismiss; the file's state goes first.
class NoteFollow : public QObject {
    Q_OBJECT
public:
    NoteFollow(frmNote &note, NoteBar &bar);
    ~NoteFollow() override;

    // Looks at the note's file; with copies, the names of the conflict copies in its folder now.
    void zLook(const QStringList *copies);

    // The bar's buttons.
    void zReload();
    void zKeepMine();
    void zOpenCopy();
    void zDismiss();

private:
    enum class Disk { Same, Changed, Gone };
    void zTagChanged();
    void zLookAtFile();
    void zTakeCopies(const QStringList &copies);
    void zSayNext();
    QString zNumber() const;

    frmNote &m_note;
    NoteBar &m_bar;
    QString m_file;
    std::optional<platform::FileFacts> m_facts; // of the file when last looked at
    Disk m_disk = Disk::Same;
    QByteArray m_seen;                      // the hash of the content last seen on disk and dealt with
    std::optional<NoteContent> m_untouched; // the note when its file went, if it had no changes then
    QStringList m_copies;                   // names of the conflict copies not yet dismissed
    QSet<QString> m_dismissed;
    QString m_saidCopy; // the copy the bar names while it does
};

} // namespace note
