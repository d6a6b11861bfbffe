#pragma once

#include "platform/Identity.h"

#include <QDateTime>
#include <QString>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds from some fixed moment, for how long something has waited: the system's go
    // only forward, whatever is done to the time of day. A clock of a test gives its own time.
    virtual qint64 elapsedMs() const { return now().toMSecsSinceEpoch(); }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsedMs() const override;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class SystemBeeper : public Beeper {
public:
    void beep() override;
};

// The numbers come from the build (the project version), so the About window, --version and
// the package cannot disagree.
struct VersionInfo {
    QString productName = QStringLiteral("Lumvik");
    int major = identity::kVersionMajor;
    int minor = identity::kVersionMinor;
    int revision = identity::kVersionPatch;
    QString legalCopyright = QStringLiteral("Copyright (C) 2026 The Lumvik developers. Free to copy and share.");
    QString companyName = QStringLiteral("The Lumvik developers");
};

struct ProgramFolder {
    QString folder;
    // Empty, or which folders could not be written and why: said once at start-up.
    QString problem;
};

// strOwn when it can be written, else strData (created when missing). When neither can be
// written, strOwn all the same, with the problem.
ProgramFolder zChooseProgramFolder(const QString &strOwn, const QString &strData);

// The folder that holds the program file, or the per-user data folder when that one cannot
// be written (a system-wide install).
ProgramFolder zFindProgramFolder();

// Empty when a file can be made in the folder, else the folder, ": " and the system's reason.
// A missing folder is made for the trial (private to the user) and goes again with the file,
// as does every folder above it that was made for it.
QString zCannotWrite(const QString &strFolder);

// A short name for a program folder, the same for every path that leads to it (a link, a
// trailing separator): what keeps the things of one program folder apart from another's.
QString zFolderKey(const QString &strProgramFolder);

// The name of the one running copy for this user and program folder: the folder's device and
// inode, the same by any path (a bind mount, a folder renamed while a copy runs); the folder's
// key when the system cannot say.
QString zInstanceKey(const QString &strProgramFolder);

} // namespace platform
