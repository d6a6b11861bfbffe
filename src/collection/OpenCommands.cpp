// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/OpenCommands.h"

#include "collection/FolderScan.h"
#include "common/Boxes.h"
#include "common/Files.h"
#include "common/Log.h"
#include "note/DateEntry.h"
#include "note/NewNote.h"
#include "note/NoteOpen.h"
#include "note/OpenNotes.h"
#include "note/OpenNotesLookup.h"
#include "platform/Services.h"

#include <QCoreApplication>

#include <optional>
#include <utility>

using namespace modCommon;
using platform::Failure;
using platform::services;

namespace collection {

namespace {

// Open All asks first when the folder holds more note files than this.
constexpr std::size_t kAskAboveFiles = 500;

// A note's set-up posts layout, polish and update events for its window. Left queued until the
// command ends, each new one is checked against all those of the notes opened before it, a cost
// that grows with the square of the notes opened; delivered after each note, it stays flat.
void zDeliverNoteEvents() { QCoreApplication::sendPostedEvents(); }

void zLogPassedOver(const QString &strPath, const QString &strWhy)
{
    collection::zLogPassedOver(strPath, strWhy, QStringLiteral("the date scan"));
}

// What start-up asked of zOpenDateNotes while held.
struct HeldDateNotes {
    bool holding = false;
    struct Call {
        QString date;
        qint16 beep;
        note::NextNote next;
    };
    std::optional<Call> call;
};

HeldDateNotes &zHeld()
{
    static HeldDateNotes held;
    return held;
}

} // namespace

void zOpenNote(platform::CommonDialog &dialog, const note::NextNote &next)
{
    const QString file = zShowOpenDialog(dialog, QCoreApplication::translate("OpenCommands", "Open"), zNoteFilter(), 2,
                                         QString(), services().programFolder);
    if (!file.isEmpty())
        note::zDoOpen(file, next);
}

bool zOkToOpenMany(std::size_t count)
{
    // Every note is a window: ten thousand took more than a minute and gigabytes.
    return count <= kAskAboveFiles ||
           zMsgBox(QCoreApplication::translate("OpenCommands", "Open all %1 notes?").arg(count),
                   platform::MsgButtons::YesNo, platform::MsgIcon::Question) == platform::MsgAnswer::Yes;
}

void zOpenAllNotes(const note::NextNote &next)
{
    QString inHand = services().programFolder;
    note::OpenNotesLookup openNotes;
    try {
        const std::vector<ScannedFile> files = zScanNoteFolder(inHand, 0);
        if (!zOkToOpenMany(files.size()))
            return;
        // zDoOpen passes over what is no note file and brings an open one to the front.
        for (const ScannedFile &file : files) {
            inHand = file.path;
            note::zDoOpen(file.path, next, &openNotes);
            zDeliverNoteEvents();
        }
    } catch (const Failure &f) {
        zOpenFailureMessage(inHand, f);
    }
}

void zOpenDateSpecificNotes(const note::NextNote &next)
{
    try {
        const std::optional<QString> answer = zInputBox(
            note::zDatePrompt(QCoreApplication::translate("OpenCommands", "Please enter a date for the notes.")),
            QCoreApplication::translate("OpenCommands", "Date"));
        if (!answer)
            return;
        const QString date = note::zTakeDate(*answer);
        if (!date.isNull())
            zOpenDateNotes(date, 0, next);
    } catch (const Failure &f) {
        zReportError(f, QStringLiteral("mnuPopOpenDate"), ReportBox::Shown, ReportLog::Written);
    }
}

void zHoldDateNotes() { zHeld().holding = true; }

void zOpenHeldDateNotes()
{
    HeldDateNotes &held = zHeld();
    held.holding = false;
    if (const std::optional<HeldDateNotes::Call> call = std::exchange(held.call, std::nullopt))
        zOpenDateNotes(call->date, call->beep, call->next);
}

void zOpenDateNotes(const QString &strDate, qint16 wDoBeep, const note::NextNote &next)
{
    if (HeldDateNotes &held = zHeld(); held.holding) {
        held.call.emplace(HeldDateNotes::Call{strDate, wDoBeep, next});
        return;
    }
    QString inHand = services().programFolder;
    note::OpenNotesLookup openNotes;
    try {
        for (const ScannedFile &file : zScanForDate(inHand, strDate)) {
            inHand = file.path;
            // One file that cannot be read, or that ends too early or runs on too long, costs the day no other note.
            switch (zMatchDate(file, strDate)) {
            case DateMatch::Failure: zOpenFailureMessage(file.path, Failure(file.failure, file.reason)); continue;
            case DateMatch::Empty: zLogPassedOver(file.path, QStringLiteral("is empty")); continue;
            case DateMatch::EndsEarly: zLogPassedOver(file.path, QStringLiteral("ends before its date line")); continue;
            case DateMatch::CutOff: zLogPassedOver(file.path, zCutOffWhy()); continue;
            case DateMatch::PassOver: continue;
            case DateMatch::Dated: break;
            }
            if (openNotes.zNoteHolding(file.path))
                continue;
            note::zDoOpen(file.path, next, &openNotes);
            zDeliverNoteEvents();
            if (wDoBeep == 1)
                services().beeper->beep();
        }
    } catch (const Failure &f) {
        zOpenFailureMessage(inHand, f);
    }
}

} // namespace collection
