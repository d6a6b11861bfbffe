#include "TestFixture.h"

#include "NoteBytes.h"
#include "app/frmTool.h"
#include "common/modCommon.h"
#include "common/WordList.h"
#include "note/DateEntry.h"
#include "note/NoteToolBar.h"
#include "note/frmNote.h"
#include "platform/Failure.h"
#include "platform/Geometry.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace modCommon;

class TestNote : public ToolFixture {
    Q_OBJECT

private slots:
    void newNotesStepDownAndRight()
    {
        tool->PicNew_Click();
        tool->PicNew_Click();
        QCOMPARE(platform::services().windows.named("frmNote").size(), size_t(2));
        for (int i = 0; i < 2; ++i) {
            frmNote *note = noteAt(i);
            QCOMPARE(note->Tag(), QStringLiteral("\"Note%1\" \"\" \"\" \"\" \"\"").arg(i + 1));
            QCOMPARE(note->windowTitle(), QString::number(i + 1));
            // 1300 below and 400 right of the toolbar window for the first, 100 more for the next.
            QCOMPARE(note->frameGeometry().topLeft(),
                     QPoint(platform::zTwipsToPx(2715 + 400 + 100 * i), platform::zTwipsToPx(2205 + 1300 + 100 * i)));
            QVERIFY(note->isVisible());
        }
        QCOMPARE(tool->lNoteTop, 2205 + 1400);
        QCOMPARE(int(wNoteCount), 2);
        QCOMPARE(noteAt(0)->centralWidget()->size(), QSize(242, 168)); // 3630 x 2520 twips
    }

    void counterRestartsWhenTheLastNoteCloses()
    {
        tool->PicNew_Click();
        tool->PicNew_Click();
        QVERIFY(noteAt(0)->close());
        tool->PicNew_Click(); // one note was still open: the count goes on
        QCOMPARE(noteAt(1)->windowTitle(), QStringLiteral("3"));
        QVERIFY(noteAt(0)->close());
        QVERIFY(noteAt(0)->close());
        QCOMPARE(int(wNoteCount), 0);
        tool->PicNew_Click();
        QCOMPARE(noteAt(0)->windowTitle(), QStringLiteral("1"));
        QCOMPARE(tool->lNoteTop, 2205 + 1200 + 400); // the place keeps stepping on
    }

