// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/frmNote.h"

#include "common/Handlers.h"
#include "common/Icons.h"
#include "common/Separators.h"
#include "common/Settings.h"
#include "common/WordList.h"
#include "common/modCommon.h"
#include "note/Captions.h"
#include "note/NewNote.h"
#include "note/NoteFollow.h"
#include "note/NoteFonts.h"
#include "note/NotePlaces.h"
#include "note/NotePrinting.h"
#include "note/NoteSaving.h"
#include "note/TitleDate.h"
#include "platform/Accessible.h"
#include "platform/Failure.h"
#include "platform/Geometry.h"
#include "platform/Services.h"
#include "platform/ToolBarFit.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>

using modCommon::kSpace;
using modCommon::zGetWord;
using modCommon::zRunHandler;
using platform::services;

// Builds and runs the window of one note. Menus and toolbar come from two tables that meet in the
// window's action members, so a button and its menu entry are one action. Title, path, date and
// saved mark are words of a single tag string; a change of the text goes through zUnSaveNote,
// which takes the mark away and schedules the recovery copy and the automatic save. Font setters
// act at once or, inside zGatherFontChanges, on a pending font that is set once at the end.
// Saving, printing, closing and the custom commands are handed to functions of namespace note,
// which get the window as argument.
frmNote::frmNote() : CMDlg1(this)
{
    setObjectName(QStringLiteral("frmNote"));
    // Qt deletes the note after an accepted close, so it has to be created with new, and no
    // pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(modCommon::icon(modCommon::Icon::Note));
    // A main window offers to hide its toolbar on a right click; a note's toolbar is always there.
    setContextMenuPolicy(Qt::NoContextMenu);

    // Made before the menus, because zBuildMenus adds their shortcuts to its reservedKeys.
    TName = new NoteText(this);
    TName->setObjectName(QStringLiteral("TName"));
    TName->setFrameShape(QFrame::NoFrame);
    TName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TName->setTabChangesFocus(false);
    TName->setAccessibleName(tr("Note text"));
    LUMVIK_WIRE(TName, &QPlainTextEdit::textChanged, this, TName_Change);

    TRecovery = new QTimer(this);
    TRecovery->setObjectName(QStringLiteral("TRecovery"));
    // Starting a running QTimer again begins its time anew, so with a start at each change it
    // fires only once the changes pause.
    TRecovery->setSingleShot(true);
    LUMVIK_WIRE(TRecovery, &QTimer::timeout, this, zKeepRecoveryCopy);

    TAutoSave = new QTimer(this);
    TAutoSave->setObjectName(QStringLiteral("TAutoSave"));
    TAutoSave->setSingleShot(true);
    LUMVIK_WIRE(TAutoSave, &QTimer::timeout, this, zAutoSaveDue);

    // The menu bar and the toolbar before the text: a screen reader reads them in the order made.
    zBuildMenus();
    // Has to follow zBuildMenus: the buttons use the action members that it fills.
    zBuildToolBar();
    BarNote = new note::NoteBar(this, TName);
    QWidget *middle = note::zTextBelowBar(BarNote, TName);
    BarFind = new note::FindBar(middle, *TName);
    middle->layout()->addWidget(BarFind);
    setCentralWidget(middle);
    // The note follows its file on disk from the moment its tag names one.
    new note::NoteFollow(*this, *BarNote);
    // Keys of no menu, which the text leaves to the window.
    const auto windowKey = [this](const char *name, QKeyCombination keys) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        TName->reservedKeys << action->shortcut();
        // A shortcut works only while its action belongs to a widget. No menu holds these actions,
        // so the window itself does.
        addAction(action);
        return action;
    };
    mnuKeyNew = windowKey("mnuKeyNew", Qt::CTRL | Qt::Key_N);
    LUMVIK_WIRE(mnuKeyNew, &QAction::triggered, this, mnuKeyNew_Click);
    mnuKeyFind = windowKey("mnuKeyFind", Qt::CTRL | Qt::Key_F);
    LUMVIK_WIRE(mnuKeyFind, &QAction::triggered, this, mnuKeyFind_Click);

    // Designed client area, toolbar included; the menu bar comes on top of it (a global menu bar
    // takes no height).
    resize(platform::zTwipsToPx(3630), platform::zTwipsToPx(2520) + menuBar()->sizeHint().height());
    // Comes last, when the window has its widgets, actions and size.
    services().windows.load(this);
}

// The counterpart of the load that ends the constructor. It runs while the child widgets still
// exist, as Qt deletes those later, in the base class destructors.
frmNote::~frmNote() { services().windows.unload(this); }

