#include "KillPoints.h"
#include "TestDatabase.h"
#include "common/PasswordHash.h"

#include <gtest/gtest.h>
#ifdef VELTO_TEST_WINDOWS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

// Every test runs offscreen: windows in the programs of window tests, and
// the fonts and pictures that reports draw with in the others.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    // Hashes as cheap as the verifier allows: the suite makes users by the hundred.
    velto::setPasswordHashIterations(velto::kLeastPasswordHashIterations);
    if (const int child = velto::test::runChildBody(); child >= 0)
        return child;
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    velto::test::dropTemplates();
    return result;
}
