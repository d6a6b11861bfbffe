// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmTool.h"

#include "app/PictureKeys.h"
#include "app/RightPress.h"
#include "app/ToolTray.h"
#include "app/ToolbarIcons.h"
#include "app/frmAbout.h"
#include "app/frmSett.h"
#include "collection/AllNotes.h"
#include "collection/DayTurn.h"
#include "collection/DeleteNote.h"
#include "collection/ListCommands.h"
#include "collection/OpenCommands.h"
#include "collection/frmFind.h"
#include "common/Boxes.h"
#include "common/Convert.h"
#include "common/Handlers.h"
#include "common/Icons.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "common/modCommon.h"
#include "note/DateEntry.h"
#include "note/FollowWatch.h"
#include "note/NewNote.h"
#include "note/NoteFonts.h"
#include "note/NoteOpen.h"
#include "note/NotePlaces.h"
#include "note/OpenNotes.h"
#include "note/RecoveryNote.h"
#include "platform/Accessible.h"
#include "platform/Geometry.h"
#include "platform/OnScreen.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSessionManager>
#include <QToolButton>

using modCommon::zRunHandler;
using modCommon::zWire;
using platform::services;

// Runs the toolbar window, which is also the program's main window: it starts the program up,
// hands commands to the note and collection code, and decides whether the program may end. The
// constructor builds the pictures, then the menus, then registers the window and runs Form_Load,
// which loads settings and opens notes. Clicks, menu entries and keys reach small handlers that
// mostly forward, passing zNextNote() where a note may open. Closing goes through closeEvent and
// Form_Unload, which can refuse while a note stays open.
frmTool::frmTool()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      CMDlg1(this)
{
    setObjectName(QStringLiteral("frmTool"));
    // A window holding a toolbar, as a screen reader reads it; a plain widget reads as a filler.
    platform::zSetAccessibleRole(this, QAccessible::Window);
    // An accepted close deletes the window. Hiding it to the tray or ignoring the close event does
    // not, so closeEvent decides whether the object lives on.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(modCommon::icon(modCommon::Icon::Tool));
    // Designed client area, fixed single border.
    platform::zSetGeometry(this, 2715, 2205, 2670, 900);
    // Fixes the designed size for now; the optional pictures added in Form_Load can still give the
    // window another width.
    setFixedSize(size());
    zBuildPictures();
    platform::zFitTexts(this);
    zBuildMenus();
    mnuKeyNew = new QAction(this);
    mnuKeyNew->setObjectName(QStringLiteral("mnuKeyNew"));
    mnuKeyNew->setShortcut(Qt::CTRL | Qt::Key_N);
    // The action sits in no menu, so adding it to the window is what makes Ctrl+N work here. It
    // runs the same handler as a click on PicNew.
    addAction(mnuKeyNew);
    LUMVIK_WIRE(mnuKeyNew, &QAction::triggered, this, PicNew_Click);
    // Qt emits this when the session manager asks programs to save before the session ends. It is
    // separate from closeEvent, so the work is done here without waiting for a close.
    zWire(qGuiApp, &QGuiApplication::commitDataRequest, this, "commitDataRequest", [this] { zCommitData(); });
    // Registered before Form_Load, so the window is already in the list while start-up shows
    // messages and opens notes.
    services().windows.load(this);
    Form_Load();
}

// After an accepted close this is a second unload, since closeEvent has made the first. It also
// covers a window destroyed without being closed.
frmTool::~frmTool() { services().windows.unload(this); }

