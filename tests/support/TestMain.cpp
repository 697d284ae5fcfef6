#include "KillPoints.h"
#ifdef VELTO_TEST_COMPANY
#include "TestDatabase.h"
#include "common/PasswordHash.h"
#endif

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
#ifdef VELTO_TEST_COMPANY
    // Hashes as cheap as the verifier allows: the suite makes users by the hundred.
    velto::setPasswordHashIterations(velto::kLeastPasswordHashIterations);
#endif
    if (const int child = velto::test::runChildBody(); child >= 0)
        return child;
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef VELTO_TEST_COMPANY
    velto::test::dropTemplates();
#endif
    return result;
}
