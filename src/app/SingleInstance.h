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
// socket; a later start asks it to come to the front and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &strProgramFolder);
    ~SingleInstance() override;

    // True when this start is the one instance (a lock left by a crashed run is taken over).
    bool zClaim();
    // Asks the running instance to bring its window to the front; true once it has answered.
    bool zWakeRunning();
    // From now on a wake request brings window to the front.
    void zRaiseOnWake(QWidget *window);

    // Where the lock and the socket of a program folder live (the user's runtime folder).
    static QString zLockPath(const QString &strProgramFolder);
    static QString zSocketPath(const QString &strProgramFolder);

private:
    void zAnswer();

    QString m_socketPath;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QPointer<QWidget> m_window;
};

} // namespace startup
