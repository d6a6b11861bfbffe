// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues: complete, with keys of their own in every menu, chosen from the environment,
// and never changing what is stored.
#include "ToolFixture.h"

#include "app/ToolTray.h"
#include "app/frmTool.h"
#include "note/frmNote.h"
#include "platform/Languages.h"

#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QMenuBar>
#include <QProcess>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

namespace {

struct Message {
    QStringList forms; // the translation, one form per plural; empty when unfinished
};

// context + '\x1f' + source (+ '\x1f' + comment) -> message, as a .ts file holds them.
QHash<QString, Message> zReadCatalogue(const QString &strFile)
{
    QHash<QString, Message> messages;
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    Message message;
    bool finished = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
                message = {};
                finished = true;
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                if (xml.attributes().value(QLatin1String("numerus")).isEmpty()) {
                    // A plural holds its forms in elements of their own; a plain one its text.
                    const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    if (!text.trimmed().isEmpty() || message.forms.isEmpty())
                        message.forms << text;
                }
            } else if (name == QLatin1String("numerusform")) {
                if (message.forms.size() == 1 && message.forms.first().trimmed().isEmpty())
                    message.forms.clear();
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (!finished ||
                std::any_of(message.forms.cbegin(), message.forms.cend(), [](const QString &f) { return f.isEmpty(); }))
                message.forms.clear();
            messages.insert(context + QLatin1Char('\x1f') + source +
                                (comment.isEmpty() ? QString() : QLatin1Char('\x1f') + comment),
                            message);
        }
    }
    return messages;
}

// %1 to %99 and %n, as a sorted list: a translation must fill in what its source does.
QStringList zPlaceholders(const QString &strText)
{
    QStringList found;
    static const QRegularExpression place(QStringLiteral("%(L?)(\\d{1,2}|n)"));
    for (auto it = place.globalMatch(strText); it.hasNext();)
        found << it.next().captured(2);
    found.sort();
    found.removeDuplicates();
    return found;
}

// Each entry of the menu whose access key an earlier entry of it has already.
QStringList zSharedKeys(const QList<QAction *> &actions, const QString &strMenu)
{
    QStringList shared;
    QHash<QKeySequence, QString> seen;
    for (const QAction *action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            continue;
        if (seen.contains(key))
            shared << strMenu + QStringLiteral(": ") + seen.value(key) + QStringLiteral(" / ") + action->text();
        seen.insert(key, action->text());
    }
    return shared;
}

} // namespace

class TestLanguages : public ToolFixture {
    Q_OBJECT

    // The language as the program chooses it at start-up, then the toolbar window as after
    // start-up.
    QString startIn(const QString &strLanguage)
    {
        const QString chosen = platform::zUseLanguage({strLanguage});
        startTool();
        return chosen;
    }

protected:
    void zSetUp() override {}

    // The languages with a catalogue of ours.
    static void zTranslatedLanguages()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }

