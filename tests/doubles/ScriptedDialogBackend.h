// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs answered from a script, recording how they were shown.
#pragma once

#include "platform/CommonDialog.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace platform {

// Test stand-in for the dialogs: each show takes the next queued answer and records the
// properties the dialog was shown with.
class ScriptedDialogBackend : public DialogBackend {
public:
    enum class Kind { Open, Save, Font, Print };
    struct Shown {
        Kind kind;
        QString filter;
        qint16 filterIndex;
        QString filename;
        QString initDir;
        QString title;
        bool cancelError;
        QString fontName;
        float fontSize;
        bool fontBold;
        bool fontItalic;
        QWidget *owner; // the window the dialog stands over
    };
    struct Answer {
        bool ok = false;
        QString filename; // file dialogs: the chosen path
        QString fontName;
        float fontSize = 0;
        bool fontBold = false;
        bool fontItalic = false;
        qint16 copies = 1;
        PrintTarget printTarget{QStringLiteral("Recording"), {}};
        int failure = 0; // when set, the dialog fails to show with this number
    };

    void answerFile(const QString &path)
    {
        Answer a;
        a.ok = true;
        a.filename = path;
        m_answers.push_back(a);
    }
    void answerCancel() { m_answers.push_back(Answer{}); }
    void answerFailure(int number)
    {
        Answer a;
        a.failure = number;
        m_answers.push_back(a);
    }
    void answer(const Answer &a) { m_answers.push_back(a); }
    // OK in the print dialog, with the number of copies, to the printer "Recording".
    void answerPrint(qint16 copies)
    {
        Answer a;
        a.ok = true;
        a.copies = copies;
        m_answers.push_back(a);
    }

    bool showOpen(CommonDialog &dialog) override { return show(Kind::Open, dialog); }
    bool showSave(CommonDialog &dialog) override { return show(Kind::Save, dialog); }
    bool showFont(CommonDialog &dialog) override { return show(Kind::Font, dialog); }
    bool showPrint(CommonDialog &dialog) override { return show(Kind::Print, dialog); }

    const std::vector<Shown> &shown() const { return m_shown; }
    // Dialogs that came when no answer was queued, as "kind: title"; a test fails on any.
    const QStringList &unexpected() const { return m_unexpected; }
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }
    void clear();

private:
    bool show(Kind kind, CommonDialog &dialog);
    std::deque<Answer> m_answers;
    std::vector<Shown> m_shown;
    QStringList m_unexpected;
};

} // namespace platform
