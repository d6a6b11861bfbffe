// SPDX-License-Identifier: GPL-3.0-or-later
// The one running copy: where its lock and socket live, who may speak to it, what it reads from
// them, and how it opens the files it is handed.
#include "NoteBytes.h"
#include "ToolFixture.h"

#include "app/NamedFiles.h"
#include "app/SingleInstance.h"
#include "app/WakeRequest.h"
#include "app/frmTool.h"
#include "note/frmNote.h"
#include "platform/Languages.h"
#include "platform/OpenFile.h"
#include "platform/PrivateFolder.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using Claim = startup::SingleInstance::Claim;
using platform::MsgAnswer;

namespace {

QByteArray bytesOf(const QString &path) { return QFile::encodeName(path); }

// An environment variable set (or, given a null value, unset) until the end of the scope.
class EnvSet {
public:
    EnvSet(const char *name, const QByteArray &value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~EnvSet() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

struct Nobody {
    uid_t uid = 0;
    gid_t gid = 0;
};

// Another user, for the cases where one must make or try something: there is one to be only for root.
std::optional<Nobody> otherUser()
{
    if (::geteuid() != 0)
        return std::nullopt;
    const passwd *pw = ::getpwnam("nobody");
    if (!pw)
        return std::nullopt;
    return Nobody{pw->pw_uid, pw->pw_gid};
}

// Runs step in a child process as that user, with this process's event loop running meanwhile
// (so that a server of ours can answer); the child's exit code, -1 when it did not end by itself.
// The child only makes system calls: it is a copy of a process with threads.
int runAs(const Nobody &user, const std::function<int()> &step)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(user.gid, user.gid, user.gid) != 0 ||
            ::setresuid(user.uid, user.uid, user.uid) != 0)
            ::_exit(120);
        ::_exit(step());
    }
    int status = 0;
    if (!QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 30000)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A socket connected to the path, or -1.
int connectTo(const QByteArray &socketPath)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Connects to the socket, sends a request and reads: 0 when the connection was closed without
// an answer, 1 when an answer came, 2 when no connection could be made.
int sendAndRead(const QByteArray &socketPath)
{
    const int fd = connectTo(socketPath);
    if (fd < 0)
        return 2;
    ::send(fd, "open /n/a.sav\n", 14, MSG_NOSIGNAL);
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, 20000);
    char answer[16];
    const ssize_t n = ::recv(fd, answer, sizeof answer, 0);
    return n > 0 ? 1 : 0;
}

// What has come to the socket so far: what Qt has read of it, then what waits in the system.
QByteArray peekAnswer(QLocalSocket &socket)
{
    const QByteArray read = socket.peek(16);
    if (!read.isEmpty())
        return read;
    char got[16] = {};
    const ssize_t n = ::recv(int(socket.socketDescriptor()), got, sizeof got, MSG_PEEK | MSG_DONTWAIT);
    return QByteArray(got, n > 0 ? int(n) : 0);
}

// How many sockets this process holds open.
int openSockets()
{
    int sockets = 0;
    for (const QString &fd : QDir("/proc/self/fd").entryList(QDir::System)) {
        char target[64] = {};
        if (::readlink(bytesOf("/proc/self/fd/" + fd).constData(), target, sizeof target - 1) > 0 &&
            std::strncmp(target, "socket:", 7) == 0)
            ++sockets;
    }
    return sockets;
}

const QString kNotStarted = "Lumvik does not start: it cannot make sure that it runs only once for this program "
                            "folder, and a second copy would start the log anew and save over the notes of the "
                            "first.\r\n\r\n";

} // namespace

