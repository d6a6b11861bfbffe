// SPDX-License-Identifier: GPL-3.0-or-later
// The test fixture of the common layer and those above it: a TestEnv around each test function.
#pragma once

#include "PlatformFixture.h"
#include "TestEnv.h"

// PlatformFixture over a TestEnv: modCommon's globals fresh for each test function.
class TestFixture : public PlatformFixture {
    Q_OBJECT

protected:
    std::unique_ptr<PlatformEnv> zMakeEnv() override;
};
