// SPDX-License-Identifier: GPL-3.0-or-later
// The common layer's test set-up: modCommon's globals reset, and the log kept in the program folder.
#pragma once

#include "PlatformEnv.h"

#include <QStringList>

// PlatformEnv with modCommon's globals at their start values and the log file in the program
// folder. One per test function: TestFixture makes it.
class TestEnv : public PlatformEnv {
public:
    TestEnv();
    ~TestEnv() override;

    // The program's log lines after its header, without their time stamps.
    static QStringList logged();
};
