#include "app/frmTool.h"

#include "collection/FolderScan.h"
#include "common/Files.h"
#include "common/Log.h"
#include "note/DateEntry.h"
#include "note/OpenNotes.h"
#include "platform/Services.h"

#include <QCoreApplication>

using namespace modCommon;
using platform::Failure;
using platform::services;

namespace {

// The message of Open All and the date scan for a file (or the folder) they could not go through.
void zOpenFailureMessage(const QString &strPath, const Failure &f)
{
    zMsgBox(QStringLiteral("There was a problem opening the .SAV file '%1'. Error %2 : %3")
                .arg(strPath)
                .arg(f.number())
                .arg(f.description()));
}

// A note's set-up posts layout, polish and update events for its window. Left queued until the
// command ends, each new one is checked against all those of the notes opened before it, a cost
// that grows with the square of the notes opened; delivered after each note, it stays flat.
void zDeliverNoteEvents()
{
    QCoreApplication::sendPostedEvents();
}

void zLogPassedOver(const QString &strPath, const QString &strWhy)
{
    collection::zLogPassedOver(strPath, strWhy, QStringLiteral("the date scan"));
}

} // namespace

void frmTool::mnuPopOpen_Click()
{
    const QString file = zShowOpenDialog(CMDlg1, QStringLiteral("Open"), kNoteFilter, 2, QString(), services().programFolder);
    if (!file.isEmpty())
        zDoOpen(file);
}

void frmTool::mnuPopOpenAll_Click()
{
    QString inHand = services().programFolder;
    const OpenNotesBatch batch;
    try {
        // zDoOpen passes over what is no note file and brings an open one to the front.
        for (const collection::ScannedFile &file : collection::zScanNoteFolder(inHand, 0)) {
            inHand = file.path;
            zDoOpen(file.path);
            zDeliverNoteEvents();
        }
    } catch (const Failure &f) {
        zOpenFailureMessage(inHand, f);
    }
}

void frmTool::mnuPopOpenDate_Click()
{
    try {
        const QString answer =
            zInputBox(dateentry::zDatePrompt(QStringLiteral("Please enter a date for the notes.")), QStringLiteral("Date"));
        const QString date = dateentry::zTakeDate(answer);
        if (!date.isNull())
            zOpenDateNotes(date, 0);
    } catch (const Failure &f) {
        zReportError(f, QStringLiteral("mnuPopOpenDate"), ReportBox::Shown, ReportLog::Written);
    }
}

void frmTool::zOpenDateNotes(const QString &strDate, qint16 wDoBeep)
{
    QString inHand = services().programFolder;
    const OpenNotesBatch batch;
    try {
        for (const collection::ScannedFile &file : collection::zScanNoteFolder(inHand, collection::kDateScanLines)) {
            inHand = file.path;
            // One file that cannot be read, or that ends too early, costs the day no other note.
            switch (collection::zMatchDate(file, strDate)) {
            case collection::DateMatch::Failure:
                zOpenFailureMessage(file.path, Failure(file.failure, file.reason));
                continue;
            case collection::DateMatch::Empty:
                zLogPassedOver(file.path, QStringLiteral("is empty"));
                continue;
            case collection::DateMatch::EndsEarly:
                zLogPassedOver(file.path, QStringLiteral("ends before its date line"));
                continue;
            case collection::DateMatch::PassOver:
                continue;
            case collection::DateMatch::Dated:
                break;
            }
            if (zNoteHolding(file.path))
                continue;
            zDoOpen(file.path);
            zDeliverNoteEvents();
            if (wDoBeep == 1)
                services().beeper->beep();
        }
    } catch (const Failure &f) {
        zOpenFailureMessage(inHand, f);
    }
}