// Creates the frame and the five tool buttons from one table, so a picture's place, texts and
// handlers stand together in one row. The frame comes first because it is the parent of the
// buttons.
void frmTool::zBuildPictures()
{
    FrameTool = new QFrame(this);
    FrameTool->setObjectName(QStringLiteral("FrameTool"));
    platform::zSetAccessibleRole(FrameTool, QAccessible::ToolBar);
    FrameTool->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    platform::zSetGeometry(FrameTool, 120, 0, 2415, 855);
    LUMVIK_WIRE(new RightPress(FrameTool), &RightPress::pressed, this, FrameTool_MouseDown);

    using Handler = void (frmTool::*)();
    struct Picture {
        // A reference to the member pointer: assigning p.box in the loop sets PicNew, PicExtras
        // and the rest, even though the rows are const.
        QToolButton *&box;
        const char *name;
        int left, top;
        bool shown;
        const char *tag;
        modCommon::Icon icon;
        QString said; // the name a screen reader says; the tip, where it says more, is its description
        QString tip;
        Handler click;      // run as name + "_Click"
        Handler rightPress; // run as name + "_MouseDown"; nullptr when the right button does nothing
    };
    // In their order on the toolbar, which is the order a screen reader reads them in.
    const Picture pictures[] = {
        {PicNew, "PicNew", 120, 240, true, "New Note", modCommon::Icon::New, tr("New note"), tr("New note"),
         &frmTool::PicNew_Click, nullptr},
        {PicExtras, "PicExtras", 960, 240, true, "Extras", modCommon::Icon::Extras, tr("Extras"),
         tr("Extras: open, save, arrange and list notes"), &frmTool::PicExtras_Click, nullptr},
        {PicCustom, "PicCustom", 360, 120, false, "Custom Settings", modCommon::Icon::Custom, tr("Custom settings"),
         tr("Custom settings"), &frmTool::PicCustom_Click, nullptr},
        {PicOpen, "PicOpen", 1560, 240, false, "Open", modCommon::Icon::Open, tr("Open notes"), tr("Open notes"),
         &frmTool::PicOpen_Click, nullptr},
        {PicExit, "PicExit", 1800, 240, true, "Exit", modCommon::Icon::Exit, tr("Exit"),
         tr("Exit (right-click: show the active notes)"), &frmTool::PicExit_Click, &frmTool::PicExit_MouseDown},
    };
    for (const Picture &p : pictures) {
        p.box = new QToolButton(FrameTool);
        p.box->setAutoRaise(true);
        p.box->setIconSize(QSize(32, 32));
        p.box->setObjectName(QString::fromLatin1(p.name));
        p.box->setProperty("Tag", QString::fromLatin1(p.tag));
        p.box->setIcon(modCommon::icon(p.icon));
        p.box->setAccessibleName(p.said);
        p.box->setToolTip(p.tip); // the tips of Tips1
        platform::zSetGeometry(p.box, p.left, p.top, 540, 540);
        p.box->setVisible(p.shown);
        // PicCustom and PicOpen start hidden and disabled. Their places in the table overlap a
        // neighbour: PicOpen runs from 1560 to 2100 and PicExit starts at 1800. They have to be
        // laid out anew before they are shown.
        p.box->setEnabled(p.shown);
        // Its own presses never reach the frame behind it.
        auto *right = new RightPress(p.box);
        // Copied out of the row because the lambda outlives the table, which is gone when this
        // method returns. The same goes for press and picture below.
        const Handler click = p.click;
        // The handler's name is put together from the row, "PicNew" giving "PicNew_Click".
        zWire(p.box, &QToolButton::clicked, this, QByteArray(p.name) + "_Click", [this, click] { (this->*click)(); });
        if (const Handler press = p.rightPress)
            zWire(right, &RightPress::pressed, this, QByteArray(p.name) + "_MouseDown",
                  [this, press] { (this->*press)(); });
        QToolButton *picture = p.box;
        // The menu is looked up when the key is pressed, not now: zBuildMenus runs after this
        // method, so the menu pointers are not set yet.
        zWire(new PictureKeys(picture), &PictureKeys::menuKey, this, QByteArray(p.name) + "_MenuKey",
              [this, picture] { zPopUpBelow(zMenuOf(picture), picture); });
    }
    // Tab goes along the pictures in their order on the toolbar; hidden ones are passed over.
    setTabOrder(PicNew, PicExtras);
    // Each call puts the second widget right after the first, so the chain has to be built from
    // the front to the back.
    setTabOrder(PicExtras, PicCustom);
    setTabOrder(PicCustom, PicOpen);
    setTabOrder(PicOpen, PicExit);
    PicNew->setFocus();
}

