// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CommonDialog.h"

#include <QAction>
#include <QFrame>
#include <QToolButton>
#include <QWidget>

class QMenu;
namespace note {
struct NextNote;
}

// The toolbar window: the program's main window. Its Load runs the start-up, its Unload closes
// every other window and ends the program.
class frmTool : public QWidget {
    Q_OBJECT
public:
    frmTool();
    ~frmTool() override;

    // The frame between the pictures, and the pictures: a click runs the picture's Click handler;
    // a press of the right button on the frame, PicExit or the window runs its MouseDown handler.
    // The pictures take the keyboard by Tab, New Note first; Space and Return click the one that
    // has it, the Menu key and Shift+F10 pop up its menu.
    QFrame *FrameTool;
    QToolButton *PicNew;
    QToolButton *PicExtras;
    QToolButton *PicExit;
    QToolButton *PicCustom;
    QToolButton *PicOpen;
    platform::CommonDialog CMDlg1;

    // The three pop-up menus: Extras, Custom and Open.
    QMenu *mnuPop;
    QMenu *mnuCusPop;
    QMenu *mnuOpenPop;
    // Their entries, each with the name of its object; a submenu's entry is the one that opens it.
    QAction *mnuPopOpenBase, *mnuPopOpen, *mnuPopOpenAll, *mnuPopOpenDate;
    QAction *mnuPopSave, *mnuPopSaveConfirm, *mnuPopSaveNoConfirm;
    QAction *mnuPopClose, *mnuPopFind, *mnuPopSep2, *mnuPopDel, *mnuPopSep1;
    QAction *mnuPopInfo, *mnuPopDisplay, *mnuPopActive;
    QAction *mnuPopMan, *mnuPopCascade, *mnuPopMini, *mnuPopNormal, *mnuPopSep3;
    QAction *mnuPopCustom, *mnuPopCusFont, *mnuPopCusSet, *mnuPopCusTool, *mnuSep4, *mnuPopAbout;
    QAction *mnuCusPopFont, *mnuCusPopSett, *mnuCusPopTool;
    QAction *mnuOpenPopNote, *mnuOpenPopAll, *mnuOpenPopDate, *mnuOpenPopFind;
    // Ctrl+N, in no menu: New Note, as in every note.
    QAction *mnuKeyNew;

    // Place of the next note window, in twips.
    qint32 lNoteTop = 0;
    qint32 lNoteLeft = 0;
    // The next-note place with the note count, for the operations that make note windows.
    note::NextNote zNextNote();

    // Public operations. Those of the notes and the commands over many notes are the note and
    // collection layers' own; the members here hand them the window's part.
    // Start-up's read of the stored settings (modCommon::zLoadSettings): the toolbar window's
    // place and the shared state.
    void zGetSets();
    // Takes both optional pictures off the toolbar and restores the fixed layout.
    void zResetToolBar();
    // Places the optional picture "Custom" or "Open" as picture number wcIcons (1 or 2).
    void zAddToolIcon(const QString &strIconType, qint16 wcIcons);
    // note::zDoOpen: opens a note file into a new note window, unless a note already holds it.
    void zDoOpen(const QString &strFile);
    // note::zValidNoteOpen: -1 when the file carries the note marker and no open note holds it;
    // otherwise 0, and a note that holds it is brought to the front.
    qint16 zValidNoteOpen(const QString &strFile);
    // collection::zOpenDateNotes: opens the note files not yet open whose date marker is exactly
    // strDate; with wDoBeep 1, beeps once for each note opened.
    void zOpenDateNotes(const QString &strDate, qint16 wDoBeep);
    // note::zRecoverNotes: brings back the notes a run that did not end cleanly left unsaved.
    void zRecoverNotes();
    // collection::zShowList: shows the active notes list and acts on its pick.
    void zShowList();
    // collection::zShowHistory: shows the saved notes history and opens its pick.
    void zShowHistory();
    // The icon in the system tray as the settings say (app/ToolTray.h): start-up and Settings.
    void zShowTrayIcon();

    // Click handlers of the pictures and the menu entries.
    void PicNew_Click();
    void PicExtras_Click();
    void PicCustom_Click();
    void PicOpen_Click();
    void PicExit_Click();
    void mnuPopOpen_Click();
    void mnuPopOpenAll_Click();
    void mnuPopOpenDate_Click();
    void mnuPopSaveConfirm_Click();
    void mnuPopSaveNoConfirm_Click();
    void mnuPopClose_Click();
    void mnuPopFind_Click();
    void mnuPopDel_Click();
    void mnuPopDisplay_Click();
    void mnuPopActive_Click();
    void mnuPopCascade_Click();
    void mnuPopMini_Click();
    void mnuPopNormal_Click();
    void mnuPopCusFont_Click();
    void mnuPopCusSet_Click();
    void mnuPopCusTool_Click();
    void mnuPopAbout_Click();
    void mnuCusPopFont_Click() { mnuPopCusFont_Click(); }
    void mnuCusPopSett_Click() { mnuPopCusSet_Click(); }
    void mnuCusPopTool_Click() { mnuPopCusTool_Click(); }
    void mnuOpenPopNote_Click() { mnuPopOpen_Click(); }
    void mnuOpenPopAll_Click() { mnuPopOpenAll_Click(); }
    void mnuOpenPopDate_Click() { mnuPopOpenDate_Click(); }
    void mnuOpenPopFind_Click() { mnuPopFind_Click(); }

signals:
    // The window has closed for good: the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void zBuildPictures();
    void zBuildMenus();
    void Form_Load();
    bool Form_Unload();
    void FrameTool_MouseDown();
    void PicExit_MouseDown();
    // The menu of a picture's click: at the mouse pointer, or below the picture for a click by
    // the keyboard.
    void zPopUp(QMenu *menu, QWidget *picture);
    // The Menu key and Shift+F10 on a picture: its menu below it.
    void zPopUpBelow(QMenu *menu, QWidget *picture);
    // The menu a picture pops up: its own, or Extras for the pictures that have none.
    QMenu *zMenuOf(const QWidget *picture) const;
    // Puts the optional pictures the flags ask for on the toolbar: start-up and customization.
    void zAddOptionalIcons();
    // Shows the About window, modally.
    void zShowAbout();
    // The desktop session ends: every open note's recovery copy is written at once, so the next
    // start brings back what was not saved. Nothing is asked; the session may not wait for it.
    void zCommitData();
};
