#include "platform/MessageBoxes.h"

#include "platform/Services.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {
QString titleOrDefault(const QString &title)
{
    return title.isEmpty() ? services().appTitle : title;
}
}

MsgAnswer QtMessageBoxes::msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    QMessageBox box(icon == MsgIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon,
                    titleOrDefault(title), text,
                    buttons == MsgButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const int result = box.exec();
    if (buttons == MsgButtons::OkOnly)
        return MsgAnswer::Ok;
    return result == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

QString QtMessageBoxes::inputBox(const QString &prompt, const QString &title, const QString &initial)
{
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(titleOrDefault(title));
    dlg.setLabelText(prompt);
    dlg.setTextValue(initial);
    dlg.setInputMode(QInputDialog::TextInput);
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.textValue();
}

} // namespace platform
