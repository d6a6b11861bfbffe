// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "common/Boxes.h"
#include "common/Handlers.h"
#include "platform/Geometry.h"
#include "platform/Services.h"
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

QString zInstanceBase(const QString &strFolder, const QString &strProgramFolder)
{
    return strFolder + QStringLiteral("/lumvik-") + platform::zInstanceKey(strProgramFolder);
}

// Why a lock file could not be made in the folder, in the system's words where it has them.
QString zLockProblem(const QString &strLock, const QString &strFolder, QLockFile::LockError error)
{
    const QString folder = platform::zCannotWrite(strFolder);
    if (!folder.isEmpty())
        return folder;
    return QDir::toNativeSeparators(strLock) + (error == QLockFile::PermissionError
                                                    ? QStringLiteral(": Permission denied")
                                                    : QStringLiteral(": cannot be made"));
}

} // namespace

SingleInstance::SingleInstance(const QString &strProgramFolder) : m_programFolder(strProgramFolder) {}

SingleInstance::~SingleInstance() = default;

QStringList SingleInstance::zLockFolders()
{
    QStringList folders;
    // Empty when TMPDIR names a folder that is not there.
    const QString temp = QDir::tempPath();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Qt's runtime folder, where XDG_RUNTIME_DIR gives none it can use, is one it makes in the
    // temporary folder: without that, at the root of the file system.
    if (!temp.isEmpty())
        folders << QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    else if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        folders << runtime;
    folders << temp;
    folders.removeAll(QString());
    folders.removeDuplicates();
    return folders;
}

QString SingleInstance::zLockPath(const QString &strFolder, const QString &strProgramFolder)
{
    return zInstanceBase(strFolder, strProgramFolder) + QStringLiteral(".lock");
}

QString SingleInstance::zSocketPath(const QString &strFolder, const QString &strProgramFolder)
{
    return zInstanceBase(strFolder, strProgramFolder) + QStringLiteral(".socket");
}

SingleInstance::Claim SingleInstance::zClaim()
{
    QStringList problems;
    // The first folder that takes a lock file decides, so every start of this user looks in the
    // same place; one that takes none (no runtime folder, no permission) passes to the next.
    for (const QString &folder : zLockFolders()) {
        auto lock = std::make_unique<QLockFile>(zLockPath(folder, m_programFolder));
        // Only a dead owner makes the lock stale, never its age: a run may last for weeks.
        lock->setStaleLockTime(0);
        m_socketPath = zSocketPath(folder, m_programFolder);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            zListen();
            return Claim::Instance;
        }
        if (lock->error() == QLockFile::LockFailedError)
            return Claim::Running;
        problems << zLockProblem(zLockPath(folder, m_programFolder), folder, lock->error());
    }
    m_socketPath.clear();
    m_noLock = problems.isEmpty()
                   ? QStringLiteral("There is neither a runtime folder (XDG_RUNTIME_DIR) nor a temporary "
                                    "folder (TMPDIR) to hold a lock file.")
                   : problems.join(QStringLiteral("\r\n"));
    return Claim::NoLock;
}

void SingleInstance::zSayNotStarted() const
{
    const QString message = QStringLiteral("Lumvik does not start: it cannot make sure that it runs only once for this "
                                           "program folder, and a second copy would start the log anew and save over "
                                           "the notes of the first.\r\n\r\n") +
                            m_noLock;
    qWarning("%s", qPrintable(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    modCommon::zMsgBox(message, platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                       platform::services().version.productName);
}

void SingleInstance::zListen()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed run would block listen().
    QLocalServer::removeServer(m_socketPath);
    if (m_server->listen(m_socketPath)) {
        modCommon::zWire(m_server.get(), &QLocalServer::newConnection, this, "zAnswer", [this] { zAnswer(); });
    } else {
        qWarning("Lumvik: no wake-up socket at %s: %s", qPrintable(m_socketPath), qPrintable(m_server->errorString()));
    }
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
                while (socket.bytesAvailable() < kDone.size() &&
                       socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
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
