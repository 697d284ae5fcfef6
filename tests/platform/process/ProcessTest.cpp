#include "platform/process/Process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace velto;

TEST(ExternalPrograms, ShellAndWaitReturnsOnlyOnceTheProgramHasEnded) {
    QTemporaryDir dir;
    const QString done = dir.filePath(QStringLiteral("done"));
    EXPECT_EQ(process::ShellAndWait(QStringLiteral("/bin/sh"),
                                    {QStringLiteral("-c"), QStringLiteral("sleep 0.3; echo loaded > \"$0\""), done}),
              process::kEnded);
    EXPECT_TRUE(QFile::exists(done));
}

TEST(ExternalPrograms, ArgumentsReachTheProgramExactlyAsGiven) {
    QTemporaryDir dir;
    const QString name = QStringLiteral("a b; touch injected && echo $HOME");
    process::ShellAndWait(QStringLiteral("touch"), {name}, dir.path());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

TEST(ExternalPrograms, AProgramThatCannotStartIsAnError) {
    EXPECT_THROW(process::ShellAndWait(QStringLiteral("/nonexistent/sqlldr")), process::ProcessError);
    EXPECT_THROW(process::StartProgram(QStringLiteral("/nonexistent/print.bat")), process::ProcessError);
}

TEST(ExternalPrograms, StartProgramDoesNotWait) {
    QTemporaryDir dir;
    const QString done = dir.filePath(QStringLiteral("printed"));
    QElapsedTimer clock;
    clock.start();
    process::StartProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 1; : > printed")}, dir.path());
    EXPECT_FALSE(QFile::exists(done));
    while (!QFile::exists(done) && clock.elapsed() < 20000)
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(done));
}
