// SPDX-License-Identifier: GPL-3.0-or-later
// A folder layer whose listings and reads fail as a test says.
#pragma once

#include "platform/Folders.h"

#include <QHash>
#include <memory>
#include <utility>

namespace platform {

// Test stand-in for the folders of the file system: the system's own, except that listing a
// folder, or reading the beginning of one of its files, fails with the system error the test
// gives (tests run as root, who lists and reads every folder).
class FailingFolders : public Folders {
public:
    QHash<QString, int> listFails;    // folder path -> the error opening it for listing fails with
    QHash<QByteArray, int> readFails; // file name -> the error reading its beginning fails with

    std::unique_ptr<OpenFolder> zOpenFolder(const QString &strFolder) override
    {
        if (const int error = listFails.value(strFolder))
            throw zSystemFailure(error);
        return std::make_unique<Folder>(zSystemFolders().zOpenFolder(strFolder), readFails);
    }

private:
    class Folder : public OpenFolder {
    public:
        Folder(std::unique_ptr<OpenFolder> real, QHash<QByteArray, int> readFails)
            : m_real(std::move(real)), m_readFails(std::move(readFails))
        {
        }
        std::vector<FolderEntry> zList(bool (*wanted)(QByteArrayView name)) override { return m_real->zList(wanted); }
        bool zReadHead(const QByteArray &name, bool listedAsFile, qsizetype maxBytes, QByteArray &head) override
        {
            if (const int error = m_readFails.value(name))
                throw zSystemFailure(error);
            return m_real->zReadHead(name, listedAsFile, maxBytes, head);
        }
        bool zIsFile(const QByteArray &name) override { return m_real->zIsFile(name); }
        FileFacts zFactsOf(const QByteArray &name) override { return m_real->zFactsOf(name); }

    private:
        std::unique_ptr<OpenFolder> m_real;
        const QHash<QByteArray, int> m_readFails;
    };
};

} // namespace platform
