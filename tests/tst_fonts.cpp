// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts: a note's and the default font through the font dialog, a missing font, a name kept in its quotes.
#include "ToolFixture.h"

#include "app/frmTool.h"
#include "common/modCommon.h"
#include "note/NoteFile.h"
#include "note/frmNote.h"
#include "platform/QtDialogBackend.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QtTest>

using namespace modCommon;

namespace {
// The answer carries ok = true, so it stands for a person pressing OK; cancelling and failing are
// scripted by answerCancel and answerFailure instead. Halves such as 10.5 are exact in a float, so
// the tests can compare sizes for equality.
platform::ScriptedDialogBackend::Answer fontAnswer(const QString &name, float size, bool bold, bool italic)
{
    platform::ScriptedDialogBackend::Answer a;
    a.ok = true;
    a.fontName = name;
    a.fontSize = size;
    a.fontBold = bold;
    a.fontItalic = italic;
    return a;
}

// A note as after its first save, showing the default font.
frmNote *zSavedNote(frmTool *tool, const QString &name)
{
    // The new note has to be made first: wNoteCount is read afterwards for its number, and
    // notes().back() takes the newest note to be the last one.
    tool->PicNew_Click();
    frmNote *note = notes().back();
    const QString number = QString::number(wNoteCount);
    // No file is written; the note only looks saved through its tag and title. For the first note
    // and "a.sav" the tag gets "Note1", an empty title, "/n/a.sav", "Saved" and an empty last
    // word, and the window title becomes "1 a.sav - Saved".
    note->setTag("\"Note" + number + "\" \"\" \"/n/" + name + "\" \"Saved\" \"\"");
    note->setWindowTitle(number + ' ' + name + " - Saved");
    return note;
}

// Puts the four font properties into one string, so a single comparison shows them all when it
// fails. Sizes print without trailing zeros and flags as 0 or 1: 8 points, plain, gives "MS Sans
// Serif 8 0 0".
QString fontOf(const frmNote *note)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(note->FontName())
        .arg(double(note->FontSize()))
        .arg(note->FontBold())
        .arg(note->FontItalic());
}
} // namespace

