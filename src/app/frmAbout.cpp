// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmAbout.h"

#include "common/Handlers.h"
#include "common/Separators.h"
#include "platform/Geometry.h"
#include "platform/Identity.h"
#include "platform/Services.h"

#include <QLabel>
#include <QPushButton>

// How to reach the makers comes from the build (CMake cache settings), so a packager sets
// them without touching the code.
namespace {
// Builds the About window and fills its one label with product, version and contact lines. The
// constructor creates the label and the Done button, then runs Form_Load, which writes into LAbout
// and so has to come after it is made. The same list of lines is joined twice, once for Caption()
// and once for the label.
const QString kContactEmail = QString::fromUtf8(identity::kContactEmail);
const QString kPostalAddress[] = {QString::fromUtf8(identity::kPostalName), QString::fromUtf8(identity::kPostalStreet),
                                  QString::fromUtf8(identity::kPostalTown), QString::fromUtf8(identity::kPostalCode)};
} // namespace

frmAbout::frmAbout(QWidget *owner)
    : ModalWindow(owner, kName, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("About Dabbit!"));
    platform::zSetGeometry(this, 3255, 3405, 4350, 5430);
    // Pins the window to the size just set, so the geometry call has to come first.
    setFixedSize(size());
    LAbout = new QLabel(this);
    LAbout->setObjectName(QStringLiteral("LAbout"));
    LAbout->setFrameStyle(QFrame::Box | QFrame::Plain);
    LAbout->setAlignment(Qt::AlignCenter);
    LAbout->setWordWrap(true);
    platform::zSetGeometry(LAbout, 120, 120, 4095, 4575);
    PButDone = new QPushButton(tr("&Done"), this);
    PButDone->setObjectName(QStringLiteral("PButDone"));
    platform::zSetGeometry(PButDone, 2760, 4920, 1095, 375);
    PButDone->setDefault(true);
    // Done only calls close(), the same way out as the close box, so both unload the window.
    modCommon::zWire(PButDone, &QPushButton::clicked, this, "PButDone_Click", [this] { close(); });
    modCommon::zRunHandler("Form_Load", [this] { Form_Load(); });
    // Comes after Form_Load because the label has no text to fit before that.
    platform::zFitTexts(this);
}

void frmAbout::Form_Load()
{
    const platform::VersionInfo &v = platform::services().version;
    // Empty strings give the blank lines between the groups.
    const QStringList lines = {
        QStringLiteral("%1 v%2.%3.%4").arg(v.productName).arg(v.major).arg(v.minor).arg(v.revision),
        v.legalCopyright,
        v.companyName,
        QString(),
        tr("If you like this program and want to send comments, or would like to be notified of "
           "changes, send email to:"),
        QString(),
        kContactEmail,
        QString(),
        tr("Lumvik is free: there is nothing to pay and no donation to make."),
        tr("Letters are welcome too, at:"),
        QString(),
        kPostalAddress[0],
        kPostalAddress[1],
        kPostalAddress[2],
        kPostalAddress[3],
        QString(),
        tr("Please distribute me"),
    };
    // The separator goes between lines only: the 17 entries give 16 line breaks and none at the
    // end.
    m_caption = lines.join(modCommon::kCrLf);
    // The label breaks lines at line feeds only.
    LAbout->setText(lines.join(QLatin1Char('\n')));
}
