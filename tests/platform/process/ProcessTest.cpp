#include "platform/process/Process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    // The program waits to be let go on one pipe and says it is done on
    // another: StartProgram returns while it still waits.
    QTemporaryDir dir;
    const QString go = dir.filePath(QStringLiteral("go")), done = dir.filePath(QStringLiteral("done"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(go).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(done).constData(), 0600), 0);
    process::StartProgram(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"), QStringLiteral("read line < go; echo printed > done")}, dir.path());
    {
        QFile letGo(go);
        ASSERT_TRUE(letGo.open(QIODevice::WriteOnly));
        letGo.write("go\n");
    }
    QFile answer(done);
    ASSERT_TRUE(answer.open(QIODevice::ReadOnly));
    EXPECT_EQ(answer.readAll(), QByteArray("printed\n"));
}

// A web address from a setting: anything but an http or https page is refused
// before the desktop sees it.
TEST(ExternalPrograms, OnlyWebPagesAreOpenedAsWebAddresses) {
    for (const char* address : {"file:///bin/sh", "/bin/sh", "calc.exe", "javascript:alert(1)", "http://",
                                "ftp://www.rbi.org.in/rates", "mailto:rates@rbi.org.in"})
        EXPECT_FALSE(process::OpenWebAddress(QString::fromLatin1(address))) << address;
}

// A program run to its end: its exit status and standard error kept, both
// its outputs appended to the log, the environment given over our own.
TEST(ExternalPrograms, RunAndWaitKeepsTheExitStatusStandardErrorAndLog) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("run.log"));
    QFile earlier(log);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier\n");
    earlier.close();
    const process::Finished finished =
        process::runAndWait(QStringLiteral("/bin/sh"),
                            {QStringLiteral("-c"), QStringLiteral("echo \"out $VELTO_GIVEN\"; echo err >&2; exit 3")},
                            {{QStringLiteral("VELTO_GIVEN"), QStringLiteral("given")}}, log);
    EXPECT_EQ(finished.exitCode, 3);
    EXPECT_FALSE(finished.crashed);
    EXPECT_FALSE(finished.succeeded());
    EXPECT_EQ(finished.standardError, QByteArray("err\n"));
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("earlier\nout given\nerr\n"));
    EXPECT_TRUE(process::runAndWait(QStringLiteral("/bin/true"), {}).succeeded());
    EXPECT_THROW(process::runAndWait(QStringLiteral("/nonexistent/pg_dump"), {}), process::ProcessError);
}
