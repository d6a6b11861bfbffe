// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommonDialog.h"

#include "platform/Failure.h"
#include "platform/Services.h"

namespace platform {

// Passes this dialog to the backend call that matches the action; the backend stores the choice in
// its properties. A cancel throws err::Cancel only with CancelError set and otherwise returns
// normally, while an unknown action always throws.
void CommonDialog::setAction(qint16 action)
{
    touched(action == FontAction ? "ShowFont" : "Action");
    DialogBackend &backend = *services().dialogs;
    bool ok = false;
    switch (action) {
    case OpenAction: ok = backend.showOpen(*this); break;
    case SaveAction: ok = backend.showSave(*this); break;
    case FontAction: ok = backend.showFont(*this); break;
    case PrintAction: ok = backend.showPrint(*this); break;
    default: throw makeFailure(err::InvalidPropertyValue);
    }
    if (!ok && m_cancelError)
        throw makeFailure(err::Cancel);
}

std::vector<std::pair<QString, QString>> CommonDialog::filterPairs() const
{
    std::vector<std::pair<QString, QString>> pairs;
    const QStringList parts = m_filter.split(QLatin1Char('|'));
    // A description left without a pattern is dropped: "Text|*.txt|All" gives the one pair "Text",
    // "*.txt".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        pairs.emplace_back(parts[i].trimmed(), parts[i + 1].trimmed());
    return pairs;
}

} // namespace platform
