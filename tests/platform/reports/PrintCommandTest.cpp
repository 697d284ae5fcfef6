#include "TestFiles.h"
#include "platform/process/Process.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace velto;

namespace {

// A program that writes what it was handed, and the folder it ran in, into
// "printed" beside itself, which the test reads: the print went out without
// the program waiting. The script names no path of its own.
QString printer(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    test::write(path,
                QByteArrayLiteral("#!/bin/sh\n{ pwd; echo \"$1\"; cat \"$1\"; } > \"$(dirname \"$0\")/printed\"\n"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString readPipe(const QTemporaryDir& dir) {
    QFile pipe(dir.filePath(QStringLiteral("printed")));
    if (!pipe.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(pipe.readAll());
}

// The site's print command takes the page file's path in the print folder;
// where it is missing the system's print queue takes it instead, if the
// site has one; a print that cannot start says that nothing was printed and
// where the page file is kept.
TEST(PrintCommand, ThePageFileGoesToThePrintCommandOrTheQueueOrIsKeptAndSaidSo) {
    enum class Command { Kept, Missing, NotRunnable };
    const struct {
        const char* what;
        Command command;
        bool queue;
        const char* refusal;  // empty: printed
    } cases[] = {
        {"the site's print.bat", Command::Kept, true, ""},
        {"the print queue in a missing print.bat's place", Command::Missing, true, ""},
        {"neither", Command::Missing, false, "the print command %1 is missing and no print queue takes its place"},
        {"a print.bat that cannot run", Command::NotRunnable, true, "Cannot start %1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString command = dir.filePath(QStringLiteral("print.bat"));
        if (c.command != Command::Missing)
            printer(dir, QStringLiteral("print.bat"));
        if (c.command == Command::NotRunnable)
            QFile::setPermissions(command, QFile::ReadOwner | QFile::WriteOwner);
        const QString queue = c.queue ? printer(dir, QStringLiteral("lp")) : QString();
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("printed"))).constData(), 0600), 0);
        const QString folder = dir.filePath(QStringLiteral("clerk"));
        report::setSite({dir.path(), folder, command, {}, {}, queue});
        const QString page = QDir(folder).filePath(QStringLiteral("report.txt"));
        EXPECT_EQ(report::canPrintWith(command), !*c.refusal || c.command == Command::NotRunnable);
        if (!*c.refusal) {
            EXPECT_EQ(report::dosPrintText(QStringLiteral("LEDGER OF C0001\n")), page);
            EXPECT_EQ(readPipe(dir), QStringLiteral("%1\n%2\nLEDGER OF C0001\n").arg(folder, page));
        } else {
            try {
                report::dosPrintText(QStringLiteral("LEDGER OF C0001\n"));
                ADD_FAILURE() << "printed";
            } catch (const process::ProcessError& e) {
                const QString text = QString::fromStdString(e.what());
                EXPECT_TRUE(text.startsWith(QStringLiteral("Nothing was printed: ") +
                                            QString::fromLatin1(c.refusal).arg(command)))
                    << text.toStdString();
                EXPECT_TRUE(text.endsWith(QStringLiteral("The page file is kept: ") + page)) << text.toStdString();
            }
            EXPECT_EQ(QString::fromUtf8(test::read(page)), QStringLiteral("LEDGER OF C0001\n"))
                << "kept for a later print";
        }
        report::setSite({});
    }
}

// The screens that name "print.bat" print as the print command does: by
// the command velto.ini names, or by the print queue where it is missing.
TEST(PrintCommand, PrintBatIsThePrintCommandWithItsQueue) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "velto.ini names the command" : "print.bat missing");
        QTemporaryDir dir;
        const QString command =
            named ? printer(dir, QStringLiteral("print-report.sh")) : dir.filePath(QStringLiteral("print.bat"));
        const QString queue = named ? QString() : printer(dir, QStringLiteral("lp"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("printed"))).constData(), 0600), 0);
        const QString folder = dir.filePath(QStringLiteral("clerk"));
        report::setSite({dir.path(), folder, command, {}, {}, queue});
        const QString page = report::writePageFile("TRADE CONFIRMATION\n");
        report::startSiteBatch(QStringLiteral("print.bat"));
        EXPECT_EQ(readPipe(dir), QStringLiteral("%1\n%2\nTRADE CONFIRMATION\n").arg(folder, page));
        report::setSite({});
    }
}

}  // namespace
