// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "app/WakeRequest.h"
#include "common/Boxes.h"
#include "common/Handlers.h"
#include "common/Log.h"
#include "common/modCommon.h"
#include "platform/Folders.h"
#include "platform/Geometry.h"
#include "platform/OpenFile.h"
#include "platform/Services.h"
#include "platform/System.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace startup {

namespace {

const QByteArray kDone = QByteArrayLiteral("raised\n");
// How long a connection may take to send its request, and a later start to wait for the answer.
constexpr int kRequestMs = 10000;
constexpr int kAnswerMs = 5000;
// How long a later start tries to reach a running copy that may still be starting.
constexpr int kConnectMs = 5000;

QString zInstanceBase(const QString &strFolder, const QString &strProgramFolder)
{
    return strFolder + QStringLiteral("/lumvik-") + platform::zInstanceKey(strProgramFolder);
}

void zLog(QString strLine) { modCommon::zWriteLog(strLine); }

// A server that looks at who connects before anything is read: only this user's starts may
// ask for anything, and another user's connection is closed at once.
class CheckedServer : public QLocalServer {
protected:
    void incomingConnection(quintptr socketDescriptor) override
    {
        const int fd = int(socketDescriptor);
        qint64 pid = 0;
        const qint64 uid = platform::zPeerUser(fd, &pid);
        if (uid == qint64(::geteuid())) {
            QLocalServer::incomingConnection(socketDescriptor);
            return;
        }
        ::close(fd);
        zLog(uid < 0 ? QStringLiteral("A connection to the wake-up socket whose user the system does not name was "
                                      "closed before anything was read.")
                     : QStringLiteral("A connection to the wake-up socket from user %1 (process %2) was closed "
                                      "before anything was read: only this user's starts are answered.")
                           .arg(uid)
                           .arg(pid));
    }
};

} // namespace

SingleInstance::SingleInstance(const QString &strProgramFolder) : m_programFolder(strProgramFolder) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::zLockPath(const QString &strFolder, const QString &strProgramFolder)
{
    return zInstanceBase(strFolder, strProgramFolder) + QStringLiteral(".lock");
}

QString SingleInstance::zClaimPath(const QString &strFolder, const QString &strProgramFolder)
{
    return zInstanceBase(strFolder, strProgramFolder) + QStringLiteral(".claim");
}

QString SingleInstance::zSocketPath(const QString &strFolder, const QString &strProgramFolder)
{
    return zInstanceBase(strFolder, strProgramFolder) + QStringLiteral(".socket");
}

SingleInstance::Claim SingleInstance::zClaim()
{
    using Take = platform::HeldFile::Take;
    const platform::RuntimeFolder runtime = platform::zRuntimeFolder();
    if (runtime.folder.isEmpty()) {
        m_noLock = runtime.problem;
        return Claim::NoLock;
    }
    m_passedBy = runtime.passedBy;
    // Every start of this user's looks here, whatever its runtime folder.
    const platform::RuntimeFolder state = platform::zStateRunFolder();
    if (state.folder.isEmpty()) {
        m_noLock = state.problem;
        return Claim::NoLock;
    }
    m_socketPath = zSocketPath(runtime.folder, m_programFolder);
    m_claimPath = zClaimPath(state.folder, m_programFolder);
    platform::Said why;
    // The lock keeps the socket beside it: only its holder removes or makes it.
    switch (m_lock.zTake(zLockPath(runtime.folder, m_programFolder), why)) {
    case Take::Held: break;
    case Take::Busy: return Claim::Running;
    case Take::Refused: m_noLock = why; return Claim::NoLock;
    }
    switch (m_claim.zTake(m_claimPath, why)) {
    case Take::Held: break;
    case Take::Busy:
        // A copy that runs with another runtime folder: its socket is the one its claim names.
        m_lock.zRelease();
        m_socketPath.clear();
        return Claim::Running;
    case Take::Refused: m_noLock = why; return Claim::NoLock;
    }
    bool missing = false;
    // A socket of ours left by a run that died goes; anything else there is never used.
    why = platform::zWhyNotOwnSocket(m_socketPath, missing);
    if (why.isEmpty() && !missing) {
        if (const int error = platform::zRemoveFile(m_socketPath); error != 0)
            why = platform::zSystemReason(m_socketPath, error);
    }
    if (!why.isEmpty()) {
        m_noLock = why;
        return Claim::NoLock;
    }
    if (!m_passedBy.isEmpty())
        qWarning("Lumvik: XDG_RUNTIME_DIR is not used (%s); the lock and the socket are in %s.", qPrintable(m_passedBy),
                 qPrintable(QDir::toNativeSeparators(runtime.folder)));
    if (zListen())
        m_claim.zWrite(platform::zPathBytes(m_socketPath) + '\n');
    return Claim::Instance;
}