// Builds the three pop-up menus from tables of entries, each row filling one QAction member. A
// submenu's own row must stand before the rows that go into it, because its action has to exist
// when they are added.
void frmTool::zBuildMenus()
{
    using Handler = void (frmTool::*)();
    struct Entry {
        QAction *&action;
        const char *name;
        const char *caption;     // "-" is a separator line
        // Points to the member, not to its value: the whole table is evaluated before any action
        // is created, so the value can only be read later, as the rows are worked through.
        QAction *const *submenu; // the entry of the submenu it belongs to, or nullptr
        Handler handler;         // nullptr for a submenu or separator
    };
    const auto build = [this](const char *menuName, std::initializer_list<Entry> entries) {
        auto *menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(menuName));
        for (const Entry &e : entries) {
            // For mnuPopOpen this reads mnuPopOpenBase, set one row earlier, and takes the submenu
            // that action opens. A row without a submenu goes straight into the menu.
            QMenu *into = e.submenu ? QMenu::menuInAction(*e.submenu) : menu;
            const QString name = QString::fromLatin1(e.name);
            // QT_TRANSLATE_NOOP only marks the captions in the tables for the translators; the
            // translation itself is fetched here.
            const QString caption = tr(e.caption);
            QAction *action = nullptr;
            // Tested before the handler, because separators have none either and would otherwise
            // become submenus. The untranslated caption is compared, so no translation can affect
            // the choice.
            if (qstrcmp(e.caption, "-") == 0) {
                action = into->addSeparator();
            } else if (!e.handler) {
                // The submenu is a child of the top menu and is deleted with it, and the top menu
                // goes with the window.
                QMenu *sub = new QMenu(caption, menu);
                sub->setObjectName(name);
                action = into->addMenu(sub);
            } else {
                action = into->addAction(caption);
                // A copy for the lambda, since the rows last only as long as the call to build.
                const Handler h = e.handler;
                zWire(action, &QAction::triggered, this, QByteArray(e.name) + "_Click", [this, h] { (this->*h)(); });
            }
            action->setObjectName(name);
            // Fills the member named in the row, which the rows after it may need as their
            // submenu.
            e.action = action;
        }
        return menu;
    };

    mnuPop = build(
        "mnuPop",
        {
            {mnuPopOpenBase, "mnuPopOpenBase", QT_TRANSLATE_NOOP("frmTool", "&Open"), nullptr, nullptr},
            {mnuPopOpen, "mnuPopOpen", QT_TRANSLATE_NOOP("frmTool", "O&pen Note"), &mnuPopOpenBase,
             &frmTool::mnuPopOpen_Click},
            {mnuPopOpenAll, "mnuPopOpenAll", QT_TRANSLATE_NOOP("frmTool", "Op&en All notes"), &mnuPopOpenBase,
             &frmTool::mnuPopOpenAll_Click},
            {mnuPopOpenDate, "mnuPopOpenDate", QT_TRANSLATE_NOOP("frmTool", "Open &Date Specific Notes"),
             &mnuPopOpenBase, &frmTool::mnuPopOpenDate_Click},
            {mnuPopSave, "mnuPopSave", QT_TRANSLATE_NOOP("frmTool", "&Save"), nullptr, nullptr},
            {mnuPopSaveConfirm, "mnuPopSaveConfirm", QT_TRANSLATE_NOOP("frmTool", "All Notes"), &mnuPopSave,
             &frmTool::mnuPopSaveConfirm_Click},
            {mnuPopSaveNoConfirm, "mnuPopSaveNoConfirm", QT_TRANSLATE_NOOP("frmTool", "All Notes (not confirm)"),
             &mnuPopSave, &frmTool::mnuPopSaveNoConfirm_Click},
            {mnuPopClose, "mnuPopClose", QT_TRANSLATE_NOOP("frmTool", "&Close All Notes"), nullptr,
             &frmTool::mnuPopClose_Click},
            {mnuPopFind, "mnuPopFind", QT_TRANSLATE_NOOP("frmTool", "&Find Notes"), nullptr,
             &frmTool::mnuPopFind_Click},
            {mnuPopSep2, "mnuPopSep2", "-", nullptr, nullptr},
            {mnuPopDel, "mnuPopDel", QT_TRANSLATE_NOOP("frmTool", "&Delete Saved Note"), nullptr,
             &frmTool::mnuPopDel_Click},
            {mnuPopSep1, "mnuPopSep1", "-", nullptr, nullptr},
            {mnuPopInfo, "mnuPopInfo", QT_TRANSLATE_NOOP("frmTool", "Note &Info"), nullptr, nullptr},
            {mnuPopDisplay, "mnuPopDisplay", QT_TRANSLATE_NOOP("frmTool", "&Display Saved Notes"), &mnuPopInfo,
             &frmTool::mnuPopDisplay_Click},
            {mnuPopActive, "mnuPopActive", QT_TRANSLATE_NOOP("frmTool", "Show &Active Notes"), &mnuPopInfo,
             &frmTool::mnuPopActive_Click},
            {mnuPopMan, "mnuPopMan", QT_TRANSLATE_NOOP("frmTool", "&Manipulate Note"), nullptr, nullptr},
            {mnuPopCascade, "mnuPopCascade", QT_TRANSLATE_NOOP("frmTool", "&Cascade All Notes"), &mnuPopMan,
             &frmTool::mnuPopCascade_Click},
            {mnuPopMini, "mnuPopMini", QT_TRANSLATE_NOOP("frmTool", "&Minimize All Notes"), &mnuPopMan,
             &frmTool::mnuPopMini_Click},
            {mnuPopNormal, "mnuPopNormal", QT_TRANSLATE_NOOP("frmTool", "&Normalize All Notes"), &mnuPopMan,
             &frmTool::mnuPopNormal_Click},
            {mnuPopSep3, "mnuPopSep3", "-", nullptr, nullptr},
            {mnuPopCustom, "mnuPopCustom", QT_TRANSLATE_NOOP("frmTool", "C&ustom"), nullptr, nullptr},
            {mnuPopCusFont, "mnuPopCusFont", QT_TRANSLATE_NOOP("frmTool", "Note Default Text &Font"), &mnuPopCustom,
             &frmTool::mnuPopCusFont_Click},
            {mnuPopCusSet, "mnuPopCusSet", QT_TRANSLATE_NOOP("frmTool", "&Settings"), &mnuPopCustom,
             &frmTool::mnuPopCusSet_Click},
            {mnuPopCusTool, "mnuPopCusTool", QT_TRANSLATE_NOOP("frmTool", "Customize &Toolbar"), &mnuPopCustom,
             &frmTool::mnuPopCusTool_Click},
            {mnuSep4, "mnuSep4", "-", nullptr, nullptr},
            {mnuPopAbout, "mnuPopAbout", QT_TRANSLATE_NOOP("frmTool", "Abo&ut"), nullptr, &frmTool::mnuPopAbout_Click},
        });
    // Repeats the Custom submenu of mnuPop as a menu of its own, with separate actions. A command
    // added to one of them does not appear in the other.
    mnuCusPop =
        build("mnuCusPop", {
                               {mnuCusPopFont, "mnuCusPopFont", QT_TRANSLATE_NOOP("frmTool", "Note Default Text &Font"),
                                nullptr, &frmTool::mnuCusPopFont_Click},
                               {mnuCusPopSett, "mnuCusPopSett", QT_TRANSLATE_NOOP("frmTool", "&Settings"), nullptr,
                                &frmTool::mnuCusPopSett_Click},
                               {mnuCusPopTool, "mnuCusPopTool", QT_TRANSLATE_NOOP("frmTool", "Customize &Toolbar"),
                                nullptr, &frmTool::mnuCusPopTool_Click},
                           });
    // The three commands of the Open submenu and Find Notes, which stands at the top level in
    // mnuPop.
    mnuOpenPop = build("mnuOpenPop",
                       {
                           {mnuOpenPopNote, "mnuOpenPopNote", QT_TRANSLATE_NOOP("frmTool", "O&pen Note"), nullptr,
                            &frmTool::mnuOpenPopNote_Click},
                           {mnuOpenPopAll, "mnuOpenPopAll", QT_TRANSLATE_NOOP("frmTool", "Op&en All notes"), nullptr,
                            &frmTool::mnuOpenPopAll_Click},
                           {mnuOpenPopDate, "mnuOpenPopDate", QT_TRANSLATE_NOOP("frmTool", "Open &Date Specific Notes"),
                            nullptr, &frmTool::mnuOpenPopDate_Click},
                           {mnuOpenPopFind, "mnuOpenPopFind", QT_TRANSLATE_NOOP("frmTool", "&Find Notes"), nullptr,
                            &frmTool::mnuOpenPopFind_Click},
                       });
}

