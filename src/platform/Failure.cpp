// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Failure.h"

#include <QCoreApplication>

namespace platform {

// Turns a classic error number into its stock English text, and later gives the wording for a box.
// QT_TRANSLATE_NOOP only marks a literal for the translators and leaves it unchanged, so the text
// stored in a Failure is English and also serves as the key that shown() looks up. Rewording a
// literal here therefore loses its translation until the catalogue has the new wording.
QString zErrorText(int number)
{
    switch (number) {
    case err::InvalidCall:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "Invalid procedure call or argument"));
    case err::Overflow: return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "Overflow"));
    case err::TypeMismatch: return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "Type mismatch"));
    case err::InternalError: return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "Internal error"));
    case err::FileNotFound: return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "File not found"));
    case err::FileAlreadyExists:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "File already exists"));
    case err::InputPastEnd:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "Input past end of file"));
    case err::BadFileName: return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "Bad file name"));
    case err::PathFileAccess:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "Path/File access error"));
    case err::InvalidPropertyValue:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "Invalid property value"));
    case err::PrinterError: return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "Printer error"));
    case err::Cancel: return QString::fromLatin1(QT_TRANSLATE_NOOP("platform::Failure", "Cancel was selected."));
    // A number with no case of its own still gets a text, so the description is not empty.
    default:
        return QString::fromLatin1(
            QT_TRANSLATE_NOOP("platform::Failure", "Application-defined or object-defined error"));
    }
}

QString Failure::shown() const
{
    if (!m_shown.isEmpty())
        return m_shown;
    // The context must match the one the literals are marked with; a description the catalogue
    // lacks comes back unchanged.
    return QCoreApplication::translate("platform::Failure", m_description.toUtf8().constData());
}

} // namespace platform
