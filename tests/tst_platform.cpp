#include "TestFixture.h"

#include "common/Files.h"
#include "platform/Failure.h"
#include "platform/Geometry.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QtTest>

using platform::Failure;

class TestPlatform : public TestFixture {
    Q_OBJECT

private slots:
    void settingsStoreRoundTrip()
    {
        platform::QtSettingsStore store;
        QCOMPARE(store.read("Dabbit", "Boot", "Top"), QString());
        store.write("Dabbit", "Boot", "Top", "2205");
        store.write("Dabbit", "Fonts", "Name", "MS Sans Serif");
        store.write("Dabbit", "Boot", "Top", "3000");
        store.writeKeys("Dabbit", "Boot", {{"Left", "1500"}, {"Top", "2400"}});
        platform::QtSettingsStore again;
        QCOMPARE(again.read("Dabbit", "Boot", "Top"), QStringLiteral("2400"));
        QCOMPARE(again.read("Dabbit", "Boot", "Left"), QStringLiteral("1500"));
        QCOMPARE(again.read("Dabbit", "Fonts", "Name"), QStringLiteral("MS Sans Serif"));
        QCOMPARE(again.read("Dabbit", "Fonts", "Size"), QString());
        const QByteArray conf = TestEnv::readFile(env->configFile());
        QVERIFY2(conf.contains("[Boot]") && conf.contains("Top=2400"), conf.constData());
    }

    void registryKeepsLoadOrder()
    {
        platform::WindowRegistry reg;
        QWidget a, b, c;
        a.setObjectName("frmTool");
        b.setObjectName("frmNote");
        c.setObjectName("frmNote");
        reg.load(&a);
        reg.load(&b);
        reg.load(&c);
        reg.load(&b); // loading twice keeps one entry
        QCOMPARE(reg.count(), 3);
        QCOMPARE(reg.nameAt(0), QStringLiteral("frmTool"));
        reg.unload(&b);
        QCOMPARE(reg.count(), 2);
        QCOMPARE(reg.at(1), &c);
        QCOMPARE(reg.named("frmNote"), std::vector<QWidget *>{&c});
        {
            QWidget d;
            d.setObjectName("frmList");
            reg.load(&d);
            QCOMPARE(reg.count(), 3);
        }
        QWidget e;
        reg.load(&e); // a window destroyed without unloading leaves no dangling entry
        QCOMPARE(reg.count(), 3);
        QCOMPARE(reg.at(2), &e);
        QCOMPARE(reg.at(3), nullptr);
    }

    void cancelErrorStaysOnTheInstance()
    {
        platform::CommonDialog dialog;
        dialog.setCancelError(true);
        env->dialogs.answerCancel();
        QCOMPARE(zFailureNumber([&] { dialog.ShowFont(); }), 32755);
        env->dialogs.answerCancel();
        QCOMPARE(zFailureNumber([&] { dialog.setAction(platform::CommonDialog::OpenAction); }), 32755);
        dialog.setCancelError(false);
        env->dialogs.answerCancel();
        dialog.setAction(platform::CommonDialog::SaveAction); // returns normally
        QCOMPARE(zFailureNumber([&] { dialog.setAction(3); }), platform::err::InvalidPropertyValue);
    }

    void nameFiltersFromFilterText()
    {
        platform::CommonDialog dialog;
        dialog.setFilter(modCommon::kNoteFilter);
        QCOMPARE(platform::QtDialogBackend::zNameFilters(dialog),
                 (QStringList{"All files (*)", "Save Files (*.sav)"}));
        dialog.setFilter(QStringLiteral(" Text | *.txt;*.log "));
        QCOMPARE(platform::QtDialogBackend::zNameFilters(dialog), QStringList{"Text (*.txt *.log)"});
    }

    // The real file dialog, answered by a queued action as a person would.
    void qtSaveDialog()
    {
        platform::QtDialogBackend backend;
        platform::services().dialogs = &backend;
        const QString existing = env->path("Note3");
        QVERIFY(TestEnv::writeFile(existing, "old"));
        QStringList seen;
        QTimer::singleShot(0, this, [&] {
            auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            seen << dlg->windowTitle() << dlg->nameFilters().join('|') << dlg->selectedNameFilter()
                 << QDir(dlg->directory()).canonicalPath() << dlg->defaultSuffix()
                 << QString::number(dlg->testOption(QFileDialog::DontConfirmOverwrite))
                 << QString::number(dlg->acceptMode() == QFileDialog::AcceptSave);
            auto *name = dlg->findChild<QLineEdit *>("fileNameEdit");
            if (name)
                name->setText("Note3"); // an existing file: no question of the dialog's own
            static_cast<QDialog *>(dlg)->accept(); // runs the file dialog's own accept
        });
        platform::CommonDialog dialog;
        const QString chosen = modCommon::zShowSaveDialog(dialog, "Save", modCommon::kNoteFilter, 2, "Note3", env->programFolder());
        QCOMPARE(seen, (QStringList{"Save", "All files (*)|Save Files (*.sav)", "Save Files (*.sav)",
                                    QDir(env->programFolder()).canonicalPath(), "", "1", "1"}));
        QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(existing).canonicalFilePath());
        QCOMPARE(TestEnv::readFile(existing), QByteArray("old"));
    }

    void qtSaveDialogAddsNoExtension()
    {
        platform::QtDialogBackend backend;
        platform::services().dialogs = &backend;
        QTimer::singleShot(0, this, [] {
            if (auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                if (auto *name = dlg->findChild<QLineEdit *>("fileNameEdit"))
                    name->setText("Typed");
                static_cast<QDialog *>(dlg)->accept(); // runs the file dialog's own accept
            }
        });
        platform::CommonDialog dialog;
        const QString chosen = modCommon::zShowSaveDialog(dialog, "Save", modCommon::kNoteFilter, 2, "Note1", env->programFolder());
        QCOMPARE(QFileInfo(chosen).fileName(), QStringLiteral("Typed"));
    }

    void qtOpenDialogCancel()
    {
        platform::QtDialogBackend backend;
        platform::services().dialogs = &backend;
        QTimer::singleShot(0, this, [] {
            if (auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                dlg->reject();
        });
        platform::CommonDialog dialog;
        dialog.setCancelError(true);
        QCOMPARE(modCommon::zShowOpenDialog(dialog, "Open", modCommon::kNoteFilter, 2, "", env->programFolder()), QString());
    }

    void printingWithoutAPrinterFailsClearly()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        platform::QtPrinter printer;
        try {
            printer.startJob();
            QFAIL("a job started without a printer");
        } catch (const Failure &f) {
            QCOMPARE(f.number(), 482);
            QCOMPARE(f.description(), QStringLiteral("No default printer is set up."));
        }
    }

    void twipsAndFrameGeometry()
    {
        QCOMPARE(platform::zTwipsToPx(2715), 181);
        QCOMPARE(platform::zTwipsToPx(7), 0);
        QCOMPARE(platform::zTwipsToPx(8), 1);
        QCOMPARE(platform::zPxToTwips(60), 900);
        QWidget w;
        platform::zSetGeometry(&w, 2715, 2205, 2670, 900);
        QCOMPARE(w.geometry(), QRect(181, 147, 178, 60));
        platform::zSetWinTop(&w, 3000);
        platform::zSetWinLeft(&w, 1500);
        platform::zSetWinWidth(&w, 2790);
        QCOMPARE(platform::zWinTop(&w), 3000);
        QCOMPARE(platform::zWinLeft(&w), 1500);
        QCOMPARE(platform::zWinWidth(&w), 2790);
        QCOMPARE(platform::zWinHeight(&w), 900);
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
