// SPDX-License-Identifier: GPL-3.0-or-later
// The bare-toolkit floors: a window the size of the toolbar window with plain buttons where the
// harness clicks, and note windows of a note window's size. With --window a note is the note
// window built the plain Qt way, as Qt's application example builds its window: actions made
// once, the same action in a menu and on the toolbar, a fixed toolbar of the seven pictures and
// a text area. Without it a note is a bare text area.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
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

bool gWindow = false;

// The seven pictures, each made once for every window as an image the example loads from its
// resources would be.
QIcon picture(int which)
{
    static QList<QIcon> pictures;
    if (pictures.isEmpty())
        for (int i = 0; i < 7; ++i) {
            QPixmap p(16, 16);
            p.fill(Qt::transparent);
            QPainter paint(&p);
            paint.setPen(Qt::black);
            paint.setBrush(QColor::fromHsv(i * 50, 160, 230));
            paint.drawRect(2, 2 + i % 3, 11, 11 - i % 3);
            paint.end();
            pictures << QIcon(p);
        }
    return pictures.at(which);
}

class PlainNote : public QMainWindow {
public:
    PlainNote()
    {
        auto *text = new QPlainTextEdit;
        setCentralWidget(text);
        const auto make = [this](const char *caption, QKeySequence key = {}) {
            auto *a = new QAction(QString::fromLatin1(caption), this);
            a->setShortcut(key);
            connect(a, &QAction::triggered, this, [] {});
            return a;
        };
        QAction *print = make("&Print", Qt::CTRL | Qt::Key_P), *save = make("&Save", Qt::CTRL | Qt::Key_S),
                *saveAs = make("Save &As", Qt::CTRL | Qt::Key_A), *exit = make("E&xit", Qt::CTRL | Qt::Key_Q),
                *cut = make("Cu&t"), *copy = make("&Copy"), *paste = make("&Paste"), *date = make("&Date Marker"),
                *font = make("Change &Font"), *title = make("&Title", Qt::CTRL | Qt::Key_T);
        connect(exit, &QAction::triggered, this, &QWidget::close);
        connect(cut, &QAction::triggered, text, &QPlainTextEdit::cut);
        connect(copy, &QAction::triggered, text, &QPlainTextEdit::copy);
        connect(paste, &QAction::triggered, text, &QPlainTextEdit::paste);

        QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(print);
        file->addSeparator();
        file->addAction(save);
        file->addAction(saveAs);
        file->addSeparator();
        file->addAction(exit);
        QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
        edit->addActions({cut, copy, paste});
        QMenu *custom = menuBar()->addMenu(QStringLiteral("&Custom"));
        custom->addActions({date, font, title});

        QToolBar *bar = addToolBar(QString());
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        int n = 0;
        for (QAction *a : {print, save, saveAs, cut, copy, paste, font}) {
            if (a == save || a == cut || a == font) {
                bar->addSeparator();
                bar->addSeparator();
            }
            a->setIcon(picture(n++));
            bar->addAction(a);
        }
    }

    QPlainTextEdit *text() const { return static_cast<QPlainTextEdit *>(centralWidget()); }
};

void showNote(const QWidget *tool, const QString &text)
{
    ++gCount;
    QWidget *note;
    if (gWindow) {
        auto *window = new PlainNote;
        window->text()->setPlainText(text);
        note = window;
    } else {
        auto *edit = new QPlainTextEdit;
        edit->setPlainText(text);
        note = edit;
    }
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setWindowTitle(QString::number(gCount));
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
    gWindow = QCoreApplication::arguments().contains(QStringLiteral("--window"));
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