void SingleInstance::zSayNotStarted() const
{
    const QString message =
        QCoreApplication::translate("SingleInstance", "Lumvik does not start: it cannot make sure that it runs only "
                                                      "once for this program folder, and a second copy would start "
                                                      "the log anew and save over the notes of the first.") +
        QStringLiteral("\r\n\r\n") + m_noLock.shown;
    qWarning("%s", qPrintable(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    // Added to the running copy's log, if there is one; never started anew.
    if (modCommon::strLogFile.isEmpty())
        modCommon::strLogFile = m_programFolder + QStringLiteral("/Lumvik.log");
    zLog(QStringLiteral("A start did not go on: ") + m_noLock.english);
    modCommon::zMsgBox(message, platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                       platform::services().version.productName);
}

bool SingleInstance::zListen()
{
    // Bound here rather than by QLocalServer::listen(path), which makes a temporary folder to
    // bind in and renames the socket out of it (most of a millisecond of start-up): the folder
    // is this user's alone, so the socket needs no mode of its own to be out of others' reach.
    const QByteArray path = platform::zPathBytes(m_socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const int fd = path.size() < qsizetype(sizeof address.sun_path)
                       ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)
                       : (errno = ENAMETOOLONG, -1);
    if (fd >= 0)
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    m_server = std::make_unique<CheckedServer>();
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    QString why;
    if (!bound || ::chmod(path.constData(), 0600) != 0 || ::listen(fd, SOMAXCONN) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    else if (!m_server->listen(qintptr(fd)))
        why = m_server->errorString();
    if (!why.isEmpty()) {
        qWarning("Lumvik: no wake-up socket at %s: %s", qPrintable(m_socketPath), qPrintable(why));
        // A socket that nobody answers would keep later starts waiting for it.
        if (bound)
            ::unlink(path.constData());
        if (fd >= 0)
            ::close(fd);
        m_server.reset();
        return false;
    }
    modCommon::zWire(m_server.get(), &QLocalServer::newConnection, this, "zAnswer", [this] { zAnswer(); });
    return true;
}

void SingleInstance::zCloseAndLog(QLocalSocket *socket, const QString &strWhy)
{
    zLog(QStringLiteral("A request through the wake-up socket was refused and its connection closed: ") + strWhy +
         QLatin1Char('.'));
    socket->abort();
    socket->deleteLater();
}

void SingleInstance::zAnswer()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Qt keeps no more than a line's bound of what came: a line that runs on is refused
        // when the buffer is full, and nothing grows without end.
        socket->setReadBufferSize(kMostLineBytes);
        auto *late = new QTimer(socket);
        late->setSingleShot(true);
        modCommon::zWire(late, &QTimer::timeout, this, "zAnswer", [this, socket] {
            zCloseAndLog(socket, QStringLiteral("it did not come whole within %1 s").arg(kRequestMs / 1000));
        });
        late->start(kRequestMs);
        auto reader = std::make_shared<WakeReader>();
        modCommon::zWire(socket, &QLocalSocket::readyRead, this, "zAnswer", [this, socket, reader, late] {
            while (socket->canReadLine()) {
                switch (reader->zTakeLine(socket->readLine())) {
                case WakeReader::Read::More: continue;
                case WakeReader::Read::NoRequest: zCloseAndLog(socket, reader->zWhy()); return;
                case WakeReader::Read::Done: break;
                }
                late->stop();
                // The answer goes out before anything is done about the request, so the start
                // that sent it ends at once.
                socket->write(kDone);
                socket->flush();
                socket->disconnectFromServer();
                for (const WakeReader::Refused &r : reader->refused())
                    zLog(QStringLiteral("A request through the wake-up socket to open '%1' was refused: %2.")
                             .arg(zLoggedWord(r.sent), r.why));
                zDeliver(reader->files(), reader->newNote());
                return;
            }
            if (socket->bytesAvailable() >= kMostLineBytes)
                zCloseAndLog(socket, QStringLiteral("a line ran past %1 bytes").arg(kMostLineBytes));
        });
    }
}

void SingleInstance::zDeliver(const QStringList &files, bool newNote)
{
    if (!m_window) {
        m_early.append({files, newNote});
        return;
    }
    if (!files.isEmpty() && m_openFiles)
        m_openFiles(files);
    if (newNote && m_newNote)
        m_newNote();
    else if (files.isEmpty() || !m_openFiles)
        platform::zRestoreAndRaise(m_window);
}

void SingleInstance::zOnWake(QWidget *window, std::function<void(const QStringList &)> openFiles)
{
    m_window = window;
    m_openFiles = std::move(openFiles);
    // The log runs now.
    if (!m_passedBy.isEmpty())
        zLog(QStringLiteral("XDG_RUNTIME_DIR is not used: %1; the lock and the socket are in %2.")
                 .arg(m_passedBy, QDir::toNativeSeparators(QFileInfo(m_socketPath).path())));
    for (const auto &[files, newNote] : std::exchange(m_early, {}))
        zDeliver(files, newNote);
}

QString SingleInstance::zSocketOfClaim()
{
    QByteArray named = platform::zReadOwnFile(m_claimPath, 4096);
    if (!named.endsWith('\n'))
        return {}; // not written whole yet
    named.chop(1);
    return named.startsWith('/') ? platform::zPathText(named) : QString();
}

bool SingleInstance::zWakeRunning(const QStringList &files, bool newNote)
{
    // The running copy may still be starting and not listen yet: try for a few seconds.
    const QDeadlineTimer deadline(kConnectMs);
    QLocalSocket socket;
    for (;;) {
        const QString path = m_socketPath.isEmpty() ? zSocketOfClaim() : m_socketPath;
        if (!path.isEmpty()) {
            bool missing = false;
            platform::Said why = platform::zWhyNotOwnSocket(path, missing);
            if (why.isEmpty() && !missing)
                why = platform::zWhyNotPrivate(QFileInfo(path).path());
            if (!why.isEmpty()) {
                m_noLock = why;
                zSayNotStarted();
                return false;
            }
            socket.connectToServer(path);
            if (socket.waitForConnected(500))
                break;
        }
        if (deadline.hasExpired()) {
            qWarning("Lumvik is already running for this program folder but does not answer.");
            return false;
        }
        QThread::msleep(100);
    }
    // Nothing goes to a socket that someone else listens on.
    if (const qint64 uid = platform::zPeerUser(int(socket.socketDescriptor())); uid != qint64(::geteuid())) {
        m_noLock = platform::zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 is answered by another user (uid %2)"),
                                  QDir::toNativeSeparators(socket.fullServerName()), QString::number(uid));
        zSayNotStarted();
        return false;
    }
    return zSend(socket, files, newNote);
}

bool SingleInstance::zSend(QLocalSocket &socket, const QStringList &files, bool newNote)
{
    socket.write(zWakeRequest(files, newNote));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kAnswerMs))
            break;
    const QDeadlineTimer deadline(kAnswerMs);
    while (socket.bytesAvailable() < kDone.size() &&
           socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
    }
    if (socket.readAll().startsWith(kDone))
        return true;
    // Sent once: the running copy may act on it all the same, and must not get it twice.
    qWarning("Lumvik is already running for this program folder but does not answer.");
    return false;
}

} // namespace startup
