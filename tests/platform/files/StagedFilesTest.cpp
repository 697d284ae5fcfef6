/*
 * StagedFiles is driven against temporary folders on the real file system. Contents first go into
 * a hidden temporary in the target's folder and take their final name when place() runs, which
 * reports each file by index with an empty text for success. The tests look at the folders before
 * and after that step, including what is left when a file is never placed, a rename fails or an
 * earlier process was killed. The last test splits staging into write() on several threads and
 * keep() on one.
 */
#include "TestFiles.h"
#include "platform/files/StagedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using velto::files::StagedFiles;

namespace {

// The marker keeps a missing file apart from an empty one, which would give an empty array.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Hidden files are asked for because the temporaries begin with a dot. Folders are not listed, so
// a folder in the way of a file does not show up here.
QStringList everything(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

TEST(StagedFiles, FilesTakeTheirNamesOnlyWhenPlacedAndReplaceEarlierOnes) {
    QTemporaryDir dir;
    const QString a = dir.filePath("C1/a.txt"), b = dir.filePath("b.txt");
    QFile earlier(b);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("yesterday");
    earlier.close();

    StagedFiles stage;
    // The folder C1 does not exist yet; staging has to make it.
    EXPECT_EQ(stage.stage(a, "note a\r\n"), QString());
    EXPECT_EQ(stage.stage(b, "note b\r\n"), QString());
    EXPECT_EQ(contents(a), "<absent>") << "not under its name before it is placed";
    EXPECT_EQ(contents(b), "yesterday");

    QList<std::pair<qsizetype, QString>> heard;
    stage.place([&](qsizetype i, const QString& error) { heard.append({i, error}); });
    EXPECT_EQ(heard, (QList<std::pair<qsizetype, QString>>{{0, {}}, {1, {}}}));
    EXPECT_EQ(contents(a), "note a\r\n");
    EXPECT_EQ(contents(b), "note b\r\n");
    EXPECT_EQ(everything(dir.filePath("C1")), QStringList{"a.txt"}) << "no temporary left";
    // Placing empties the stage, so the same object can be used for another round.
    EXPECT_EQ(stage.size(), 0);
}

TEST(StagedFiles, WhatIsNeverPlacedOrCannotTakeItsNameLeavesNothingBehind) {
    QTemporaryDir dir;
    {
        // The inner scope ends without place(), so removing the temporary is up to the destructor.
        StagedFiles stage;
        EXPECT_EQ(stage.stage(dir.filePath("a.txt"), "a"), QString());
    }
    EXPECT_TRUE(everything(dir.path()).isEmpty());

    // A folder stands where the file should go: the rename fails, the
    // others still take their names.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.txt"));
    // Keeps the folder in the way from being empty, so that it cannot be removed like an empty
    // one.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.txt/inside"));
    StagedFiles stage;
    // Staging succeeds although the name is taken; only the rename in place() finds out.
    EXPECT_EQ(stage.stage(dir.filePath("taken.txt"), "x"), QString());
    EXPECT_EQ(stage.stage(dir.filePath("ok.txt"), "ok"), QString());
    QStringList errors;
    stage.place([&](qsizetype, const QString& error) { errors << error; });
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains("taken.txt")) << errors[0].toStdString();
    EXPECT_EQ(errors[1], QString());
    EXPECT_EQ(contents(dir.filePath("ok.txt")), "ok");
    EXPECT_EQ(everything(dir.path()), QStringList{"ok.txt"});

    // Relies on ok.txt having been placed above: it is now a file, so no folder of that name can
    // be made.
    const QString blocked = dir.filePath("ok.txt/under-a-file.txt");
    EXPECT_FALSE(stage.stage(blocked, "x").isEmpty()) << "a folder that cannot be made is reported";
}

namespace {

// Has to give the same host part as the temporaries' names, or the leftovers made below would not
// count as this workstation's. A host called "desk-1.local" becomes "desk_1_local", which keeps
// its dash and dot from being mixed up with those that separate the parts of the name.
QString workstation() {
    QString host = QSysInfo::machineHostName();
    host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return host.isEmpty() ? QStringLiteral("local") : host;
}

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("part of a note");
}

}  // namespace

