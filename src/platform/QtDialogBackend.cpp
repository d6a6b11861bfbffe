// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtDialogBackend.h"

#include "platform/OpenFile.h"
#include "platform/PrintModuleLoader.h"
#include "platform/Services.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

#include <cmath>
#include <functional>
#include <memory>

namespace platform {

QStringList QtDialogBackend::zNameFilters(const CommonDialog &dialog)
{
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)$"));
    QStringList filters;
    for (const auto &[description, pattern] : dialog.filterPairs()) {
        // On this platform "*.*" would hide every file without a dot; it means "all files".
        QString patterns = pattern;
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString text = description;
        text.remove(trailingPatterns);
        filters << QStringLiteral("%1 (%2)").arg(text, patterns);
    }
    return filters;
}

bool QtDialogBackend::showFile(CommonDialog &dialog, bool save)
{
    const KeyboardBack back(dialog.owner());
    QFileDialog dlg(dialog.owner(), dialog.DialogTitle());
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The callers ask their own overwrite question, about the name with its extension (below).
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setDefaultSuffix(QString());
    const QStringList filters = zNameFilters(dialog);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        const int index =
            dialog.FilterIndex() >= 1 && dialog.FilterIndex() <= filters.size() ? dialog.FilterIndex() : 1;
        dlg.selectNameFilter(filters.at(index - 1));
    }
    if (!dialog.InitDir().isEmpty())
        dlg.setDirectory(dialog.InitDir());
    if (!dialog.filename().isEmpty())
        dlg.selectFile(dialog.filename());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    QString chosen = zPathAsListed(dlg.selectedFiles().constFirst());
    const qsizetype picked = filters.indexOf(dlg.selectedNameFilter());
    if (picked >= 0) {
        dialog.setFilterIndex(static_cast<qint16>(picked + 1));
        if (save)
            chosen = zWithFilterExtension(chosen, dialog.filterPairs().at(size_t(picked)).second);
    }
    dialog.setFilename(chosen);
    return true;
}

QString QtDialogBackend::zWithFilterExtension(const QString &strPath, const QString &strPattern)
{
    // Only a filter of one plain extension gives one: "*.sav" does, "*.*", "*" and "*.txt;*.log" do not.
    static const QRegularExpression oneExtension(QStringLiteral("^\\*\\.([^*?\\[\\];. ]+)$"));
    const QRegularExpressionMatch m = oneExtension.match(strPattern.trimmed());
    if (!m.hasMatch())
        return strPath;
    const QString name = strPath.mid(strPath.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name.contains(QLatin1Char('.')))
        return strPath;
    return strPath + QLatin1Char('.') + m.captured(1);
}

bool QtDialogBackend::showOpen(CommonDialog &dialog) { return showFile(dialog, false); }
bool QtDialogBackend::showSave(CommonDialog &dialog) { return showFile(dialog, true); }

namespace {

// Qt's own font dialog takes whole sizes only: its size field's validator drops the point of
// "10.5" (giving 105), and the font it answers with is built at the whole size. The field is
// given a validator of decimal numbers, and the size it holds when the dialog is accepted is the
// answer's; meanwhile the sample line shows the font at that size. Gives the size the field
// holds, or 0 when it holds none. A desktop's own font dialog, where one stands in, has a size
// field of its own: then it gives 0 always.
std::function<double()> zTakeFractionalSizes(QFontDialog &dlg, float initialSize)
{
    QLineEdit *field = nullptr;
    for (QLineEdit *edit : dlg.findChildren<QLineEdit *>())
        if (qobject_cast<const QIntValidator *>(edit->validator()))
            field = edit;
    if (!field)
        return [] { return 0.0; };
    // The sample line is the line edit of the dialog's sample group.
    QLineEdit *sample = nullptr;
    for (QGroupBox *group : dlg.findChildren<QGroupBox *>())
        if (auto *edit = group->findChild<QLineEdit *>())
            sample = edit;
    auto *decimals = new QDoubleValidator(1, 512, 2, field);
    decimals->setNotation(QDoubleValidator::StandardNotation);
    field->setValidator(decimals);
    const auto typed = [field, decimals] {
        bool ok = false;
        const double size = decimals->locale().toDouble(field->text(), &ok);
        return ok && size > 0 ? size : 0.0;
    };
    // The dialog keeps a whole size of its own: a fraction reads as 0 there, and picking another
    // family or style writes that 0 back into the field. The last size the field held stands in.
    auto held = std::make_shared<double>(0);
    const auto follow = [field, sample, decimals, held, typed] {
        if (const double size = typed(); size > 0) {
            *held = size;
            if (sample && sample->font().pointSizeF() != size) {
                QFont font = sample->font();
                font.setPointSizeF(size);
                sample->setFont(font);
            }
        } else if (*held > 0 && field->text() == QLatin1String("0")) {
            field->setText(decimals->locale().toString(*held));
        }
    };
    QObject::connect(field, &QLineEdit::textChanged, &dlg, follow);
    QObject::connect(&dlg, &QFontDialog::currentFontChanged, &dlg, follow);
    // The dialog shows a size rounded to a whole one.
    if (initialSize > 0 && std::floor(initialSize) != initialSize)
        field->setText(decimals->locale().toString(double(initialSize)));
    return typed;
}

} // namespace

bool QtDialogBackend::showFont(CommonDialog &dialog)
{
    QFont initial(dialog.FontName());
    if (dialog.FontSize() > 0)
        initial.setPointSizeF(dialog.FontSize());
    initial.setBold(dialog.FontBold());
    initial.setItalic(dialog.FontItalic());
    const KeyboardBack back(dialog.owner());
    QFontDialog dlg(initial, dialog.owner());
    const std::function<double()> typedSize = zTakeFractionalSizes(dlg, dialog.FontSize());
    // A font the machine lacks is shown as the nearest one it has; unless the user picks another
    // family, the name stays as stored, so the note file and the store keep it.
    const QString shownFamily = dlg.currentFont().family();
    if (dlg.exec() != QDialog::Accepted)
        return false;
    QFont chosen = dlg.selectedFont();
    if (const double size = typedSize(); size > 0)
        chosen.setPointSizeF(size);
    dialog.setFontName(chosen.family() == shownFamily ? dialog.FontName() : chosen.family());
    dialog.setFontSize(static_cast<float>(chosen.pointSizeF()));
    dialog.setFontBold(chosen.bold());
    dialog.setFontItalic(chosen.italic());
    return true;
}

bool QtDialogBackend::showPrint(CommonDialog &dialog)
{
    PrintModule &module = zPrintModule();
    const KeyboardBack back(dialog.owner());
    const std::optional<PrintChoice> chosen = module.zShowPrintDialog(dialog.owner());
    if (!chosen)
        return false;
    dialog.setCopies(static_cast<qint16>(qBound(1, chosen->copies, 32767)));
    dialog.setPrintTarget(chosen->target);
    return true;
}

} // namespace platform
