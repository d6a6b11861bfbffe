// The bare-toolkit floor: a window the size of the toolbar window with plain buttons where the
// harness clicks, and note windows that are a plain text area of a note window's size.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
// Places as the toolbar window has them, in pixels of its client area.
constexpr QPoint kNew(16, 16), kOpenAll(72, 16), kExit(128, 16);
constexpr QSize kPicture(36, 36), kTool(178, 60), kNote(242, 187);

int gCount = 0;
// The place of the last note, in twips (15 to the pixel) from the toolbar window's.
int gTop = 1200, gLeft = 300;

int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

void showNote(const QWidget *tool, const QString &text)
{
    ++gCount;
    auto *note = new QPlainTextEdit;
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setWindowTitle(QString::number(gCount));
    note->setPlainText(text);
    // Where the program puts its notes: below the toolbar window, 100 twips further each time,
    // and past the bottom or right edge of the screen again below the toolbar window. Windows
    // left to run off the screen would cost the X server far less than the program's do.
    gTop += 100;
    gLeft += 100;
    const QRect area = tool->screen()->availableGeometry();
    const auto place = [tool] { return QRect(QPoint(tool->x() + px(gLeft), tool->y() + px(gTop)), kNote); };
    if (place().bottom() > area.bottom() || place().right() > area.right()) {
        gTop = 1300;
        gLeft = 400;
    }
    note->setGeometry(place());
    note->show();
}

// The text of a note file: everything after its four header lines.
QString noteText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    QStringList text;
    for (qsizetype i = 4; i < lines.size(); ++i)
        text << QString::fromLocal8Bit(lines[i]).remove(QLatin1Char('\r'));
    return text.join(QLatin1Char('\n'));
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget tool;
    tool.setWindowTitle(QStringLiteral("floor"));
    tool.setFixedSize(kTool);
    const auto button = [&tool](QPoint at, auto onClick) {
        auto *b = new QPushButton(&tool);
        b->setGeometry(QRect(at, kPicture));
        QObject::connect(b, &QPushButton::clicked, &tool, onClick);
    };
    button(kNew, [&tool] { showNote(&tool, QString()); });
    button(kOpenAll, [&tool] {
        const QDir folder(QCoreApplication::applicationDirPath());
        for (const QString &name : folder.entryList({QStringLiteral("*.sav")}, QDir::Files, QDir::Unsorted))
            showNote(&tool, noteText(folder.filePath(name)));
    });
    button(kExit, [] { QApplication::closeAllWindows(); });
    tool.move(181, 147);
    tool.show();
    return app.exec();
}