class TestInstance : public ToolFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    QString temp(const QString &name) const { return m_temp->path() + '/' + name; }
    QString key() const { return platform::zInstanceKey(env->programFolder()); }
    QString stateRun() const { return QFile::decodeName(qgetenv("XDG_STATE_HOME")) + "/Lumvik/run"; }
    void zSetUp() override
    {
        ToolFixture::zSetUp();
        m_temp = std::make_unique<QTemporaryDir>();
    }
    bool privateFolder(const QString &path) const { return QDir().mkpath(path) && ::chmod(bytesOf(path), 0700) == 0; }

    // A running copy of the program folder, listening, whose wake requests land in got.
    struct Running {
        startup::SingleInstance instance;
        QWidget window;
        QList<QStringList> got;
        explicit Running(const QString &programFolder) : instance(programFolder) {}
    };
    std::unique_ptr<Running> startRunning()
    {
        auto running = std::make_unique<Running>(env->programFolder());
        if (running->instance.zClaim() != Claim::Instance)
            return nullptr;
        running->instance.zOnWake(&running->window, [r = running.get()](const QStringList &files) { r->got << files; });
        return running;
    }
    // A running copy in a private runtime folder, and a client that has sent it `sent`.
    std::unique_ptr<Running> startRunningAndSend(QLocalSocket &client, const QByteArray &sent)
    {
        if (!privateFolder(temp("run")))
            return nullptr;
        const EnvSet runtime("XDG_RUNTIME_DIR", bytesOf(temp("run")));
        std::unique_ptr<Running> running = startRunning();
        if (!running)
            return nullptr;
        client.connectToServer(running->instance.zSocket());
        if (!client.waitForConnected(5000))
            return nullptr;
        client.write(sent);
        return running;
    }
    // A later start, on a thread of its own while this one answers: what it claimed, and whether
    // the running copy answered its wake request.
    std::pair<Claim, bool> startLater(const QStringList &files)
    {
        std::atomic<int> claim = -1;
        std::atomic<bool> woke = false;
        QScopedPointer<QThread> later(QThread::create([&] {
            startup::SingleInstance second(env->programFolder());
            claim = int(second.zClaim());
            woke = claim == int(Claim::Running) && second.zWakeRunning(files);
        }));
        later->start();
        // It gives up by itself within seconds; this one's event loop runs meanwhile.
        if (!QTest::qWaitFor([&] { return later->isFinished(); }, 60000))
            later->wait();
        return {Claim(claim.load()), woke.load()};
    }