namespace {
// One entry of a note menu and the member that keeps it; caption "-" is a separator, kept by none.
struct MenuEntry {
    const char *name;
    const char *caption;
    QKeyCombination shortcut;
    // Tells which member of the window receives the action. It is nullptr for a separator and must
    // not be followed then.
    QAction *frmNote::*entry;
    // A function without captures, so one constant table serves all notes; the note comes in as
    // the argument.
    void (*run)(frmNote &);
};

struct NoteMenu {
    const char *name;
    const char *caption;
    // The list only refers to its entries. They live as long as the table because it is
    // initialised directly from braces; a copy of a NoteMenu would not keep them alive.
    std::initializer_list<MenuEntry> entries;
};

// Marks an entry without a shortcut: zBuildMenus then sets none and reserves no key in the text
// area.
constexpr QKeyCombination kNoKey{};

// Order here is order on screen. Captions are only marked for translation and pass through tr when
// a window is built, so the table itself holds English. An entry's name is also the start of its
// handler's name.
const NoteMenu kNoteMenus[] = {
    {"mnuNoteFile",
     QT_TRANSLATE_NOOP("frmNote", "&File"),
     {{"mnuFilePrint", QT_TRANSLATE_NOOP("frmNote", "&Print"), Qt::CTRL | Qt::Key_P, &frmNote::mnuFilePrint,
       [](frmNote &n) { n.mnuFilePrint_Click(); }},
      {"mnuFileSep1", "-", kNoKey, nullptr, nullptr},
      {"mnuFileSave", QT_TRANSLATE_NOOP("frmNote", "&Save"), Qt::CTRL | Qt::Key_S, &frmNote::mnuFileSave,
       [](frmNote &n) { n.mnuFileSave_Click(); }},
      {"mnuFileSaveAs", QT_TRANSLATE_NOOP("frmNote", "Save &As"), Qt::CTRL | Qt::Key_A, &frmNote::mnuFileSaveAs,
       [](frmNote &n) { n.mnuFileSaveAs_Click(); }},
      {"mnuFileSep", "-", kNoKey, nullptr, nullptr},
      {"mnuFileExit", QT_TRANSLATE_NOOP("frmNote", "E&xit"), Qt::CTRL | Qt::Key_Q, &frmNote::mnuFileExit,
       [](frmNote &n) { n.mnuFileExit_Click(); }}}},
    {"mnuNoteEdit",
     QT_TRANSLATE_NOOP("frmNote", "&Edit"),
     {{"mnuNoteEditCut", QT_TRANSLATE_NOOP("frmNote", "Cu&t"), kNoKey, &frmNote::mnuNoteEditCut,
       [](frmNote &n) { n.mnuNoteEditCut_Click(); }},
      {"mnuNoteEditCopy", QT_TRANSLATE_NOOP("frmNote", "&Copy"), kNoKey, &frmNote::mnuNoteEditCopy,
       [](frmNote &n) { n.mnuNoteEditCopy_Click(); }},
      {"mnuNoteEditPaste", QT_TRANSLATE_NOOP("frmNote", "&Paste"), kNoKey, &frmNote::mnuNoteEditPaste,
       [](frmNote &n) { n.mnuNoteEditPaste_Click(); }}}},
    {"mnuCus",
     QT_TRANSLATE_NOOP("frmNote", "&Custom"),
     {{"mnuCusDate", QT_TRANSLATE_NOOP("frmNote", "&Date Marker"), kNoKey, &frmNote::mnuCusDate,
       [](frmNote &n) { n.mnuCusDate_Click(); }},
      {"mnuCusFont", QT_TRANSLATE_NOOP("frmNote", "Change &Font"), kNoKey, &frmNote::mnuCusFont,
       [](frmNote &n) { n.mnuCusFont_Click(); }},
      {"mnuCusTitle", QT_TRANSLATE_NOOP("frmNote", "&Title"), Qt::CTRL | Qt::Key_T, &frmNote::mnuCusTitle,
       [](frmNote &n) { n.mnuCusTitle_Click(); }}}},
};

// The note's picture buttons, in order; each is the menu entry it names.
struct NoteButton {
    const char *key; // nullptr: a separator
    const char *tip;
    modCommon::Icon picture;
    QAction *frmNote::*entry;
};
// Seven pictures, parted by three double separators. A row without a key has no entry either, so
// each loop over the table tests the key first.
const NoteButton kNoteButtons[] = {
    {"tbrNotePrint", QT_TRANSLATE_NOOP("frmNote", "Print Note"), modCommon::Icon::Print, &frmNote::mnuFilePrint},
    {nullptr, nullptr, {}, nullptr},
    {nullptr, nullptr, {}, nullptr},
    {"tbrNoteSave", QT_TRANSLATE_NOOP("frmNote", "Save Note"), modCommon::Icon::Save, &frmNote::mnuFileSave},
    {"tbrNoteSaveAs", QT_TRANSLATE_NOOP("frmNote", "Save Note As..."), modCommon::Icon::SaveAs,
     &frmNote::mnuFileSaveAs},
    {nullptr, nullptr, {}, nullptr},
    {nullptr, nullptr, {}, nullptr},
    {"tbrNoteCut", QT_TRANSLATE_NOOP("frmNote", "Cut Text"), modCommon::Icon::Cut, &frmNote::mnuNoteEditCut},
    {"tbrNoteCopy", QT_TRANSLATE_NOOP("frmNote", "Copy Text"), modCommon::Icon::Copy, &frmNote::mnuNoteEditCopy},
    {"tbrNotePaste", QT_TRANSLATE_NOOP("frmNote", "Paste Text"), modCommon::Icon::Paste, &frmNote::mnuNoteEditPaste},
    {nullptr, nullptr, {}, nullptr},
    {nullptr, nullptr, {}, nullptr},
    {"tbrNoteFont", QT_TRANSLATE_NOOP("frmNote", "Change Font"), modCommon::Icon::Font, &frmNote::mnuCusFont},
};
} // namespace

