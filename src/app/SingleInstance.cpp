// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "app/WakeRequest.h"
#include "common/Boxes.h"
#include "common/Handlers.h"
#include "common/Log.h"
#include "common/modCommon.h"
#include "platform/Folders.h"
#include "platform/Geometry.h"
#include "platform/LocalSocket.h"
#include "platform/OpenFile.h"
#include "platform/Services.h"
#include "platform/System.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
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

} // namespace

struct SingleInstance::Connection : QObject {
    Connection(int socket, QObject *parent) : QObject(parent), fd(socket), notifier(socket, QSocketNotifier::Read)
    {
        late.setSingleShot(true);
    }
    ~Connection() override
    {
        if (fd >= 0) {
            notifier.setEnabled(false);
            ::close(fd);
        }
    }
    // Ends it at once; the object goes once the event loop is back, as it may be in one of its
    // own handlers now.
    void zClose()
    {
        if (fd < 0)
            return;
        notifier.setEnabled(false);
        late.stop();
        ::close(fd);
        fd = -1;
        deleteLater();
    }

    int fd;
    QSocketNotifier notifier;
    QTimer late;
    WakeReader reader;
    // What has come of a line that has not ended yet: never more than a line's bound.
    QByteArray unfinished;
};

SingleInstance::SingleInstance(const QString &strProgramFolder) : m_programFolder(strProgramFolder) {}

SingleInstance::~SingleInstance() { zStopListening(); }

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
    // Bound in place, not in a temporary folder and renamed (most of a millisecond of start-up):
    // the folder is this user's alone, so the socket is out of others' reach from the start.
    m_listenFd = platform::zListenLocal(m_socketPath);
    if (m_listenFd < 0) {
        qWarning("Lumvik: no wake-up socket at %s: %s", qPrintable(m_socketPath),
                 qPrintable(QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    m_listening = new QSocketNotifier(m_listenFd, QSocketNotifier::Read, this);
    modCommon::zWire(m_listening, &QSocketNotifier::activated, this, "zAnswer", [this] { zAnswer(); });
    return true;
}

void SingleInstance::zStopListening()
{
    if (!m_listening)
        return;
    m_listening->setEnabled(false);
    std::exchange(m_listening, nullptr)->deleteLater();
    ::close(std::exchange(m_listenFd, -1));
    ::unlink(platform::zPathBytes(m_socketPath).constData());
}

void SingleInstance::zCloseAndLog(Connection *connection, const QString &strWhy)
{
    zLog(QStringLiteral("A request through the wake-up socket was refused and its connection closed: ") + strWhy +
         QLatin1Char('.'));
    connection->zClose();
}

void SingleInstance::zAnswer()
{
    for (;;) {
        const int fd = platform::zAcceptLocal(m_listenFd);
        if (fd < 0) {
            if (errno == ECONNABORTED)
                continue;
            // Nothing waits; or the system gives no more files, and a socket that stayed would
            // wake this handler without end: it goes, and later starts find no one to answer.
            if (errno != EAGAIN)
                zStopListening();
            return;
        }
        // Who connects is looked at before anything is read: only this user's starts may ask
        // for anything, and another user's connection is closed at once.
        qint64 pid = 0;
        if (const qint64 uid = platform::zPeerUser(fd, &pid); uid != qint64(::geteuid())) {
            ::close(fd);
            zLog(uid < 0 ? QStringLiteral("A connection to the wake-up socket whose user the system does not name "
                                          "was closed before anything was read.")
                         : QStringLiteral("A connection to the wake-up socket from user %1 (process %2) was closed "
                                          "before anything was read: only this user's starts are answered.")
                               .arg(uid)
                               .arg(pid));
            continue;
        }
        auto *connection = new Connection(fd, this);
        modCommon::zWire(&connection->late, &QTimer::timeout, connection, "zAnswer", [this, connection] {
            zCloseAndLog(connection, QStringLiteral("it did not come whole within %1 s").arg(kRequestMs / 1000));
        });
        connection->late.start(kRequestMs);
        modCommon::zWire(&connection->notifier, &QSocketNotifier::activated, connection, "zAnswer",
                         [this, connection] { zRead(connection); });
    }
}

void SingleInstance::zRead(Connection *connection)
{
    // One read a wake: the notifier comes again while more waits, and other events go between.
    QByteArray &held = connection->unfinished;
    const qsizetype had = held.size();
    held.resize(had + qMin<qsizetype>(64 * 1024, kMostLineBytes - had));
    const qsizetype n = platform::zReceiveSome(connection->fd, held.data() + had, held.size() - had);
    const int error = errno;
    held.resize(had + qMax<qsizetype>(n, 0));
    if (n < 0 && error == EAGAIN)
        return;
    if (n <= 0) {
        // Closed, or broken off, before a request came whole: nothing to answer.
        connection->zClose();
        return;
    }
    qsizetype at = 0;
    // Only what has just come can end a line.
    for (qsizetype end; (end = held.indexOf('\n', qMax(at, had))) >= 0; at = end + 1) {
        WakeReader &reader = connection->reader;
        switch (reader.zTakeLine(QByteArrayView(held).sliced(at, end + 1 - at))) {
        case WakeReader::Read::More: continue;
        case WakeReader::Read::NoRequest: zCloseAndLog(connection, reader.zWhy()); return;
        case WakeReader::Read::Done: break;
        }
        // The answer goes out before anything is done about the request, so the start that sent
        // it ends at once. Nothing has been sent on this socket yet: the answer fits.
        platform::zSendAll(connection->fd, kDone, 0);
        const QStringList files = reader.files();
        const bool newNote = reader.newNote();
        const std::vector<WakeReader::Refused> refused = reader.refused();
        connection->zClose();
        for (const WakeReader::Refused &r : refused)
            zLog(QStringLiteral("A request through the wake-up socket to open '%1' was refused: %2.")
                     .arg(zLoggedWord(r.sent), r.why));
        zDeliver(files, newNote);
        return;
    }
    held.remove(0, at);
    // A line that runs on is refused once a line's bound has come: nothing grows without end.
    if (held.size() >= kMostLineBytes)
        zCloseAndLog(connection, QStringLiteral("a line ran past %1 bytes").arg(kMostLineBytes));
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
    QString path;
    int fd = -1;
    for (;;) {
        path = m_socketPath.isEmpty() ? zSocketOfClaim() : m_socketPath;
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
            fd = platform::zConnectLocal(path, 500);
            if (fd >= 0)
                break;
        }
        if (deadline.hasExpired()) {
            qWarning("Lumvik is already running for this program folder but does not answer.");
            return false;
        }
        QThread::msleep(100);
    }
    const auto closed = qScopeGuard([fd] { ::close(fd); });
    // Nothing goes to a socket that someone else listens on.
    if (const qint64 uid = platform::zPeerUser(fd); uid != qint64(::geteuid())) {
        m_noLock = platform::zSay(QT_TRANSLATE_NOOP("platform::Failure", "%1 is answered by another user (uid %2)"),
                                  QDir::toNativeSeparators(path), QString::number(uid));
        zSayNotStarted();
        return false;
    }
    return zSend(fd, files, newNote);
}

bool SingleInstance::zSend(int fd, const QStringList &files, bool newNote)
{
    platform::zSendAll(fd, zWakeRequest(files, newNote), kAnswerMs);
    if (platform::zReceive(fd, kDone.size(), kAnswerMs).startsWith(kDone))
        return true;
    // Sent once: the running copy may act on it all the same, and must not get it twice.
    qWarning("Lumvik is already running for this program folder but does not answer.");
    return false;
}

} // namespace startup
