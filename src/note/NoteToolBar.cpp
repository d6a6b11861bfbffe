/*
 * Draws and runs a row of icon buttons as a single widget. The places of the buttons come from a
 * hidden QToolBar set up alike, and painting, hit testing, tooltips and the overflow menu all read
 * them through layout(), which asks again after a reset. Mouse events only change the hovered and
 * pressed indexes and queue repaints; buttonOption turns that state into style flags when the row
 * is painted. The accessible interfaces at the end find the bar from an action and take their
 * geometry from it, so what they report follows the drawn row.
 */
#include "note/NoteToolBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QActionEvent>
#include <QApplication>
#include <QHash>
#include <QHelpEvent>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

// A toolbar of the notes' make that is never shown: it tells where its buttons stand for a width.
// The row of every note is the same, so one of them answers for all notes, and each width is
// asked once. It lives as long as a note's toolbar holds it.
class NoteRowOracle {
public:
    // Only the oracle made last can be found here. If bar A asks, then bar B with another
    // signature, B's oracle takes the slot; A keeps its own through m_oracle, but the next bar
    // like A builds a new one.
    static std::shared_ptr<NoteRowOracle> forBar(const NoteToolBar &bar)
    {
        // Weak, so that the hidden widgets go with the last toolbar that holds them; a strong
        // static pointer would keep them until after the application object is gone.
        static std::weak_ptr<NoteRowOracle> shared;
        const QString key = signature(bar);
        std::shared_ptr<NoteRowOracle> oracle = shared.lock();
        if (!oracle || oracle->m_key != key) {
            oracle.reset(new NoteRowOracle(bar, key));
            shared = oracle;
        }
        return oracle;
    }

    std::shared_ptr<const NoteToolBar::Layout> at(const QSize &size)
    {
        // Width in the upper 32 bits, height in the lower: 300 x 24 becomes 300 * 2^32 + 24. Going
        // through quint32 keeps a negative height from spreading its sign bits into the width.
        const quint64 key = (quint64(quint32(size.width())) << 32) | quint32(size.height());
        auto found = m_layouts.constFind(key);
        if (found != m_layouts.constEnd())
            return *found;
        // Hidden, the toolbar gets no resize event: its layout is given the size itself.
        m_bar->setGeometry(QRect(QPoint(0, 0), size));
        m_bar->layout()->setGeometry(QRect(QPoint(0, 0), size));
        auto row = std::make_shared<NoteToolBar::Layout>();
        // One entry per action, separators and hidden ones included, so that an index into places
        // is also an index into the actions of the asking bar.
        for (QAction *a : std::as_const(m_actions)) {
            const QWidget *w = m_bar->widgetForAction(a);
            // isHidden, not isVisible: the host is never shown, so isVisible would be false for
            // every button. The toolbar's layout hides the widgets that do not fit, and those get
            // an empty place.
            row->places << (w && !w->isHidden() ? w->geometry() : QRect());
        }
        // Without an overflow button, or while it is hidden, extension and overflow stay empty.
        // The menu holds this toolbar's own actions, which mean nothing to the asking bar, so they
        // are turned into indexes.
        if (m_extension && !m_extension->isHidden()) {
            row->extension = m_extension->geometry();
            if (const QMenu *menu = m_extension->menu())
                for (QAction *a : menu->actions())
                    if (const qsizetype i = m_actions.indexOf(a); i >= 0)
                        row->overflow << int(i);
        }
        m_layouts.insert(key, row);
        return row;
    }

private:
    NoteRowOracle(const NoteToolBar &bar, QString key) : m_key(std::move(key))
    {
        m_host.setAttribute(Qt::WA_DontShowOnScreen);
        // Font and direction are set on the host, and the toolbar inherits them as its child.
        m_host.setFont(bar.font());
        m_host.setLayoutDirection(bar.layoutDirection());
        m_bar = new QToolBar(&m_host);
        // A widget's own style is not passed on to children, so it is set on the toolbar itself,
        // and only where it differs from the application's, which the toolbar uses anyway.
        if (bar.style() != QApplication::style())
            m_bar->setStyle(bar.style());
        m_bar->setMovable(false);
        m_bar->setFloatable(false);
        m_bar->setIconSize(bar.iconSize());
        m_bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (const QAction *a : bar.actions()) {
            m_actions << (a->isSeparator() ? m_bar->addSeparator() : m_bar->addAction(a->icon(), QString()));
            // A hidden action is added and then hidden rather than left out; leaving it out would
            // shift the index of every action after it.
            m_actions.back()->setVisible(a->isVisible());
        }
        // The name is the one Qt gives its overflow button internally. Should it not be found the
        // pointer is null, which at() checks for.
        m_extension = m_bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    }