private slots:
    // Where the lock and the socket go, or why the program does not start: XDG_RUNTIME_DIR only
    // when it is a private folder of this user's, else the program's own folder under the state
    // folder, which must be this user's too; a lock or socket that is not what it should be is
    // never used.
    void runtimeFolders_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("where"); // "runtime" or "state"; empty: no start, and why ("@T" the temporary
                                            // folder, "@S" the state folder, "@K" the key)
        QTest::addColumn<QString>("why");
        QTest::newRow("set and ours") << "runtime 0700"
                                      << "runtime"
                                      << "";
        QTest::newRow("set and another user's") << "runtime of another user"
                                                << "state"
                                                << "";
        QTest::newRow("set and mode 0755") << "runtime 0755"
                                           << "state"
                                           << "";
        QTest::newRow("a link to a private folder") << "runtime link"
                                                    << "state"
                                                    << "";
        QTest::newRow("set to a folder that is not there") << "runtime missing"
                                                           << "state"
                                                           << "";
        QTest::newRow("unset") << "unset"
                               << "state"
                               << "";
        QTest::newRow("unset, our folders open to the group") << "fallback 0775"
                                                              << "state"
                                                              << "";
        QTest::newRow("the fallback pre-created by another user")
            << "fallback of another user"
            << ""
            << "@T/shared/Lumvik belongs to another user (uid @U)";
        QTest::newRow("the fallback a link") << "fallback link"
                                             << ""
                                             << "@S/Lumvik/run is a link";
        QTest::newRow("the state folder a plain file") << "state file"
                                                       << ""
                                                       << "@T/plain/state: Not a directory";
        QTest::newRow("a lock of another user's") << "lock of another user"
                                                  << ""
                                                  << "@T/run/lumvik-@K.lock belongs to another user (uid @U)";
        QTest::newRow("a link at the lock's name") << "lock link"
                                                   << ""
                                                   << "@T/run/lumvik-@K.lock is a link";
        // Shown in the person's language, logged in English (after the "|").
        QTest::newRow("a link at the lock's name, in German")
            << "lock link"
            << ""
            << "@T/run/lumvik-@K.lock is a link|@T/run/lumvik-@K.lock ist eine Verknüpfung";
        QTest::newRow("a file at the socket's name") << "socket file"
                                                     << ""
                                                     << "@T/run/lumvik-@K.socket is not a socket";
    }
    void runtimeFolders()
    {
        QFETCH(QString, setup);
        QFETCH(QString, where);
        QFETCH(QString, why);
        const std::optional<Nobody> other = otherUser();
        if (setup.contains("another user") && !other)
            QSKIP("another user's folder or file needs a second user, which only root can act as");
        const QString run = temp("run");
        QByteArray runtime = bytesOf(run);
        std::optional<EnvSet> state;
        if (setup == "unset" || setup.startsWith("fallback") || setup == "state file")
            runtime = QByteArray();
        if (setup == "runtime missing")
            runtime = bytesOf(temp("gone"));
        if (setup.startsWith("runtime") || setup.startsWith("lock") || setup.startsWith("socket"))
            QVERIFY(privateFolder(run));
        if (setup == "runtime of another user")
            QCOMPARE(::chown(runtime, other->uid, other->gid), 0);
        if (setup == "runtime 0755")
            QCOMPARE(::chmod(runtime, 0755), 0);
        if (setup == "runtime link") {
            QVERIFY(QFile::link(run, temp("link")));
            runtime = bytesOf(temp("link"));
        }
        if (setup == "fallback of another user") {
            // A state folder that anyone may write in, as /tmp: another user makes ours first.
            QVERIFY(QDir().mkpath(temp("shared")));
            QCOMPARE(::chmod(bytesOf(m_temp->path()), 0711), 0);
            QCOMPARE(::chmod(bytesOf(temp("shared")), 01777), 0);
            state.emplace("XDG_STATE_HOME", bytesOf(temp("shared")));
            const QByteArray theirs = bytesOf(temp("shared/Lumvik"));
            QCOMPARE(runAs(*other, [theirs] { return ::mkdir(theirs.constData(), 0700) == 0 ? 0 : 1; }), 0);
        }
        if (setup == "fallback 0775") {
            // As a umask of 002 leaves them, the recovery copies' folder made first.
            QVERIFY(QDir().mkpath(stateRun()));
            for (const QString &path : {QFileInfo(stateRun()).path(), stateRun()})
                QCOMPARE(::chmod(bytesOf(path), 0775), 0);
        }
        if (setup == "fallback link") {
            QVERIFY(QDir().mkpath(QFileInfo(stateRun()).path()) && privateFolder(temp("elsewhere")));
            QVERIFY(QFile::link(temp("elsewhere"), stateRun()));
        }
        if (setup == "state file") {
            QVERIFY(TestEnv::writeFile(temp("plain"), "x"));
            state.emplace("XDG_STATE_HOME", bytesOf(temp("plain/state")));
        }
        const QString lock = run + "/lumvik-" + key() + ".lock";
        if (setup == "lock of another user") {
            QVERIFY(TestEnv::writeFile(lock, ""));
            QCOMPARE(::chown(bytesOf(lock), other->uid, other->gid), 0);
        }
        if (setup == "lock link")
            QVERIFY(QFile::link(temp("elsewhere.lock"), lock));
        if (setup == "socket file")
            QVERIFY(TestEnv::writeFile(run + "/lumvik-" + key() + ".socket", ""));
        const EnvSet set("XDG_RUNTIME_DIR", runtime);

        const bool german = why.contains('|');
        if (german)
            QCOMPARE(platform::zUseLanguage({QStringLiteral("de")}), QStringLiteral("de"));
        const auto english = qScopeGuard([german] {
            if (german)
                platform::zUseLanguage({QStringLiteral("en")});
        });
        startup::SingleInstance instance(env->programFolder());
        const Claim claim = instance.zClaim();
        if (where.isEmpty()) {
            why.replace("@T", m_temp->path())
                .replace("@K", key())
                .replace("@S", QFile::decodeName(qgetenv("XDG_STATE_HOME")));
            if (other)
                why.replace("@U", QString::number(other->uid));
            const QString shown = why.section('|', german ? 1 : 0, german ? 1 : 0);
            why = why.section('|', 0, 0);
            QCOMPARE(claim, Claim::NoLock);
            QCOMPARE(instance.zNoLockReason(), why);
            // Nothing of ours in another user's folder.
            if (setup == "fallback of another user")
                QVERIFY(!QFileInfo::exists(temp("shared/Lumvik/run")));
            env->boxes.answer(MsgAnswer::Ok);
            instance.zSayNotStarted();
            const QString text = env->boxes.shown().at(0).text;
            if (german)
                QVERIFY2(text.endsWith("\r\n\r\n" + shown) && !text.startsWith(kNotStarted), qPrintable(text));
            else
                QCOMPARE(text, kNotStarted + why);
            QCOMPARE(env->boxes.shown().at(0).title, QStringLiteral("Lumvik"));
            QCOMPARE(TestEnv::logged(), QStringList{"A start did not go on: " + why});
            return;
        }
        QCOMPARE(claim, Claim::Instance);
        const QString folder = where == "runtime" ? run : stateRun();
        QCOMPARE(instance.zSocket(), folder + "/lumvik-" + key() + ".socket");
        struct stat st {};
        QCOMPARE(::lstat(bytesOf(instance.zSocket()), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(::lstat(bytesOf(folder + "/lumvik-" + key() + ".lock"), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QCOMPARE(::lstat(bytesOf(stateRun()), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
        QCOMPARE(::lstat(bytesOf(QFileInfo(stateRun()).path()), &st), 0);
        QCOMPARE(st.st_mode & 022, mode_t(0));
        // What a start with another runtime folder reads to find the socket.
        QCOMPARE(TestEnv::readFile(stateRun() + "/lumvik-" + key() + ".claim"), bytesOf(instance.zSocket()) + "\n");
    }

    // One copy per user and program folder, wherever XDG_RUNTIME_DIR points: a start with
    // another one, or none, finds the running copy and reaches it; so does one with the same.
    void oneCopyWhereverTheRuntimeFolderPoints()
    {
        QVERIFY(privateFolder(temp("run1")) && privateFolder(temp("run2")));
        std::unique_ptr<Running> first;
        {
            const EnvSet runtime("XDG_RUNTIME_DIR", bytesOf(temp("run1")));
            first = startRunning();
        }
        QVERIFY(first);
        for (const QByteArray &other : {bytesOf(temp("run2")), QByteArray(), bytesOf(temp("run1"))}) {
            const EnvSet runtime("XDG_RUNTIME_DIR", other);
            const auto [claim, woke] = startLater({"/n/a.sav"});
            QCOMPARE(claim, Claim::Running);
            QVERIFY(woke);
            QCOMPARE(first->got, QList<QStringList>{{"/n/a.sav"}});
            first->got.clear();
        }
    }

    // A later start sends nothing to a socket that is not the running copy's own: what stands in
    // its place, or what the claim names, is looked at first, and the start says why it stops.
    void aSocketNotOursIsNeverWoken_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("why"); // "@R" the runtime folder, "@T" the temporary folder, "@K" the key
        QTest::newRow("a file in the socket's place") << "file"
                                                      << "@R/lumvik-@K.socket is not a socket";
        QTest::newRow("a link in the socket's place") << "link"
                                                      << "@R/lumvik-@K.socket is not a socket";
        QTest::newRow("another user's socket") << "another user"
                                               << "@R/lumvik-@K.socket belongs to another user (uid @U)";
        QTest::newRow("the claim names a socket others may reach")
            << "claim"
            << "@T/open may be reached by other users (mode 0755)";
    }
    void aSocketNotOursIsNeverWoken()
    {
        QFETCH(QString, setup);
        QFETCH(QString, why);
        const std::optional<Nobody> other = otherUser();
        if (setup == "another user" && !other)
            QSKIP("another user's socket needs a second user, which only root can act as");
        QVERIFY(privateFolder(temp("run")) && privateFolder(temp("run2")));
        std::optional<EnvSet> runtime;
        runtime.emplace("XDG_RUNTIME_DIR", bytesOf(temp("run")));
        const std::unique_ptr<Running> running = startRunning();
        QVERIFY(running);
        const QByteArray socket = bytesOf(running->instance.zSocket());
        // Listening where others may reach it, as someone else's server would.
        QLocalServer open;
        if (setup == "file" || setup == "link") {
            QCOMPARE(::unlink(socket), 0);
            QVERIFY(setup == "file" ? TestEnv::writeFile(running->instance.zSocket(), "")
                                    : QFile::link(temp("elsewhere.socket"), running->instance.zSocket()));
        }
        if (setup == "another user")
            QCOMPARE(::lchown(socket, other->uid, other->gid), 0);
        if (setup == "claim") {
            QVERIFY(QDir().mkpath(temp("open")));
            QCOMPARE(::chmod(bytesOf(temp("open")), 0755), 0);
            QVERIFY(open.listen(temp("open/s.socket")));
            QVERIFY(
                TestEnv::writeFile(stateRun() + "/lumvik-" + key() + ".claim", bytesOf(temp("open/s.socket")) + "\n"));
            // A start with another runtime folder finds the socket through the claim.
            runtime.reset();
            runtime.emplace("XDG_RUNTIME_DIR", bytesOf(temp("run2")));
        }
        startup::SingleInstance second(env->programFolder());
        QCOMPARE(second.zClaim(), Claim::Running);
        env->boxes.answer(MsgAnswer::Ok);
        QVERIFY(!second.zWakeRunning({"/n/a.sav"}));
        why.replace("@R", temp("run")).replace("@T", m_temp->path()).replace("@K", key());
        if (other)
            why.replace("@U", QString::number(other->uid));
        QCOMPARE(env->boxes.shown().size(), 1);
        QCOMPARE(env->boxes.shown().at(0).text, kNotStarted + why);
        QCOMPARE(TestEnv::logged(), QStringList{"A start did not go on: " + why});
        QVERIFY(!open.hasPendingConnections());
        QCoreApplication::processEvents();
        QVERIFY(running->got.isEmpty());
    }

    // Another user's connection is closed before anything is read from it, and logged; here
    // the socket is made reachable for that user on purpose.
    void anotherUsersConnectionIsClosed()
    {
        const std::optional<Nobody> other = otherUser();
        if (!other)
            QSKIP("another user's connection needs a second user, which only root can act as");
        QVERIFY(privateFolder(temp("run")));
        const EnvSet runtime("XDG_RUNTIME_DIR", bytesOf(temp("run")));
        const std::unique_ptr<Running> running = startRunning();
        QVERIFY(running);
        const QByteArray socket = bytesOf(running->instance.zSocket());
        for (const QString &path : {m_temp->path(), temp("run")})
            QCOMPARE(::chmod(bytesOf(path), 0711), 0);
        QCOMPARE(::chmod(socket, 0777), 0);
        QCOMPARE(runAs(*other, [socket] { return sendAndRead(socket); }), 0);
        QVERIFY(running->got.isEmpty());
        const QStringList logged = TestEnv::logged();
        QCOMPARE(logged.size(), 1);
        QVERIFY2(
            logged.at(0).startsWith(
                QString("A connection to the wake-up socket from user %1 (process ").arg(other->uid)) &&
                logged.at(0).endsWith(") was closed before anything was read: only this user's starts are answered."),
            qPrintable(logged.at(0)));
    }

    // What is no request, or too large to be one, closes the connection unanswered and is logged.
    void requestsThatAreRefused_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("why");
        QTest::newRow("2 MB without a line end") << QByteArray(2 * 1024 * 1024, 'x') << "a line ran past 1048576 bytes";
        QTest::newRow("a line of 2 MB") << "open /" + QByteArray(2 * 1024 * 1024, 'a') + "\n"
                                        << "a line ran past 1048576 bytes";
        QTest::newRow("a line a byte past the bound") << "open /" + QByteArray(startup::kMostLineBytes - 6, 'a') + "\n"
                                                      << "a line ran past 1048576 bytes";
        QTest::newRow("half a line, then nothing")
            << QByteArray("open /n/a.sav") << "it did not come whole within 10 s";
        QTest::newRow("an unknown word") << QByteArray("close /n/a.sav\n") << "a line that is no request";
        QTest::newRow("open without files") << QByteArray("open\n") << "a line that is no request";
        QTest::newRow("more lines and no end") << QByteArray("more /n/a.sav\nraise\n") << "a line that is no request";
    }
    void requestsThatAreRefused()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QString, why);
        QLocalSocket client;
        const std::unique_ptr<Running> running = startRunningAndSend(client, sent);
        QVERIFY(running);
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 30000);
        QCOMPARE(client.readAll(), QByteArray());
        QVERIFY(running->got.isEmpty());
        QCOMPARE(
            TestEnv::logged(),
            QStringList{"A request through the wake-up socket was refused and its connection closed: " + why + "."});
    }

    // A path with a NUL or a percent-encoding that is not one is refused and named in the log;
    // the others of the request open, each as the bytes it was sent as.
    void pathsThatAreRefused_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("logged");
        const QString refused = "A request through the wake-up socket to open '%1' was refused: %2.";
        const QString percent = "it holds a \"%\" that is not followed by two hex digits";
        QTest::newRow("a NUL, which cut the path short")
            << QByteArray("open /n/a.sav%00.txt /n/b.sav\n") << QStringList{"/n/b.sav"}
            << QStringList{refused.arg("/n/a.sav%00.txt", "it holds a NUL")};
        QTest::newRow("percent signs that are none")
            << QByteArray("open /n/50%25 /n/a%2 /n/b%zz.sav /n/c%\n") << QStringList{"/n/50%"}
            << QStringList{refused.arg("/n/a%2", percent), refused.arg("/n/b%zz.sav", percent),
                           refused.arg("/n/c%", percent)};
        QTest::newRow("a byte not encoded")
            << QByteArray("open /n/caf\xC3\xA9.sav /n/tab\t.sav\n") << QStringList()
            << QStringList{refused.arg("/n/caf%C3%A9.sav", "it holds a byte that is not percent-encoded (c3)"),
                           refused.arg("/n/tab%09.sav", "it holds a byte that is not percent-encoded (09)")};
        QTest::newRow("a relative path") << QByteArray("open n/a.sav\n") << QStringList()
                                         << QStringList{refused.arg("n/a.sav", "it is no absolute path")};
        QTest::newRow("a name that is not UTF-8")
            << QByteArray("open /n/caf%E9.sav\n") << QStringList{platform::zPathText("/n/caf\xE9.sav")}
            << QStringList();
        QTest::newRow("a line at the bound")
            << "open /" + QByteArray(startup::kMostLineBytes - 7, 'a') + "\n"
            << QStringList{"/" + QString(startup::kMostLineBytes - 7, 'a')} << QStringList();
        QTest::newRow("a request of two lines")
            << QByteArray("more /n/a.sav\nopen /n/b.sav\n") << QStringList{"/n/a.sav", "/n/b.sav"} << QStringList();
    }
    void pathsThatAreRefused()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QStringList, files);
        QFETCH(QStringList, logged);
        QLocalSocket client;
        const std::unique_ptr<Running> running = startRunningAndSend(client, sent);
        QVERIFY(running);
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(client.readAll(), QByteArray("raised\n"));
        QCOMPARE(running->got, files.isEmpty() ? QList<QStringList>{} : QList<QStringList>{files});
        QCOMPARE(TestEnv::logged(), logged);
    }

    // A start that breaks off before its request is whole is let go: nothing opens, nothing is
    // logged, its connection is closed, and the next start is answered as ever.
    void aStartThatBreaksOffIsLetGo_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("half a line") << QByteArray("open /n/a.sav");
        QTest::newRow("a line with more to come") << QByteArray("more /n/a.sav\n");
    }
    void aStartThatBreaksOffIsLetGo()
    {
        QFETCH(QByteArray, sent);
        QVERIFY(privateFolder(temp("run")));
        const EnvSet runtime("XDG_RUNTIME_DIR", bytesOf(temp("run")));
        const std::unique_ptr<Running> running = startRunning();
        QVERIFY(running);
        const int sockets = openSockets();
        const int fd = connectTo(bytesOf(running->instance.zSocket()));
        QVERIFY(fd >= 0);
        QCOMPARE(::send(fd, sent.constData(), size_t(sent.size()), MSG_NOSIGNAL), ssize_t(sent.size()));
        // Taken by the running copy: this end and its own.
        QTRY_COMPARE(openSockets(), sockets + 2);
        ::close(fd);
        QTRY_COMPARE(openSockets(), sockets);
        const auto [claim, woke] = startLater({"/n/b.sav"});
        QCOMPARE(claim, Claim::Running);
        QVERIFY(woke);
        QCOMPARE(running->got, QList<QStringList>{{"/n/b.sav"}});
        QCOMPARE(TestEnv::logged(), QStringList());
    }

    // More than the socket holds at once, on lines filled to near their bound, comes whole: the
    // later start sends as the running copy reads.
    void aLargeRequestComesWhole()
    {
        QVERIFY(privateFolder(temp("run")));
        const EnvSet runtime("XDG_RUNTIME_DIR", bytesOf(temp("run")));
        const std::unique_ptr<Running> running = startRunning();
        QVERIFY(running);
        QStringList files;
        for (int i = 0; i < 30000; ++i)
            files << QString("/home/someone/notes/a folder with a long name/note number %1.sav").arg(i);
        const auto [claim, woke] = startLater(files);
        QCOMPARE(claim, Claim::Running);
        QVERIFY(woke);
        QCOMPARE(running->got, QList<QStringList>{files});
    }

    // What a later start sends reads back as the same paths, bytes that are not UTF-8 and
    // requests longer than a line included.
    void wakeRequestCarriesThePathsExactly_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("lines");
        QTest::newRow("no files: raise") << QStringList() << 1;
        QTest::newRow("two paths") << QStringList{"/n/a.sav", "/n/b.sav"} << 1;
        QTest::newRow("spaces, percent signs, plus") << QStringList{"/my notes/50% off+more.sav", "/n/ lead"} << 1;
        QTest::newRow("line breaks and tabs") << QStringList{"/n/two\nlines.sav", "/n/tab\tand\rreturn.sav"} << 1;
        QTest::newRow("not ASCII") << QStringList{QStringLiteral("/n/Zürich – 東京.sav")} << 1;
        QTest::newRow("not UTF-8") << QStringList{platform::zPathText("/n/caf\xE9.sav"),
                                                  platform::zPathText("/n/\xFF\xFE")}
                                   << 1;
        QStringList many;
        for (int i = 0; i < 30000; ++i)
            many << QString("/home/someone/notes/a folder with a long name/note number %1.sav").arg(i);
        QTest::newRow("more than 1 MB of paths") << many << 3;
    }
    void wakeRequestCarriesThePathsExactly()
    {
        QFETCH(QStringList, files);
        QFETCH(int, lines);
        // The same paths, and then with a new note asked for after them (lumvik --new).
        for (const bool newNote : {false, true}) {
            const QByteArray request = startup::zWakeRequest(files, newNote);
            QCOMPARE(int(request.count('\n')), lines + (newNote && !files.isEmpty() ? 1 : 0));
            QVERIFY(request.endsWith('\n'));
            if (files.isEmpty()) // "raise" as a start without files has always sent
                QCOMPARE(request, newNote ? QByteArray("new\n") : QByteArray("raise\n"));
            startup::WakeReader reader;
            startup::WakeReader::Read read = startup::WakeReader::Read::More;
            for (qsizetype at = 0; at < request.size();) {
                const qsizetype end = request.indexOf('\n', at) + 1;
                QVERIFY(end - at <= startup::kMostLineBytes);
                QCOMPARE(read, startup::WakeReader::Read::More);
                read = reader.zTakeLine(QByteArrayView(request).sliced(at, end - at));
                at = end;
            }
            QCOMPARE(read, startup::WakeReader::Read::Done);
            QCOMPARE(reader.files(), files);
            QCOMPARE(reader.newNote(), newNote);
            QVERIFY(reader.refused().empty());
        }
    }

    // The running copy answers before it opens anything, so the start that sent 1,000 files ends
    // at once; it asks before opening more than 500 and says in one message what failed.
    void thousandFilesAreAnsweredAtOnce()
    {
        QVERIFY(privateFolder(temp("run")));
        const EnvSet runtime("XDG_RUNTIME_DIR", bytesOf(temp("run")));
        startup::SingleInstance instance(env->programFolder());
        QCOMPARE(instance.zClaim(), Claim::Instance);
        instance.zOnWake(tool, [this](const QStringList &files) { startup::zOpenNamedFiles(*tool, files); });
        QStringList files;
        for (int i = 0; i < 1000; ++i)
            files << env->path(QString("missing %1.sav").arg(i));
        QLocalSocket client;
        client.connectToServer(instance.zSocket());
        QVERIFY(client.waitForConnected(5000));
        QByteArray answerAtQuestion;
        env->boxes.onShow = [&](const platform::ScriptedMessageBoxes::Shown &box) {
            if (box.text.startsWith("Open all"))
                answerAtQuestion = peekAnswer(client);
        };
        env->boxes.answer(MsgAnswer::Yes);
        env->boxes.answer(MsgAnswer::Ok);
        client.write(startup::zWakeRequest(files));
        QTRY_COMPARE_WITH_TIMEOUT(env->boxes.shown().size(), size_t(2), 60000);
        QCOMPARE(answerAtQuestion, QByteArray("raised\n"));
        QCOMPARE(env->boxes.shown().at(0).text, QStringLiteral("Open all 1000 notes?"));
        QVERIFY(env->boxes.shown().at(1).text.startsWith("1000 files could not be opened:\r\n\r\n"));
    }

    // Files named on the command line or through the socket: more than 500 ask first, as Open
    // All does; what fails, or is too large to be a note, is said in one message with the first
    // ten names, and logged one line each; the others open.
    void manyNamesAskOnceAndSayOnce_data()
    {
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("answer"); // empty: no question
        QTest::addColumn<bool>("tooLarge");  // a note file over 16 MB named last
        QTest::newRow("100,000 missing, Yes") << 100000 << "Yes" << false;
        QTest::newRow("100,000 missing, No: nothing is tried") << 100000 << "No" << false;
        QTest::newRow("three missing beside a note") << 3 << "" << false;
        QTest::newRow("three missing and one too large") << 3 << "" << true;
    }
    void manyNamesAskOnceAndSayOnce()
    {
        QFETCH(int, missing);
        QFETCH(QString, answer);
        QFETCH(bool, tooLarge);
        QVERIFY(TestEnv::writeFile(env->path("a note.sav"),
                                   notebytes::zNoteFile({.title = "Kept", .text = {"Kept text"}})));
        QStringList files{env->path("a note.sav")};
        for (int i = 0; i < missing; ++i)
            files << env->path(QString("missing %1.sav").arg(i));
        const QString big = env->path("big.sav");
        if (tooLarge) {
            QVERIFY(TestEnv::writeFile(big, notebytes::zNoteFile({.title = "Big", .text = {"Big text"}})));
            QVERIFY(QFile::resize(big, 16 * 1024 * 1024 + 1)); // sparse
            files << big;
        }
        const int failed = missing + (tooLarge ? 1 : 0);
        if (!answer.isEmpty())
            env->boxes.answer(answer == "Yes" ? MsgAnswer::Yes : MsgAnswer::No);
        if (answer != "No")
            env->boxes.answer(MsgAnswer::Ok);
        startup::zOpenNamedFiles(*tool, files);
        auto *named = tool->findChild<startup::NamedFiles *>();
        QVERIFY(named);
        QTRY_VERIFY_WITH_TIMEOUT(!named->zBusy(), 120000);
        const size_t boxes = (answer.isEmpty() ? 0 : 1) + (answer == "No" ? 0 : 1);
        QCOMPARE(env->boxes.shown().size(), boxes);
        if (!answer.isEmpty()) {
            QCOMPARE(env->boxes.shown().at(0).text, QString("Open all %1 notes?").arg(files.size()));
            QCOMPARE(env->boxes.shown().at(0).buttons, platform::MsgButtons::YesNo);
            QCOMPARE(env->boxes.shown().at(0).icon, platform::MsgIcon::Question);
        }
        if (answer == "No") {
            QVERIFY(notes().empty());
            QCOMPARE(TestEnv::logged(), QStringList());
            return;
        }
        QCOMPARE(notes().size(), size_t(1));
        QString expected = QString("%1 files could not be opened:\r\n").arg(failed);
        for (int i = 0; i < qMin(missing, 10); ++i)
            expected += QString("\r\n%1: No such file or directory (Error 53)")
                            .arg(env->path(QString("missing %1.sav").arg(i)));
        const QString bigWhy = big + " is not opened: it holds 17 MB, and a note file may hold at most 16 MB.";
        if (tooLarge)
            expected += "\r\n" + bigWhy;
        if (failed > 10)
            expected += QString("\r\n\r\nThe log names all %1.").arg(failed);
        QCOMPARE(env->boxes.shown().back().text, expected);
        QCOMPARE(env->boxes.shown().back().title, QStringLiteral("Lumvik 1.0 - 32 bit"));
        const QStringList logged = TestEnv::logged();
        QCOMPARE(logged.size(), failed);
        QCOMPARE(logged.back(),
                 tooLarge ? "A file named to be opened could not be opened: " + bigWhy
                          : QString("A file named to be opened could not be opened: %1: No such file or directory "
                                    "(Error 53)")
                                .arg(env->path(QString("missing %1.sav").arg(missing - 1))));
    }

    // One copy runs for a program folder, known by the folder itself and not by the path to it
    // (a bind mount: the end-to-end instance test); another folder has its own.
    void oneCopyPerFolderByAnyPath()
    {
        const QString a = env->path("a"), moved = env->path("moved"), b = env->path("b");
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        startup::SingleInstance first(a);
        QCOMPARE(first.zClaim(), Claim::Instance);
        QCOMPARE(startup::SingleInstance(a).zClaim(), Claim::Running);
        // Renamed while the first copy runs: a path to the same folder that no link explains.
        QVERIFY(QDir().rename(a, moved));
        QCOMPARE(startup::SingleInstance(moved).zClaim(), Claim::Running);
        QCOMPARE(startup::SingleInstance(b).zClaim(), Claim::Instance);
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
