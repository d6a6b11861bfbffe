#pragma once

#include <QDialog>

namespace platform {

// One of the program's own windows that are shown modally. It stands in the collection of open
// windows while loaded; hiding it ends the showing and keeps it loaded with its state; its close
// box, and Escape, unload it.
class ModalWindow : public QDialog {
    Q_OBJECT
public:
    ModalWindow(QWidget *owner, const QString &strName, Qt::WindowFlags flags);
    ~ModalWindow() override;

    // Shows the window modally; returns once it has been hidden or unloaded.
    void zShowModal();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
};

} // namespace platform
