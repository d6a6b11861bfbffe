#include "app/SingleInstance.h"

#include "common/Handlers.h"
#include "platform/Geometry.h"
#include "platform/System.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace startup {

namespace {

const QByteArray kWake = QByteArrayLiteral("raise\n");
const QByteArray kOpen = QByteArrayLiteral("open");
const QByteArray kDone = QByteArrayLiteral("raised\n");

// The same folder reached by two paths (a link, a trailing separator) is one program folder.
QString zInstanceBase(const QString &strProgramFolder)
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime + QStringLiteral("/lumvik-") + platform::zFolderKey(strProgramFolder);
}

} // namespace

SingleInstance::SingleInstance(const QString &strProgramFolder)
    : m_socketPath(zSocketPath(strProgramFolder)), m_lock(zLockPath(strProgramFolder))
{
    // Only a dead owner makes the lock stale, never its age: a run may last for weeks.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::zLockPath(const QString &strProgramFolder)
{
    return zInstanceBase(strProgramFolder) + QStringLiteral(".lock");
}

QString SingleInstance::zSocketPath(const QString &strProgramFolder)
{
    return zInstanceBase(strProgramFolder) + QStringLiteral(".socket");
}

bool SingleInstance::zClaim()
{
    if (!m_lock.tryLock(0)) {
        // Anything but "someone else holds it" (no runtime folder, no permission) must not keep
        // the program from starting.
        return m_lock.error() != QLockFile::LockFailedError;
    }
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed run would block listen().
    QLocalServer::removeServer(m_socketPath);
    if (m_server->listen(m_socketPath)) {
        modCommon::zWire(m_server.get(), &QLocalServer::newConnection, this, "zAnswer", [this] { zAnswer(); });
    } else {
        qWarning("Lumvik: no wake-up socket at %s: %s", qPrintable(m_socketPath), qPrintable(m_server->errorString()));
    }
    return true;
}

QByteArray SingleInstance::zWakeRequest(const QStringList &files)
{
    if (files.isEmpty())
        return kWake;
    // Percent-encoded, a path holds no space or line break and the line reads back exactly.
    QByteArray line = kOpen;
    for (const QString &file : files)
        line += ' ' + QUrl::toPercentEncoding(file, QByteArrayLiteral("/"));
    return line + '\n';
}

std::optional<QStringList> SingleInstance::zReadWakeRequest(const QByteArray &line)
{
    if (line == kWake)
        return QStringList();
    if (!line.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> words = line.chopped(1).split(' ');
    if (words.size() < 2 || words.front() != kOpen)
        return std::nullopt;
    QStringList files;
    for (qsizetype i = 1; i < words.size(); ++i)
        files << QUrl::fromPercentEncoding(words.at(i));
    return files;
}

bool SingleInstance::zWakeRunning(const QStringList &files)
{
    // The running copy may still be starting and not listen yet: try for a few seconds.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(500)) {
            socket.write(zWakeRequest(files));
            if (socket.waitForBytesWritten(1000)) {
                while (socket.bytesAvailable() < kDone.size() && socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
                }
                if (socket.readAll().startsWith(kDone))
                    return true;
            }
        }
        QThread::msleep(100);
    }
    qWarning("Lumvik is already running for this program folder but does not answer.");
    return false;
}

void SingleInstance::zOnWake(QWidget *window, std::function<void(const QStringList &)> openFiles)
{
    m_window = window;
    m_openFiles = std::move(openFiles);
}

void SingleInstance::zAnswer()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        modCommon::zWire(socket, &QLocalSocket::readyRead, this, "zAnswer", [this, socket] {
            if (!socket->canReadLine())
                return;
            const std::optional<QStringList> files = zReadWakeRequest(socket->readLine());
            socket->write(kDone);
            socket->disconnectFromServer();
            if (!files || !m_window)
                return;
            if (!files->isEmpty() && m_openFiles) {
                QTimer::singleShot(0, this, [open = m_openFiles, files = *files] {
                    modCommon::zRunHandler("zOpenNamedFiles", [&] { open(files); });
                });
                return;
            }
            platform::zRestoreAndRaise(m_window);
        });
    }
}

} // namespace startup
