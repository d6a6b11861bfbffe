// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "app/frmTool.h"
#include "note/OpenNotes.h"
#include "platform/Geometry.h"
#include "platform/Identity.h"
#include "platform/System.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace startup {

void zSetIdentity()
{
    const platform::VersionInfo v;
    QCoreApplication::setApplicationName(v.productName);
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    // Docks match windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(identity::kDesktopId));
}

int zReadCommandLine(int argc, char *argv[], QStringList &files)
{
    // A bare core application, gone again before the real one, names the program in the usage
    // and needs no display.
    const QCoreApplication core(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A desktop notes program: a small toolbar window and one window per note."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Note files to open, as Open Note opens them, once Lumvik has started. "
                                                "When Lumvik already runs for this program folder, that copy opens "
                                                "them and this one ends."),
                                 QStringLiteral("[FILE...]"));
    // Qt reads a few options of its own later ("-platform xcb"); they stay allowed.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char *name : {"platform", "display", "style", "stylesheet", "qwindowgeometry", "qwindowtitle"}) {
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    parser.addOption([] {
        QCommandLineOption reverse(QStringLiteral("reverse"));
        reverse.setFlags(QCommandLineOption::HiddenFromHelp);
        return reverse;
    }());

    if (!parser.parse(args)) {
        err << parser.errorText() << "\n\n" << parser.helpText();
        return 1;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    if (parser.isSet(help)) {
        out << parser.helpText();
        return 0;
    }
    for (const QString &name : parser.positionalArguments())
        files << QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(name).absoluteFilePath()));
    return -1;
}

void zOpenNamedFiles(frmTool &tool, const QStringList &files)
{
    for (const QString &file : files)
        tool.zDoOpen(file);
    if (files.isEmpty())
        return;
    // The last file's note, new or already open (then zDoOpen has restored it when minimized).
    if (frmNote *note = note::zNoteHolding(files.last()))
        platform::zBringToFront(note);
    else
        platform::zBringToFront(&tool);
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
