// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CommonDialog.h"

#include <QString>
#include <QStringList>

namespace platform {

// The toolkit's own dialogs.
class QtDialogBackend : public DialogBackend {
public:
    bool showOpen(CommonDialog &dialog) override;
    bool showSave(CommonDialog &dialog) override;
    bool showFont(CommonDialog &dialog) override;
    bool showPrint(CommonDialog &dialog) override;

    // The name filters the file dialog is given for a Filter text ("*.*" means every file here).
    static QStringList zNameFilters(const CommonDialog &dialog);
    // The rule of desktop save dialogs: a file name without an extension, chosen while a filter
    // of one extension ("*.sav") is selected, gets that extension; any other name stays as typed.
    static QString zWithFilterExtension(const QString &strPath, const QString &strPattern);

private:
    bool showFile(CommonDialog &dialog, bool save);
};

} // namespace platform
