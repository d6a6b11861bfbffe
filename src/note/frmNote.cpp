#include "note/frmNote.h"

#include "common/Files.h"
#include "common/Handlers.h"
#include "common/FirstEvent.h"
#include "common/Icons.h"
#include "common/Separators.h"
#include "common/Settings.h"
#include "common/WordList.h"
#include "common/modCommon.h"
#include "note/Captions.h"
#include "note/NoteToolBar.h"
#include "note/ParagraphMarks.h"
#include "platform/Failure.h"
#include "platform/Geometry.h"
#include "platform/Services.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QTextDocument>
#include <QTimer>

using modCommon::kSpace;
using modCommon::zGetWord;
using modCommon::zRunHandler;
using platform::services;

namespace {
// How long typing must stop before the recovery copy is written.
constexpr int kRecoveryDelayMs = 1000;

// The height of a note's menu bar. Every note has the same entries in the same font and style, and
// measuring them took a twentieth of the time a new note takes: measured once for a font and style.
int zMenuBarHeight(const QMenuBar *bar)
{
    static QString measured; // the style and font the height was measured in
    static int height = -1;
    const QString now = bar->style()->name() + QLatin1Char('|') + bar->font().key();
    if (height < 0 || now != measured) {
        measured = now;
        height = bar->sizeHint().height();
    }
    return height;
}
} // namespace

bool NoteText::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(e);
        if (beforeMnemonic && (key->modifiers() & Qt::AltModifier))
            std::exchange(beforeMnemonic, {})();
        if (reservedKeys.contains(QKeySequence(key->keyCombination()))) {
            e->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(e);
}

