// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>

namespace platform {

// A text built in English for the log and in the person's language for a box.
struct Said {
    QString english;
    QString shown;
    bool isEmpty() const { return english.isEmpty(); }
};

// source marked with QT_TRANSLATE_NOOP(context, ...): its %1, %2, ... filled with the same texts
// in both.
template <typename... Texts> Said zSayIn(const char *context, const char *source, const Texts &...texts)
{
    if constexpr (sizeof...(texts) == 0)
        return {QString::fromUtf8(source), QCoreApplication::translate(context, source)};
    else
        return {QString::fromUtf8(source).arg(texts...), QCoreApplication::translate(context, source).arg(texts...)};
}

// The same for the platform's own failure texts, marked in the context "platform::Failure".
template <typename... Texts> Said zSay(const char *source, const Texts &...texts)
{
    return zSayIn("platform::Failure", source, texts...);
}

// A run-time failure with its classic Basic number, thrown by platform calls and caught
// by the routines that are meant to handle it.
class Failure : public std::exception {
public:
    Failure(int number, QString description) : m_number(number), m_description(std::move(description)) {}
    // shown: the description in the person's language, where it is built apart from the English.
    Failure(int number, QString description, QString shown)
        : m_number(number), m_description(std::move(description)), m_shown(std::move(shown))
    {
    }
    Failure(int number, const Said &said) : Failure(number, said.english, said.shown) {}
    int number() const { return m_number; }
    // In English, as the log keeps it.
    const QString &description() const { return m_description; }
    // As a box shows it: the translation given, or the catalogue's of a stock description.
    QString shown() const;
    // The same failure with strFront (a path and ": ") before both texts.
    Failure zAbout(const QString &strFront) const
    {
        return Failure(m_number, strFront + m_description, strFront + shown());
    }
    const char *what() const noexcept override { return "platform::Failure"; }

private:
    int m_number;
    QString m_description;
    QString m_shown;
};

// The numbers the program itself tests or raises.
namespace err {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int TypeMismatch = 13;
// Any exception that is no Failure, as an event handler reports it (zRunHandler).
inline constexpr int InternalError = 51;
inline constexpr int FileNotFound = 53;
// A file that changed while it was being replaced.
inline constexpr int FileAlreadyExists = 58;
inline constexpr int InputPastEnd = 62;
inline constexpr int BadFileName = 64;
inline constexpr int PathFileAccess = 75;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int PrinterError = 482;
inline constexpr int Cancel = 32755;
}

// The description the classic run time gives for the numbers above.
QString zErrorText(int number);

inline Failure makeFailure(int number) { return Failure(number, zErrorText(number)); }

} // namespace platform
