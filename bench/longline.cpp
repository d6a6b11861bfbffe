// SPDX-License-Identifier: GPL-3.0-or-later
// A note of one long line without spaces, in one process: opening it until its window has been
// painted, and a key typed at its start and at its end until the text area has been painted
// again. Each note is opened the way Open All opens one (zDoOpen). Prints one line per measure:
// measure, a tab, the note, a tab, then the milliseconds of each round.
#include "note/NewNote.h"
#include "note/NoteOpen.h"
#include "note/frmNote.h"
#include "platform/Services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// What a person waits for: the events the change posted, then the text area painted.
void zShowNow(frmNote *note)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    note->TName->viewport()->repaint();
}

void zType(frmNote *note, char key)
{
    const QString text{QChar(QLatin1Char(key))};
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (key - 'a'), Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (key - 'a'), Qt::NoModifier, text);
    QApplication::sendEvent(note->TName, &press);
    QApplication::sendEvent(note->TName, &release);
    zShowNow(note);
}

frmNote *zLastNote()
{
    const std::vector<QWidget *> notes = platform::services().windows.named(QStringLiteral("frmNote"));
    return notes.empty() ? nullptr : qobject_cast<frmNote *>(notes.back());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lvlongline ROUNDS\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Nothing of this run reaches the person's own folders.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
        qputenv(name, QFile::encodeName(home.path() + QLatin1Char('/') + QString::fromLatin1(name)));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::zInstallQtServices({home.path(), {}});

    // 1 MB of letters without a space, and a note of as many ordinary words beside it.
    const QByteArray head = "[LUMVIK NOTE]\r\n[HEADER] Long\r\n[DATESPECIFIC] \r\n"
                            "[FONTDATA] \"DejaVu Sans\" \"10\" \"False\" \"False\"\r\n";
    QByteArray word = "abcdefghijklmnopqrstuvwxyz";
    QByteArray oneLine = word.repeated(1024 * 1024 / word.size() + 1).left(1024 * 1024);
    QByteArray words = QByteArray("milk bread eggs butter ").repeated(1024 * 1024 / 23).left(1024 * 1024);
    const std::vector<std::pair<std::string, QByteArray>> files{{"1 MB line without spaces", oneLine},
                                                                {"1 MB line of words", words}};
    for (const auto &[name, text] : files) {
        QFile f(home.path() + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".sav"));
        if (!f.open(QIODevice::WriteOnly) || f.write(head + text + "\r\n") < 0)
            return 1;
    }

    QWidget toolbar;
    qint32 top = 2205, left = 2715;
    const note::NextNote next{top, left, &toolbar};
    std::map<std::string, std::string> times;
    std::vector<std::string> order;
    const auto add = [&](const std::string &measure, double ms) {
        if (!times.count(measure))
            order.push_back(measure);
        char buf[32];
        std::snprintf(buf, sizeof buf, " %.3f", ms);
        times[measure] += buf;
    };
    for (int r = 0; r < rounds; ++r) {
        for (const auto &[name, text] : files) {
            const QString path = home.path() + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".sav");
            auto t0 = std::chrono::steady_clock::now();
            note::zDoOpen(path, next);
            frmNote *note = zLastNote();
            if (!note)
                return 1;
            zShowNow(note);
            add("open\t" + name, msSince(t0));

            t0 = std::chrono::steady_clock::now();
            zType(note, 'q');
            add("key at start\t" + name, msSince(t0));

            QTextCursor end = note->TName->textCursor();
            end.movePosition(QTextCursor::End);
            note->TName->setTextCursor(end);
            zShowNow(note);
            t0 = std::chrono::steady_clock::now();
            zType(note, 'q');
            add("key at end\t" + name, msSince(t0));
            // Gone without the question a changed note asks.
            delete note;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    for (const std::string &m : order)
        std::printf("%s\t%s\n", m.c_str(), times[m].c_str());
    return 0;
}