// Start-up in a fixed order: paths, settings, log, messages, toolbar, then notes. Settings come
// before the steps that depend on them, such as wOpenToday, and the window gets its final place
// before any note is placed by it.
void frmTool::Form_Load()
{
    using modCommon::zIgnoreFailure;
    platform::Services &s = services();
    const platform::VersionInfo &v = s.version;
    // Major 2 and minor 5 give the product name followed by "2.5 - 32 bit". The window title set
    // further down has its own form, with a dash before the number.
    s.appTitle = tr("%1 %2.%3 - 32 bit").arg(v.productName).arg(v.major).arg(v.minor);
    // Both paths are set before the first step runs, so every step below finds them filled in.
    modCommon::strLogFile = s.programFolder + QStringLiteral("/Lumvik.log");
    modCommon::strTempFile = s.programFolder + QStringLiteral("/~LVTMP.tmp");
    // From here on every step's failure is ignored and start-up goes on.
    zIgnoreFailure([this] { zGetSets(); });
    zIgnoreFailure([] { modCommon::zStartLog(); });
    // Said once, and the program goes on: notes can still be written elsewhere with Save As.
    zIgnoreFailure([&s] {
        if (!s.folderProblem.isEmpty())
            modCommon::zMsgBox(platform::zShownFolderProblem(s.folderProblem));
    });
    zIgnoreFailure([] { note::zSayRecoveryProblem(); });
    // Has to stand before the steps that open notes; set later, it would drop the ones already
    // counted.
    modCommon::zSetNoteCount(0);
    setWindowTitle(QStringLiteral("%1 - %2.%3").arg(v.productName).arg(v.major).arg(v.minor));
    zIgnoreFailure([this] { zAddOptionalIcons(); });
    // With the width the optional pictures give; the notes follow the place it leaves.
    platform::zRescueOffScreen(this, {PicNew, PicExtras, PicCustom, PicOpen, PicExit});
    // The first note goes 1200 below and 300 to the right of the window's corner: a window top of
    // 2205 gives 3405. zNextNote() hands out this pair, so it must be set before any note opens.
    lNoteTop = platform::zWinTop(this) + 1200;
    lNoteLeft = platform::zWinLeft(this) + 300;
    // Notes that a crash or a kill left unsaved come back first, before today's notes.
    zIgnoreFailure([this] { zRecoverNotes(); });
    // Read once and used twice, for opening today's notes and for DayTurn. Should midnight pass in
    // between, DayTurn still starts from the day whose notes were opened here.
    const QDate today = services().clock->now().date();
    zIgnoreFailure([this, &today] {
        // Only 1 means yes, as with the check boxes of the settings window.
        if (modCommon::wOpenToday == 1)
            zOpenDateNotes(note::zDateText(today), modCommon::wBeepToday);
    });
    // Comes after the recovered notes and today's notes, which by then have had their turn at
    // opening.
    zIgnoreFailure([this] { note::zReopenNotes(zNextNote()); });
    zIgnoreFailure([this] { zShowTrayIcon(); });
    // The notes of each later day, while the program runs.
    new collection::DayTurn(today, zNextNote(), this);
    // A conflict copy opened from a note's bar takes the next-note place too.
    if (note::FollowWatch *watch = note::FollowWatch::zWatch())
        watch->zSetNextNote(zNextNote());
}