    void newNoteTakesTheDefaultFont()
    {
        strFontName = QStringLiteral("DejaVu Serif");
        wFontSize = 14;
        wFontBold = -1;
        wFontItalic = 0;
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        QCOMPARE(note->FontName(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(note->FontSize(), 14.0f);
        QVERIFY(note->FontBold());
        QVERIFY(!note->FontItalic());
        // The text area shows it, not only the note's own account of it.
        const QFont shown = note->TName->font();
        QCOMPARE(QStringList({shown.family(), QString::number(shown.pointSizeF()), QString::number(shown.bold())}),
                 QStringList({"DejaVu Serif", "14", "1"}));
        QCOMPARE(zFailureNumber([&] { note->setFontSize(0); }), platform::err::InvalidPropertyValue);
    }

    void unSaveNote_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tagAfter");
        QTest::addColumn<QString>("captionAfter");
        QTest::addColumn<int>("logged");
        QTest::newRow("saved, with title") << "\"Note5\" \"Shopping\" \"/n/SHOP.SAV\" \"Saved\" \"03/18/96\""
                                           << "5 Shopping - SHOP.SAV - Saved"
                                           << "\"Note5\" \"Shopping\" \"/n/SHOP.SAV\" \"\" \"03/18/96\""
                                           << "5 Shopping - SHOP.SAV" << 0;
        QTest::newRow("saved, no title") << "\"Note5\" \"\" \"/n/SHOP.SAV\" \"Saved\" \"\"" << "5 SHOP.SAV - Saved"
                                         << "\"Note5\" \"\" \"/n/SHOP.SAV\" \"\" \"\"" << "5 SHOP.SAV" << 0;
        QTest::newRow("title and path with spaces keep five words")
            << "\"Note2\" \"All Notes\" \"/my notes/a.sav\" \"Saved\" \"\"" << "2 All Notes - a.sav - Saved"
            << "\"Note2\" \"All Notes\" \"/my notes/a.sav\" \"\" \"\"" << "2 All Notes - a.sav" << 2;
        QTest::newRow("not saved: nothing visible changes") << "\"Note3\" \"\" \"\" \"\" \"\"" << "3"
                                                            << "\"Note3\" \"\" \"\" \"\" \"\"" << "3" << 0;
    }
    void unSaveNote()
    {
        QFETCH(QString, tag);
        QFETCH(QString, caption);
        QFETCH(QString, tagAfter);
        QFETCH(QString, captionAfter);
        QFETCH(int, logged);
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->setTag(tag);
        note->setWindowTitle(caption);
        const int before = TestEnv::logLines(strLogFile);
        QTest::keyClicks(note->TName, "x"); // the first keystroke
        QCOMPARE(note->Tag(), tagAfter);
        QCOMPARE(note->windowTitle(), captionAfter);
        QCOMPARE(TestEnv::logLines(strLogFile) - before, logged);
        QTest::keyClicks(note->TName, "y"); // the second changes nothing
        QCOMPARE(note->Tag(), tagAfter);
        QCOMPARE(note->windowTitle(), captionAfter);
    }

    void cleanUpTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("clean");
        QTest::newRow("no spaces in words: unchanged") << "\"Note1\" \"a\" \"b\" \"\" \"\"" << "\"Note1\" \"a\" \"b\" \"\" \"\"";
        QTest::newRow("spaces in words: re-quoted, same words")
            << "\"Note1\" \"a b\" \"\" \"\" \"\"" << "\"Note1\" \"a b\" \"\" \"\" \"\"";
        QTest::newRow("words past the fifth are dropped")
            << "\"Note2\" \"All Notes\" \"\" \"Saved\" \"\" \"\"" << "\"Note2\" \"All Notes\" \"\" \"Saved\" \"\"";
        QTest::newRow("fewer than five spaces: left as found") << "\"Note1\" \"x\"" << "\"Note1\" \"x\"";
        QTest::newRow("empty") << "" << "";
    }
    void cleanUpTag()
    {
        QFETCH(QString, tag);
        QFETCH(QString, clean);
        QCOMPARE(frmNote::zCleanUpTag(tag), clean);
    }

    void clipboardCommands()
    {
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->setTag("\"Note1\" \"\" \"/n/a.sav\" \"Saved\" \"\"");
        note->setWindowTitle("1 a.sav - Saved");
        QSignalSpy changed(note->TName, &QPlainTextEdit::textChanged);
        QClipboard *clipboard = QGuiApplication::clipboard();

        clipboard->setText("stale");
        note->mnuNoteEditCopy_Click(); // nothing selected
        QCOMPARE(clipboard->text(), QString());
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav - Saved")); // copying changes nothing

        note->setText("one two\nthree"); // marks the note as changed
        QTextCursor c = note->TName->textCursor();
        c.setPosition(4);
        c.setPosition(11, QTextCursor::KeepAnchor);
        note->TName->setTextCursor(c);
        note->mnuNoteEditCopy_Click();
        QCOMPARE(clipboard->text(), QStringLiteral("two\nthr"));
        note->mnuNoteEditCut_Click();
        QCOMPARE(note->Text(), QStringLiteral("one ee"));
        QCOMPARE(clipboard->text(), QStringLiteral("two\nthr"));

        c = note->TName->textCursor();
        c.setPosition(0);
        note->TName->setTextCursor(c);
        note->mnuNoteEditPaste_Click();
        QCOMPARE(note->Text(), QStringLiteral("two\nthrone ee"));

        clipboard->clear();
        c.setPosition(0);
        c.setPosition(4, QTextCursor::KeepAnchor);
        note->TName->setTextCursor(c);
        note->mnuNoteEditPaste_Click(); // no text on the clipboard: the selection goes
        QCOMPARE(note->Text(), QStringLiteral("throne ee"));
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav"));
    }

