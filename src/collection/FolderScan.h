// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "collection/DateIndex.h"
#include "note/NoteFile.h"
#include "platform/Failure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The note files of a folder, as Open All, the date scan and the saved notes history go
// through them.
namespace collection {

// A file's first lines are read in one read of its first bytes, enough for the lines of any
// note file written; lines longer than that are read on up to the cap, which any title and date
// line fit in. A file whose lines asked for run past the cap (a first line of 100 KB, a binary
// file) is damaged: a scan passes it over, and a huge file costs no more than a small one.
inline constexpr qsizetype kHeadBytes = 4096;
inline constexpr qsizetype kHeadCap = 64 * 1024;

// The first wcLines lines of a file's first bytes, decoded as the note file reader decodes a
// file (UTF-8 when valid, Windows-1252 otherwise). CR LF, a lone LF and a lone CR each end a
// line; a last line without a line end counts as a line. Fewer lines when the bytes hold fewer.
QStringList zFirstLines(QByteArrayView head, int wcLines);

// Orders file names: runs of digits compare as numbers ("Note2" before "Note10"), letters
// without regard to ASCII letter case; names equal that way fall back to their bytes.
bool zFileNameLess(QByteArrayView a, QByteArrayView b);
// A name's bytes in a form whose plain byte order is that order before its fall back to the
// names' bytes: a sort makes it once for each name instead of folding at every comparison.
QByteArray zFileNameKey(QByteArrayView name);

// True for a name that ends in ".sav" in any letter case.
bool zIsNoteFileName(QByteArrayView name);

struct ScannedFile {
    QString path;        // the folder, "/" and the file name
    QStringList lines;   // its first lines, as many as were asked for and the file holds
    bool cutOff = false; // the lines asked for run past kHeadCap: lines holds those that end before
    int failure = 0;     // when the file could not be read: 53 or 75, with the system's reason
    QString reason;
    // The date index vouched for the file (unchanged since it was read): it was not read, lines
    // stay empty, and date holds the date marker the reader finds in it, none for none.
    bool indexed = false;
    std::optional<QString> date;
};

// The regular files of strFolder whose name ends in ".sav" (any letter case), in file-name
// order, each with its first wcLines lines (no file is opened for 0). Folders, FIFOs, sockets
// and devices are passed over without being opened for reading, so none can block the scan.
// Fails with 75 (and the system's reason) when the folder cannot be listed.
std::vector<ScannedFile> zScanNoteFolder(const QString &strFolder, int wcLines);

// The names of the entries of strFolder that zScanNoteFolder may list (a link or an entry of
// unknown kind among them), in the order the file system lists them: a look at what came and
// went that costs no sorting and opens no file. Fails as zScanNoteFolder.
std::vector<QByteArray> zNoteFileNames(const QString &strFolder);

// The size and time of last change of a regular file; size -1 for anything else. From any thread.
note::FileStamp zStampOf(const QString &strPath);

// One file as zReadNoteFolder read it.
struct ReadNoteFile {
    size_t place = 0;                  // in file-name order, or in the names asked for
    QByteArray name;                   // as the file system holds it
    QString path;                      // the folder, "/" and the file name
    note::FileStamp stamp;             // taken before the read
    const QByteArray *bytes = nullptr; // what was read; null when it could not be
    int failure = 0;                   // 53 for a file that is not there, 75 for any other failure
    QString reason;
};

// Reads the files of strFolder that zScanNoteFolder lists, or only the given names, each up to
// maxBytes, on a few threads at once: take runs on those threads, once for each file that is a
// regular file (bytes valid only during the call); a take that gives false ends the reading.
// Gives the number of files listed or named. Fails as zScanNoteFolder when the folder cannot be
// opened. Goes through the services' folders and read fault, as the scans do.
size_t zReadNoteFolder(const QString &strFolder, qsizetype maxBytes,
                       const std::function<bool(const ReadNoteFile &)> &take,
                       const std::vector<QByteArray> *only = nullptr);

// The lines the date scan reads of every file: the marker line and the three lines of header,
// date and font after it, where the note file reader looks for the date marker.
inline constexpr int kDateScanLines = 4;

// Begins the scan of strFolder with wcLines lines on a thread of its own. The next
// zScanNoteFolder of that folder with as many lines takes its result, failure included, instead
// of scanning again; a later one scans anew. With strIndexFile (and kDateScanLines), the date
// index kept there vouches for the files unchanged since it was written (zScanIndexed), and once
// the result is given, the thread keeps the index up to date. With strDate too, the result is
// that of the date scan of that day (zScanIndexed with the day), and only zScanForDate of that
// day takes it.
// With strProgram (this program's executable) too, that scan runs in the program started for it
// (zServeDateScan), not on a thread of this process; where there is no index yet, or the program
// cannot be started, on a thread.
void zScanAhead(const QString &strFolder, int wcLines, const QString &strIndexFile = {}, const QString &strDate = {},
                const QString &strProgram = {});
// What the date scan's program is started with: this, the folder, the index file and the day; it
// then runs zServeDateScan and nothing else.
inline constexpr char kDateScanArgument[] = "--date-scan-of-start";
// The program's file, among the program's own files (platform::zOwnFileFolders).
inline constexpr char kDateScanProgram[] = "lumvik-datescan";
// The first of those that is there to run; empty when none is.
QString zDateScanProgram();
// Scans as zScanIndexed does for the day, gives the result on standard output, and once standard
// input has closed keeps the index. Its exit status.
int zServeDateScan(const QString &strFolder, const QString &strIndexFile, const QString &strDate);
// What the date scan of strDate goes through: the result begun ahead for that day, or else
// zScanNoteFolder with kDateScanLines.
std::vector<ScannedFile> zScanForDate(const QString &strFolder, const QString &strDate);
// Lets go of a scan begun ahead that nobody took, once it has ended.
void zDropScanAhead();
// Lets the scan's thread keep the index, which it does only from now on (main calls it once the
// toolbar window has been drawn).
void zFinishScanAhead();
// The same, and waits for its thread to have kept the index.
void zEndScanAhead();

// Versions of files that changed this little before a scan are read again and not recorded: a
// file system's clock may show a second change within its tick as no change.
inline constexpr qint64 kSettleNs = 2'000'000'000;

// The date scan (kDateScanLines) of strFolder, where each file whose version the index records
// is not read but taken as indexed. index gets what the next scan may take: what it vouched for
// that is still there, and what was read of the files that changed before settledNs (nanoseconds
// since 1970); whether it differs from the one given goes to changed. With strDate, only the
// files whose zMatchDate for that day is other than PassOver are given.
std::vector<ScannedFile> zScanIndexed(const QString &strFolder, const DateIndex &known, qint64 settledNs,
                                      std::vector<DateIndexEntry> &index, bool &changed, const QString &strDate = {});

// What the date scan makes of a file scanned with kDateScanLines lines, for the day strDate. A
// note is of that day when the note file reader finds that date marker in it (note::zReadBlock).
enum class DateMatch {
    PassOver,  // no note file, another day or no date marker
    Failure,   // the file could not be read
    Empty,     // logged and passed over
    EndsEarly, // fewer than three lines, the marker line first: logged and passed over
    CutOff,    // a line before the date marker runs past kHeadCap: logged and passed over
    Dated,     // a note of that day
};
DateMatch zMatchDate(const ScannedFile &file, const QString &strDate);
// The same whatever the day: Dated with the date marker found, or how the file is passed over.
struct DateFinding {
    DateMatch match;
    QString date;
};
DateFinding zFindDate(const ScannedFile &file);

// One log line for a file a scan passed over: "The note file '<path>' <why>; <scan> passed it over."
void zLogPassedOver(const QString &strPath, const QString &strWhy, const QString &strScan);
// The why of a file whose lines run past kHeadCap.
QString zCutOffWhy();

// The message box of the scans for a file (or the folder) they could not go through.
void zOpenFailureMessage(const QString &strPath, const platform::Failure &f);

} // namespace collection