// Makes the actions anew for each window and stores each in the member its row names, which is how
// the toolbar and TBarNote_ButtonClick find them later.
void frmNote::zBuildMenus()
{
    for (const NoteMenu &m : kNoteMenus) {
        QMenu *menu = menuBar()->addMenu(tr(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(m.name));
        for (const MenuEntry &e : m.entries) {
            // Separators leave the loop here, before the null member pointer in their row could be
            // used.
            if (QLatin1String(e.caption) == QLatin1String("-")) {
                menu->addSeparator()->setObjectName(QString::fromLatin1(e.name));
                continue;
            }
            auto *a = new QAction(tr(e.caption), this);
            this->*e.entry = a;
            a->setObjectName(QString::fromLatin1(e.name));
            if (e.shortcut != kNoKey) {
                a->setShortcut(e.shortcut);
                // A text widget claims some combinations for itself, such as Ctrl+A for selecting
                // all. Reserved, that key is left to the window and reaches Save As.
                TName->reservedKeys << e.shortcut;
            }
            // The handler's name is put together from the entry's: mnuFileSave is wired as
            // mnuFileSave_Click.
            modCommon::zWire(a, &QAction::triggered, this, QByteArray(e.name) + "_Click",
                             [this, run = e.run] { run(*this); });
            menu->addAction(a);
        }
        // The menu is recognised by its name, so renaming mnuCus in the table alone would lose the
        // entries added here.
        if (qstrcmp(m.name, "mnuCus") == 0)
            note::zAddLookEntries(*this, *menu);
    }
}

void frmNote::zBuildToolBar()
{
    TBarNote = addToolBar(QString());
    TBarNote->setObjectName(QStringLiteral("TBarNote"));
    TBarNote->setMovable(false);
    TBarNote->setFloatable(false);
    TBarNote->setIconSize(QSize(16, 16));
    TBarNote->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The designed height (the styles' own is a few pixels more); the buttons are laid out in it.
    TBarNote->setFixedHeight(platform::zTwipsToPx(390));
    for (const NoteButton &b : kNoteButtons) {
        if (!b.key) {
            TBarNote->addSeparator();
            continue;
        }
        // For example, tbrNoteSave leads through &frmNote::mnuFileSave to the action of the Save
        // entry, so both share one handler and one enabled state.
        QAction *a = this->*b.entry;
        a->setIcon(modCommon::icon(b.picture));
        // The action is shared with the menu, which would otherwise show the picture as well.
        a->setIconVisibleInMenu(false);
        // A button's text is its name to assistive technology; its tip says the same.
        a->setIconText(tr(b.tip));
        a->setToolTip(tr(b.tip));
        TBarNote->addAction(a);
        // The button exists only once the action is in the toolbar, so it can be named no earlier.
        TBarNote->widgetForAction(a)->setObjectName(QString::fromLatin1(b.key));
    }
    // All seven pictures at the designed width, whatever room the style's buttons would take.
    platform::zKeepToolBarWithin(TBarNote, platform::zTwipsToPx(3630));
    platform::zReadToolBarInOrder(TBarNote, tr("More buttons"));
}

// Works only through its side effects: the pixmaps and the font height are thrown away, and what
// counts is that the loading behind them has been done. It needs no note window.
void frmNote::zPrepareFirstNote()
{
    // The pictures are drawn, and the font database is read when a first font is asked for:
    // a few tens of milliseconds the first note would otherwise wait for.
    for (const NoteButton &b : kNoteButtons)
        if (b.key)
            modCommon::icon(b.picture).pixmap(16, 16);
    QFont font;
    font.setFamily(modCommon::strFontName);
    // A size that cannot be used is left out, and the font keeps Qt's default size.
    if (modCommon::zUsableFontSize(modCommon::wFontSize))
        font.setPointSizeF(modCommon::wFontSize);
    font.setBold(modCommon::wFontBold != 0);
    font.setItalic(modCommon::wFontItalic != 0);
    // Making a QFont only describes a font; asking for its metrics makes Qt look up the real one.
    QFontMetricsF(font).height();
}

// Does what a press of the named button does. A key not in the table does nothing, and trigger has
// no effect on a disabled action.
void frmNote::TBarNote_ButtonClick(const QString &strKey)
{
    for (const NoteButton &b : kNoteButtons)
        if (b.key && strKey == QLatin1String(b.key))
            (this->*b.entry)->trigger();
}

// While changes are gathered the pending font is the answer, so a step that reads the font sees
// the steps before it although the text area still has the old one.
QFont frmNote::zFont() const { return m_pendingFont ? *m_pendingFont : TName->font(); }
QString frmNote::FontName() const { return zFont().family(); }
float frmNote::FontSize() const { return static_cast<float>(zFont().pointSizeF()); }
bool frmNote::FontBold() const { return zFont().bold(); }
bool frmNote::FontItalic() const { return zFont().italic(); }

// The setters for name, size, bold and italic all pass through here. The change is applied to the
// pending font if there is one, otherwise to a copy of the text area's font that is set at once.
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

// Lets several setters cost one change of the text area: name, size, bold and italic set in turn
// end in a single setFont instead of four. The guard also runs when a change throws, as
// setFontSize can, so the changes made before the failure still take effect.
void frmNote::zGatherFontChanges(const std::function<void()> &changes)
{
    if (!m_pendingFont)
        m_pendingFont = TName->font();
    const auto release = qScopeGuard([this] {
        // A nested call shares the pending font and has already applied it when the outer guard
        // gets here.
        if (!m_pendingFont)
            return;
        const QFont f = *m_pendingFont;
        // Cleared before setFont, so code that runs during the change and asks zFont gets the text
        // area's own font.
        m_pendingFont.reset();
        if (f != TName->font())
            TName->setFont(f);
    });
    changes();
}

void frmNote::setFontName(const QString &strName)
{
    zChangeFont([&](QFont &f) { f.setFamily(strName); });
}

void frmNote::setFontSize(float size)
{
    // Checked before the font is touched, so a refused size leaves everything as it was.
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

QString frmNote::Text() const { return TName->zText(); }

void frmNote::setText(const QString &strText) { TName->zSetText(strText); }

QString frmNote::zReplaceWord(qint16 wWordIndex, const QString &strNewWord, const QString &strWholeString,
                              const QString &charSep, const QString &charDelim)
{
    return modCommon::zReplaceWord(wWordIndex, strNewWord, strWholeString, charSep, charDelim);
}

// Reads the first kTagWordCount words and writes the tag anew from them, which drops any word
// beyond. A tag with fewer words is returned unchanged, as the empty one is while zRecoverNotes
// puts the text in.
QString frmNote::zCleanUpTag(const QString &strTag)
{
    if (modCommon::zCountWords(strTag) < kTagWordCount)
        return strTag;
    QStringList words;
    for (qint16 k = 0; k < kTagWordCount; ++k)
        words << zGetWord(k, strTag, kSpace);
    return zMakeNoteTag(words);
}

// The enumerator's value is the word's position in the tag, counted from 0.
QString frmNote::zTagWord(TagWord word) const { return zGetWord(static_cast<qint16>(word), m_tag, kSpace); }

void frmNote::setTag(const QString &strTag)
{
    m_tag = strTag;
    // Sent even when the tag is the same as before, and so at each call of zUnSaveNote; a receiver
    // must not take it as proof of a change.
    emit tagChanged();
}

void frmNote::zSetTagWord(TagWord word, const QString &strNewWord) { zSetTagWords({{word, strNewWord}}); }

// Puts all the words in before the signal goes out once, so a receiver never sees a half-changed
// tag, such as a new path beside an old mark.
void frmNote::zSetTagWords(std::initializer_list<std::pair<TagWord, QString>> words)
{
    for (const auto &[word, newWord] : words)
        m_tag = zReplaceWord(static_cast<qint16>(word), newWord, m_tag, kSpace);
    setTag(zCleanUpTag(m_tag));
}

void frmNote::TName_Change() { zUnSaveNote(); }

// Runs for a change of text, title or date. Only the first change after a save finds the mark and
// rebuilds the caption; later ones just tidy the tag.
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
    // Outside both branches, as each change has to restart the wait. By RecoveryKeeper's times,
    // changes at 0 and 600 ms give a copy at 1600 ms; if they go on, one at 4600 ms has 400 ms
    // left, and the copy comes at 5000 ms.
    zScheduleRecoveryCopy();
    zScheduleAutoSave();
}

void frmNote::zSetFileState(note::Encoding encoding, const note::FileStamp &stamp)
{
    m_encoding = encoding;
    m_stamp = stamp;
    // The note and its file agree: saved, or read again.
    note::zKeepState(*this);
}

// Reads the number back from the window title, up to its first space: a title starting "12 " gives
// 12. Without a space the whole title is tried, and text that is no number gives 0.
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
    // The size of a minimised window is not the one the person chose, so it is not corrected.
    if (isMinimized())
        return;
    const int height = platform::zWinHeight(this);
    const int width = platform::zWinWidth(this);
    // One side is corrected at a time, since the new height brings another resize event. A window
    // 1500 high and 900 wide first gets height 1800; the next pass finds that in order and sets
    // the width to 1000.
    if (height < 1800) {
        platform::zSetWinHeight(this, 1800);
        return;
    }
    if (width < 1000)
        platform::zSetWinWidth(this, 1000);
    // The text area is not placed here: as the central widget it fills the window below the toolbar.
}

void frmNote::closeEvent(QCloseEvent *event)
{
    note::zCloseNote(*this, *event);
    // A refused close leaves the note open, so its state is kept only when the event is still
    // accepted after zCloseNote.
    if (event->isAccepted())
        note::zKeepState(*this);
}

bool frmNote::mnuFileSave_Click() { return note::zSaveNote(*this); }
bool frmNote::mnuFileSaveAs_Click() { return note::zSaveNoteAs(*this); }
// The namespace has to be written out here and below: inside the class the bare name would find
// the method itself.
bool frmNote::zDoConfirmSave(const QString &strOldFileName) { return note::zDoConfirmSave(*this, strOldFileName); }
note::FileStamp frmNote::zDoSave(const QString &strFile) { return note::zDoSave(*this, strFile); }
note::NoteContent frmNote::zContent() const { return note::zContent(*this); }
note::FileStamp frmNote::zFileStampOf(const QString &strFile) { return note::zFileStampOf(strFile); }

// Goes through closeEvent, so Exit is handled just as the window's own close button is.
void frmNote::mnuFileExit_Click() { close(); }

void frmNote::mnuFilePrint_Click() { note::zPrintNote(*this); }
void frmNote::zParsePrintText(platform::PrintSurface &surface) { note::zParsePrintText(surface); }

void frmNote::mnuCusFont_Click() { note::zChangeNoteFont(*this); }
void frmNote::mnuCusTitle_Click() { note::zChangeTitle(*this); }
void frmNote::mnuCusDate_Click() { note::zChangeDateMarker(*this); }
void frmNote::mnuCusOnTop_Click() { note::zChangeOnTop(*this); }
void frmNote::mnuCusColour_Click(note::NoteColour colour) { note::zChangeColour(*this, colour); }
void frmNote::mnuKeyNew_Click() { note::zClickNewNote(); }
void frmNote::mnuKeyFind_Click() { BarFind->zOpen(); }

void frmNote::mnuNoteEditCut_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(TName->zSelectedText());
    // Inserting an empty text removes the selection, so it must come after the selected text has
    // been put on the clipboard.
    TName->zInsertText(QString());
}

void frmNote::mnuNoteEditCopy_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(TName->zSelectedText());
}

// Takes the clipboard as plain text, so any formatting is dropped.
void frmNote::mnuNoteEditPaste_Click() { TName->zInsertText(QGuiApplication::clipboard()->text()); }