    // What the row depends on: the style, the font, the picture size, the direction and which
    // actions are separators or hidden.
    static QString signature(const NoteToolBar &bar)
    {
        // For 16 x 16 pictures, left to right, with two buttons, a separator and a hidden action,
        // the key ends in "16x16|0|bb-h". Anything else that comes to move the buttons must be
        // added here, or bars that differ in it would share one oracle.
        QString key = bar.style()->name() + QLatin1Char('|') + bar.font().key() + QLatin1Char('|') +
                      QString::number(bar.iconSize().width()) + QLatin1Char('x') +
                      QString::number(bar.iconSize().height()) + QLatin1Char('|') +
                      QString::number(int(bar.layoutDirection())) + QLatin1Char('|');
        for (const QAction *a : bar.actions())
            key += !a->isVisible() ? QLatin1Char('h') : a->isSeparator() ? QLatin1Char('-') : QLatin1Char('b');
        return key;
    }

    QString m_key;
    // Owns m_bar as its child, and through it the overflow button and the actions; the raw
    // pointers below are valid as long as this is.
    QWidget m_host;
    QToolBar *m_bar = nullptr;
    QToolButton *m_extension = nullptr;
    QList<QAction *> m_actions;
    QHash<quint64, std::shared_ptr<const NoteToolBar::Layout>> m_layouts;
};

NoteToolBar::NoteToolBar(QWidget *parent) : QWidget(parent)
{
    zInstallAccessibility();
    // Without tracking, move events come only while a mouse button is held, and nothing would
    // light up under the mouse.
    setMouseTracking(true);
}

NoteToolBar::~NoteToolBar() = default;

void NoteToolBar::setIconSize(const QSize &size)
{
    if (size == m_iconSize)
        return;
    m_iconSize = size;
    // The picture size is part of the oracle's signature, so the oracle is let go together with
    // the layout it gave.
    m_oracle.reset();
    m_layout.reset();
    update();
}

// Filled on first use after a reset. The reference holds only until m_layout is reset, so code
// that runs an event loop must copy what it needs first, as showOverflowMenu does with the
// button's rectangle.
const NoteToolBar::Layout &NoteToolBar::layout() const
{
    if (!m_layout) {
        if (!m_oracle)
            m_oracle = NoteRowOracle::forBar(*this);
        m_layout = m_oracle->at(size());
    }
    return *m_layout;
}

// Any index without a place, kNone among them, gives an empty rectangle, so callers can pass
// m_hover or m_pressed unchecked.
QRect NoteToolBar::placeOf(int button) const
{
    if (button == kExtension)
        return layout().extension;
    if (button < 0 || button >= layout().places.size())
        return {};
    return layout().places.at(button);
}

// Separators and disabled buttons count as empty space here, so they are neither lit nor pressed
// and show no tooltip. An overflowing button has an empty place, which contains no point.
int NoteToolBar::hitAt(const QPoint &pos) const
{
    if (layout().extension.contains(pos))
        return kExtension;
    const QList<QAction *> all = actions();
    for (int i = 0; i < layout().places.size() && i < all.size(); ++i)
        if (!all.at(i)->isSeparator() && all.at(i)->isVisible() && all.at(i)->isEnabled() &&
            layout().places.at(i).contains(pos))
            return i;
    return kNone;
}

QAction *NoteToolBar::actionAt(const QPoint &pos) const
{
    const int i = hitAt(pos);
    // Both kNone and kExtension are negative, so neither is used as an index.
    return i >= 0 ? actions().at(i) : nullptr;
}

QRect NoteToolBar::actionGeometry(QAction *action) const
{
    // For an action that is not in this bar indexOf gives -1, which is kNone, and the result is an
    // empty rectangle.
    return placeOf(int(actions().indexOf(action)));
}

QRect NoteToolBar::extensionGeometry() const
{
    return layout().extension;
}

QList<QAction *> NoteToolBar::overflowActions() const
{
    QList<QAction *> list;
    const QList<QAction *> all = actions();
    for (int i : layout().overflow)
        if (i < all.size())
            list << all.at(i);
    return list;
}

