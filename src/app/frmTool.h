#pragma once

#include "platform/CommonDialog.h"

#include <QFrame>
#include <QToolButton>
#include <QWidget>

class QMenu;
class QAction;

// A picture button: Click on the left button, and the press of the right button reported on its own.
class PictureBox : public QToolButton {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent);
signals:
    void rightPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The frame between the pictures; only its right-button press means something.
class ToolFrame : public QFrame {
    Q_OBJECT
public:
    explicit ToolFrame(QWidget *parent);
signals:
    void rightPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The toolbar window: the program's main window. Its Load runs the start-up, its Unload closes
// every other window and ends the program.
class frmTool : public QWidget {
    Q_OBJECT
public:
    frmTool();
    ~frmTool() override;

    ToolFrame *FrameTool;
    PictureBox *PicNew;
    PictureBox *PicExtras;
    PictureBox *PicExit;
    PictureBox *PicCustom;
    PictureBox *PicOpen;
    platform::CommonDialog CMDlg1;

    // The three pop-up menus: Extras, Custom and Open.
    QMenu *mnuPop;
    QMenu *mnuCusPop;
    QMenu *mnuOpenPop;
    // An entry of the pop-up menus by its name (submenus by the name of their entry).
    QAction *zMenuEntry(const QString &strName) const;

    // Place of the next note window, in twips.
    qint32 lNoteTop = 0;
    qint32 lNoteLeft = 0;

    // Public operations.
    void zGetSets();
    void zResetToolBar();
    void zAddToolIcon(const QString &strIconType, qint16 wcIcons);
    void zDoOpen(const QString &strFile);
    qint16 zValidNoteOpen(const QString &strFile);
    void zOpenDateNotes(const QString &strDate, qint16 wDoBeep);
    void zShowList();
    void zShowHistory();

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
    void zPopUp(QMenu *menu);
    void zShowAbout();
};
