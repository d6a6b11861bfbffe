// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about each window: every control a person can reach has a name,
// and no window reads as a filler. The end-to-end test reads the same over the accessibility bus.
#include "ToolFixture.h"

#include "app/frmAbout.h"
#include "app/frmIcon.h"
#include "app/frmSett.h"
#include "app/frmTool.h"
#include "collection/frmFind.h"
#include "collection/frmList.h"
#include "collection/frmSaved.h"
#include "note/frmNote.h"
#include "platform/QtMessageBoxes.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QtTest>

namespace {

// Where a is read before b on screen: above it, or beside it on the left.
bool zBefore(const QRect &a, const QRect &b)
{
    if (a.bottom() < b.top())
        return true;
    return a.top() <= b.bottom() && a.left() < b.left();
}

// What a screen reader would read wrong in the accessibility tree under iface: a control a
// person reaches, by keyboard or mouse, shown now or not, without a name; children that show in
// another order than the tree gives them.
void zAddFaults(QAccessibleInterface *iface, QStringList &faults)
{
    // Those the mouse reaches without the keyboard (a toolbar's buttons take no focus).
    static const QList<QAccessible::Role> clicked = {QAccessible::PushButton, QAccessible::CheckBox,
                                                     QAccessible::RadioButton, QAccessible::ButtonMenu,
                                                     QAccessible::MenuItem};
    const auto said = [](QAccessibleInterface *i) {
        const QObject *o = i->object();
        return QStringLiteral("%1 %2 '%3' in '%4'")
            .arg(QString::fromLatin1(o ? o->metaObject()->className() : "an item"), o ? o->objectName() : QString(),
                 i->text(QAccessible::Name), i->parent()->text(QAccessible::Name));
    };
    const bool reached = iface->state().focusable || clicked.contains(iface->role());
    if (reached && iface->text(QAccessible::Name).trimmed().isEmpty())
        faults << "no name: " + said(iface);
    QList<QAccessibleInterface *> shown;
    for (int k = 0; k < iface->childCount(); ++k)
        if (QAccessibleInterface *child = iface->child(k)) {
            zAddFaults(child, faults);
            if (!child->state().invisible && !child->rect().isEmpty())
                shown << child;
        }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (zBefore(shown[j]->rect(), shown[i]->rect()))
                faults << "read after it shows: " + said(shown[i]) + ", before " + said(shown[j]);
}

QStringList zFaults(QWidget *window)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
    QStringList faults;
    if (iface->role() == QAccessible::Client)
        faults << window->objectName() + " reads as a filler";
    zAddFaults(iface, faults);
    return faults;
}

} // namespace

class TestAccess : public ToolFixture {
    Q_OBJECT

    // The window of the row, shown.
    QWidget *zShowWindow(const QString &strWindow)
    {
        if (strWindow == "frmTool") {
            // Both optional pictures on: they stand between Extras and Exit.
            tool->zAddToolIcon("Custom", 1);
            tool->zAddToolIcon("Open", 2);
            return tool;
        }
        if (strWindow == "frmNote")
            return newNote();
        if (strWindow == "frmFind") {
            tool->mnuPopFind_Click();
            return platform::services().windows.named(frmFind::kName).front();
        }
        QWidget *w = nullptr;
        if (strWindow == "frmList")
            w = new frmList(tool);
        else if (strWindow == "frmSaved")
            w = new frmSaved(tool);
        else if (strWindow == "frmSett")
            w = new frmSett(tool);
        else if (strWindow == "frmIcon")
            w = new frmIcon(tool);
        else if (strWindow == "frmAbout")
            w = new frmAbout(tool);
        w->show();
        return w;
    }

private slots:
    void readsAsItShows_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *w : {"frmTool", "frmNote", "frmFind", "frmList", "frmSaved", "frmSett", "frmIcon", "frmAbout"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void readsAsItShows()
    {
        QFETCH(QString, window);
        const QStringList faults = zFaults(zShowWindow(window));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }

    // The boxes are made where they are shown; what they hold is read while they show.
    void boxesNameTheirControls_data()
    {
        QTest::addColumn<bool>("input");
        QTest::newRow("message box") << false;
        QTest::newRow("input box") << true;
    }
    void boxesNameTheirControls()
    {
        QFETCH(bool, input);
        QStringList faults{"no box showed"};
        QTimer::singleShot(0, this, [&faults] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            faults = zFaults(box);
            box->close();
        });
        platform::QtMessageBoxes boxes;
        if (input)
            boxes.inputBox("Title?", "New Title", "Old", tool);
        else
            boxes.msgBox("Note 1 is not saved, save before exit?", platform::MsgButtons::YesNoCancel,
                         platform::MsgIcon::Question, "Save?", tool);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