// Does the work of ending the program and tells whether it may end. On false nothing has been
// stored, neither the list of open notes nor the window's place, and the program carries on.
bool frmTool::Form_Unload()
{
    // The notes open at Exit, as they were before the closes below.
    const QStringList openNotes = note::zOpenNoteFiles();
    // A note that stays open (Cancel, a save that did not happen) keeps the program running.
    if (!collection::zCloseAllWindows(this))
        return false;
    // The list was taken before the closes, because by now no note is left to ask. Keeping it only
    // here means a cancelled Exit does not replace the list kept earlier.
    note::zKeepOpenNotes(openNotes);
    modCommon::zSaveBootPlace(*this);
    return true;
}

// Handles both ways of closing. A spontaneous event comes from the window system, as with the
// close box; close() called by PicExit_Click is not spontaneous, so Exit goes past the tray case
// and on to Form_Unload.
void frmTool::closeEvent(QCloseEvent *event)
{
    // With the tray icon the close box only hides the window; Exit still ends the program.
    if (event->spontaneous() && ToolTray(*this).zShown()) {
        // Without this the close would go through and WA_DeleteOnClose would delete the window
        // rather than leave it hidden.
        event->ignore();
        hide();
        return;
    }
    const platform::BoxOwner boxes(this);
    // Starts as true, so that if zRunHandler returns without Form_Unload having finished, the
    // window still closes.
    bool closes = true;
    zRunHandler("Form_Unload", [&] { closes = Form_Unload(); });
    if (!closes) {
        event->ignore();
        return;
    }
    event->accept();
    // The window leaves the list before the signal goes out, so whoever receives unloaded() finds
    // it already gone from there. The object itself is deleted only after this event.
    services().windows.unload(this);
    emit unloaded();
}

