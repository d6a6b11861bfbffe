#include "collection/frmFind.h"

#include "collection/FindResults.h"
#include "collection/FolderScan.h"
#include "common/Handlers.h"
#include "note/NoteOpen.h"
#include "platform/Geometry.h"
#include "platform/Services.h"
#include "platform/Taskbar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using modCommon::zWire;
using platform::services;

namespace {

// How many files' watches are set in one go.
constexpr size_t kWatchesAtOnce = 128;

// Every word of the earlier search stands in a word of the new one: the new one finds only notes
// the earlier found.
bool zNarrows(const QStringList &earlier, const QStringList &now)
{
    return !earlier.isEmpty() && std::all_of(earlier.cbegin(), earlier.cend(), [&now](const QString &e) {
        return std::any_of(now.cbegin(), now.cend(), [&e](const QString &n) { return n.contains(e); });
    });
}

// The files of the folder that are not among those held, and those held that it lists no more;
// of the held files without a watch of their own, those whose stamps differ. None when the folder
// cannot be listed: that changes nothing the index holds.
std::vector<QByteArray> zFolderChanges(const QString &strFolder, const std::vector<QByteArray> &held,
                                       const std::vector<frmFind::Unwatched> &unwatched)
{
    std::vector<QByteArray> changed;
    QSet<QByteArray> listed;
    try {
        const std::vector<QByteArray> now = collection::zNoteFileNames(strFolder);
        listed = QSet<QByteArray>(now.cbegin(), now.cend());
    } catch (const platform::Failure &) {
        return changed;
    }
    for (const QByteArray &name : held)
        if (!listed.remove(name))
            changed.push_back(name);
    changed.insert(changed.end(), listed.cbegin(), listed.cend());
    for (const frmFind::Unwatched &file : unwatched)
        if (file.stamp != collection::zStampOf(file.path))
            changed.push_back(file.name);
    return changed;
}

void zLogPassedOver(const std::vector<collection::PassedOver> &passed)
{
    for (const collection::PassedOver &p : passed)
        collection::zLogPassedOver(p.path, p.why, QStringLiteral("Find Notes"));
}

} // namespace

// What a listing of the folder found against what the index held when it began, for the changes
// up to the one it counts.
struct frmFind::Listing {
    std::vector<QByteArray> names; // of the files that came, went or changed
    int changes = 0;
};

// What the reading thread hands back.
struct frmFind::Reading {
    explicit Reading(const QString &strFolder) : index(strFolder) {}
    collection::NoteIndex index;
    std::vector<collection::PassedOver> passed;
    int failure = 0;
    QString reason;
};

frmFind::frmFind(QWidget *owner, const note::NextNote &next)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinimizeButtonHint),
      m_next(next), m_folder(services().programFolder), m_watcher(this)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Find Notes"));
    setModal(false);

    TFind = new QLineEdit(this);
    TFind->setObjectName(QStringLiteral("TFind"));
    TFind->setClearButtonEnabled(true);
    TFind->installEventFilter(this);
    auto *label = new QLabel(QStringLiteral("Find &words:"), this);
    label->setBuddy(TFind);
    LReading = new QLabel(QStringLiteral("Reading notes\u2026"), this);
    LReading->setObjectName(QStringLiteral("LReading"));
    m_results = new collection::FindResults(this);
    LBoxFind = new QListView(this);
    LBoxFind->setObjectName(QStringLiteral("LBoxFind"));
    LBoxFind->setModel(m_results);
    LBoxFind->setItemDelegate(new collection::MarkedLineDelegate(LBoxFind));
    // Only the rows in view are made, each the height of the first.
    LBoxFind->setUniformItemSizes(true);
    LBoxFind->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LBoxFind->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PButOpen = new QPushButton(QStringLiteral("&Open"), this);
    PButOpen->setObjectName(QStringLiteral("PButOpen"));
    // Enter in the field or the list opens the selected note.
    PButOpen->setDefault(true);
    PButClose = new QPushButton(QStringLiteral("Close"), this);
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
    layout->addLayout(buttons);
    resize(platform::zTwipsToPx(7200), platform::zTwipsToPx(4800));
    zPlaceBelow(owner);

    LUMVIK_WIRE(TFind, &QLineEdit::textChanged, this, TFind_Change);
    LUMVIK_WIRE(PButOpen, &QPushButton::clicked, this, PButOpen_Click);
    LUMVIK_WIRE(PButClose, &QPushButton::clicked, this, PButClose_Click);
    zWire(LBoxFind, &QListView::doubleClicked, this, "LBoxFind_DblClick", [this] { PButOpen_Click(); });
    zWire(&m_watcher, &QFileSystemWatcher::directoryChanged, this, "Folder_Change", [this] { zFolderChanged(); });
    zWire(&m_watcher, &QFileSystemWatcher::fileChanged, this, "File_Change",
          [this](const QString &strPath, const auto &...) { m_changed.insert(QFile::encodeName(QFileInfo(strPath).fileName())); });

    services().windows.load(this);
    zStartReading();
}

