// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Printing.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace platform {

class CommonDialog;

// What actually puts a file, font or print dialog in front of the user. Returns true for OK;
// on OK it stores the user's choice back into the dialog's properties.
class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual bool showOpen(CommonDialog &dialog) = 0;
    virtual bool showSave(CommonDialog &dialog) = 0;
    virtual bool showFont(CommonDialog &dialog) = 0;
    virtual bool showPrint(CommonDialog &dialog) = 0;
};

// The common dialog component: a bag of properties that stay on the instance between uses,
// and the actions that show a dialog modally. With CancelError set, a cancel raises failure 32755.
class CommonDialog {
public:
    enum ActionCode : qint16 { OpenAction = 1, SaveAction = 2, FontAction = 4, PrintAction = 5 };

    explicit CommonDialog(QWidget *owner = nullptr) : m_owner(owner) {}

    QWidget *owner() const { return m_owner; }

    QString Filter() const { return m_filter; }
    void setFilter(const QString &v)
    {
        m_filter = v;
        touched("Filter");
    }
    qint16 FilterIndex() const { return m_filterIndex; }
    void setFilterIndex(qint16 v)
    {
        m_filterIndex = v;
        touched("FilterIndex");
    }
    QString filename() const { return m_filename; }
    void setFilename(const QString &v)
    {
        m_filename = v;
        touched("filename");
    }
    QString InitDir() const { return m_initDir; }
    void setInitDir(const QString &v)
    {
        m_initDir = v;
        touched("InitDir");
    }
    QString DialogTitle() const { return m_dialogTitle; }
    void setDialogTitle(const QString &v)
    {
        m_dialogTitle = v;
        touched("DialogTitle");
    }
    bool CancelError() const { return m_cancelError; }
    void setCancelError(bool v)
    {
        m_cancelError = v;
        touched("CancelError");
    }
    int Flags() const { return m_flags; }
    void setFlags(int v)
    {
        m_flags = v;
        touched("Flags");
    }
    QString FontName() const { return m_fontName; }
    void setFontName(const QString &v)
    {
        m_fontName = v;
        touched("FontName");
    }
    float FontSize() const { return m_fontSize; }
    void setFontSize(float v)
    {
        m_fontSize = v;
        touched("FontSize");
    }
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool v)
    {
        m_fontBold = v;
        touched("FontBold");
    }
    bool FontItalic() const { return m_fontItalic; }
    void setFontItalic(bool v)
    {
        m_fontItalic = v;
        touched("FontItalic");
    }
    qint16 Copies() const { return m_copies; }
    void setCopies(qint16 v)
    {
        m_copies = v;
        touched("Copies");
    }
    // After OK in the print dialog: the printer or the PDF file the user chose.
    PrintTarget printTarget() const { return m_printTarget; }
    void setPrintTarget(const PrintTarget &v)
    {
        m_printTarget = v;
        touched("printTarget");
    }

    // Shows the dialog the code names and returns when the user has closed it.
    void setAction(qint16 action);
    void ShowFont() { setAction(FontAction); }

    // The description and pattern pairs of Filter, each trimmed.
    std::vector<std::pair<QString, QString>> filterPairs() const;

    // Every property set and every action taken, in order (for tests of the calling routines).
    std::function<void(const QString &)> onTouched;

private:
    void touched(const char *what)
    {
        if (onTouched)
            onTouched(QString::fromLatin1(what));
    }

    QWidget *m_owner;
    QString m_filter;
    qint16 m_filterIndex = 0;
    QString m_filename;
    QString m_initDir;
    QString m_dialogTitle;
    bool m_cancelError = false;
    int m_flags = 0;
    QString m_fontName;
    float m_fontSize = 8.0f;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    qint16 m_copies = 1;
    PrintTarget m_printTarget;
};

} // namespace platform