class TestFonts : public ToolFixture {
    Q_OBJECT

private slots:
    void noteFontOkWithoutChange()
    {
        frmNote *note = zSavedNote(tool, "a.sav");
        note->setFontSize(10.5f);
        QStringList touched;
        note->CMDlg1.onTouched = [&touched](const QString &what) { touched << what; };
        env->dialogs.answer(fontAnswer("MS Sans Serif", 10.5f, false, false));
        note->mnuCusFont_Click();
        QCOMPARE(touched.mid(0, 7),
                 (QStringList{"Flags", "CancelError", "FontName", "FontSize", "FontBold", "FontItalic", "ShowFont"}));
        QCOMPARE(note->CMDlg1.Flags(), 1);
        const auto &shown = env->dialogs.shown().at(0);
        QCOMPARE(shown.fontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(shown.fontSize, 10.5f);
        QVERIFY(shown.cancelError);
        QCOMPARE(fontOf(note), QStringLiteral("MS Sans Serif 10.5 0 0")); // a note's own fraction stays
        // The same font again still counts as a change.
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav"));
        QCOMPARE(note->zTagWord(TagWord::SavedMark), QString());
    }

    void noteFontFromToolbarButton()
    {
        frmNote *note = zSavedNote(tool, "a.sav");
        env->dialogs.answer(fontAnswer("DejaVu Serif", 14, true, true));
        // The button is looked up by its object name, so renaming it breaks this test. A real
        // click also covers the connection from the button to the font dialog.
        QTest::mouseClick(note->findChild<QToolButton *>("tbrNoteFont"), Qt::LeftButton);
        QCOMPARE(fontOf(note), QStringLiteral("DejaVu Serif 14 1 1"));
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav"));
        QVERIFY(env->settings.writes.isEmpty()); // the default font stays as it was
    }

    void noteFontCancelOrFailureChangesNothing_data()
    {
        // 0 stands for a cancelled dialog; another value is the error number the scripted dialog
        // fails with.
        QTest::addColumn<int>("failure");
        QTest::newRow("cancel") << 0;
        QTest::newRow("dialog fails") << 5;
    }
    void noteFontCancelOrFailureChangesNothing()
    {
        QFETCH(int, failure);
        frmNote *note = zSavedNote(tool, "a.sav");
        if (failure)
            env->dialogs.answerFailure(failure);
        else
            env->dialogs.answerCancel();
        note->mnuCusFont_Click();
        QCOMPARE(fontOf(note), QStringLiteral("MS Sans Serif 8 0 0"));
        // The caption keeps " - Saved" because no font was assigned, unlike an OK with the same
        // font, which does remove it.
        QCOMPARE(note->windowTitle(), QStringLiteral("1 a.sav - Saved"));
        QVERIFY(env->boxes.shown().empty()); // silently
    }

    void defaultFontWithNoNoteAsksNothing_data()
    {
        QTest::addColumn<float>("chosen");
        QTest::addColumn<int>("stored");
        QTest::newRow("10.5 rounds to the even 10") << 10.5f << 10;
        QTest::newRow("11.5 rounds to the even 12") << 11.5f << 12;
        QTest::newRow("9.4 rounds down") << 9.4f << 9;
        QTest::newRow("whole size") << 14.0f << 14;
    }
    void defaultFontWithNoNoteAsksNothing()
    {
        QFETCH(float, chosen);
        QFETCH(int, stored);
        env->dialogs.answer(fontAnswer("DejaVu Serif", chosen, true, false));
        tool->mnuPopCusFont_Click();
        const auto &shown = env->dialogs.shown().at(0);
        QCOMPARE(shown.fontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(shown.fontSize, 8.0f);
        QCOMPARE(env->settings.writes,
                 (QStringList{"Dabbit/Fonts/Name=DejaVu Serif", "Dabbit/Fonts/Size=" + QString::number(stored),
                              "Dabbit/Fonts/Bold=True", "Dabbit/Fonts/Italic=False"}));
        QCOMPARE(strFontName, QStringLiteral("DejaVu Serif"));
        QCOMPARE(int(wFontSize), stored);
        QCOMPARE(int(wFontBold), -1);
        QCOMPARE(int(wFontItalic), 0);
        QVERIFY(env->boxes.shown().empty());
        // A note made now takes the rounded default.
        tool->PicNew_Click();
        QCOMPARE(fontOf(noteAt(0)), QStringLiteral("DejaVu Serif %1 1 0").arg(stored));
    }

    void defaultFontCancelStoresNothing()
    {
        env->dialogs.answerCancel();
        // This calls mnuCusPopFont_Click, not the mnuPopCusFont_Click of the other default-font
        // tests; the names differ only in word order.
        tool->mnuCusPopFont_Click();
        QVERIFY(env->settings.writes.isEmpty());
        QCOMPARE(strFontName, QStringLiteral("MS Sans Serif"));
    }

    void defaultFontWithThreeNotes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the notes' fonts") << false;
        QTest::newRow("Yes changes and marks every note") << true;
    }
    void defaultFontWithThreeNotes()
    {
        QFETCH(bool, yes);
        for (const char *name : {"a.sav", "b.sav", "c.sav"})
            zSavedNote(tool, name);
        noteAt(1)->setFontSize(10.5f);
        env->dialogs.answer(fontAnswer("DejaVu Serif", 11.5f, false, true));
        env->boxes.answer(yes ? platform::MsgAnswer::Yes : platform::MsgAnswer::No);
        tool->mnuPopCusFont_Click();

        QCOMPARE(env->boxes.shown().size(), size_t(1));
        const auto &box = env->boxes.shown().at(0);
        QCOMPARE(box.text,
                 QStringLiteral("Would you like to change all the current notes to reflect the font changes?"));
        QCOMPARE(box.title, QStringLiteral("Change current?"));
        QCOMPARE(box.buttons, platform::MsgButtons::YesNo);
        QCOMPARE(box.icon, platform::MsgIcon::Question);
        QCOMPARE(env->settings.writes.size(), 4); // stored before the question, whatever the answer
        QCOMPARE(int(wFontSize), 12);
        const QStringList names{"a.sav", "b.sav", "c.sav"};
        for (int k = 0; k < 3; ++k) {
            const frmNote *note = noteAt(k);
            const QString caption = QString::number(k + 1) + ' ' + names[k];
            if (yes) {
                QCOMPARE(fontOf(note), QStringLiteral("DejaVu Serif 12 0 1"));
                QCOMPARE(note->windowTitle(), caption);
            } else {
                QCOMPARE(fontOf(note),
                         k == 1 ? QStringLiteral("MS Sans Serif 10.5 0 0") : QStringLiteral("MS Sans Serif 8 0 0"));
                QCOMPARE(note->windowTitle(), caption + " - Saved");
            }
        }
        tool->PicNew_Click();
        QCOMPARE(fontOf(noteAt(3)), QStringLiteral("DejaVu Serif 12 0 1"));
    }

    // The real font dialog's size field, as a person types into it: a size with a fraction is
    // kept by a note and rounded half to even by the default font; the field shows a note's own
    // fraction, the sample line the size the field holds, and picking another family keeps the
    // size typed.
    void fontDialogSizeTakesAFraction_data()
    {
        QTest::addColumn<bool>("defaultFont");
        QTest::addColumn<float>("before");
        QTest::addColumn<QString>("typed"); // empty: OK as shown
        QTest::addColumn<bool>("otherFamily");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("after");
        QTest::newRow("note: 10.5 typed") << false << 8.0f << "10.5" << false << "8" << 10.5;
        QTest::newRow("note: a fraction shown and kept") << false << 10.5f << "" << false << "10.5" << 10.5;
        QTest::newRow("note: 11.25 typed, then another family") << false << 8.0f << "11.25" << true << "8" << 11.25;
        QTest::newRow("note: a whole size typed") << false << 10.5f << "12" << false << "10.5" << 12.0;
        QTest::newRow("default: 10.5 typed is stored as 10") << true << 8.0f << "10.5" << false << "8" << 10.0;
        QTest::newRow("default: 11.5 typed is stored as 12") << true << 8.0f << "11.5" << false << "8" << 12.0;
    }
    void fontDialogSizeTakesAFraction()
    {
        QFETCH(bool, defaultFont);
        QFETCH(float, before);
        QFETCH(QString, typed);
        QFETCH(bool, otherFamily);
        QFETCH(QString, shown);
        QFETCH(double, after);
        frmNote *note = nullptr;
        if (!defaultFont) {
            tool->PicNew_Click();
            note = noteAt(0);
            note->setFontSize(before);
        }
        platform::QtDialogBackend backend;
        platform::services().dialogs = &backend;

        QString seen = QStringLiteral("no size field");
        QString family;
        double fieldSize = 0, sampleSize = -1;
        QTimer::singleShot(0, this, [&] {
            auto *dlg = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            // The field a person reaches by the label's access key.
            QLineEdit *field = nullptr;
            for (QLabel *label : dlg->findChildren<QLabel *>())
                if (label->text() == QLatin1String("&Size"))
                    field = qobject_cast<QLineEdit *>(label->buddy());
            if (field) {
                seen = field->text();
                if (!typed.isEmpty()) {
                    field->selectAll();
                    QTest::keyClicks(field, typed);
                }
            }
            if (otherFamily) {
                // The family list is the first list; its second family differs from the first.
                auto *families = dlg->findChildren<QListView *>().value(0);
                families->setCurrentIndex(families->model()->index(families->currentIndex().row() == 0 ? 1 : 0, 0));
                family = families->currentIndex().data().toString();
            }
            // The sample line, the line edit of the sample group, shows the size the field holds.
            if (field)
                fieldSize = QLocale().toDouble(field->text());
            for (QGroupBox *group : dlg->findChildren<QGroupBox *>())
                if (auto *sample = group->findChild<QLineEdit *>())
                    sampleSize = sample->font().pointSizeF();
            dlg->accept();
        });
        if (defaultFont)
            tool->mnuPopCusFont_Click();
        else
            note->mnuCusFont_Click();
        QCOMPARE(seen, shown);
        QCOMPARE(sampleSize, fieldSize);
        if (defaultFont) {
            QCOMPARE(double(wFontSize), after);
            QVERIFY(env->settings.writes.contains("Dabbit/Fonts/Size=" + QString::number(after)));
        } else {
            QCOMPARE(double(note->FontSize()), after);
            if (otherFamily)
                QCOMPARE(note->FontName(), family);
        }
    }

    // "MS Sans Serif" is not on this machine: the note shows a font that is, and the name stays.
    void missingFontKeepsItsName()
    {
        if (QFontDatabase::families().contains("MS Sans Serif"))
            QSKIP("this machine has the font");
        tool->PicNew_Click();
        frmNote *note = noteAt(0);
        QCOMPARE(note->FontName(), QStringLiteral("MS Sans Serif"));
        // QFontInfo gives the family really used for drawing, while FontName gives the one asked
        // for. The two differ here, and both are checked.
        QVERIFY2(QFontDatabase::families().contains(QFontInfo(note->TName->font()).family()),
                 qPrintable(QFontInfo(note->TName->font()).family()));

        platform::QtDialogBackend backend;
        platform::services().dialogs = &backend;
        // OK as the real dialog comes up, then again after picking another family.
        QString other;
        const auto okAsShown = [] {
            if (auto *dlg = qobject_cast<QFontDialog *>(QApplication::activeModalWidget()))
                dlg->accept();
        };
        // A single-shot timer fires once, so each of the two dialogs needs its own, started just
        // before the click that opens it.
        QTimer::singleShot(0, this, okAsShown);
        note->mnuCusFont_Click();
        QCOMPARE(note->FontName(), QStringLiteral("MS Sans Serif"));
        QTimer::singleShot(0, this, [&other] {
            if (auto *dlg = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())) {
                const QStringList families = QFontDatabase::families();
                other = families.at(families.size() / 2);
                // Starting from the dialog's current font and changing only the family leaves size
                // and style as they were.
                QFont f = dlg->currentFont();
                f.setFamily(other);
                dlg->setCurrentFont(f);
                // Read back from the dialog, which may report the family under another name than
                // the one requested.
                other = dlg->currentFont().family();
                dlg->accept();
            }
        });
        note->mnuCusFont_Click();
        // Still empty if the dialog never came up, so this shows that the second pick really took
        // place.
        QVERIFY(!other.isEmpty());
        QCOMPARE(note->FontName(), other);
    }