void frmTool::mousePressEvent(QMouseEvent *event)
{
    // Accepted for every button, though only the right one does anything. The designed frame
    // covers 120 to 2535 of the 2670 across, so the strip around it is where a press lands on the
    // window itself.
    event->accept();
    const platform::BoxOwner boxes(this);
    if (event->button() == Qt::RightButton)
        zRunHandler("Form_MouseDown", [this] { zShowList(); });
}

void frmTool::zPopUp(QMenu *menu, QWidget *picture)
{
    // A click with the mouse pops the menu up at the pointer; one with the keyboard, while the
    // pointer is elsewhere, below the picture.
    if (picture->underMouse())
        menu->popup(QCursor::pos());
    else
        zPopUpBelow(menu, picture);
}

void frmTool::zPopUpBelow(QMenu *menu, QWidget *picture)
{
    // popup() wants a place on the screen, so the picture's lower left corner is mapped to one. It
    // returns at once, and the entry chosen later runs its own handler.
    menu->popup(picture->mapToGlobal(QPoint(0, picture->height())));
}

// Gives the menu for the menu key. PicNew, PicExtras and PicExit all fall through to mnuPop,
// although a click on PicNew or PicExit opens no menu.
QMenu *frmTool::zMenuOf(const QWidget *picture) const
{
    if (picture == PicCustom)
        return mnuCusPop;
    if (picture == PicOpen)
        return mnuOpenPop;
    return mnuPop;
}

void frmTool::zGetSets() { modCommon::zLoadSettings(*this); }
// A ToolbarIcons is made for each call and gone after it, so anything that must last between calls
// cannot be kept in it. ToolTray is used the same way.
void frmTool::zResetToolBar() { ToolbarIcons(*this).zResetToolBar(); }
void frmTool::zAddToolIcon(const QString &strIconType, qint16 wcIcons)
{
    ToolbarIcons(*this).zAddToolIcon(strIconType, wcIcons);
}
void frmTool::zAddOptionalIcons() { ToolbarIcons(*this).zAddOptionalIcons(); }
// Called at start-up and again after the settings window, so one update has to serve for showing
// the icon as well as for taking it away.
void frmTool::zShowTrayIcon() { ToolTray(*this).zUpdate(); }
void frmTool::zCommitData()
{
    // No question at logout: every copy current, and with saving as you type, every file too.
    note::zWalkNotes(platform::Walk::Upward, [](frmNote &note) { note.zKeepRecoveryCopy(); });
    // Comes after the recovery copies, so each note's copy has been seen to before any file is
    // written.
    collection::zSaveAllAsTyped();
}
void frmTool::zShowAbout() { platform::ModalWindow::zLoad<frmAbout>(this)->zShowModal(); }

