// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "note/AutoSaver.h"
#include "note/FindBar.h"
#include "note/NoteBar.h"
#include "note/NoteFile.h"
#include "note/NoteLook.h"
#include "note/NoteTag.h"
#include "note/NoteText.h"
#include "note/RecoveryKeeper.h"
#include "platform/CommonDialog.h"

#include <QMainWindow>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QAction;
class QTimer;
class QToolBar;

// One note: a window with a toolbar, a text area and the note tag
// "name" "title" "file path" "saved mark" "date marker".
class frmNote : public QMainWindow {
    Q_OBJECT
public:
    frmNote();
    ~frmNote() override;

    QToolBar *TBarNote;
    NoteText *TName;
    // Says what became of the note's file on disk, above the text (note/NoteFollow.h).
    note::NoteBar *BarNote;
    // The find field below the text (note/FindBar.h), shown by Ctrl+F.
    note::FindBar *BarFind;
    platform::CommonDialog CMDlg1;

    // The menu entries, made by the menu table; the toolbar buttons share them.
    QAction *mnuFilePrint = nullptr;
    QAction *mnuFileSave = nullptr;
    QAction *mnuFileSaveAs = nullptr;
    QAction *mnuFileExit = nullptr;
    QAction *mnuNoteEditCut = nullptr;
    QAction *mnuNoteEditCopy = nullptr;
    QAction *mnuNoteEditPaste = nullptr;
    QAction *mnuCusDate = nullptr;
    QAction *mnuCusFont = nullptr;
    QAction *mnuCusTitle = nullptr;
    // After the Title: on top (checkable) and the Colour submenu (note/NoteLook.h).
    QAction *mnuCusOnTop = nullptr;
    QAction *mnuCusColour = nullptr;
    // Ctrl+N, in no menu: New Note, as in the toolbar window.
    QAction *mnuKeyNew = nullptr;
    // Ctrl+F, in no menu: the find field.
    QAction *mnuKeyFind = nullptr;

    QString Tag() const { return m_tag; }
    void setTag(const QString &strTag);

    // One word of the note tag, read with zGetWord and the space as separator.
    QString zTagWord(TagWord word) const;
    // Replaces one word of the tag with zReplaceWord, then cleans the tag up with zCleanUpTag.
    void zSetTagWord(TagWord word, const QString &strNewWord);
    // Replaces the words in the order given, then cleans the tag up once (the save completion).
    void zSetTagWords(std::initializer_list<std::pair<TagWord, QString>> words);

    // Font of the text area. An unusable size fails with 380.
    QString FontName() const;
    float FontSize() const;
    bool FontBold() const;
    bool FontItalic() const;
    void setFontName(const QString &strName);
    void setFontSize(float size);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);

    // Runs changes with the font changes it makes gathered, then gives them to the text area as
    // one, a failure's too: each change laid the text out anew.
    void zGatherFontChanges(const std::function<void()> &changes);

    // The text with its line breaks as "\n".
    QString Text() const;
    void setText(const QString &strText);

    // Public operations.
    void zUnSaveNote();
    // Looks up what the first note of a run needs from the desktop, its pictures and its font,
    // so that it need not wait for them; for when the program is waiting for the person.
    static void zPrepareFirstNote();
    static QString zCleanUpTag(const QString &strTag);
    static QString zReplaceWord(qint16 wWordIndex, const QString &strNewWord, const QString &strWholeString,
                                const QString &charSep, const QString &charDelim = QStringLiteral("\""));
    // Saving and closing (note/NoteSaving.h).
    bool mnuFileSave_Click();
    bool zDoConfirmSave(const QString &strOldFileName);
    note::FileStamp zDoSave(const QString &strFile);
    note::NoteContent zContent() const;
    static note::FileStamp zFileStampOf(const QString &strFile);
    // Printing (note/NotePrinting.h).
    void zParsePrintText(platform::PrintSurface &surface);

    // Menu and toolbar handlers. The commands live in their families: printing and saving as
    // above, the title and date marker in note/TitleDate.h, the font in note/NoteFonts.h.
    void mnuFilePrint_Click();
    bool mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    void mnuNoteEditCut_Click();
    void mnuNoteEditCopy_Click();
    void mnuNoteEditPaste_Click();
    void mnuCusDate_Click();
    void mnuCusFont_Click();
    void mnuCusTitle_Click();
    void mnuCusOnTop_Click();
    void mnuCusColour_Click(note::NoteColour colour);
    void mnuKeyNew_Click();
    void mnuKeyFind_Click();
    void TBarNote_ButtonClick(const QString &strKey);

    // The note number at the head of the caption, as the close question reads it.
    int zCaptionNumber() const;

    // The note's file as the note last read or wrote it: the encoding its text keeps and what the
    // file was like on disk (a file changed since by someone else is noticed before a save).
    note::Encoding zFileEncoding() const { return m_encoding; }
    note::FileStamp zFileStamp() const { return m_stamp; }
    void zSetFileState(note::Encoding encoding, const note::FileStamp &stamp);

    // The recovery copy (note/RecoveryKeeper.h); TRecovery times the pause in typing.
    QTimer *TRecovery;
    void zScheduleRecoveryCopy() { m_recovery.zSchedule(); }
    void zKeepRecoveryCopy() { m_recovery.zKeep(); }
    void zDropRecoveryCopy() { m_recovery.zDrop(); }
    QString zRecoveryFile() const { return m_recovery.zFile(); }
    void zAdoptRecoveryCopy(const QString &strFile) { m_recovery.zAdopt(strFile); }

    // Saving as one types (note/AutoSaver.h); TAutoSave times the 2 s after the last change.
    QTimer *TAutoSave;
    void zScheduleAutoSave() { m_autoSave.zSchedule(); }
    void zAutoSaveDue() { m_autoSave.zRun(); }
    bool zSaveAsTyped() { return m_autoSave.zSaveNow(); }

signals:
    // The tag was set: the note may hold another file now.
    void tagChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void TName_Change();
    void zBuildMenus();
    void zBuildToolBar();
    void Form_Resize();
    void zChangeFont(const std::function<void(QFont &)> &change);

    QFont zFont() const;

    std::optional<QFont> m_pendingFont; // while zGatherFontChanges runs
    QString m_tag;
    note::Encoding m_encoding = note::Encoding::TodaysRule;
    note::FileStamp m_stamp;
    note::RecoveryKeeper m_recovery{*this};
    note::AutoSaver m_autoSave{*this};
};
