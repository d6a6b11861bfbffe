// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "platform/Identity.h"
#include "platform/Languages.h"
#include "platform/OpenFile.h"
#include "platform/System.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cerrno>

#include <unistd.h>

namespace startup {

void zSetIdentity()
{
    const platform::VersionInfo v;
    QCoreApplication::setApplicationName(v.productName);
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    // Docks match windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(identity::kDesktopId));
}

namespace {

// The working folder as the system's bytes (QDir::currentPath() would lose those that are not UTF-8).
QString zWorkingFolder()
{
    QByteArray here(4096, '\0');
    while (!::getcwd(here.data(), size_t(here.size()))) {
        if (errno != ERANGE)
            return QDir::currentPath();
        here.resize(here.size() * 2);
    }
    return platform::zPathText(here.constData());
}

struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption makeNew;
};

// The program's options, described in the installed language.
Options zAddOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A desktop notes program: a small toolbar window and one window per note."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption makeNew(
        QStringLiteral("new"),
        QCoreApplication::translate("CommandLine", "Make a new note, in the copy of Lumvik that runs for this "
                                                   "program folder, or in this one once it has started."));
    parser.addOption(makeNew);
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "FILE"),
        QCoreApplication::translate("CommandLine", "Note files to open, as Open Note opens them, once Lumvik has "
                                                   "started. When Lumvik already runs for this program folder, that "
                                                   "copy opens them and this one ends."),
        QCoreApplication::translate("CommandLine", "[FILE...]"));
    // Qt reads a few options of its own later ("-platform xcb"); they stay allowed.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char *name : {"platform", "display", "style", "stylesheet", "qwindowgeometry", "qwindowtitle"}) {
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    QCommandLineOption reverse(QStringLiteral("reverse"));
    reverse.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(reverse);
    return {help, version, makeNew};
}

} // namespace

int zReadCommandLine(int argc, char *argv[], QStringList &files, bool *newNote)
{
    // A bare core application, gone again before the real one, names the program in the usage
    // and needs no display.
    const QCoreApplication core(argc, argv);
    // The names as the system's bytes: Qt's own conversion puts U+FFFD for a byte that is not
    // UTF-8, and then opens another file that happens to look the same, or none.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << platform::zPathText(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser parser;
    const Options options = zAddOptions(parser);
    bool parsed = parser.parse(args);
    if (parsed && parser.isSet(options.version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    if (!parsed || parser.isSet(options.help)) {
        // What is printed here is read by a person: in the person's language, and Qt's own
        // words (the usage line, --help, its errors) in it too. Only on this path: a start that
        // goes on chooses the language once the real application exists.
        platform::zUseLanguage();
        QCommandLineParser said;
        zAddOptions(said);
        parsed = said.parse(args);
        if (!parsed) {
            err << said.errorText() << "\n\n" << said.helpText();
            return 1;
        }
        out << said.helpText();
        return 0;
    }
    if (newNote)
        *newNote = parser.isSet(options.makeNew);
    QString here;
    for (const QString &name : parser.positionalArguments()) {
        if (!QDir::isAbsolutePath(name) && here.isNull())
            here = zWorkingFolder();
        files << QDir::toNativeSeparators(QDir::cleanPath(QDir::isAbsolutePath(name) ? name : here + u'/' + name));
    }
    return -1;
}

QByteArray zPickQtPlatform(const QByteArray &waylandDisplay, const QByteArray &qpaPlatform,
                           const QByteArray &x11Display)
{
    if (waylandDisplay.isEmpty() || !qpaPlatform.isEmpty() || x11Display.isEmpty())
        return {};
    // Wayland stays the fall-back should XWayland not answer after all.
    return QByteArrayLiteral("xcb;wayland");
}

void zChooseQtPlatform()
{
    const QByteArray platform =
        zPickQtPlatform(qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace startup