// As a toolbar's button describes itself to the style: raised until pressed, lit under the mouse.
void NoteToolBar::buttonOption(int button, QStyleOptionToolButton *option) const
{
    option->initFrom(this);
    option->rect = placeOf(button);
    // initFrom sets this flag when the mouse is anywhere over the widget; kept, it would light
    // every button at once. It is set again below for the hovered one alone.
    option->state &= ~QStyle::State_MouseOver;
    // The overflow button has no action: it takes the style's standard icon below and is disabled
    // only with the whole widget.
    const QAction *action = button >= 0 ? actions().at(button) : nullptr;
    if (action && !action->isEnabled())
        option->state &= ~QStyle::State_Enabled;
    // Comes after the enabled flag is settled, so that a button disabled while the mouse is on it
    // is not lit.
    if (button == m_hover && (option->state & QStyle::State_Enabled))
        option->state |= QStyle::State_MouseOver;
    const bool down = (button == m_pressed && m_down) || (button == kExtension && m_menuOpen);
    if (down)
        option->state |= QStyle::State_Sunken;
    option->state |= QStyle::State_AutoRaise;
    if (!down)
        option->state |= QStyle::State_Raised;
    option->iconSize = m_iconSize;
    option->icon = action ? action->icon() : style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, this);
    option->text.clear();
    option->arrowType = Qt::NoArrow;
    option->subControls = QStyle::SC_ToolButton;
    // The style sinks and lights only the part that is active.
    option->activeSubControls = (option->state & (QStyle::State_MouseOver | QStyle::State_Sunken))
                                    ? QStyle::SC_ToolButton : QStyle::SC_None;
    option->features = QStyleOptionToolButton::None;
    option->toolButtonStyle = Qt::ToolButtonIconOnly;
    option->pos = option->rect.topLeft();
    option->font = font();
}

void NoteToolBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionToolBar bar;
    bar.initFrom(this);
    bar.state |= QStyle::State_Horizontal;
    bar.lineWidth = style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
    bar.features = QStyleOptionToolBar::None;
    bar.toolBarArea = Qt::NoToolBarArea;
    style()->drawControl(QStyle::CE_ToolBar, &bar, &p, this);
    // The style decides whether there is a handle; an invalid rectangle means there is none to
    // draw.
    bar.rect = style()->subElementRect(QStyle::SE_ToolBarHandle, &bar, this);
    if (bar.rect.isValid())
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &bar, &p, this);

    const QList<QAction *> all = actions();
    for (int i = 0; i < layout().places.size() && i < all.size(); ++i) {
        const QRect place = layout().places.at(i);
        if (place.isEmpty() || !all.at(i)->isVisible())
            continue;
        if (all.at(i)->isSeparator()) {
            QStyleOption line;
            line.initFrom(this);
            // Horizontal is the direction of the bar; the style draws the separator's line across
            // it.
            line.state |= QStyle::State_Horizontal;
            line.rect = place;
            style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &line, &p, this);
            continue;
        }
        QStyleOptionToolButton button;
        buttonOption(i, &button);
        style()->drawComplexControl(QStyle::CC_ToolButton, &button, &p, this);
    }
    if (!layout().extension.isEmpty()) {
        QStyleOptionToolButton button;
        buttonOption(kExtension, &button);
        style()->drawComplexControl(QStyle::CC_ToolButton, &button, &p, this);
    }
}

void NoteToolBar::repaintButton(int button)
{
    const QRect place = placeOf(button);
    if (!place.isEmpty())
        update(place);
}

void NoteToolBar::setHover(int button)
{
    if (button == m_hover)
        return;
    // update() only queues a paint, so the button left and the one entered are both drawn with the
    // new m_hover.
    repaintButton(m_hover);
    m_hover = button;
    repaintButton(m_hover);
}

void NoteToolBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // An ignored event goes on to the parent widget, so presses on empty space, and with other
        // mouse buttons, can be handled there.
        event->ignore();
        return;
    }
    const int hit = hitAt(event->position().toPoint());
    if (hit == kNone) {
        event->ignore();
        return;
    }
    // The menu opens on the press, not the release. m_pressed stays kNone, so the release that
    // follows has no click to finish.
    if (hit == kExtension) {
        showOverflowMenu();
        return;
    }
    m_pressed = hit;
    m_down = true;
    repaintButton(hit);
}

void NoteToolBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // While a button is pressed the hover does not move: pressing button 2 and dragging onto
    // button 3 leaves m_hover at 2 and only sets m_down to false.
    if (m_pressed == kNone) {
        setHover(hitAt(pos));
        return;
    }
    // A pressed button stays the one under the mouse until the release, drawn down only while
    // the mouse is over it.
    const bool over = placeOf(m_pressed).contains(pos);
    if (over != m_down) {
        m_down = over;
        repaintButton(m_pressed);
    }
}

void NoteToolBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed == kNone) {
        event->ignore();
        return;
    }
    const int pressed = m_pressed;
    // m_down dates from the last move event, so the point of release is tested as well.
    const bool click = m_down && placeOf(pressed).contains(event->position().toPoint());
    // The press is ended before the action is triggered, because a slot may run its own event
    // loop, for a dialog say, and mouse events arriving then must not find a button still pressed.
    m_pressed = kNone;
    m_down = false;
    repaintButton(pressed);
    setHover(hitAt(event->position().toPoint()));
    if (click && pressed < actions().size())
        actions().at(pressed)->trigger();
}

void NoteToolBar::leaveEvent(QEvent *event)
{
    // During a press the hover is kept even when the mouse leaves; the release sets it anew from
    // where the mouse is.
    if (m_pressed == kNone)
        setHover(kNone);
    QWidget::leaveEvent(event);
}

void NoteToolBar::showOverflowMenu()
{
    const QList<QAction *> hidden = overflowActions();
    if (hidden.isEmpty())
        return;
    QMenu menu(this);
    // The menu shows the bar's own actions without owning them, so choosing an entry triggers the
    // same action as the button would.
    menu.addActions(hidden);
    // Below the overflow button, or above it where the screen ends first, as a button's menu opens.
    const QRect place = layout().extension;
    const QSize size = menu.sizeHint();
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
    // Right to left, the right edges are lined up: with the button's right edge at 199 and a menu
    // 120 wide, the left edge is 199 - 119 = 80.
    QPoint at = mapToGlobal(isRightToLeft() ? place.bottomRight() - QPoint(size.width() - 1, 0) : place.bottomLeft());
    if (!screen.isEmpty()) {
        if (at.y() + size.height() > screen.bottom())
            at.setY(mapToGlobal(place.topLeft()).y() - size.height());
        // With a right screen edge of 1919 and a menu 200 wide, 1800 becomes 1719. For a menu
        // wider than the screen the left edge wins.
        at.setX(qMax(screen.left(), qMin(at.x(), screen.right() - size.width())));
    }
    // Set around exec, which returns only when the menu has closed, so that the button is drawn
    // sunken all that time.
    m_menuOpen = true;
    repaintButton(kExtension);
    menu.exec(at);
    m_menuOpen = false;
    // The menu took the mouse moves while it was open, so the hover is worked out from where the
    // cursor is now.
    setHover(hitAt(mapFromGlobal(QCursor::pos())));
    repaintButton(kExtension);
}

bool NoteToolBar::event(QEvent *event)
{
    // Lights the button the mouse enters on at once, without waiting for the first move.
    if (event->type() == QEvent::Enter && m_pressed == kNone)
        setHover(hitAt(static_cast<QEnterEvent *>(event)->position().toPoint()));
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int hit = hitAt(help->pos());
        const QString tip = hit >= 0 ? actions().at(hit)->toolTip() : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // Given the button's rectangle, the tip goes away when the mouse leaves that button,
            // not only when it leaves the bar.
            QToolTip::showText(help->globalPos(), tip, this, placeOf(hit));
        }
        return true;
    }
    return QWidget::event(event);
}

void NoteToolBar::resizeEvent(QResizeEvent *event)
{
    // The oracle stays: the size is not part of its signature, and it may already know the new
    // one.
    m_layout.reset();
    QWidget::resizeEvent(event);
}

void NoteToolBar::actionEvent(QActionEvent *event)
{
    // Perhaps another row (an action shown or hidden): other places, and a toolbar of another make to ask.
    m_oracle.reset();
    m_layout.reset();
    // Adding or removing an action shifts the indexes: with button 3 pressed and action 1 removed,
    // 3 would stand for another action and the release would trigger it. A mere change to an
    // action leaves the indexes as they are.
    if (event->type() != QEvent::ActionChanged) {
        m_hover = m_pressed = kNone;
        m_down = false;
    }
    update();
}

void NoteToolBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::LayoutDirectionChange) {
        // Style, font and direction are all in the oracle's signature, so a layout from before the
        // change no longer applies.
        m_oracle.reset();
        m_layout.reset();
    }
    QWidget::changeEvent(event);
}

// ---- what assistive technology sees: a toolbar with a button per picture ----

namespace {

// Overflowing actions are included. The indexes differ from those of the bar: for a button, a
// separator and a button, the children are 0 and 1 but the actions 0 and 2.
QList<QAction *> zButtonActions(const NoteToolBar *bar)
{
    QList<QAction *> buttons;
    for (QAction *a : bar->actions())
        if (!a->isSeparator() && a->isVisible())
            buttons << a;
    return buttons;
}

// Null once the action is off the bar, which makes its accessible interface invalid. For an action
// in several such bars the first one found counts.
NoteToolBar *zBarOf(const QAction *action)
{
    for (QObject *o : action->associatedObjects())
        if (auto *bar = qobject_cast<NoteToolBar *>(o))
            return bar;
    return nullptr;
}

// One picture button; it is pressed as the button would be clicked.
class NoteButtonAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit NoteButtonAccessible(QAction *action) : m_action(action) {}

    bool isValid() const override { return m_action && zBarOf(m_action); }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        const NoteToolBar *bar = m_action ? zBarOf(m_action) : nullptr;
        return bar && bar->window() ? bar->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        NoteToolBar *bar = m_action ? zBarOf(m_action) : nullptr;
        return bar ? QAccessible::queryAccessibleInterface(bar) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_action)
            return {};
        switch (t) {
        case QAccessible::Name:
            // An action without text is named by its tooltip, so that the button is not announced
            // without a name.
            return m_action->text().isEmpty() ? m_action->toolTip() : m_action->text();
        case QAccessible::Description:
            return m_action->toolTip();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const NoteToolBar *bar = m_action ? zBarOf(m_action) : nullptr;
        if (!bar)
            return {};
        const QRect place = bar->actionGeometry(m_action);
        // Accessibility works in screen coordinates, the layout in the widget's.
        return place.isEmpty() ? QRect() : QRect(bar->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.disabled = !m_action || !m_action->isEnabled();
        s.invisible = rect().isEmpty(); // in the overflow menu
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Goes to the action directly, so it also works for a button that stands in the overflow
        // menu.
        if (name == pressAction() && m_action)
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The action may be deleted while a screen reader still holds this interface; the pointer then
    // turns null and isValid() says false.
    QPointer<QAction> m_action;
};

class NoteToolBarAccessible final : public QAccessibleWidget {
public:
    explicit NoteToolBarAccessible(QWidget *bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}

    // The list is built anew at each call, so count, child and index follow the actions as they
    // are shown, hidden or removed.
    int childCount() const override { return int(zButtonActions(bar()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> buttons = zButtonActions(bar());
        return index >= 0 && index < buttons.size() ? QAccessible::queryAccessibleInterface(buttons.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // For an interface that stands for something other than an action the cast gives null,
        // which is not in the list, so the result is -1.
        return child ? int(zButtonActions(bar()).indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *a = bar()->actionAt(bar()->mapFromGlobal(QPoint(x, y)));
        return a ? QAccessible::queryAccessibleInterface(a) : nullptr;
    }

private:
    // The cast holds because the factory below makes this interface only for the class name
    // NoteToolBar.
    NoteToolBar *bar() const { return static_cast<NoteToolBar *>(widget()); }
};

QAccessibleInterface *zNoteToolBarAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("NoteToolBar") && object && object->isWidgetType())
        return new NoteToolBarAccessible(static_cast<QWidget *>(object));
    // Qt asks for every action in the program, so only those standing in a NoteToolBar are
    // answered; null leaves the others to Qt's further lookup.
    if (className == QLatin1String("QAction"))
        if (auto *action = qobject_cast<QAction *>(object); action && zBarOf(action))
            return new NoteButtonAccessible(action);
    return nullptr;
}

} // namespace

void NoteToolBar::zInstallAccessibility()
{
    // A local static is initialised once, so the factory is installed with the first toolbar and
    // later ones skip it.
    static const bool installed = [] {
        QAccessible::installFactory(zNoteToolBarAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
