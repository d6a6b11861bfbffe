// SPDX-License-Identifier: GPL-3.0-or-later
#include "note/AutoSaver.h"

#include "common/Log.h"
#include "common/modCommon.h"
#include "note/NoteSaving.h"
#include "note/NoteTag.h"
#include "note/frmNote.h"
#include "platform/Services.h"

#include <QTimer>

using platform::services;

namespace note {

namespace {
constexpr qint64 kAfterLastChangeMs = 2000;
}

void AutoSaver::zSchedule()
{
    // A note without a file asks at its close instead: no dialog comes while one types.
    if (modCommon::wAutoSave != 1 || m_note.zTagWord(TagWord::FilePath).isEmpty())
        return;
    m_lastChange = services().clock->elapsedMs();
    m_note.TAutoSave->start(int(kAfterLastChangeMs));
}

void AutoSaver::zRun()
{
    m_note.TAutoSave->stop();
    if (!m_lastChange)
        return;
    // A coarse timer may run out a little early; the save waits for what is left.
    const qint64 left = kAfterLastChangeMs - (services().clock->elapsedMs() - *m_lastChange);
    if (left > 0) {
        m_note.TAutoSave->start(int(left));
        return;
    }
    // Switched off meanwhile: the note waits for Save like any other.
    if (modCommon::wAutoSave == 1)
        zSaveNow();
}

bool AutoSaver::zSaveNow()
{
    m_note.TAutoSave->stop();
    m_lastChange.reset();
    QString why = zSaveAsTyped(m_note);
    if (why.isEmpty()) {
        m_lastWhy.clear();
        return true;
    }
    // The caption shows the note unsaved; a line after every pause in typing would say nothing new.
    if (why != m_lastWhy) {
        m_lastWhy = why;
        modCommon::zWriteLog(why);
    }
    return false;
}

} // namespace note
