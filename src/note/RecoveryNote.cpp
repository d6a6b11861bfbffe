// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/RecoveryNote.h"

#include "common/Log.h"
#include "common/Separators.h"
#include "note/Captions.h"
#include "note/NewNote.h"
#include "note/NoteFonts.h"
#include "note/NotePlaces.h"
#include "note/NoteTag.h"
#include "note/RecoveryCopy.h"
#include "note/frmNote.h"
#include "platform/Languages.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QDir>

using modCommon::kCrLf;

namespace note {

// Turns the recovery copies found on disk back into open notes and reports the outcome; a second
// function warns when such copies cannot be written. Each file is read into a record: a readable
// one is handed to zShowNextNote, whose callback fills the new window, an unreadable one goes into
// a list with its reason. The results are gathered in parallel lists, English for the log and
// translated for the box, so one box covers however many copies there were. No copy is deleted
// here.
void zRecoverNotes(const NextNote &next)
{
    const QDir folder(zRecoveryFolder());
    // No folder is the normal case: zRemoveRecoveryFile takes emptied folders away, so a clean end
    // leaves none.
    if (!folder.exists())
        return;
    // Oldest first, as the notes were most likely opened.
    const QFileInfoList copies = folder.entryInfoList({kRecoveryPattern}, QDir::Files, QDir::Time | QDir::Reversed);
    int wcBrought = 0;
    QStringList lost; // each copy that could not be read, and why
    QStringList lostShown;
    for (const QFileInfo &copy : copies) {
        platform::Said why;
        const std::optional<RecoveryRecord> read = zReadRecoveryFile(copy.filePath(), &why);
        if (!read) {
            // The name is the subject of the reason in each language.
            const QString name = QDir::toNativeSeparators(copy.filePath()) + QLatin1Char(' ');
            lost << name + why.english;
            lostShown << name + why.shown;
            continue;
        }
        const RecoveryRecord &r = *read;
        // The callback refers to this turn's record and file entry, so it must run before the loop
        // goes on to the next copy.
        zShowNextNote(next, [&r, &copy](frmNote &note, const QString &number) {
            // A size the text area refuses leaves the one it has. The tag is still empty here, so
            // the text's change marks nothing.
            zApplyFont(
                note, {r.fontSize, r.fontName, r.fontBold, r.fontItalic}, [] {}, r.text);
            // The cleaned title and path serve both the tag and the caption, so the two agree.
            const QString title = zTagWordSafe(r.title);
            const QString path = zTagWordSafe(r.filePath);
            // The empty word stands where the saved mark would be. With the mark there,
            // RecoveryKeeper::zKeep would take the note for saved and drop its copy.
            note.setTag(zMakeNoteTag({zNoteName(number), title, path, QString(), zTagWordSafe(r.date)}));
            note.setWindowTitle(zRecoveredNoteCaption(number, title, path));
            // The stamp comes from the record, not from the file as it is now: it tells which
            // state of the file the changes were based on.
            note.zSetFileState(r.encoding, r.stamp);
            zApplyKeptState(note);
            // Without an adopted file zKeep would make up a new name, and this copy would come
            // back as a second note at the next start.
            note.zAdoptRecoveryCopy(copy.filePath());
        });
        ++wcBrought;
    }
    // Logged in English, shown in the person's language.
    QStringList said;
    QStringList shown;
    if (wcBrought > 0) {
        said << (wcBrought == 1
                     ? QStringLiteral("1 note that was not saved when the program last ended has been brought back.")
                     : QStringLiteral(
                           "%1 notes that were not saved when the program last ended have been brought back.")
                           .arg(wcBrought));
        shown << platform::zCountText(
            "RecoveryNote",
            QT_TRANSLATE_N_NOOP("RecoveryNote",
                                "%n note(s) that were not saved when the program last ended have been brought back."),
            wcBrought, said.last());
    }
    // A copy that cannot be read may still hold what a person typed: it stays, and is named.
    if (!lost.isEmpty()) {
        // Here arg belongs to the plural text alone. For 2 lost copies it turns %1 into 2 and
        // leaves %2, which the next arg fills with the names; for one copy that next arg fills %1.
        const QString english = lost.size() == 1 ? QStringLiteral("1 note could not be brought back: %1. The copy is "
                                                                  "kept where it is.")
                                                 : QStringLiteral("%1 notes could not be brought back: %2. The "
                                                                  "copies are kept where they are.")
                                                       .arg(lost.size());
        said << english.arg(lost.join(QStringLiteral("; ")));
        shown << platform::zCountText("RecoveryNote",
                                      QT_TRANSLATE_N_NOOP("RecoveryNote", "%n note(s) could not be brought back: %1. "
                                                                          "The copies are kept where they are."),
                                      int(lost.size()), english)
                     .arg(lostShown.join(QStringLiteral("; ")));
    }
    if (said.isEmpty())
        return;
    for (QString line : said)
        modCommon::zWriteLog(line);
    modCommon::zMsgBox(shown.join(kCrLf + kCrLf));
}

void zSayRecoveryProblem()
{
    const QString problem = platform::zCannotWrite(zRecoveryFolder());
    if (problem.isEmpty())
        return;
    // Kept as a plain literal so that one sentence serves twice: as it stands for the log,
    // translated for the box.
    const char *const why = QT_TRANSLATE_NOOP("RecoveryNote", "Copies of unsaved notes cannot be kept, so a crash "
                                                              "would lose what was typed since the last save.");
    QString logged = QString::fromLatin1(why) + QLatin1Char(' ') + problem;
    modCommon::zWriteLog(logged);
    modCommon::zMsgBox(QCoreApplication::translate("RecoveryNote", why) + kCrLf + kCrLf + problem);
}

} // namespace note