    // A font name goes into the quoted words of a note's font line: a double quote in it is held as
    // the closing quote, whether the name was stored or given to the note (as the font dialog
    // gives it), and a stored name that cannot stand on one line is no name.
    void fontNameCannotInject_data()
    {
        QTest::addColumn<QByteArray>("stored"); // as the settings file holds it
        QTest::addColumn<QString>("given");     // to the note itself, when not empty
        QTest::addColumn<QString>("name");      // as the font line holds it
        QTest::newRow("stored, double quotes")
            << QByteArray("\"Evil\\\" \\\"2000\"") << QString() << QString("Evil\u201D \u201D2000");
        QTest::newRow("stored, a line break")
            << QByteArray("\"Evil\\n[HEADER] injected\"") << QString() << QString("MS Sans Serif");
        QTest::newRow("given, double quotes")
            << QByteArray("Sans") << QString("Evil\" \"2000") << QString("Evil\u201D \u201D2000");
    }
    void fontNameCannotInject()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, given);
        QFETCH(QString, name);
        QVERIFY(QDir().mkpath(QFileInfo(env->configFile()).path()));
        QVERIFY(TestEnv::writeFile(env->configFile(), "[Fonts]\nName=" + stored + "\nSize=8\n"));
        TestEnv::unloadAllWindows();
        tool = new frmTool;
        if (given.isEmpty())
            QCOMPARE(strFontName, name);
        frmNote *note = newNote();
        note->setText("text");
        if (!given.isEmpty())
            note->setFontName(given);
        env->dialogs.answerFile(env->path("n.sav"));
        QVERIFY(note->mnuFileSave_Click());
        const QList<QByteArray> lines = TestEnv::readFile(env->path("n.sav")).split('\n');
        QCOMPARE(lines.size(), 6);
        QCOMPARE(note::zDecodeNoteBytes(lines.at(3)), "[FONTDATA] \"" + name + "\" \"8\" \"False\" \"False\"\r");
        QVERIFY(note->close());
        tool->zDoOpen(env->path("n.sav"));
        QCOMPARE(notes().back()->FontSize(), 8.0f);
        QVERIFY(!notes().back()->FontBold());
    }
};

// The test class is declared in this source file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