private slots:
    void cleanupTestCase() { platform::zUseLanguage({QStringLiteral("xx")}); }

    void cataloguesComplete_data() { zTranslatedLanguages(); }
    // Every text of the sources as lupdate finds it now, so a new tr() with no translation fails.
    void cataloguesComplete()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUMVIK_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral(LUMVIK_SOURCES),
                       QStringLiteral("-ts"), fresh});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QHash<QString, Message> sources = zReadCatalogue(fresh);
        QVERIFY(sources.size() > 100);
        const QHash<QString, Message> catalogue =
            zReadCatalogue(QStringLiteral(LUMVIK_TRANSLATIONS "/lumvik_") + language + QStringLiteral(".ts"));
        QStringList faults;
        for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
            const QString source = it.key().section(QLatin1Char('\x1f'), 1, 1);
            const QString shown = QString(it.key()).replace(QLatin1Char('\x1f'), QLatin1String(" | "));
            const QStringList forms = catalogue.value(it.key()).forms;
            if (forms.isEmpty()) {
                faults << QStringLiteral("no finished translation: ") + shown;
                continue;
            }
            for (const QString &form : forms) {
                if (zPlaceholders(form) != zPlaceholders(source))
                    faults << QStringLiteral("placeholders differ: ") + shown + QStringLiteral(" -> ") + form;
                if (!QKeySequence::mnemonic(source).isEmpty() && QKeySequence::mnemonic(form).isEmpty())
                    faults << QStringLiteral("access key lost: ") + shown + QStringLiteral(" -> ") + form;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void accessKeysUnique_data() { zTranslatedLanguages(); }
    // The real menus of the toolbar window's pictures and of a note, in the language.
    void accessKeysUnique()
    {
        QFETCH(QString, language);
        QCOMPARE(startIn(language), language);
        frmNote *note = newNote();
        QStringList shared;
        QList<QMenu *> menus = tool->findChildren<QMenu *>() + note->findChildren<QMenu *>();
        // The tray's menu, made without a tray (there is none offscreen).
        const std::unique_ptr<QMenu> tray(ToolTray(*tool).zMakeMenu());
        QCOMPARE(tray->actions().size(), 5);
        menus << tray.get();
        QVERIFY(menus.size() >= 10);
        for (const QMenu *menu : menus)
            shared << zSharedKeys(menu->actions(), menu->objectName());
        shared << zSharedKeys(note->menuBar()->actions(), QStringLiteral("note menu bar"));
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }

    // The environment's language (LANGUAGE, as CTest sets it for each run of this function),
    // read as the program reads it at start-up.
    void languageFromEnvironment()
    {
        struct Expected {
            const char *language, *chosen, *openMenu, *noteMenus, *box, *boxTitle, *qtCancel;
        };
        static const Expected table[] = {
            {"de", "de", "&Öffnen", "&Datei &Bearbeiten &Anpassen", "Es sind keine Notizen offen.", "Keine Notizen",
             "Abbrechen"},
            // The first language with a catalogue, its country's own falling back to the language.
            {"xx:fr_CA", "fr", "&Ouvrir", "&Fichier É&dition &Personnaliser", "Aucune note n’est ouverte.",
             "Aucune note", "Annuler"},
            // None with a catalogue, or English first: English, Qt's buttons too.
            {"xx", "", "&Open", "&File &Edit &Custom", "There are no active notes.", "No Notes", "Cancel"},
            {"en_GB:de", "", "&Open", "&File &Edit &Custom", "There are no active notes.", "No Notes", "Cancel"},
        };
        const QByteArray language = qgetenv("LANGUAGE");
        const auto row = std::find_if(std::begin(table), std::end(table),
                                      [&language](const Expected &e) { return language == e.language; });
        // CTest runs it once for each row, and says so; a run of its own has no row to check.
        if (row == std::end(table) && qEnvironmentVariableIsSet("LUMVIK_LANGUAGE_ROW"))
            QFAIL(qPrintable("LANGUAGE=" + QString::fromLocal8Bit(language) + " is no row of the table"));
        if (row == std::end(table))
            QSKIP("LANGUAGE is none of this function's table (CTest runs it once for each)");
        QCOMPARE(platform::zUseLanguage(), QString::fromUtf8(row->chosen));
        startTool();
        QCOMPARE(tool->mnuPop->actions().first()->text(), QString::fromUtf8(row->openMenu));
        // With no note open: the message box of the active notes list.
        env->boxes.answer(platform::MsgAnswer::Ok);
        tool->mnuPopActive_Click();
        QCOMPARE(int(env->boxes.shown().size()), 1);
        QCOMPARE(env->boxes.shown().at(0).text, QString::fromUtf8(row->box));
        QCOMPARE(env->boxes.shown().at(0).title, QString::fromUtf8(row->boxTitle));
        QStringList menus;
        for (const QAction *menu : newNote()->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus.join(QLatin1Char(' ')), QString::fromUtf8(row->noteMenus));
        // Qt's own buttons speak the same language.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(row->qtCancel));
    }

    // A note saved in German or French is the note saved in English, byte for byte.
    void storedTheSameInEveryLanguage()
    {
        QByteArray english;
        for (const QString &language : {QStringLiteral("xx"), QStringLiteral("de"), QStringLiteral("fr")}) {
            if (tool)
                restart();
            QCOMPARE(startIn(language).isEmpty(), language == QLatin1String("xx"));
            frmNote *note = newNote();
            QTest::keyClicks(note->TName, QStringLiteral("Milch, Brot"));
            env->boxes.answerInput(QStringLiteral("Einkauf"));
            note->mnuCusTitle_Click();
            env->boxes.answerInput(QStringLiteral("03/18/96"));
            note->mnuCusDate_Click();
            const QString file = env->path(language + QStringLiteral(".sav"));
            env->dialogs.answerFile(file);
            QVERIFY(note->mnuFileSave_Click());
            const QByteArray bytes = env->readFile(file);
            QVERIFY(bytes.contains("Einkauf"));
            if (english.isEmpty())
                english = bytes;
            QCOMPARE(bytes, english);
        }
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