frmFind::~frmFind()
{
    m_stop = true;
    for (QThread *thread : {m_reader, m_lister}) {
        if (thread) {
            thread->wait();
            delete thread;
        }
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
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - width())));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - height())));
    }
    move(at);
}

void frmFind::zStartReading()
{
    // Watched from before the reading, so that nothing that changes meanwhile is missed.
    m_watcher.addPath(m_folder);
    auto reading = std::make_shared<Reading>(m_folder);
    m_reader = QThread::create([reading, stop = &m_stop] {
        try {
            reading->passed = reading->index.zReadAll(*stop);
        } catch (const platform::Failure &f) {
            reading->failure = f.number();
            reading->reason = f.description();
        }
    });
    connect(m_reader, &QThread::finished, this, [this, reading] {
        modCommon::zRunHandler("Reading_Done", [&] { zReadingDone(reading); });
    });
    m_reader->start();
}

void frmFind::zReadingDone(const std::shared_ptr<Reading> &reading)
{
    if (reading->failure != 0) {
        const QString why = QStringLiteral("The notes of %1 could not be read (Error %2 : %3)")
                                .arg(m_folder)
                                .arg(reading->failure)
                                .arg(reading->reason);
        LReading->setText(why);
        QString line = why;
        modCommon::zWriteLog(line);
        return;
    }
    zLogPassedOver(reading->passed);
    m_index = std::make_unique<collection::NoteIndex>(std::move(reading->index));
    LReading->hide();
    zSearch();
    m_toWatch.reserve(m_index->files().size());
    for (const collection::IndexedFile &f : m_index->files())
        m_toWatch.push_back(f.name);
    zWatchLater();
}

void frmFind::zWatchLater()
{
    QTimer::singleShot(0, this, [this] { modCommon::zRunHandler("Watch_Files", [this] { zWatchSome(); }); });
}

void frmFind::zWatchSome()
{
    // The system's watches are set a few at a time, between keystrokes: setting a great many at
    // once costs more than reading the notes did. A file written in place after it was read and
    // before its watch stood differs from its stamp: read again at the next keystroke.
    const size_t from = m_watched;
    const size_t to = qMin(m_toWatch.size(), from + kWatchesAtOnce);
    std::vector<QByteArray> names;
    for (size_t k = from; k < to; ++k) {
        const QByteArray &name = m_toWatch[k];
        if (const collection::IndexedFile *f = m_index->zFile(name)) {
            names.push_back(name);
            if (f->stamp != collection::zStampOf(m_index->zPath(*f)))
                m_changed.insert(name);
        }
    }
    zWatchFiles(names, false);
    m_watched = to;
    if (m_watched < m_toWatch.size()) {
        zWatchLater();
    } else {
        m_toWatch.clear();
        m_toWatch.shrink_to_fit();
    }
}

void frmFind::zWatchFiles(const std::vector<QByteArray> &names, bool again)
{
    // A file's own watch sees it written in place, and replaced (its link count changes); the
    // folder's sees files come and go. A watch that stood on a file now replaced is let go, so
    // the name is watched on the new file.
    QStringList paths;
    paths.reserve(qsizetype(names.size()));
    for (const QByteArray &name : names) {
        m_unwatched.remove(name);
        if (const collection::IndexedFile *f = m_index->zFile(name))
            paths << m_index->zPath(*f);
    }
    if (paths.isEmpty())
        return;
    if (again)
        m_watcher.removePaths(paths);
    // The system watches only so many files; those beyond are looked at by their stamps.
    for (const QString &path : m_watcher.addPaths(paths))
        m_unwatched.insert(QFile::encodeName(QFileInfo(path).fileName()));
}

