// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace startup {

// One running copy per program folder and user: a second one would start a new log over the
// first one's and save over its notes. The first start holds a lock file and listens on a local
// socket beside it; a later start asks it to come to the front, or to open the files it was given,
// and ends. Where no lock can be had at all, no copy starts: two could not be told apart.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &strProgramFolder);
    ~SingleInstance() override;

    enum class Claim {
        Instance, // this start holds the lock (one left by a crashed run is taken over)
        Running,  // another copy holds it
        NoLock,   // no folder takes a lock: zNoLockReason says why
    };
    Claim zClaim();
    // Which lock files could not be made, and why.
    QString zNoLockReason() const { return m_noLock; }
    // After NoLock: says on standard error and in a box why the program does not start.
    void zSayNotStarted() const;
    // Asks the running instance to bring its window to the front or, given files (absolute
    // paths), to open them; true once it has answered.
    bool zWakeRunning(const QStringList &files = {});
    // From now on a wake request brings window to the front, and one with files hands them to
    // openFiles (after the answer, so that a message box it shows keeps nobody waiting).
    void zOnWake(QWidget *window, std::function<void(const QStringList &)> openFiles);

    // The one line a later start sends: "raise", or "open" and each file, percent-encoded.
    static QByteArray zWakeRequest(const QStringList &files);
    // The files of a request (none for "raise"), or nothing when the line is no request.
    static std::optional<QStringList> zReadWakeRequest(const QByteArray &line);

    // Where a lock is looked for, in this order: the user's runtime folder, the temporary folder.
    static QStringList zLockFolders();
    // The lock and the socket of a program folder in one of those folders.
    static QString zLockPath(const QString &strFolder, const QString &strProgramFolder);
    static QString zSocketPath(const QString &strFolder, const QString &strProgramFolder);

private:
    void zListen();
    void zAnswer();

    QString m_programFolder;
    QString m_socketPath;
    QString m_noLock;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QPointer<QWidget> m_window;
    std::function<void(const QStringList &)> m_openFiles;
};

} // namespace startup
