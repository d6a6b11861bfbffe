// SPDX-License-Identifier: GPL-3.0-or-later
// The test fixture of the common layer and those above it: a TestEnv around each test function.
#include "TestFixture.h"

std::unique_ptr<PlatformEnv> TestFixture::zMakeEnv() { return std::make_unique<TestEnv>(); }