    void resizeRule()
    {
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->resize(400, 300);
        QApplication::processEvents();
        QCOMPARE(note->TBarNote->geometry(), QRect(0, 0, note->centralWidget()->width(), 26)); // 390 twips
        QCOMPARE(note->TName->geometry(),
                 QRect(0, 26, note->centralWidget()->width(), note->centralWidget()->height() - 26));

        note->resize(400, 20); // below 1800 twips high: snaps back
        QTRY_VERIFY(platform::zWinHeight(note) >= 1800);
        QVERIFY(platform::zWinHeight(note) < 1800 + 15);
        QTRY_COMPARE(note->TName->geometry().bottom(), note->centralWidget()->height() - 1);

        const QRect laidOut = note->TName->geometry();
        note->showMinimized();
        note->resize(500, 400); // a minimized window is not laid out
        QApplication::processEvents();
        QCOMPARE(note->TName->geometry(), laidOut);
    }

    void noteMenusAndToolbar()
    {
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        const struct { const char *name, *caption, *shortcut, *menu; } entries[] = {
            {"mnuFilePrint", "&Print", "Ctrl+P", "mnuNoteFile"}, {"mnuFileSep1", "", "", "mnuNoteFile"},
            {"mnuFileSave", "&Save", "Ctrl+S", "mnuNoteFile"},   {"mnuFileSaveAs", "Save &As", "Ctrl+A", "mnuNoteFile"},
            {"mnuFileSep", "", "", "mnuNoteFile"},               {"mnuFileExit", "E&xit", "Ctrl+Q", "mnuNoteFile"},
            {"mnuNoteEditCut", "Cu&t", "", "mnuNoteEdit"},       {"mnuNoteEditCopy", "&Copy", "", "mnuNoteEdit"},
            {"mnuNoteEditPaste", "&Paste", "", "mnuNoteEdit"},   {"mnuCusDate", "&Date Marker", "", "mnuCus"},
            {"mnuCusFont", "Change &Font", "", "mnuCus"},        {"mnuCusTitle", "&Title", "Ctrl+T", "mnuCus"},
        };
        // A menu opens from the keyboard as well, in a note whose menu bar has not been used yet,
        // whether the text area has the focus or nothing has.
        for (bool textFocus : {true, false}) {
            frmNote *fresh = newNote();
            fresh->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fresh));
            if (textFocus)
                fresh->TName->setFocus();
            else
                fresh->TName->clearFocus();
            QTest::keyClick(fresh, Qt::Key_C, Qt::AltModifier);
            QAction *custom = fresh->menuBar()->actions().value(2);
            QVERIFY(custom && custom->menu());
            QTRY_VERIFY(custom->menu()->isVisible());
            custom->menu()->hide();
            // and again, once the menus are there
            QTest::keyClick(fresh, Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY(fresh->menuBar()->actions().value(1)->menu()->isVisible());
            fresh->menuBar()->actions().value(1)->menu()->hide();
        }

