// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmIcon.h"

#include "common/Handlers.h"
#include "common/Icons.h"
#include "common/Settings.h"
#include "common/modCommon.h"
#include "platform/Accessible.h"
#include "platform/Geometry.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace modCommon;

namespace {

// Builds the window that moves two optional pictures on and off the toolbar. Each picture exists
// twice, left for off and right for on, and a flag shared through modCommon (wCustomIcon,
// wOpenIcon) says which of the two is seen. Form_Load sets the pictures and arrows from the flags,
// a click on an arrow flips flag and pictures together, and Done stores the flags and hides the
// window. The helpers here create the controls and keep picture, arrow and spoken name in step.
QLabel *zLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    platform::zSetGeometry(label, left, top, width, height);
    return label;
}

// The picture a label shows, drawn for the palette in force.
const char *const kPictureProperty = "picture";

void zDrawPicture(QLabel *picture)
{
    // The icon is read back from the label's own property, so a redraw needs nothing but the
    // label. The property must therefore be set before the first call, as zPicture does.
    picture->setPixmap(modCommon::icon(modCommon::Icon(picture->property(kPictureProperty).toInt())).pixmap(32, 32));
}

QLabel *zPicture(QWidget *parent, const char *name, modCommon::Icon icon, const QString &strSaid, int left, int top)
{
    QLabel *picture = zLabel(parent, name, QString(), left, top, 540, 540);
    // The label has no text, so this name is what a screen reader has to say for it.
    picture->setAccessibleName(strSaid);
    picture->setProperty(kPictureProperty, int(icon));
    zDrawPicture(picture);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

void zLine(QWidget *parent, int left, int top, int width)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The frame is 30 high and starts 15 above the asked place, which puts the sunken line in its
    // middle: for 360 it runs from 345 to 375.
    platform::zSetGeometry(line, left, top - 15, width, 30);
    platform::zSetAccessibleRole(line, QAccessible::Separator);
}

QPushButton *zButton(QWidget *parent, const char *name, const QString &caption, int left, int top, int width)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then press
    // whichever has the focus.
    button->setAutoDefault(false);
    platform::zSetGeometry(button, left, top, width, 375);
    return button;
}

// The arrow, and what it does in words for a screen reader.
void zPointButton(QPushButton *button, bool inToolBar)
{
    button->setText(inToolBar ? QStringLiteral("<<") : QStringLiteral(">>"));
    // The names are translated through frmIcon::tr because a free function has no tr of its own.
    button->setAccessibleName(inToolBar ? frmIcon::tr("Take off the toolbar") : frmIcon::tr("Put on the toolbar"));
}

// The flag's pictures and button as the flag says: "<<" with the picture on the right.
void zShowSide(qint16 wFlag, QLabel *left, QLabel *right, QPushButton *button)
{
    left->setVisible(wFlag == 0);
    right->setVisible(wFlag != 0);
    zPointButton(button, wFlag != 0);
}

void zToggle(qint16 &wFlag, QLabel *left, QLabel *right, QPushButton *button)
{
    // Flipping all bits turns 0 into -1 and -1 back into 0. The cast is needed because ~ works on
    // int. Only 0 and -1 swap cleanly: a flag of 1 would become -2, which still counts as on.
    wFlag = static_cast<qint16>(~wFlag);
    // isHidden() tells what was last asked of the label itself, whereas isVisible() would also be
    // false while the window is not shown. Each picture is flipped from its own state, so the pair
    // must already be opposite, which zShowSide sees to.
    left->setVisible(left->isHidden());
    right->setVisible(right->isHidden());
    zPointButton(button, wFlag != 0);
}

} // namespace

