/*
 * Answers dialogs from a queue instead of a person: each request is recorded, then the front
 * answer is taken and becomes a thrown failure, a cancel or values set on the dialog.
 */
#include "platform/ScriptedDialogBackend.h"

#include "platform/Failure.h"

namespace platform {

bool ScriptedDialogBackend::show(Kind kind, CommonDialog &d)
{
    // Recorded before the answer overwrites the file name or font.
    m_shown.push_back({kind, d.Filter(), d.FilterIndex(), d.filename(), d.InitDir(), d.DialogTitle(), d.CancelError(),
                       d.FontName(), d.FontSize(), d.FontBold(), d.FontItalic()});
    if (m_answers.empty()) {
        // With no answer queued, the request is counted and reads as a cancel.
        ++m_unexpected;
        return false;
    }
    const Answer a = m_answers.front();
    m_answers.pop_front();
    if (a.failure != 0)
        throw makeFailure(a.failure);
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
    case Kind::Print: d.setCopies(a.copies); break;
    }
    return true;
}

void ScriptedDialogBackend::clear()
{
    m_answers.clear();
    m_shown.clear();
    m_unexpected = 0;
}

} // namespace platform
