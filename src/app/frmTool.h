#pragma once
#include <QWidget>
class frmTool : public QWidget {
    Q_OBJECT
public:
    frmTool() { setObjectName("frmTool"); }
signals:
    void unloaded();
};
