#pragma once

#include "TestEnv.h"

#include <QObject>
#include <QPointer>
#include <memory>

class frmTool;

// Base of every test class: a fresh TestEnv around each test function, and a test fails when
// a box or dialog came that it did not script, or left a scripted answer untaken.
class TestFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TestEnv> env;
    // Runs after the TestEnv is made, before each test function.
    virtual void zSetUp() {}

private slots:
    void init();
    void cleanup();
};

// ... with the toolbar window loaded and shown, as after start-up.
class ToolFixture : public TestFixture {
    Q_OBJECT

protected:
    QPointer<frmTool> tool;
    void zSetUp() override;
};