frmIcon::frmIcon(QWidget *owner) : ModalWindow(owner, kName)
{
    setWindowTitle(tr("Customize Toolbar"));
    platform::zSetGeometry(this, 3825, 2670, 3615, 3225);
    setFixedSize(size());

    zLabel(this, "Label2", tr("Not In ToolBar"), 120, 120, 1035, 195);
    // At the right edge: a longer text grows leftwards.
    QLabel *inToolBar = zLabel(this, "Label1", tr("In ToolBar"), 2760, 120, 735, 195);
    inToolBar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zLine(this, 120, 360, 1080);
    zLine(this, 2760, 360, 720);
    PicCusLeft = zPicture(this, "PicCusLeft", modCommon::Icon::Custom, tr("Custom settings"), 240, 600);
    PButCusIcon = zButton(this, "PButCusIcon", QString(), 1440, 720, 735);
    PicCusRight = zPicture(this, "PicCusRight", modCommon::Icon::Custom, tr("Custom settings"), 2880, 600);
    LCusIconDesc = zLabel(this, "LCusIconDesc", QString(), 240, 1200, 3135, 255);
    PicOpenLeft = zPicture(this, "PicOpenLeft", modCommon::Icon::Open, tr("Open notes"), 240, 1680);
    PButOpenIcon = zButton(this, "PButOpenIcon", QString(), 1440, 1800, 735);
    PicOpenRight = zPicture(this, "PicOpenRight", modCommon::Icon::Open, tr("Open notes"), 2880, 1680);
    LOpenIconDesc = zLabel(this, "LOpenIconDesc", QString(), 240, 2280, 3135, 255);
    PButDone = zButton(this, "PButDone", tr("&Done"), 2520, 2760, 855);
    LCusIconDesc->setAlignment(Qt::AlignCenter);
    LOpenIconDesc->setAlignment(Qt::AlignCenter);
    PicCusRight->hide();
    PicOpenRight->hide();

    LUMVIK_WIRE(PButCusIcon, &QPushButton::clicked, this, PButCusIcon_Click);
    LUMVIK_WIRE(PButOpenIcon, &QPushButton::clicked, this, PButOpenIcon_Click);
    LUMVIK_WIRE(PButDone, &QPushButton::clicked, this, PButDone_Click);
    // Runs once the controls exist, since it writes to the labels, pictures and arrows. The arrows
    // are created without text and get it here, before zFitTexts measures.
    modCommon::zRunHandler("Form_Load", [this] { Form_Load(); });
    platform::zFitTexts(this);
}

void frmIcon::Form_Load()
{
    LCusIconDesc->setText(tr("Custom settings menu"));
    LOpenIconDesc->setText(tr("Open note menu"));
    // Which picture each arrow moves.
    PButCusIcon->setAccessibleDescription(LCusIconDesc->text());
    PButOpenIcon->setAccessibleDescription(LOpenIconDesc->text());
    // With wCustomIcon at 0 the left picture shows beside ">>"; at -1 the right one shows beside
    // "<<".
    zShowSide(wCustomIcon, PicCusLeft, PicCusRight, PButCusIcon);
    zShowSide(wOpenIcon, PicOpenLeft, PicOpenRight, PButOpenIcon);
}

void frmIcon::changeEvent(QEvent *event)
{
    // The base class handles the event first. Of the labels found afterwards, only those made by
    // zPicture carry the property, so plain text labels are left alone.
    ModalWindow::changeEvent(event);
    // The pictures are drawn for the palette (a dark one gives them a light rim).
    if (event->type() == QEvent::PaletteChange)
        for (QLabel *picture : findChildren<QLabel *>())
            if (picture->property(kPictureProperty).isValid())
                zDrawPicture(picture);
}

void frmIcon::PButCusIcon_Click() { zToggle(wCustomIcon, PicCusLeft, PicCusRight, PButCusIcon); }
void frmIcon::PButOpenIcon_Click() { zToggle(wOpenIcon, PicOpenLeft, PicOpenRight, PButOpenIcon); }

void frmIcon::PButDone_Click()
{
    // The arrows have already changed the flags, so storing them is all that is left to do before
    // hiding.
    zSaveIconSets();
    hide();
}

void frmIcon::zSaveIconSets() { zSaveIconChoices(); }