// The one source of the place for new notes: start-up, the commands, DayTurn and FollowWatch all
// get it from here. It holds good only once Form_Load has set lNoteTop and lNoteLeft.
note::NextNote frmTool::zNextNote() { return {lNoteTop, lNoteLeft, this}; }

void frmTool::zDoOpen(const QString &strFile) { note::zDoOpen(strFile, zNextNote()); }
qint16 frmTool::zValidNoteOpen(const QString &strFile) { return note::zValidNoteOpen(strFile); }
void frmTool::zOpenDateNotes(const QString &strDate, qint16 wDoBeep)
{
    collection::zOpenDateNotes(strDate, wDoBeep, zNextNote());
}
void frmTool::zRecoverNotes() { note::zRecoverNotes(zNextNote()); }
// Reached from the Show Active Notes entry, a right press on PicExit and a right press on the bare
// window.
void frmTool::zShowList() { collection::zShowList(this); }
void frmTool::zShowHistory() { collection::zShowHistory(this, zNextNote()); }

void frmTool::PicNew_Click() { note::zNewNote(zNextNote()); }
void frmTool::PicExtras_Click() { zPopUp(mnuPop, PicExtras); }
void frmTool::PicCustom_Click() { zPopUp(mnuCusPop, PicCustom); }
void frmTool::PicOpen_Click() { zPopUp(mnuOpenPop, PicOpen); }
// Asks for an ordinary close, so closeEvent can still refuse it when a note stays open.
void frmTool::PicExit_Click() { close(); }
// The same CMDlg1 goes to the open, delete and default font commands, so what one of them sets on
// it may still stand when the next one begins.
void frmTool::mnuPopOpen_Click() { collection::zOpenNote(CMDlg1, zNextNote()); }
void frmTool::mnuPopOpenAll_Click() { collection::zOpenAllNotes(zNextNote()); }
void frmTool::mnuPopOpenDate_Click() { collection::zOpenDateSpecificNotes(zNextNote()); }
void frmTool::mnuPopSaveConfirm_Click() { collection::zSaveAllConfirm(); }
void frmTool::mnuPopSaveNoConfirm_Click() { collection::zSaveAllNoConfirm(); }
void frmTool::mnuPopClose_Click() { collection::zCloseAllNotes(); }
void frmTool::mnuPopFind_Click() { collection::zShowFind(this, zNextNote()); }
void frmTool::mnuPopDel_Click() { collection::zDeleteSavedNote(CMDlg1); }
void frmTool::mnuPopDisplay_Click() { zShowHistory(); }
void frmTool::mnuPopActive_Click() { zShowList(); }
void frmTool::mnuPopCascade_Click() { collection::zCascadeNotes(this); }
void frmTool::mnuPopMini_Click() { collection::zMinimizeNotes(); }
void frmTool::mnuPopNormal_Click() { collection::zNormalizeNotes(); }

// The storing function is handed over rather than called here, which leaves it to
// zChangeDefaultFont whether and when the font is stored.
void frmTool::mnuPopCusFont_Click() { note::zChangeDefaultFont(CMDlg1, modCommon::zSaveDefaultFont); }

void frmTool::mnuPopCusSet_Click()
{
    platform::ModalWindow::zLoad<frmSett>(this)->zShowModal();
    // Done may have changed wTrayIcon, so the icon is brought into line once the settings window
    // is finished with. After the close box the setting is as before.
    zShowTrayIcon();
}
void frmTool::mnuPopCusTool_Click() { ToolbarIcons(*this).zCustomize(); }
void frmTool::mnuPopAbout_Click() { zShowAbout(); }
// Runs on a right press on the frame between the pictures; the pictures keep their own presses to
// themselves.
void frmTool::FrameTool_MouseDown() { zShowAbout(); }
// The right button on the Exit picture only lists the active notes; the left one ends the program
// through PicExit_Click.
void frmTool::PicExit_MouseDown() { zShowList(); }
