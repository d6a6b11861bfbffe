// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ResolvedPaths.h"

#include <QMultiHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class frmNote;

namespace note {

// The open notes by the file each holds, with every path resolved once: a command that opens a
// whole folder asks which note holds each file, and would otherwise ask every open note about
// every file. The command makes one for its own run and hands it to what it calls. A note opened
// meanwhile is added by whoever opens it (zDoOpen does); a note it knows whose tag is set
// meanwhile is looked at again.
class OpenNotesLookup {
public:
    OpenNotesLookup();
    OpenNotesLookup(const OpenNotesLookup &) = delete;
    OpenNotesLookup &operator=(const OpenNotesLookup &) = delete;

    // A note that was opened while the lookup lives.
    void zAdd(frmNote *note);
    // As note::zNoteHolding.
    frmNote *zNoteHolding(const QString &strFile);

private:
    void zIndex(frmNote *note);
    modCommon::ResolvedPaths m_paths;
    QMultiHash<QString, QPointer<frmNote>> m_byFile;
    // Notes whose tag was set since they were last indexed.
    std::vector<QPointer<frmNote>> m_changed;
    // Holds the connections to the notes' tag changes: they end with the lookup.
    QObject m_watch;
};

} // namespace note
