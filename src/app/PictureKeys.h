// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAbstractButton;

// Makes a picture of the toolbar window usable from the keyboard: it takes focus by Tab, Return
// and Enter click it as Space does, and the Menu key and Shift+F10 ask for its menu. Owned by the
// picture.
class PictureKeys : public QObject {
    Q_OBJECT
public:
    explicit PictureKeys(QAbstractButton *picture);

signals:
    void menuKey();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *m_picture;
};
