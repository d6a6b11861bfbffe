// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every test class: a fresh set-up around each test function that keeps to its script.
#include "PlatformFixture.h"

#include <QtTest>

std::unique_ptr<PlatformEnv> PlatformFixture::zMakeEnv() { return std::make_unique<PlatformEnv>(); }

void PlatformFixture::init()
{
    env = zMakeEnv();
    zSetUp();
}

void PlatformFixture::cleanup()
{
    const QString problems = env->scriptProblems();
    env.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}
