// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PrivateFolder.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QSocketNotifier;

namespace startup {

// One running copy per program folder and user: a second one would start a new log over the
// first one's and save over its notes. The first start holds a lock in the runtime folder (where
// it also listens on a local socket) and a claim in the state folder that names the socket, both
// keyed on the user and the program folder's device and inode; a later start, whatever its
// XDG_RUNTIME_DIR, finds one of them held and asks the running copy to come to the front, or to
// open the files it was given, and ends. Both live only in folders no other user can reach;
// where no such folder, lock or socket can be had, no copy starts: two could not be told apart.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &strProgramFolder);
    ~SingleInstance() override;

    enum class Claim {
        Instance, // this start holds the lock and the claim (those of a dead run are taken over)
        Running,  // another copy holds one of them
        NoLock,   // none may be had or used: zNoLockReason says why
    };
    Claim zClaim();
    // Why no copy may start.
    // In English, as the log gives it.
    QString zNoLockReason() const { return m_noLock.english; }
    // After NoLock, or a wake that found a socket not to be used: says on standard error, in a
    // box and in the log why the program does not start.
    void zSayNotStarted() const;
    // Asks the running instance to bring its window to the front or, given files (absolute
    // paths), to open them; true once it has answered. The request is sent once.
    bool zWakeRunning(const QStringList &files = {}, bool newNote = false);
    // From now on a wake request brings window to the front, and one with files hands them to
    // openFiles, once the answer has gone out.
    void zOnWake(QWidget *window, std::function<void(const QStringList &)> openFiles);
    // What a later start's --new asks of this copy, after its files; set before zOnWake.
    void zOnNewNote(std::function<void()> newNote) { m_newNote = std::move(newNote); }

    // The lock, claim and socket of a program folder in a folder.
    static QString zLockPath(const QString &strFolder, const QString &strProgramFolder);
    static QString zClaimPath(const QString &strFolder, const QString &strProgramFolder);
    static QString zSocketPath(const QString &strFolder, const QString &strProgramFolder);
    // The socket this start listens on or wakes the running copy through; empty when none.
    QString zSocket() const { return m_socketPath; }

private:
    // One later start's connection, read as its bytes come.
    struct Connection;
    bool zListen();
    // Closes the listening socket and removes it, while the lock is still held.
    void zStopListening();
    void zAnswer();
    void zRead(Connection *connection);
    void zCloseAndLog(Connection *connection, const QString &strWhy);
    // A request read whole: brings the window to the front or hands the files on.
    void zDeliver(const QStringList &files, bool newNote);
    // The socket the claim names; empty while the running copy has not written it yet.
    QString zSocketOfClaim();
    // Sends the request over a connected socket and waits for the answer.
    bool zSend(int fd, const QStringList &files, bool newNote);

    QString m_programFolder;
    QString m_socketPath;
    QString m_claimPath;
    platform::Said m_noLock;
    QString m_passedBy; // why XDG_RUNTIME_DIR was not taken, for the log once it runs
    platform::HeldFile m_lock;
    platform::HeldFile m_claim;
    int m_listenFd = -1;
    QSocketNotifier *m_listening = nullptr; // a child: it may go inside its own handler
    QPointer<QWidget> m_window;
    std::function<void(const QStringList &)> m_openFiles;
    std::function<void()> m_newNote;
    // Requests answered before the window was there to act on them.
    QList<std::pair<QStringList, bool>> m_early;
};

} // namespace startup
