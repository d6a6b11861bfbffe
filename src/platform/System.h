#pragma once

#include <QDateTime>
#include <QString>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// Test stand-in: the time stands still until a test moves it.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime t = {}) : time(std::move(t)) {}
    QDateTime now() const override { return time; }
    QDateTime time;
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

class CountingBeeper : public Beeper {
public:
    void beep() override { ++count; }
    int count = 0;
};

// The numbers come from the build (the project version), so the About window, --version and
// the package cannot disagree.
struct VersionInfo {
    QString productName = QStringLiteral("Lumvik");
    int major = LUMVIK_VERSION_MAJOR;
    int minor = LUMVIK_VERSION_MINOR;
    int revision = LUMVIK_VERSION_PATCH;
    QString legalCopyright = QStringLiteral("Copyright (C) 2026 The Lumvik developers. Free to copy and share.");
    QString companyName = QStringLiteral("The Lumvik developers");
};

// The folder that holds the program file, or the per-user data folder when that one cannot
// be written (a system-wide install). Created when missing.
QString zFindProgramFolder();

} // namespace platform
