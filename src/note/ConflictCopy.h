// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The copies a sync engine leaves when a note was changed on two machines at once: it keeps one
// version under the note's name and the other beside it under a name of its own, which names the
// note it was made of.
namespace note {

// The name of the note file a conflict copy was made of, from the copy's name alone; empty when
// the name is no conflict copy of a ".sav" file. The names known:
//   STEM.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.sav       (DEVICE: 7 capitals or digits)
//   STEM (conflicted copy YYYY-MM-DD HHMMSS).sav
//   STEM (WHO's conflicted copy YYYY-MM-DD[ (N)]).sav
// and each stands for STEM.sav, the extension in the copy's letter case.
QString zConflictOriginal(const QString &strName);

// Whether a listed name may be a conflict copy at all: a cheap look before zConflictOriginal.
bool zMayBeConflictCopy(QByteArrayView name);

// The names of the conflict copies of any note that stand in the folder, as the file system lists
// them. None when the folder cannot be listed.
QStringList zConflictCopyNames(const QString &strFolder);

} // namespace note
