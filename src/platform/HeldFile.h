// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Failure.h"

#include <QByteArray>
#include <QString>

namespace platform {

// A file of this user's in a private folder, held (flock) while this object lives, so that a
// second holder is refused at once and a holder that died lets go by itself: no lock is ever
// taken for stale by its age or its contents.
class HeldFile {
public:
    enum class Take {
        Held,    // this object holds it
        Busy,    // another holder has it
        Refused, // it is not what it should be (a link, not a regular file, another user's): never used
    };
    HeldFile() = default;
    ~HeldFile();
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    // Opens (creating it, mode 0600) and locks the file; why holds the reason for Refused.
    Take zTake(const QString &strFile, Said &why);
    // Replaces what the file holds (only while held). False when it could not be written.
    bool zWrite(const QByteArray &bytes);
    // Lets go of it.
    void zRelease();

private:
    int m_fd = -1;
};

} // namespace platform