        // Each menu as it shows when clicked open on the menu bar.
        note->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(note));
        QStringList seen;
        for (QAction *top : note->menuBar()->actions()) {
            seen << top->objectName() + '=' + top->text();
            QTest::mouseClick(note->menuBar(), Qt::LeftButton, {}, note->menuBar()->actionGeometry(top).center());
            QTRY_VERIFY(top->menu()->isVisible());
            for (QAction *a : top->menu()->actions())
                seen << top->objectName() + '/' + a->objectName() + '=' + a->text() + '|' +
                            a->shortcut().toString(QKeySequence::PortableText);
            top->menu()->hide();
        }
        QStringList expected{"mnuNoteFile=&File"};
        for (const auto &e : entries) {
            if (QByteArray(e.menu) == "mnuNoteEdit" && !expected.contains("mnuNoteEdit=&Edit"))
                expected << "mnuNoteEdit=&Edit";
            if (QByteArray(e.menu) == "mnuCus" && !expected.contains("mnuCus=&Custom"))
                expected << "mnuCus=&Custom";
            expected << QString("%1/%2=%3|%4").arg(e.menu, e.name, e.caption, e.shortcut);
        }
        QCOMPARE(seen, expected);

        QStringList buttons;
        for (QAction *a : note->TBarNote->actions())
            buttons << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + '=' + a->toolTip());
        QCOMPARE(buttons, (QStringList{"tbrNotePrint=Print Note", "-", "-", "tbrNoteSave=Save Note",
                                       "tbrNoteSaveAs=Save Note As...", "-", "-", "tbrNoteCut=Cut Text",
                                       "tbrNoteCopy=Copy Text", "tbrNotePaste=Paste Text", "-", "-",
                                       "tbrNoteFont=Change Font"}));
        note->TBarNote_ButtonClick("nothing here"); // an unknown key does nothing
    }

    // The note's row of buttons is one widget; it must look and act as the QToolBar it stands for:
    // the same pixels at every width, overflow included, under the mouse and pressed.
    void toolbarLooksAndActsAsAToolbar()
    {
        const NoteToolBar *noteBar = newNote()->TBarNote;
        const QPalette grey = noteBar->parentWidget()->palette();
        QWidget refHost, ourHost;
        QToolBar *ref = new QToolBar(&refHost);
        NoteToolBar *ours = new NoteToolBar(&ourHost);
        ref->setMovable(false);
        ref->setFloatable(false);
        ref->setIconSize(noteBar->iconSize());
        ref->setToolButtonStyle(Qt::ToolButtonIconOnly);
        ours->setIconSize(noteBar->iconSize());
        QList<QAction *> refActions;
        for (QAction *a : noteBar->actions()) {
            refActions << (a->isSeparator() ? ref->addSeparator() : ref->addAction(a->icon(), QString()));
            auto *copy = new QAction(a->icon(), QString(), ours);
            copy->setSeparator(a->isSeparator());
            ours->addAction(copy);
        }
        for (QWidget *host : {&refHost, &ourHost}) {
            host->setPalette(grey);
            host->setAutoFillBackground(true);
            host->setGeometry(20, host == &refHost ? 20 : 200, 420, 60);
            host->show();
            QVERIFY(QTest::qWaitForWindowExposed(host));
        }
        auto *extension = ref->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(extension);
        // Under neither row (a window shown under the pointer lights what it shows there).
        QTest::mouseMove(ref->widgetForAction(refActions[0]), QPoint(2, 2));
        QTest::mouseMove(&refHost, QPoint(5, 50));
        QTRY_VERIFY(!ref->widgetForAction(refActions[0])->underMouse());
        QTest::mouseMove(ours, QPoint(2, 2));
        QTest::mouseMove(&ourHost, QPoint(5, 50));

        const auto snap = [](QWidget *w) {
            QApplication::processEvents();
            return w->grab().toImage();
        };
        // Empty when alike; else what was drawn and the first pixel that differs.
        const auto differs = [](const QImage &want, const QImage &got, const QString &what) {
            if (want == got)
                return QString();
            want.scaled(want.size() * 12).save(QDir::temp().filePath(QStringLiteral("toolbar-want.png")));
            got.scaled(got.size() * 12).save(QDir::temp().filePath(QStringLiteral("toolbar-got.png")));
            if (want.size() != got.size())
                return what + QStringLiteral(": sizes differ");
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x)
                    if (want.pixel(x, y) != got.pixel(x, y))
                        return what + QStringLiteral(": at %1,%2 %3 for %4").arg(x).arg(y)
                                          .arg(got.pixel(x, y), 0, 16).arg(want.pixel(x, y), 0, 16);
            return what;
        };
        int overflowing = 0;
        for (int width : {40, 66, 90, 117, 140, 162, 185, 200, 214, 242, 420}) {
            ref->setGeometry(0, 0, width, 26);
            ours->setGeometry(0, 0, width, 26);
            QApplication::processEvents();
            for (int i = 0; i < refActions.size(); ++i) {
                QWidget *item = ref->widgetForAction(refActions[i]);
                QCOMPARE(ours->actionGeometry(ours->actions()[i]), item->isHidden() ? QRect() : item->geometry());
            }
            QCOMPARE(ours->extensionGeometry(), extension->isHidden() ? QRect() : extension->geometry());
            QCOMPARE(differs(snap(ref), snap(ours), QStringLiteral("width %1").arg(width)), QString());

            // The same buttons in the overflow menu.
            QList<int> hidden, refHidden;
            for (QAction *a : ours->overflowActions())
                hidden << int(ours->actions().indexOf(a));
            if (!extension->isHidden() && extension->menu())
                for (QAction *a : extension->menu()->actions())
                    refHidden << int(refActions.indexOf(a));
            QCOMPARE(hidden, refHidden);
            overflowing += hidden.isEmpty() ? 0 : 1;

            // Under the mouse and pressed, button by button.
            for (int i = 0; i < refActions.size(); ++i) {
                QWidget *button = ref->widgetForAction(refActions[i]);
                if (refActions[i]->isSeparator() || button->isHidden())
                    continue;
                const QPoint at = button->geometry().center();
                QTest::mouseMove(ours, at);
                const QImage over = snap(ours);
                QTest::mousePress(ours, Qt::LeftButton, {}, at);
                const QImage down = snap(ours);
                QTest::mouseRelease(ours, Qt::LeftButton, {}, at);
                QTest::mouseMove(button, button->rect().center());
                QTRY_VERIFY(button->underMouse());
                QCOMPARE(differs(snap(ref), over, QStringLiteral("width %1, over %2").arg(width).arg(i)), QString());
                QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
                QCOMPARE(differs(snap(ref), down, QStringLiteral("width %1, %2 pressed").arg(width).arg(i)), QString());
                QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
            }
            QTest::mouseMove(&ourHost, QPoint(5, 50));
            QTest::mouseMove(&refHost, QPoint(5, 50));
        }
        QVERIFY(overflowing > 2);
        QVERIFY(overflowing < 11);
    }

    // A screen reader finds the picture buttons by their tips, and presses them.
    void toolbarButtonsForAssistiveTechnology()
    {
        frmNote *note = newNote();
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(note->TBarNote);
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::ToolBar);
        QStringList names;
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface *button = bar->child(i);
            QVERIFY(button && button->isValid());
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(bar->indexOfChild(button), i);
            QCOMPARE(button->parent(), bar);
            names << button->text(QAccessible::Name);
        }
        QCOMPARE(names, (QStringList{"Print Note", "Save Note", "Save Note As...", "Cut Text", "Copy Text", "Paste Text",
                                     "Change Font"}));
        auto *cut = note->findChild<QAction *>(QStringLiteral("tbrNoteCut"));
        QAccessibleInterface *button = bar->child(3);
        QCOMPARE(button->rect(), QRect(note->TBarNote->mapToGlobal(note->TBarNote->actionGeometry(cut).topLeft()),
                                       note->TBarNote->actionGeometry(cut).size()));
        QCOMPARE(bar->childAt(button->rect().center().x(), button->rect().center().y()), button);
        QSignalSpy cuts(cut, &QAction::triggered);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(cuts.count(), 1);

    }

    void toolbarButtonsClickTipAndOverflow()
    {
        frmNote *note = newNote();
        NoteToolBar *bar = note->TBarNote;
        auto *cut = note->findChild<QAction *>(QStringLiteral("tbrNoteCut"));
        auto *font = note->findChild<QAction *>(QStringLiteral("tbrNoteFont"));
        QSignalSpy cuts(cut, &QAction::triggered);
        const QPoint at = bar->actionGeometry(cut).center();
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        QCOMPARE(cuts.count(), 1);
        // Pressed, then let go elsewhere: no click.
        QTest::mousePress(bar, Qt::LeftButton, {}, at);
        QTest::mouseMove(bar, QPoint(bar->width() - 1, at.y()));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 1, at.y()));
        QCOMPARE(cuts.count(), 1);
        QCOMPARE(bar->actionAt(at), cut);
        QCOMPARE(bar->actionAt(QPoint(bar->width() - 1, at.y())), nullptr);

        QHelpEvent tip(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &tip);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Cut Text"));
        QToolTip::hideText();

        // Too narrow for the last buttons: they are reached through the overflow menu.
        note->resize(130, note->height());
        QTRY_COMPARE(bar->width(), note->centralWidget()->width());
        QVERIFY(bar->actionGeometry(font).isEmpty());
        QVERIFY(bar->overflowActions().contains(font));
        QVERIFY(!bar->extensionGeometry().isEmpty());
        QStringList offered;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *a : menu->actions())
                    offered << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
                menu->close();
            }
        });
        closer.start();
        QTest::mousePress(bar, Qt::LeftButton, {}, bar->extensionGeometry().center());
        QTRY_VERIFY(!offered.isEmpty());
        QVERIFY(offered.contains(QStringLiteral("tbrNoteFont")));
        QVERIFY(!offered.contains(QStringLiteral("tbrNotePrint")));
    }

    void shortcutsReachTheirEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("key");
        QTest::newRow("print") << "mnuFilePrint" << int(Qt::Key_P);
        QTest::newRow("save") << "mnuFileSave" << int(Qt::Key_S);
        QTest::newRow("save as") << "mnuFileSaveAs" << int(Qt::Key_A);
        QTest::newRow("exit") << "mnuFileExit" << int(Qt::Key_Q);
        QTest::newRow("title") << "mnuCusTitle" << int(Qt::Key_T);
    }

    void shortcutsReachTheirEntries()
    {
        QFETCH(QString, entry);
        QFETCH(int, key);
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(note));
        note->TName->setFocus();
        auto *action = note->findChild<QAction *>(entry);
        QVERIFY(action);
        // Only whether the key reaches the entry: what the entry does is tested with its handler.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keyClick(note->TName, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(triggered.size(), 1);
    }

    void ctrlAIsSaveAsInsideTheText()
    {
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(note));
        note->TName->setFocus();
        QTest::keyClicks(note->TName, "abc");
        env->dialogs.answerCancel();
        QTest::keyClick(note->TName, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(env->dialogs.shown().size(), size_t(1));
        QCOMPARE(env->dialogs.shown()[0].kind, platform::ScriptedDialogBackend::Kind::Save);
        QCOMPARE(env->dialogs.shown()[0].filename, QStringLiteral("Note1"));
        QVERIFY(!note->TName->textCursor().hasSelection()); // not select-all
        QCOMPARE(note->Text(), QStringLiteral("abc"));
    }

    void exitClosesTheNote()
    {
        tool->PicNew_Click();
        QPointer<frmNote> note = noteAt(0);
        note->TName->setFocus();
        note->mnuFileExit_Click();
        QCOMPARE(platform::services().windows.named("frmNote").size(), size_t(0));
        QTRY_VERIFY(note.isNull());
    }

    // The date entry rule of both date commands, against every example the behaviour gives.
    void dateEntryRule_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("failure");
        using dateentry::Outcome;
        const auto row = [](const char *name, const char *answer, Outcome outcome, const char *date = "", int failure = 0) {
            QTest::newRow(name) << QString::fromUtf8(answer) << int(outcome) << QString::fromUtf8(date) << failure;
        };
        row("12/31/96 as typed", "12/31/96", Outcome::Accepted, "12/31/96");
        row("no zeros added", "1/5/96", Outcome::Accepted, "1/5/96");
        row("no lower bound", "00/00/00", Outcome::Accepted, "00/00/00");
        row("one-character day", "12/5/96", Outcome::Accepted, "12/5/96");
        row("one-character parts untested", "x/y/z", Outcome::Accepted, "x/y/z");
        row("outer spaces trimmed", "  12/31/96  ", Outcome::Accepted, "12/31/96");
        row("today, spaces around", " Today ", Outcome::Accepted, "03/18/96");
        row("TODAY", "TODAY", Outcome::Accepted, "03/18/96");
        row("month 13", "13/01/96", Outcome::Rejected);
        row("day 32", "12/32/96", Outcome::Rejected);
        row("ten characters", "12/31/1996", Outcome::Rejected);
        row("four-character year", "1/5/1996", Outcome::Rejected);
        row("empty month", "/5/96", Outcome::Rejected);
        row("empty day", "1//96", Outcome::Rejected);
        row("empty year", "1/5/", Outcome::Rejected);
        row("three-character month", "123/1/96", Outcome::Rejected);
        row("no slash", "hello", Outcome::Failed, "", platform::err::InvalidCall);
        row("no second slash", "12/5", Outcome::Failed, "", platform::err::InvalidCall);
        row("two-character month no number", "ab/12/96", Outcome::Failed, "", platform::err::TypeMismatch);
        row("two-character day no number", "12/ab/96", Outcome::Failed, "", platform::err::TypeMismatch);
        row("nothing", "", Outcome::Empty);
        row("spaces only", "   ", Outcome::Empty);
    }
    void dateEntryRule()
    {
        QFETCH(QString, answer);
        QFETCH(int, outcome);
        QFETCH(QString, date);
        QFETCH(int, failure);
        const dateentry::Result r = dateentry::zReadDate(answer, QDate(1996, 3, 18));
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.date, date);
        QCOMPARE(r.failure, failure);
        QCOMPARE(r.trimmed, answer.trimmed());
    }

    void title_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("tooLong");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tagAfter");
        const QString thirty = QString(30, 'x');
        QTest::newRow("no file: the title trimmed")
            << "\"Note1\" \"\" \"\" \"\" \"\"" << "  Shop  " << false << "1 Shop" << "\"Note1\" \"  Shop  \" \"\" \"\" \"\"";
        QTest::newRow("no file, title cleared: number and a space")
            << "\"Note1\" \"Old\" \"\" \"\" \"\"" << "" << false << "1 " << "\"Note1\" \"\" \"\" \"\" \"\"";
        QTest::newRow("file, title cleared: dash and file name")
            << "\"Note1\" \"Old\" \"/n/SHOP.SAV\" \"\" \"\"" << "" << false << "1 - SHOP.SAV"
            << "\"Note1\" \"\" \"/n/SHOP.SAV\" \"\" \"\"";
        QTest::newRow("file: title, dash, file name")
            << "\"Note1\" \"\" \"/n/SHOP.SAV\" \"\" \"\"" << "Shop" << false << "1 Shop - SHOP.SAV"
            << "\"Note1\" \"Shop\" \"/n/SHOP.SAV\" \"\" \"\"";
        QTest::newRow("saved note: marked unsaved in the unsaved form")
            << "\"Note1\" \"\" \"/n/SHOP.SAV\" \"Saved\" \"03/18/96\"" << "Shop" << false << "1 Shop - SHOP.SAV"
            << "\"Note1\" \"Shop\" \"/n/SHOP.SAV\" \"\" \"03/18/96\"";
        QTest::newRow("30 characters: no message") << "\"Note1\" \"\" \"\" \"\" \"\"" << thirty << false << "1 " + thirty
                                                  << "\"Note1\" \"" + thirty + "\" \"\" \"\" \"\"";
        QTest::newRow("31 characters: message, first 30")
            << "\"Note1\" \"\" \"\" \"\" \"\"" << thirty + "y" << true << "1 " + thirty << "\"Note1\" \"" + thirty + "\" \"\" \"\" \"\"";
        QTest::newRow("double quote held as the closing quote")
            << "\"Note1\" \"\" \"\" \"\" \"\"" << "say \"hi\"" << false << QString::fromUtf8("1 say \u201Dhi\u201D")
            << QString::fromUtf8("\"Note1\" \"say \u201Dhi\u201D\" \"\" \"\" \"\"");
    }
    void title()
    {
        QFETCH(QString, tag);
        QFETCH(QString, answer);
        QFETCH(bool, tooLong);
        QFETCH(QString, caption);
        QFETCH(QString, tagAfter);
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->setTag(tag);
        env->boxes.answerInput(answer);
        if (tooLong)
            env->boxes.answer(platform::MsgAnswer::Ok);
        QVERIFY(note->findChild<QAction *>("mnuCusTitle")->shortcut() == QKeySequence("Ctrl+T"));
        note->findChild<QAction *>("mnuCusTitle")->trigger();
        const auto &shown = env->boxes.shown();
        QCOMPARE(shown.size(), size_t(tooLong ? 2 : 1));
        QCOMPARE(shown[0].kind, platform::ScriptedMessageBoxes::Kind::Input);
        QCOMPARE(shown[0].title, QStringLiteral("New Title"));
        QCOMPARE(shown[0].text, QStringLiteral("Enter a title less than 30 characters."));
        QCOMPARE(shown[0].initial, modCommon::zGetWord(1, tag, " "));
        if (tooLong) {
            QCOMPARE(shown[1].title, QStringLiteral("Title too long"));
            QCOMPARE(shown[1].text, QStringLiteral("The title is greater than 30 characters... going to truncate it, dorkball."));
            QCOMPARE(shown[1].buttons, platform::MsgButtons::OkOnly);
            QCOMPARE(shown[1].icon, platform::MsgIcon::None);
        }
        QCOMPARE(note->windowTitle(), caption);
        QCOMPARE(note->Tag(), tagAfter);
    }

    void dateMarker_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("marker"); // after the command
        QTest::addColumn<QString>("box");    // the box after the input box, if any
        QTest::addColumn<int>("logged");
        QTest::newRow("accepted as typed") << "12/5/96" << "12/5/96" << "" << 0;
        QTest::newRow("today") << " today " << "03/18/96" << "" << 0;
        QTest::newRow("empty keeps the marker") << "" << "1/1/96" << "" << 0;
        QTest::newRow("rejected") << "13/01/96" << "1/1/96"
                                  << "Invalid date|The date 13/01/96 is not a valid date.\r\n\r\nIt must be in the format of mm/dd/yy."
                                  << 0;
        QTest::newRow("failed: the error report") << "hello" << "1/1/96"
                                                  << "Lumvik 1.0 - 32 bit|Bad call in 'mnuCusDate'. Error (5) : Invalid procedure call or argument"
                                                  << 1;
        QTest::newRow("double quote held as the closing quote") << "\"/5/96" << QString::fromUtf8("\u201D/5/96") << "" << 0;
    }
    void dateMarker()
    {
        QFETCH(QString, answer);
        QFETCH(QString, marker);
        QFETCH(QString, box);
        QFETCH(int, logged);
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        note->setTag("\"Note1\" \"Shop\" \"/n/SHOP.SAV\" \"Saved\" \"1/1/96\"");
        note->setWindowTitle("1 Shop - SHOP.SAV - Saved");
        env->boxes.answerInput(answer);
        if (!box.isEmpty())
            env->boxes.answer(platform::MsgAnswer::Ok);
        const int before = TestEnv::logLines(strLogFile);
        note->findChild<QAction *>("mnuCusDate")->trigger();
        const auto &shown = env->boxes.shown();
        QCOMPARE(shown[0].title, QStringLiteral("Date"));
        QCOMPARE(shown[0].text, QStringLiteral("Please enter a date to associate this note with. Dates are normally set for the "
                                               "day that the note is important for.\r\n\r\nDates should be in the format of "
                                               "mm/dd/yy.\r\n\r\nToday is a recognized non-date word."));
        QCOMPARE(shown[0].initial, QStringLiteral("1/1/96"));
        QCOMPARE(shown.size(), size_t(box.isEmpty() ? 1 : 2));
        if (!box.isEmpty()) {
            QCOMPARE(shown[1].title + '|' + shown[1].text, box);
            QCOMPARE(shown[1].buttons, platform::MsgButtons::OkOnly);
            QCOMPARE(shown[1].icon, platform::MsgIcon::None);
        }
        QCOMPARE(TestEnv::logLines(strLogFile) - before, logged);
        QCOMPARE(note->zTagWord(TagWord::DateMarker), marker);
        const bool changed = marker != "1/1/96";
        // Only a change marks the note unsaved; the caption never shows the marker.
        QCOMPARE(note->zTagWord(TagWord::SavedMark), changed ? QString("") : QString("Saved"));
        QCOMPARE(note->windowTitle(), changed ? QString("1 Shop - SHOP.SAV") : QString("1 Shop - SHOP.SAV - Saved"));
    }

    // What the two commands set lands in the file's header and date lines, byte for byte.
    void titleAndMarkerInTheSavedFile()
    {
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        env->boxes.answerInput(QStringLiteral(" My list "));
        note->mnuCusTitle_Click();
        env->boxes.answerInput(QStringLiteral("today"));
        note->mnuCusDate_Click();
        QCOMPARE(note->windowTitle(), QStringLiteral("1 My list"));
        const QString file = env->path("Note1.sav");
        env->dialogs.answerFile(file);
        QVERIFY(note->mnuFileSave_Click());
        QCOMPARE(note->windowTitle(), QStringLiteral("1  My list  - Note1.sav - Saved"));
        const QByteArray bytes = TestEnv::readFile(file);
        const QByteArray head = notebytes::zNoteHead({.title = " My list ", .date = "03/18/96", .font = std::nullopt});
        QVERIFY2(bytes.startsWith(head + "[FONTDATA] "), bytes.constData());
    }
};

QTEST_MAIN(TestNote)
#include "tst_note.moc"
