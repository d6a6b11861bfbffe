// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <memory>

class frmTool;
namespace note {
class OpenNotesLookup;
}

namespace startup {

// The files named on the command line or through the socket, opened as Open Note opens them,
// but a few at a time from the event loop, so that the program answers meanwhile and the start
// that sent them never waits. Each request in turn: more than 500 files ask first, as Open All
// does; the files that cannot be opened are said in one message at the end and logged one line
// each; the note of the last file comes to the front.
class NamedFiles : public QObject {
    Q_OBJECT
public:
    explicit NamedFiles(frmTool &tool);
    ~NamedFiles() override;

    // Queues a request (absolute paths); it begins once the event loop runs.
    void zOpen(const QStringList &files);
    // Whether requests are still queued or under way.
    bool zBusy() const { return !m_requests.empty(); }

private:
    struct Request {
        QStringList files; // each once, in the order named
        QString last;      // named last: its note comes to the front
        // The open notes by their files, made when the request begins: each file would otherwise
        // be looked for in every open note.
        std::unique_ptr<note::OpenNotesLookup> openNotes;
        qsizetype next = 0;
        bool asked = false;
        int failed = 0;
        QStringList shown; // the first failures, as the message names them
    };
    void zTurn();
    // False when the request was not to go ahead.
    bool zAskFirst(Request &request);
    void zOpenOne(Request &request, const QString &strFile);
    void zFinish(const Request &request);

    frmTool &m_tool;
    std::deque<Request> m_requests;
    QTimer m_turn;
    bool m_inTurn = false;
    bool m_stopped = false; // the program is ending
};

// The tool window's NamedFiles, made on the first call: queues the files.
void zOpenNamedFiles(frmTool &tool, const QStringList &files);

// A new note, as New Note makes it, with the keyboard in it: what --new asks for.
void zMakeNewNote(frmTool &tool);

} // namespace startup
