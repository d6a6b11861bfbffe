#pragma once

#include <QString>

namespace platform {

enum class MsgButtons { OkOnly, YesNo };
enum class MsgIcon { None, Question };
enum class MsgAnswer { Ok, Yes, No };

// Modal message boxes and one-line input boxes. An empty title means the application title.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) = 0;
    // Cancel gives the empty text.
    virtual QString inputBox(const QString &prompt, const QString &title, const QString &initial) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title, const QString &initial) override;
};

} // namespace platform
