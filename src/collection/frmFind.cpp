// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/frmFind.h"

#include "collection/FindResults.h"
#include "collection/FolderScan.h"
#include "collection/MarkedLineDelegate.h"
#include "collection/NoteWatch.h"
#include "common/Handlers.h"
#include "common/WordMatch.h"
#include "note/FindInNote.h"
#include "note/NoteOpen.h"
#include "note/OpenNotes.h"
#include "note/frmNote.h"
#include "platform/Accessible.h"
#include "platform/Geometry.h"
#include "platform/Services.h"
#include "platform/Taskbar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

using modCommon::zWire;
using platform::services;

namespace {

// Every word of the earlier search stands in a word of the new one: the new one finds only notes
// the earlier found.
bool zNarrows(const QStringList &earlier, const QStringList &now)
{
    // Earlier "cre" and now "creme", "br" narrows, as "creme" contains "cre"; going back from
    // "creme" to "cre" does not. Without the empty check all_of would hold for no earlier words,
    // and the first search would look only among a still empty m_found.
    return !earlier.isEmpty() && std::all_of(earlier.cbegin(), earlier.cend(), [&now](const QString &e) {
        return std::any_of(now.cbegin(), now.cend(), [&e](const QString &n) { return n.contains(e); });
    });
}

void zLogPassedOver(const std::vector<collection::PassedOver> &passed)
{
    for (const collection::PassedOver &p : passed)
        collection::zLogPassedOver(p.path, p.why, QStringLiteral("Find Notes"));
}

} // namespace

// What the reading thread hands back.
struct frmFind::Reading {
    explicit Reading(const QString &strFolder) : index(strFolder) {}
    collection::NoteIndex index;
    std::vector<collection::PassedOver> passed;
    int failure = 0;
    QString reason; // in English, for the log
    QString shown;
};

