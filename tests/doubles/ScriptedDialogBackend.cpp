// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs answered from a script, recording how they were shown.
#include "ScriptedDialogBackend.h"

#include "platform/Failure.h"

namespace platform {

namespace {
// Plays the user of the common dialogs: each show records the dialog's properties, takes the
// oldest queued answer and writes its values into the dialog, as accepting it would. A show with
// no answer queued is listed as unexpected and counts as cancelled, so a test goes on and can
// report it at the end.
QString zKindName(ScriptedDialogBackend::Kind kind)
{
    switch (kind) {
    case ScriptedDialogBackend::Kind::Open: return QStringLiteral("Open dialog");
    case ScriptedDialogBackend::Kind::Save: return QStringLiteral("Save dialog");
    case ScriptedDialogBackend::Kind::Font: return QStringLiteral("Font dialog");
    case ScriptedDialogBackend::Kind::Print: return QStringLiteral("Print dialog");
    }
    return QString();
}
} // namespace

bool ScriptedDialogBackend::show(Kind kind, CommonDialog &d)
{
    // Recorded before an answer changes the dialog, so the entry holds what the caller set, even
    // when the show is then cancelled or fails.
    m_shown.push_back({kind, d.Filter(), d.FilterIndex(), d.filename(), d.InitDir(), d.DialogTitle(), d.CancelError(),
                       d.FontName(), d.FontSize(), d.FontBold(), d.FontItalic(), d.owner()});
    if (m_answers.empty()) {
        m_unexpected << zKindName(kind) + QStringLiteral(": ") + d.DialogTitle();
        return false;
    }
    // Copied, because pop_front destroys the queued element. It is popped before the throw below,
    // so a failing answer is used up as well.
    const Answer a = m_answers.front();
    m_answers.pop_front();
    if (a.failure != 0)
        throw makeFailure(a.failure);
    // Cancel leaves the dialog's properties as the caller set them.
    if (!a.ok)
        return false;
    switch (kind) {
    case Kind::Open:
    case Kind::Save: d.setFilename(a.filename); break;
    case Kind::Font:
        d.setFontName(a.fontName);
        d.setFontSize(a.fontSize);
        d.setFontBold(a.fontBold);
        d.setFontItalic(a.fontItalic);
        break;
    case Kind::Print:
        d.setCopies(a.copies);
        d.setPrintTarget(a.printTarget);
        break;
    }
    return true;
}

void ScriptedDialogBackend::clear()
{
    m_answers.clear();
    m_shown.clear();
    m_unexpected.clear();
}

} // namespace platform