void frmFind::zFolderChanged()
{
    ++m_folderChanges;
    // A listing under way begins again when it ends; one while the notes are read waits for them.
    if (!m_lister && m_index)
        zListFolder();
}

void frmFind::zListFolder()
{
    // Listing a large folder takes as long as a keystroke may: it is done, and set against what
    // the index holds now, on a thread of its own as soon as the folder changes, so that the next
    // keystroke finds it done. What the index takes in meanwhile is at most read once more.
    auto listing = std::make_shared<Listing>();
    listing->changes = m_folderChanges;
    m_listing = listing;
    m_lister = QThread::create([listing, folder = m_folder, held = zHeldNames(), unwatched = zUnwatchedFiles()] {
        listing->names = zFolderChanges(folder, held, unwatched);
    });
    connect(m_lister, &QThread::finished, this, [this, listing] {
        m_lister->deleteLater();
        m_lister = nullptr;
        if (listing->changes != m_folderChanges)
            zListFolder();
    });
    m_lister->start();
}

std::vector<QByteArray> frmFind::zHeldNames() const
{
    std::vector<QByteArray> names;
    if (!m_index)
        return names;
    names.reserve(m_index->files().size());
    for (const collection::IndexedFile &f : m_index->files())
        names.push_back(f.name);
    return names;
}

std::vector<frmFind::Unwatched> frmFind::zUnwatchedFiles() const
{
    std::vector<Unwatched> files;
    if (!m_index)
        return files;
    for (const QByteArray &name : m_unwatched)
        if (const collection::IndexedFile *f = m_index->zFile(name))
            files.push_back({m_index->zPath(*f), f->name, f->stamp});
    return files;
}

bool frmFind::zTakeChanges()
{
    std::vector<QByteArray> names(m_changed.cbegin(), m_changed.cend());
    m_changed.clear();
    if (m_takenChanges != m_folderChanges) {
        zAddListingChanges(names);
        m_takenChanges = m_folderChanges;
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.empty())
        return false;
    zLogPassedOver(m_index->zReread(names));
    zWatchFiles(names, true);
    return true;
}

void frmFind::zAddListingChanges(std::vector<QByteArray> &names)
{
    if (m_lister)
        m_lister->wait();
    const std::shared_ptr<Listing> listing = std::exchange(m_listing, nullptr);
    // None to hand for the last change when it came while the folder was being listed.
    const std::vector<QByteArray> changed = listing && listing->changes == m_folderChanges
                                                ? listing->names
                                                : zFolderChanges(m_folder, zHeldNames(), zUnwatchedFiles());
    names.insert(names.end(), changed.cbegin(), changed.cend());
}

void frmFind::zSearch()
{
    if (m_index) // else the reading ends with a search for what was typed meanwhile
        zShowFound(zTakeChanges());
}

void frmFind::zShowFound(bool indexChanged)
{
    const QStringList words = collection::zSearchWords(TFind->text());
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
    if (m_results->rowCount() > 0)
        LBoxFind->selectionModel()->setCurrentIndex(m_results->index(0), QItemSelectionModel::ClearAndSelect);
}

void frmFind::zShowInFront()
{
    if (isHidden())
        platform::zSkipTaskbar(this);
    platform::zRestoreAndRaise(this);
    TFind->setFocus(Qt::ActiveWindowFocusReason);
    TFind->selectAll();
}

void frmFind::TFind_Change()
{
    zSearch();
}

void frmFind::PButOpen_Click()
{
    const QModelIndex current = LBoxFind->currentIndex();
    if (current.isValid())
        note::zDoOpen(m_results->zPath(current.row()), m_next);
}

void frmFind::PButClose_Click()
{
    hide();
}

void frmFind::reject()
{
    PButClose_Click();
}

bool frmFind::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down in the field move in the list.
    if (watched == TFind && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(LBoxFind, event);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFind::closeEvent(QCloseEvent *event)
{
    // The close box unloads the window; the next Find Notes reads the notes afresh.
    event->accept();
    services().windows.unload(this);
    deleteLater();
}

namespace collection {

void zShowFind(QWidget *owner, const note::NextNote &next)
{
    const std::vector<QWidget *> loaded = services().windows.named(frmFind::kName);
    frmFind *find = loaded.empty() ? new frmFind(owner, next) : static_cast<frmFind *>(loaded.front());
    find->zShowInFront();
}

} // namespace collection
