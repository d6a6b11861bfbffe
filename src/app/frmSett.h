#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

// The settings window: the two start-up choices. Done stores them and hides the window, which
// stays loaded with its state; the close box drops the changes and unloads it.
class frmSett : public QDialog {
    Q_OBJECT
public:
    explicit frmSett(QWidget *owner);
    ~frmSett() override;

    QCheckBox *CBoxToday;
    QCheckBox *CBoxBeep;
    QPushButton *PButDone;

    // Copies the check boxes into the start-up settings and stores both keys.
    void zSaveSets();

    // Shows the loaded settings window, or loads one, modally; returns when it is hidden or closed.
    static void zShowModal(QWidget *owner);

    // Escape closes the window as its close box does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void PButDone_Click();
};