TEST(StagedFiles, TheNextRunOfAFolderRemovesTheTemporariesOfKilledRunsOfThisWorkstationOnly) {
    QTemporaryDir dir;
    // QProcess gives no id once ended: take it while it runs.
    QProcess ended;
    ended.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 dead = ended.processId();
    ended.kill();
    // Waiting lets the ended process be collected; until then its id could still count as running.
    ended.waitForFinished();
    const qint64 alive = QCoreApplication::applicationPid();
    const QString host = workstation();
    // The host is filled in first and the process id then takes the remaining place. The cleaned
    // host holds no percent sign that arg() could take for a place of its own.
    const QStringList deadOnes{QStringLiteral(".CUCN_A_26032012_NSE.html.%1-%2-1.part").arg(host).arg(dead),
                               QStringLiteral(".CUCN_B_26032012_NSE.html.%1-7.part").arg(dead)};  // older naming
    // Each stays for a different reason: its process, this test, is still running; its process
    // belongs to another machine and cannot be checked from here; or it is a finished file and no
    // temporary.
    const QStringList kept{
        QStringLiteral(".CUCN_C_26032012_NSE.html.%1-%2-1.part").arg(host).arg(alive),
        QStringLiteral(".CUCN_D_26032012_NSE.html.OTHERDESK-%1-1.part").arg(dead),  // may still run there
        QStringLiteral("CUCN_E_26032012_NSE.html"),
    };
    for (const QString& name : deadOnes + kept)
        touch(dir.filePath(name));

    StagedFiles stage;
    EXPECT_EQ(stage.stage(dir.filePath("CUCN_F_26032012_NSE.html"), "note"), QString());
    stage.place([](qsizetype, const QString& error) { EXPECT_EQ(error, QString()); });
    QStringList expected = kept;
    expected << QStringLiteral("CUCN_F_26032012_NSE.html");
    // everything() lists by name, so the expected names need the same order.
    expected.sort();
    EXPECT_EQ(everything(dir.path()), expected);
}

TEST(StagedFiles, NotesAre0600InFolders0700) {
    QTemporaryDir dir;
    StagedFiles stage;
    // Both folder levels are missing, so the stage makes them and the permissions checked below
    // are its own choice.
    EXPECT_EQ(stage.stage(dir.filePath("26032012/C1/note.html"), "note"), QString());
    stage.place([](qsizetype, const QString& error) { EXPECT_EQ(error, QString()); });
    EXPECT_EQ(velto::test::fileMode(dir.filePath("26032012/C1/note.html")), 0600);
    for (const char* folder : {"26032012", "26032012/C1"})
        EXPECT_EQ(velto::test::fileMode(dir.filePath(folder)), 0700) << folder;
}

// A run's workers write their files at once into one folder not made yet,
// each the folder's first for all it knows; the stage keeps them in its own
// order and places them whole.
TEST(StagedFiles, FilesWrittenOnSeveralThreadsAtOnceArePlacedInTheOrderKept) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("02012027/C1");
    constexpr int kThreads = 4, kEach = 25;
    StagedFiles stage;
    // Sized in full before the threads start. Each thread then writes only to its own elements and
    // nothing is reallocated, so the vectors need no lock.
    std::vector<QString> temporaries(kThreads * kEach), errors(kThreads * kEach);
    const auto path = [&](int i) { return QDir(folder).filePath(QStringLiteral("Fin_%1.pdf").arg(i)); };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // The threads take the indices in turn: with four of them, thread 1 writes files 1, 5,
            // 9 and so on up to 97.
            for (int i = t; i < kThreads * kEach; i += kThreads)
                errors[size_t(i)] = stage.write(path(i), QByteArray::number(i), temporaries[size_t(i)]);
        });
    // The results may be read, and the temporaries kept, only once all the threads have ended.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(errors, std::vector<QString>(errors.size()));
    EXPECT_EQ(everything(folder).size(), kThreads * kEach) << "every temporary its own";

    // Kept from the highest number down, so index 0 in place() stands for Fin_99.pdf. The order of
    // the stage thus comes from keep() and not from the names or from which thread wrote first.
    for (int i = kThreads * kEach - 1; i >= 0; --i)
        stage.keep(temporaries[size_t(i)], path(i));
    std::vector<qsizetype> heard;
    stage.place([&](qsizetype i, const QString& error) {
        EXPECT_EQ(error, QString()) << i;
        heard.push_back(i);
    });
    ASSERT_EQ(heard.size(), size_t(kThreads * kEach));
    for (int i = 0; i < kThreads * kEach; ++i) {
        EXPECT_EQ(heard[size_t(i)], i);
        EXPECT_EQ(contents(path(i)), QByteArray::number(i));
    }
    EXPECT_EQ(everything(folder).size(), kThreads * kEach) << "no temporary left";
}
