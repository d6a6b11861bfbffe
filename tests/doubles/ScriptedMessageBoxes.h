// SPDX-License-Identifier: GPL-3.0-or-later
// Message and input boxes answered from a script, recording every box shown.
#pragma once

#include "platform/MessageBoxes.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// Test stand-in: answers boxes from a queue and records every box shown, in order.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    enum class Kind { Message, Input };
    struct Shown {
        Kind kind;
        QString text;  // message text or input prompt
        QString title; // as displayed: the application title when none was given
        MsgButtons buttons = MsgButtons::OkOnly;
        MsgIcon icon = MsgIcon::None;
        QString initial;          // input boxes only
        QWidget *owner = nullptr; // the window the box stands over
    };

    void answer(MsgAnswer a) { m_answers.push_back({a, {}}); }
    // The key Escape, or the box's close button: the answer zEscapeAnswer gives for its buttons.
    void answerEscape() { m_answers.push_back({MsgAnswer::Ok, {}, true}); }
    // An input box answered with OK (the text may be empty), or with Cancel.
    void answerInput(const QString &text) { m_answers.push_back({MsgAnswer::Ok, text}); }
    void answerCancel() { m_answers.push_back({MsgAnswer::Ok, std::nullopt}); }

    MsgAnswer msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                     QWidget *owner) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &initial,
                                    QWidget *owner) override;

    const std::vector<Shown> &shown() const { return m_shown; }
    // Boxes that came when no answer was queued; a test fails on any.
    const QStringList &unexpected() const { return m_unexpected; }
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }
    void clear();

    // Called as each box is shown, before it is answered.
    std::function<void(const Shown &)> onShow;

private:
    struct Answer {
        MsgAnswer button;
        std::optional<QString> text;
        bool escape = false;
    };
    bool takeAnswer(Answer &out, const Shown &box);
    std::deque<Answer> m_answers;
    std::vector<Shown> m_shown;
    QStringList m_unexpected;
};

} // namespace platform
