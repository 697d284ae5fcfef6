#include "TestDatabase.h"

#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need an application object; they run offscreen.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    velto::test::dropTemplates();
    return result;
}
