#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <memory>

class QStyleOptionToolButton;
class NoteRowOracle;

// The picture buttons of a note as one widget. A toolbar made of a widget per button and per
// separator was half of what a new note cost to build, show and keep. This one looks and acts as
// a fixed, horizontal, icon-only QToolBar with the same actions: the buttons stand where such a
// toolbar puts them (one shared toolbar that is never shown is asked, once per width), those
// that do not fit go to the overflow button's menu, and everything is drawn through the style
// as the toolbar's own buttons draw themselves.
class NoteToolBar : public QWidget {
    Q_OBJECT
public:
    explicit NoteToolBar(QWidget *parent = nullptr);
    ~NoteToolBar() override;

    void setIconSize(const QSize &size);
    QSize iconSize() const { return m_iconSize; }

    // The button under a point: its action, or null on a separator, empty space or the overflow button.
    QAction *actionAt(const QPoint &pos) const;
    // Where the button or separator of an action stands; empty while it is in the overflow menu.
    QRect actionGeometry(QAction *action) const;
    // The overflow button; empty while every button fits.
    QRect extensionGeometry() const;
    // The actions the overflow menu offers, in order.
    QList<QAction *> overflowActions() const;

    // One layout of the row: a place per action (empty when it overflows), the overflow button.
    struct Layout {
        QList<QRect> places;
        QRect extension;
        QList<int> overflow; // indexes of the actions in the overflow menu
    };

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Buttons a screen reader can find and press, as it could the buttons of a QToolBar.
    static void zInstallAccessibility();

    static constexpr int kNone = -1;
    static constexpr int kExtension = -2;

    const Layout &layout() const;
    // The button (an action's index, or kExtension) under a point; kNone elsewhere.
    int hitAt(const QPoint &pos) const;
    QRect placeOf(int button) const;
    void buttonOption(int button, QStyleOptionToolButton *option) const;
    void setHover(int button);
    void repaintButton(int button);
    void showOverflowMenu();

    QSize m_iconSize{16, 16};
    mutable std::shared_ptr<NoteRowOracle> m_oracle;
    mutable std::shared_ptr<const Layout> m_layout; // for the current width; null when to be asked again
    int m_hover = kNone;
    int m_pressed = kNone; // the button the mouse was pressed on
    bool m_down = false;   // the pressed button is drawn down (the mouse is still over it)
    bool m_menuOpen = false;
};
