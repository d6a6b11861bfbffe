// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/NoteFollow.h"

#include "common/Files.h"
#include "common/Handlers.h"
#include "common/Log.h"
#include "note/ConflictCopy.h"
#include "note/FollowWatch.h"
#include "note/NoteBar.h"
#include "note/NoteOpen.h"
#include "note/NoteTag.h"
#include "note/frmNote.h"

#include <QPushButton>

#include <algorithm>

namespace note {

namespace {
void zLog(const QString &strLine)
{
    QString line = strLine;
    modCommon::zWriteLog(line);
}
} // namespace

NoteFollow::NoteFollow(frmNote &note, NoteBar &bar) : QObject(&note), m_note(note), m_bar(bar)
{
    connect(&note, &frmNote::tagChanged, this, [this] { zTagChanged(); });
    modCommon::zWire(bar.PButReload, &QPushButton::clicked, &note, "PButReload_Click", [this] { zReload(); });
    modCommon::zWire(bar.PButKeepMine, &QPushButton::clicked, &note, "PButKeepMine_Click", [this] { zKeepMine(); });
    modCommon::zWire(bar.PButOpenCopy, &QPushButton::clicked, &note, "PButOpenCopy_Click", [this] { zOpenCopy(); });
    modCommon::zWire(bar.PButDismiss, &QPushButton::clicked, &note, "PButDismiss_Click", [this] { zDismiss(); });
}

NoteFollow::~NoteFollow()
{
    if (FollowWatch *watch = FollowWatch::zWatch())
        watch->zFollow(this, {});
}

QString NoteFollow::zNumber() const { return zNoteNumber(m_note.zTagWord(TagWord::Name)); }

void NoteFollow::zTagChanged()
{
    // Every keystroke sets the tag; only another file starts the following anew.
    const QString file = m_note.zTagWord(TagWord::FilePath);
    if (file == m_file)
        return;
    m_file = file;
    m_facts.reset();
    m_disk = Disk::Same;
    m_seen.clear();
    m_untouched.reset();
    m_copies.clear();
    m_dismissed.clear();
    zSayNext();
    if (FollowWatch *watch = FollowWatch::zWatch())
        watch->zFollow(this, m_file);
}

void NoteFollow::zLook(const QStringList *copies)
{
    if (m_file.isEmpty())
        return;
    if (copies)
        zTakeCopies(*copies);
    zLookAtFile();
    zSayNext();
}

void NoteFollow::zLookAtFile()
{
    const platform::FileFacts facts = platform::zFileFacts(m_file);
    if (m_facts && facts == *m_facts)
        return;
    m_facts = facts;
    const bool saved = m_note.zTagWord(TagWord::SavedMark) == kSavedMark;
    if (!facts.regular) {
        if (m_disk == Disk::Gone)
            return;
        m_disk = Disk::Gone;
        // The note now holds the only copy of its text: closing it asks, and Save writes it again.
        m_untouched.reset();
        if (saved) {
            m_untouched = m_note.zContent();
            m_note.zUnSaveNote();
        }
        zLog(QStringLiteral("The note file '%1' is no longer on disk; note %2 keeps its text, unsaved.")
                 .arg(m_file, zNumber()));
        return;
    }
    const FileStamp now = frmNote::zFileStampOf(m_file);
    // Unreadable for now: looked at again when it next changes.
    if (now.size < 0)
        return;
    const FileStamp known = m_note.zFileStamp();
    const bool wasGone = m_disk == Disk::Gone;
    // Made unsaved only by its file going, and not changed since.
    const bool untouched = m_untouched && *m_untouched == m_note.zContent();
    m_untouched.reset();
    if (!known.hash.isEmpty() && now.hash == known.hash) {
        // What the note last read or wrote: its own save, or the same bytes written again.
        m_seen = now.hash;
        m_disk = Disk::Same;
        if (wasGone && untouched)
            zReadNoteAgain(m_note);
        else if (now != known) // its time moved: the next save has nothing to ask
            m_note.zSetFileState(m_note.zFileEncoding(), now);
        return;
    }
    if (known.hash.isEmpty() && m_seen.isEmpty()) {
        // A note that never knew its file takes what it finds there as seen.
        m_seen = now.hash;
        return;
    }
    // Seen already: the bar says so, or Keep Mine let it stand.
    if (now.hash == m_seen && !wasGone)
        return;
    m_seen = now.hash;
    if ((saved || untouched) && zReadNoteAgain(m_note)) {
        m_disk = Disk::Same;
        return;
    }
    m_disk = Disk::Changed;
    if (!saved && !untouched)
        zLog(QStringLiteral("The note file '%1' changed on disk; note %2 has changes of its own and keeps them.")
                 .arg(m_file, zNumber()));
}

void NoteFollow::zTakeCopies(const QStringList &copies)
{
    const QString name = modCommon::zGetFileFromPath(m_file);
    QStringList mine;
    for (const QString &copy : copies)
        if (!m_dismissed.contains(copy) && zConflictOriginal(copy) == name)
            mine << copy;
    std::sort(mine.begin(), mine.end());
    for (const QString &copy : std::as_const(mine))
        if (!m_copies.contains(copy))
            zLog(QStringLiteral("A conflicting copy of the note file '%1' stands beside it: %2; note %3 names it.")
                     .arg(m_file, copy, zNumber()));
    m_copies = mine;
}

void NoteFollow::zSayNext()
{
    // The file's own state first: it decides what a save does.
    std::optional<NoteBar::Say> say;
    QString copy;
    if (m_file.isEmpty())
        say.reset();
    else if (m_disk == Disk::Gone)
        say = NoteBar::Say::Gone;
    else if (m_disk == Disk::Changed)
        say = NoteBar::Say::Changed;
    else if (!m_copies.isEmpty()) {
        say = NoteBar::Say::Copy;
        copy = m_copies.first();
    }
    // Said already: the bar stays as it is, a button that has the keyboard too.
    if (say == m_bar.zSaying() && copy == m_saidCopy)
        return;
    m_saidCopy = copy;
    if (say)
        m_bar.zSay(*say, copy);
    else
        m_bar.zHide();
}

void NoteFollow::zReload()
{
    if (zReadNoteAgain(m_note)) {
        m_disk = Disk::Same;
        m_seen = m_note.zFileStamp().hash;
    }
    zSayNext();
}

void NoteFollow::zKeepMine()
{
    // The note keeps what it knew of its file, so the next save asks before it overwrites.
    m_disk = Disk::Same;
    zSayNext();
}

void NoteFollow::zOpenCopy()
{
    if (m_copies.isEmpty())
        return;
    const QString copy = m_copies.takeFirst();
    m_dismissed.insert(copy);
    zSayNext();
    const FollowWatch *watch = FollowWatch::zWatch();
    if (const NextNote *next = watch ? watch->zNextNote() : nullptr)
        zDoOpen(zFolderOf(m_file) + QLatin1Char('/') + copy, *next);
}

void NoteFollow::zDismiss()
{
    if (m_copies.isEmpty())
        return;
    m_dismissed.insert(m_copies.takeFirst());
    zSayNext();
}

} // namespace note
