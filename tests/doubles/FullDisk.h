#pragma once

#include "platform/SaveFile.h"

#include <QSaveFile>
#include <memory>

namespace platform {

// Test stand-in for the file layer: a disk with room for only so many more bytes. A write that
// does not fit puts in what fits, then fails as a full disk does.
class FullDiskSaveFile : public QSaveFile {
public:
    FullDiskSaveFile(const QString &name, qint64 room) : QSaveFile(name), m_room(room) {}

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        if (len <= m_room) {
            m_room -= len;
            return QSaveFile::writeData(data, len);
        }
        if (m_room > 0)
            QSaveFile::writeData(data, m_room);
        m_room = 0;
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }

private:
    qint64 m_room;
};

inline SaveFileMaker zFullDisk(qint64 room)
{
    return [room](const QString &strFile) { return std::make_unique<FullDiskSaveFile>(strFile, room); };
}

} // namespace platform
