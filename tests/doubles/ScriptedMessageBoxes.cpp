// SPDX-License-Identifier: GPL-3.0-or-later
// Message and input boxes answered from a script, recording every box shown.
#include "ScriptedMessageBoxes.h"

#include "platform/Services.h"

namespace platform {

// Plays the user of message and input boxes, which share one queue of answers and one record of
// boxes shown. Both kinds come through here to be recorded and matched with the oldest answer; the
// caller then turns that answer into a result fitting its box. With the queue empty the box is
// listed as unexpected and out stays untouched.
bool ScriptedMessageBoxes::takeAnswer(Answer &out, const Shown &box)
{
    m_shown.push_back(box);
    // Called before the queue is looked at, so the hook can still queue the answer for this very
    // box.
    if (onShow)
        onShow(box);
    if (m_answers.empty()) {
        m_unexpected << box.title + QStringLiteral(": ") + box.text;
        return false;
    }
    out = m_answers.front();
    m_answers.pop_front();
    return true;
}

MsgAnswer ScriptedMessageBoxes::msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                                       QWidget *owner)
{
    Answer a;
    const Shown box{Kind::Message, text, title.isEmpty() ? services().appTitle : title, buttons, icon, {}, owner};
    // A box nobody scripted is left as Escape leaves it, which loses nothing.
    if (!takeAnswer(a, box) || a.escape)
        return zEscapeAnswer(buttons);
    // With a single button the queued button does not matter: No queued here still gives Ok.
    if (buttons == MsgButtons::OkOnly)
        return MsgAnswer::Ok;
    // The answer is already off the queue, so a misfit shows up in the unexpected list and not as
    // a pending answer.
    if (a.button == MsgAnswer::Cancel && buttons != MsgButtons::YesNoCancel) {
        m_unexpected << box.title + QStringLiteral(": Cancel for a box without it: ") + box.text;
        return zEscapeAnswer(buttons);
    }
    // An answer queued for an input box carries the button Ok, and comes out as No here.
    return a.button == MsgAnswer::Yes || a.button == MsgAnswer::Cancel ? a.button : MsgAnswer::No;
}

std::optional<QString> ScriptedMessageBoxes::inputBox(const QString &prompt, const QString &title,
                                                      const QString &initial, QWidget *owner)
{
    Answer a;
    if (!takeAnswer(a, {Kind::Input, prompt, title.isEmpty() ? services().appTitle : title, MsgButtons::OkOnly,
                        MsgIcon::None, initial, owner}))
        return std::nullopt;
    // Empty optional means Cancel, while an empty text is OK with nothing typed. An answer queued
    // by answer() has no text, so it reads as Cancel here.
    return a.text;
}

void ScriptedMessageBoxes::clear()
{
    m_answers.clear();
    m_shown.clear();
    m_unexpected.clear();
}

} // namespace platform