frmFind::frmFind(QWidget *owner, const note::NextNote &next)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinimizeButtonHint),
      m_next(next), m_folder(services().programFolder)
{
    setObjectName(kName);
    setWindowTitle(tr("Find Notes"));
    setModal(false);

    // Made in their order on screen, the order a screen reader reads them in.
    auto *label = new QLabel(tr("Find &words:"), this);
    TFind = new QLineEdit(this);
    TFind->setObjectName(QStringLiteral("TFind"));
    platform::zShowClearButton(TFind, tr("Clear"));
    TFind->installEventFilter(this);
    label->setBuddy(TFind);
    LReading = new QLabel(tr("Reading notes\u2026"), this);
    LReading->setObjectName(QStringLiteral("LReading"));
    m_results = new collection::FindResults(this);
    LBoxFind = new QListView(this);
    LBoxFind->setObjectName(QStringLiteral("LBoxFind"));
    LBoxFind->setAccessibleName(tr("Notes found"));
    LBoxFind->setModel(m_results);
    LBoxFind->setItemDelegate(new collection::MarkedLineDelegate(LBoxFind));
    // Only the rows in view are made, each the height of the first.
    LBoxFind->setUniformItemSizes(true);
    LBoxFind->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LBoxFind->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LNoneFound = new QLabel(tr("No saved note holds these words."), this);
    LNoneFound->setObjectName(QStringLiteral("LNoneFound"));
    LNoneFound->setAlignment(Qt::AlignCenter);
    LNoneFound->hide();
    PButOpen = new QPushButton(tr("&Open"), this);
    PButOpen->setObjectName(QStringLiteral("PButOpen"));
    // Enter in the field or the list opens the selected note.
    PButOpen->setDefault(true);
    PButClose = new QPushButton(tr("Close"), this);
    PButClose->setObjectName(QStringLiteral("PButClose"));
    PButClose->setAutoDefault(false);

    auto *field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(TFind, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PButOpen);
    buttons->addWidget(PButClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addWidget(LReading);
    layout->addWidget(LBoxFind, 1);
    layout->addWidget(LNoneFound, 1);
    layout->addLayout(buttons);
    resize(platform::zTwipsToPx(7200), platform::zTwipsToPx(4800));
    zPlaceBelow(owner);

    LUMVIK_WIRE(TFind, &QLineEdit::textChanged, this, TFind_Change);
    LUMVIK_WIRE(PButOpen, &QPushButton::clicked, this, PButOpen_Click);
    LUMVIK_WIRE(PButClose, &QPushButton::clicked, this, PButClose_Click);
    zWire(LBoxFind, &QListView::doubleClicked, this, "LBoxFind_DblClick", [this] { PButOpen_Click(); });

    services().windows.load(this);
    zStartReading();
}

frmFind::~frmFind()
{
    // Before the index it looks at goes.
    delete m_watch;
    m_watch = nullptr;
    m_stop = true;
    if (m_reader) {
        m_reader->wait();
        delete m_reader;
    }
    services().windows.unload(this);
}

void frmFind::zPlaceBelow(const QWidget *owner)
{
    // Not centred over the toolbar window, as a dialog would be: its pictures stay in reach.
    if (!owner)
        return;
    const QRect tool = owner->frameGeometry();
    QPoint at(tool.left(), tool.bottom() + 1 + platform::zTwipsToPx(120));
    if (const QScreen *screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        // QRect's right() is left + width - 1, hence the + 1: in an area from 0 to 1919 a window
        // 600 wide starts at 1320 at most. qMax keeps the upper bound from falling below the lower
        // when the window is larger than the screen.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - width())));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - height())));
    }
    move(at);
}

void frmFind::zStartReading()
{
    m_watch = new collection::NoteWatch(m_folder, this);
    auto reading = std::make_shared<Reading>(m_folder);
    m_reader = QThread::create([reading, stop = &m_stop] {
        try {
            reading->passed = reading->index.zReadAll(*stop);
        } catch (const platform::Failure &f) {
            reading->failure = f.number();
            reading->reason = f.description();
            reading->shown = f.shown();
        }
    });
    connect(m_reader, &QThread::finished, this,
            [this, reading] { modCommon::zRunHandler("Reading_Done", [&] { zReadingDone(reading); }); });
    m_reader->start();
}

void frmFind::zReadingDone(const std::shared_ptr<Reading> &reading)
{
    if (reading->failure != 0) {
        // Shown in the person's language, logged in English.
        const char *const why = QT_TR_NOOP("The notes of %1 could not be read (Error %2 : %3)");
        const auto filled = [&](const QString &text, const QString &reason) {
            return text.arg(m_folder).arg(reading->failure).arg(reason);
        };
        LReading->setText(filled(tr(why), reading->shown));
        QString line = filled(QString::fromLatin1(why), reading->reason);
        modCommon::zWriteLog(line);
        m_readFailed = true;
        return;
    }
    zLogPassedOver(reading->passed);
    m_index = std::make_unique<collection::NoteIndex>(std::move(reading->index));
    LReading->hide();
    // Watched before the search, which may find the folder replaced and start reading it anew.
    m_watch->zWatchFiles(m_index.get());
    zSearch();
}

bool frmFind::zTakeChanges()
{
    const std::vector<QByteArray> names = m_watch->zTakeChanged();
    if (names.empty())
        return false;
    // Read again before the watches are set: zWatchAgain looks each name up in the index, and one
    // that has left it gets no new watch.
    zLogPassedOver(m_index->zReread(names));
    m_watch->zWatchAgain(names);
    return true;
}

bool frmFind::zReadAnewWhenReplaced()
{
    // Only once a reading has ended: one under way reads what it opened.
    if ((!m_index && !m_readFailed) || !m_watch->zFolderReplaced())
        return false;
    delete m_watch;
    m_watch = nullptr;
    m_reader->wait();
    delete m_reader;
    m_reader = nullptr;
    m_index.reset();
    m_readFailed = false;
    m_found.clear();
    m_words.clear();
    m_results->zSetRows(m_folder, {}, {});
    zShowNoneFound(false);
    LReading->setText(tr("Reading notes\u2026"));
    LReading->show();
    zStartReading();
    return true;
}

void frmFind::zSearch()
{
    if (zReadAnewWhenReplaced())
        return;
    if (m_index) // else the reading ends with a search for what was typed meanwhile
        zShowFound(zTakeChanges());
}

void frmFind::zShowFound(bool indexChanged)
{
    const QStringList words = modCommon::zSearchWords(TFind->text());
    std::vector<QByteArray> folded;
    for (const QString &w : words)
        folded.push_back(w.toUtf8());
    const bool narrower = !indexChanged && zNarrows(m_words, words);
    m_found = m_index->zSearch(folded, narrower ? &m_found : nullptr);
    m_words = words;
    std::vector<collection::FindResults::Row> rows;
    rows.reserve(m_found.size());
    for (const collection::Found &f : m_found) {
        const collection::IndexedFile &file = m_index->files()[size_t(f.at)];
        rows.push_back({file.name, file.title});
    }
    m_results->zSetRows(m_folder, std::move(rows), words);
    zShowNoneFound(!words.isEmpty() && m_found.empty());
    if (m_results->rowCount() > 0)
        LBoxFind->selectionModel()->setCurrentIndex(m_results->index(0), QItemSelectionModel::ClearAndSelect);
}

void frmFind::zShowNoneFound(bool none)
{
    // The keyboard stays where it was: in the field, or in the list once it shows again.
    const bool listHadFocus = LBoxFind->hasFocus();
    LNoneFound->setVisible(none);
    LBoxFind->setVisible(!none);
    if (none && listHadFocus)
        TFind->setFocus(Qt::OtherFocusReason);
}

void frmFind::zShowInFront()
{
    if (isHidden())
        platform::zSkipTaskbar(this);
    platform::zRestoreAndRaise(this);
    TFind->setFocus(Qt::ActiveWindowFocusReason);
    // What was typed before stays but is selected, so new typing replaces it.
    TFind->selectAll();
}

void frmFind::TFind_Change() { zSearch(); }

void frmFind::PButOpen_Click()
{
    // A note of the folder that was there: the list is made again first.
    if (zReadAnewWhenReplaced())
        return;
    const QModelIndex current = LBoxFind->currentIndex();
    if (!current.isValid())
        return;
    const QString path = m_results->zPath(current.row());
    note::zDoOpen(path, m_next);
    // Opened now or before, the note comes up at the first place of the words.
    if (frmNote *opened = note::zNoteHolding(path))
        note::zSelectFirstWords(*opened->TName, m_words);
}

void frmFind::PButClose_Click() { hide(); }

void frmFind::reject() { PButClose_Click(); }

bool frmFind::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down in the field move in the list.
    if (watched == TFind && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: QCoreApplication::sendEvent(LBoxFind, event); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFind::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    modCommon::zRunHandler("Form_Show", [this] {
        if (!zReadAnewWhenReplaced())
            m_watch->zResume();
    });
}

void frmFind::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // A watch is one of a few thousand the user has; while hidden, the window needs none.
    if (m_watch)
        m_watch->zPause();
}

void frmFind::closeEvent(QCloseEvent *event)
{
    // The close box unloads the window; the next Find Notes reads the notes afresh.
    event->accept();
    // Done at once because deleteLater waits for the event loop: a zShowFind in between must not
    // find a window about to be deleted.
    services().windows.unload(this);
    deleteLater();
}

namespace collection {

// Keeps to one window. A window already loaded goes on using the next it was made with; the one
// passed here counts only for a new window. The cast relies on kName being the name of frmFind
// windows alone.
void zShowFind(QWidget *owner, const note::NextNote &next)
{
    const std::vector<QWidget *> loaded = services().windows.named(frmFind::kName);
    frmFind *find = loaded.empty() ? new frmFind(owner, next) : static_cast<frmFind *>(loaded.front());
    find->zShowInFront();
}

} // namespace collection
