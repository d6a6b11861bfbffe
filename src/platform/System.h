// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Identity.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Runs wake once, from the event loop, when the clock has reached `when`, or earlier when the
    // clock is set or the machine wakes from suspend (either may have moved the date), so a wake
    // looks at the clock. A later call replaces the wake that waits; an empty wake cancels it.
    virtual void zWakeAt(const QDateTime &when, std::function<void()> wake) = 0;
    // Milliseconds from some fixed moment, for how long something has waited: the system's go
    // only forward, whatever is done to the time of day. A clock of a test gives its own time.
    virtual qint64 elapsedMs() const { return now().toMSecsSinceEpoch(); }
};

class SystemClock : public Clock {
public:
    SystemClock();
    ~SystemClock() override;
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsedMs() const override;
    void zWakeAt(const QDateTime &when, std::function<void()> wake) override;

private:
    class Alarm;
    std::unique_ptr<Alarm> m_alarm;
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

// The numbers and the legal notice come from the build (the project version and licence), so the
// About window, --version and the package cannot disagree.
struct VersionInfo {
    QString productName = QStringLiteral("Lumvik");
    int major = identity::kVersionMajor;
    int minor = identity::kVersionMinor;
    int revision = identity::kVersionPatch;
    QString legalCopyright = QString::fromUtf8(identity::kLegalNotice);
    QString companyName = QStringLiteral("The Lumvik developers");
};

struct ProgramFolder {
    QString folder;
    // Empty, or which folders could not be written and why: said once at start-up.
    QString problem;
};

// Whether a program file's folder belongs to the system: the binary folder the build installs
// into (strInstalledBinDir), or any folder under /usr or /opt. Nothing is written there, not even
// by root, who could: a package manager owns it and would leave our files behind.
bool zIsSystemFolder(const QString &strFolder, const QString &strInstalledBinDir);

// strOwn when it is no system folder and can be written, else strData (created when missing).
// When neither can be used, strOwn all the same, with the problem (strData for a system folder).
ProgramFolder zChooseProgramFolder(const QString &strOwn, const QString &strData,
                                   const QString &strInstalledBinDir = QString::fromUtf8(identity::kInstalledBinDir));

// The folder that holds the program file, or the per-user data folder when that one is a
// system folder or cannot be written.
ProgramFolder zFindProgramFolder();

// Empty when a file can be made in the folder, else the folder, ": " and the system's reason.
// A missing folder is made for the trial (private to the user) and goes again with the file,
// as does every folder above it that was made for it.
QString zCannotWrite(const QString &strFolder);

// A ProgramFolder's problem as a box shows it, in the person's language.
QString zShownFolderProblem(const QString &strProblem);

// A short name for a program folder, the same for every path that leads to it (a link, a
// trailing separator): what keeps the things of one program folder apart from another's.
QString zFolderKey(const QString &strProgramFolder);

// The name of the one running copy for this user and program folder: the folder's device and
// inode, the same by any path (a bind mount, a folder renamed while a copy runs); the folder's
// key when the system cannot say.
QString zInstanceKey(const QString &strProgramFolder);

} // namespace platform
