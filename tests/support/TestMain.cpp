#include "KillPoints.h"
#include "TestDatabase.h"
#include "common/PasswordHash.h"

#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need an application object; they run offscreen.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Hashes as cheap as the verifier allows: the suite makes users by the hundred.
    velto::setPasswordHashIterations(velto::kLeastPasswordHashIterations);
    if (const int child = velto::test::runChildBody(); child >= 0)
        return child;
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    velto::test::dropTemplates();
    return result;
}
