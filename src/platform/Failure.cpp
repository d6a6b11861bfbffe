// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Failure.h"

namespace platform {

QString zErrorText(int number)
{
    switch (number) {
    case err::InvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow: return QStringLiteral("Overflow");
    case err::TypeMismatch: return QStringLiteral("Type mismatch");
    case err::InternalError: return QStringLiteral("Internal error");
    case err::FileNotFound: return QStringLiteral("File not found");
    case err::FileAlreadyExists: return QStringLiteral("File already exists");
    case err::InputPastEnd: return QStringLiteral("Input past end of file");
    case err::BadFileName: return QStringLiteral("Bad file name");
    case err::PathFileAccess: return QStringLiteral("Path/File access error");
    case err::InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case err::PrinterError: return QStringLiteral("Printer error");
    case err::Cancel: return QStringLiteral("Cancel was selected.");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace platform