frmNote::frmNote() : CMDlg1(this)
{
    setObjectName(QStringLiteral("frmNote"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(icons::icon(icons::Icon::Note));

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setAutoFillBackground(true);
    QPalette grey = m_client->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    m_client->setPalette(grey);
    setCentralWidget(m_client);

    TName = new NoteText(m_client);
    TName->setObjectName(QStringLiteral("TName"));
    m_paragraphMarks = new ParagraphMarks(TName->document());
    TName->setFrameShape(QFrame::NoFrame);
    TName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TName->setTabChangesFocus(false);
    QPalette paper = TName->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    TName->setPalette(paper);
    LUMVIK_WIRE(TName, &QPlainTextEdit::textChanged, this, TName_Change);

    TRecovery = new QTimer(this);
    TRecovery->setObjectName(QStringLiteral("TRecovery"));
    TRecovery->setSingleShot(true);
    TRecovery->setInterval(kRecoveryDelayMs);
    LUMVIK_WIRE(TRecovery, &QTimer::timeout, this, zKeepRecoveryCopy);

    zBuildToolBar();
    zBuildMenus();

    // Designed client area; the menu bar comes on top of it.
    resize(platform::zTwipsToPx(3630), platform::zTwipsToPx(2520) + zMenuBarHeight(menuBar()));
    services().windows.load(this);
}

frmNote::~frmNote()
{
    services().windows.unload(this);
}

namespace {
// One entry of a note menu; caption "-" is a separator.
struct MenuEntry {
    const char *name;
    const char *caption;
    QKeyCombination shortcut;
    void (*run)(frmNote &);
};

struct NoteMenu {
    const char *name;
    const char *caption;
    std::initializer_list<MenuEntry> entries;
};

constexpr QKeyCombination kNoKey{};

const NoteMenu kNoteMenus[] = {
    {"mnuNoteFile", "&File",
     {{"mnuFilePrint", "&Print", Qt::CTRL | Qt::Key_P, [](frmNote &n) { n.mnuFilePrint_Click(); }},
      {"mnuFileSep1", "-", kNoKey, nullptr},
      {"mnuFileSave", "&Save", Qt::CTRL | Qt::Key_S, [](frmNote &n) { n.mnuFileSave_Click(); }},
      {"mnuFileSaveAs", "Save &As", Qt::CTRL | Qt::Key_A, [](frmNote &n) { n.mnuFileSaveAs_Click(); }},
      {"mnuFileSep", "-", kNoKey, nullptr},
      {"mnuFileExit", "E&xit", Qt::CTRL | Qt::Key_Q, [](frmNote &n) { n.mnuFileExit_Click(); }}}},
    {"mnuNoteEdit", "&Edit",
     {{"mnuNoteEditCut", "Cu&t", kNoKey, [](frmNote &n) { n.mnuNoteEditCut_Click(); }},
      {"mnuNoteEditCopy", "&Copy", kNoKey, [](frmNote &n) { n.mnuNoteEditCopy_Click(); }},
      {"mnuNoteEditPaste", "&Paste", kNoKey, [](frmNote &n) { n.mnuNoteEditPaste_Click(); }}}},
    {"mnuCus", "&Custom",
     {{"mnuCusDate", "&Date Marker", kNoKey, [](frmNote &n) { n.mnuCusDate_Click(); }},
      {"mnuCusFont", "Change &Font", kNoKey, [](frmNote &n) { n.mnuCusFont_Click(); }},
      {"mnuCusTitle", "&Title", Qt::CTRL | Qt::Key_T, [](frmNote &n) { n.mnuCusTitle_Click(); }}}},
};

// The note's picture buttons, in order.
struct NoteButton {
    const char *key; // nullptr: a separator
    const char *tip;
    icons::Icon picture;
};
const NoteButton kNoteButtons[] = {
    {"tbrNotePrint", "Print Note", icons::Icon::Print},
    {nullptr, nullptr, {}},
    {nullptr, nullptr, {}},
    {"tbrNoteSave", "Save Note", icons::Icon::Save},
    {"tbrNoteSaveAs", "Save Note As...", icons::Icon::SaveAs},
    {nullptr, nullptr, {}},
    {nullptr, nullptr, {}},
    {"tbrNoteCut", "Cut Text", icons::Icon::Cut},
    {"tbrNoteCopy", "Copy Text", icons::Icon::Copy},
    {"tbrNotePaste", "Paste Text", icons::Icon::Paste},
    {nullptr, nullptr, {}},
    {nullptr, nullptr, {}},
    {"tbrNoteFont", "Change Font", icons::Icon::Font},
};

QAction *zMakeMenuEntry(frmNote *note, const MenuEntry &e)
{
    const bool separator = QLatin1String(e.caption) == QLatin1String("-");
    auto *a = new QAction(separator ? QString() : QString::fromLatin1(e.caption), note);
    a->setSeparator(separator);
    a->setObjectName(QString::fromLatin1(e.name));
    if (e.run)
        modCommon::zWire(a, &QAction::triggered, note, QByteArray(e.name) + "_Click", [note, run = e.run] { run(*note); });
    return a;
}

} // namespace

// The entries and their shortcuts are there from the start; the menus that show them are made when
// the menu bar is first used. Most notes never have a menu opened, and the three menus were a
// quarter of what a new note cost.
void frmNote::zBuildMenus()
{
    QMenuBar *bar = menuBar();
    for (const NoteMenu &m : kNoteMenus) {
        auto *top = new QAction(QString::fromLatin1(m.caption), bar);
        top->setObjectName(QString::fromLatin1(m.name));
        QList<QAction *> entries;
        for (const MenuEntry &e : m.entries) {
            QAction *a = zMakeMenuEntry(this, e);
            entries << a;
            if (e.shortcut != kNoKey) {
                a->setShortcut(e.shortcut);
                TName->reservedKeys << e.shortcut;
                addAction(a); // in force before its menu is made
            }
        }
        m_menuEntries << entries;
        bar->addAction(top);
    }
    // A screen reader walks and opens menus through the accessibility tree, not through the
    // menu bar's events: with one running, the menus are made at once.
    if (QAccessible::isActive()) {
        zMakeMenus();
        return;
    }
    // Made before the menu bar first takes a press, a key, a shortcut or the focus: every way one
    // of them can be opened.
    modCommon::zOnFirstEvent(bar, [this](QObject *watched, QEvent *event) -> std::optional<bool> {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::FocusIn:
        case QEvent::ContextMenu:
            zMakeMenus();
            return false;
        case QEvent::Shortcut: {
            // The menu bar takes its letters anew once its entries change, and this event still
            // carries the old one: the menu it names is opened here.
            zMakeMenus();
            const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
            auto *bar = static_cast<QMenuBar *>(watched);
            for (QAction *top : bar->actions())
                if (QKeySequence::mnemonic(top->text()) == key && top->menu()) {
                    bar->setActiveAction(top);
                    return true;
                }
            return false;
        }
        default:
            return std::nullopt;
        }
    });
    // A letter with Alt reaches the text area before it is matched to a menu.
    TName->beforeMnemonic = [this] { zMakeMenus(); };
}

void frmNote::zMakeMenus()
{
    if (m_menuEntries.isEmpty())
        return;
    TName->beforeMnemonic = nullptr;
    const QList<QAction *> tops = menuBar()->actions();
    for (qsizetype i = 0; i < m_menuEntries.size() && i < tops.size(); ++i) {
        auto *menu = new QMenu(menuBar());
        menu->setObjectName(tops[i]->objectName());
        menu->addActions(m_menuEntries[i]);
        tops[i]->setMenu(menu);
    }
    m_menuEntries.clear();
    // The menu bar takes its Alt letters anew when it next lays itself out: now, before a key
    // on its way is matched to them.
    if (!tops.isEmpty())
        menuBar()->actionGeometry(tops.first());
}

void frmNote::zBuildToolBar()
{
    TBarNote = new NoteToolBar(m_client);
    TBarNote->setObjectName(QStringLiteral("TBarNote"));
    TBarNote->setIconSize(QSize(16, 16));
    for (const NoteButton &b : kNoteButtons) {
        auto *a = new QAction(TBarNote);
        if (!b.key) {
            a->setSeparator(true);
            TBarNote->addAction(a);
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        a->setIcon(icons::themedIcon(b.picture));
        a->setObjectName(key);
        a->setToolTip(QString::fromLatin1(b.tip));
        LUMVIK_WIRE(a, &QAction::triggered, this, TBarNote_ButtonClick, key);
        TBarNote->addAction(a);
    }
}

void frmNote::zPrepareFirstNote()
{
    // The icon theme is searched for each picture, and the font database is read when a first
    // font is asked for: a few tens of milliseconds the first note would otherwise wait for.
    for (const NoteButton &b : kNoteButtons)
        if (b.key)
            icons::themedIcon(b.picture).pixmap(16, 16);
    QFont font;
    font.setFamily(modCommon::strFontName);
    if (modCommon::zUsableFontSize(modCommon::wFontSize))
        font.setPointSizeF(modCommon::wFontSize);
    font.setBold(modCommon::wFontBold != 0);
    font.setItalic(modCommon::wFontItalic != 0);
    QFontMetricsF(font).height();
}

void frmNote::TBarNote_ButtonClick(const QString &strKey)
{
    if (strKey == QLatin1String("tbrNotePrint"))
        mnuFilePrint_Click();
    else if (strKey == QLatin1String("tbrNoteSave"))
        mnuFileSave_Click();
    else if (strKey == QLatin1String("tbrNoteSaveAs"))
        mnuFileSaveAs_Click();
    else if (strKey == QLatin1String("tbrNoteCut"))
        mnuNoteEditCut_Click();
    else if (strKey == QLatin1String("tbrNoteCopy"))
        mnuNoteEditCopy_Click();
    else if (strKey == QLatin1String("tbrNotePaste"))
        mnuNoteEditPaste_Click();
    else if (strKey == QLatin1String("tbrNoteFont"))
        mnuCusFont_Click();
}

QFont frmNote::zFont() const { return m_pendingFont ? *m_pendingFont : TName->font(); }
QString frmNote::FontName() const { return zFont().family(); }
float frmNote::FontSize() const { return static_cast<float>(zFont().pointSizeF()); }
bool frmNote::FontBold() const { return zFont().bold(); }
bool frmNote::FontItalic() const { return zFont().italic(); }

void frmNote::zChangeFont(const std::function<void(QFont &)> &change)
{
    if (m_pendingFont) {
        change(*m_pendingFont);
        return;
    }
    QFont f = TName->font();
    change(f);
    TName->setFont(f);
}

frmNote::FontBatch::FontBatch(frmNote &note) : m_note(note)
{
    if (!m_note.m_pendingFont)
        m_note.m_pendingFont = m_note.TName->font();
}

frmNote::FontBatch::~FontBatch()
{
    if (!m_note.m_pendingFont)
        return;
    const QFont f = *m_note.m_pendingFont;
    m_note.m_pendingFont.reset();
    if (f != m_note.TName->font())
        m_note.TName->setFont(f);
}

void frmNote::setFontName(const QString &strName)
{
    zChangeFont([&](QFont &f) { f.setFamily(strName); });
}

void frmNote::setFontSize(float size)
{
    if (!modCommon::zUsableFontSize(size))
        throw platform::makeFailure(platform::err::InvalidPropertyValue);
    zChangeFont([size](QFont &f) { f.setPointSizeF(size); });
}

void frmNote::setFontBold(bool bold)
{
    zChangeFont([bold](QFont &f) { f.setBold(bold); });
}

void frmNote::setFontItalic(bool italic)
{
    zChangeFont([italic](QFont &f) { f.setItalic(italic); });
}

QString frmNote::Text() const
{
    // Not toPlainText(): it would turn no-break spaces into plain ones, and the note file would change.
    return m_paragraphMarks->zText();
}

void frmNote::setText(const QString &strText)
{
    TName->setPlainText(strText);
    m_paragraphMarks->zTextWasSet(strText);
}

QString frmNote::zReplaceWord(qint16 wWordIndex, const QString &strNewWord, const QString &strWholeString,
                              const QString &charSep, const QString &charDelim)
{
    return modCommon::zReplaceWord(wWordIndex, strNewWord, strWholeString, charSep, charDelim);
}

QString frmNote::zCleanUpTag(const QString &strTag)
{
    if (modCommon::zCountWords(strTag) < kTagWordCount)
        return strTag;
    QStringList words;
    for (qint16 k = 0; k < kTagWordCount; ++k)
        words << zGetWord(k, strTag, kSpace);
    return zMakeNoteTag(words);
}

QString frmNote::zTagWord(TagWord word) const
{
    return zGetWord(static_cast<qint16>(word), m_tag, kSpace);
}

void frmNote::setTag(const QString &strTag)
{
    m_tag = strTag;
    emit tagChanged();
}

void frmNote::zSetTagWord(TagWord word, const QString &strNewWord)
{
    zSetTagWords({{word, strNewWord}});
}

void frmNote::zSetTagWords(std::initializer_list<std::pair<TagWord, QString>> words)
{
    for (const auto &[word, newWord] : words)
        m_tag = zReplaceWord(static_cast<qint16>(word), newWord, m_tag, kSpace);
    setTag(zCleanUpTag(m_tag));
}

void frmNote::TName_Change()
{
    zUnSaveNote();
}

void frmNote::zUnSaveNote()
{
    if (zTagWord(TagWord::SavedMark) == kSavedMark) {
        // The replacement cleans the tag up.
        zSetTagWord(TagWord::SavedMark, QString());
        setWindowTitle(zUnsavedNoteCaption(zNoteNumber(zTagWord(TagWord::Name)), zTagWord(TagWord::Title),
                                           zTagWord(TagWord::FilePath)));
    } else {
        setTag(zCleanUpTag(m_tag));
    }
    TRecovery->start();
}

void frmNote::zSetFileState(notefile::Encoding encoding, const notefile::FileStamp &stamp)
{
    m_encoding = encoding;
    m_stamp = stamp;
}

int frmNote::zCaptionNumber() const
{
    const QString caption = windowTitle();
    const qsizetype space = caption.indexOf(QLatin1Char(' '));
    return (space < 0 ? caption : caption.left(space)).trimmed().toInt();
}

void frmNote::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    zRunHandler("Form_Resize", [this] { Form_Resize(); });
}

void frmNote::Form_Resize()
{
    if (isMinimized())
        return;
    const int height = platform::zWinHeight(this);
    const int width = platform::zWinWidth(this);
    if (height < 1800) {
        platform::zSetWinHeight(this, 1800);
        return;
    }
    if (width < 1000) {
        platform::zSetWinWidth(this, 1000);
        return;
    }
    // The text area fills the client area below the toolbar. (Reckoned from the outer size with
    // fixed allowances for frame, title and menu bar, it fell short of or ran past the bottom
    // edge, by as much as the window manager's frame differs from those allowances.)
    const int toolbar = platform::zTwipsToPx(390);
    TBarNote->setGeometry(0, 0, m_client->width(), toolbar);
    TName->setGeometry(0, toolbar, m_client->width(), qMax(0, m_client->height() - toolbar));
}

void frmNote::mnuFileExit_Click()
{
    close();
}

namespace {
QString zSelectedText(const QPlainTextEdit *edit)
{
    return edit->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}
}

void frmNote::mnuNoteEditCut_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(zSelectedText(TName));
    TName->textCursor().insertText(QString());
}

void frmNote::mnuNoteEditCopy_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(zSelectedText(TName));
}

void frmNote::mnuNoteEditPaste_Click()
{
    TName->textCursor().insertText(QGuiApplication::clipboard()->text());
}
