#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace startup {

// One running copy per program folder and user: a second one would start a new log over the
// first one's and save over its notes. The first start holds a lock file and listens on a local
// socket beside it; a later start asks it to come to the front and ends. Where no lock can be
// had at all, no copy starts: two could not be told apart.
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
    // Asks the running instance to bring its window to the front; true once it has answered.
    bool zWakeRunning();
    // From now on a wake request brings window to the front.
    void zRaiseOnWake(QWidget *window);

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
};

} // namespace startup
