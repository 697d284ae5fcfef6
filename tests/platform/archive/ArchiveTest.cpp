#include "ScriptedDialogs.h"
#include "platform/archive/Archive.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {

QByteArray bytes(int n, int seed) {
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out.append(char((i * 31 + seed) % 251));
    return out;
}

void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray read(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

struct Outcome {
    int code;
    QByteArray out;
};
Outcome run(const QString& program, const QStringList& args, const QString& folder = {}) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(program, args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput()};
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

TEST(MarginPdfArchive, PacksTheDaysStatementBesideIt) {
    test::ScriptedDialogs dialogs;
    QTemporaryDir base;
    const QByteArray pdf = bytes(70000, 1);
    const QString day = base.filePath(QStringLiteral("05042019"));
    write(day + QStringLiteral("/MGN_C1_05042019_FO.Pdf"), pdf);
    EXPECT_TRUE(archive::ZipMarginPdf(QStringLiteral("C1"), QStringLiteral("C1"), QStringLiteral("05-04-2019"), base.path()));
    const QString zip = day + QStringLiteral("/MGN_C1_05042019_FO.zip");
    EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip}).code, 0);
    const Outcome listed = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    EXPECT_EQ(listed.out.trimmed(), QByteArray("MGN_C1_05042019_FO.Pdf"));
    EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-p"), zip}).out, pdf);
    EXPECT_TRUE(QFile::exists(day + QStringLiteral("/MGN_C1_05042019_FO.Pdf")));  // the statement stays
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(MarginPdfArchive, WithoutAStatementNothingIsWrittenOrShown) {
    test::ScriptedDialogs dialogs;
    QTemporaryDir base;
    EXPECT_FALSE(archive::ZipMarginPdf(QStringLiteral("C9"), QStringLiteral("C9"), QStringLiteral("05-04-2019"), base.path()));
    EXPECT_TRUE(entries(base.path()).isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(MarginPdfArchive, AFailedWriteShowsItsReasonUnderTheApplicationsTitle) {
    test::ScriptedDialogs dialogs;
    QTemporaryDir base;
    const QString day = base.filePath(QStringLiteral("05042019"));
    write(day + QStringLiteral("/MGN_C1_05042019_FO.Pdf"), "%PDF");
    QDir().mkpath(day + QStringLiteral("/MGN_C1_05042019_FO.zip"));  // a folder where the archive should go
    EXPECT_FALSE(archive::ZipMarginPdf(QStringLiteral("C1"), QString(), QStringLiteral("05-04-2019"), base.path()));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, ui::applicationTitle());
    EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::None);
    EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::Ok);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("MGN_C1_05042019_FO.zip")));
    EXPECT_EQ(entries(day).size(), 2);  // no temporary file left behind
}

TEST(ZipArchives, UnpackWholeOrNotAtAll) {
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("source"));
    write(source + QStringLiteral("/F_CPR_05042019.csv"), bytes(5000, 2));
    write(source + QStringLiteral("/sub/readme.txt"), "exchange file\n");
    const QString zip = work.filePath(QStringLiteral("download.zip"));
    ASSERT_EQ(run(QStringLiteral("zip"), {QStringLiteral("-qr"), zip, QStringLiteral(".")}, source).code, 0);

    const QString target = work.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    const QStringList written = archive::unzip(zip, target);
    EXPECT_EQ(written.size(), 2);
    EXPECT_EQ(read(target + QStringLiteral("/F_CPR_05042019.csv")), bytes(5000, 2));
    EXPECT_EQ(read(target + QStringLiteral("/sub/readme.txt")), QByteArray("exchange file\n"));

    // A damaged archive: one byte of the packed data changed (past the
    // entry's header, name and extra fields).
    QByteArray damaged = read(zip);
    const qsizetype at = damaged.indexOf("F_CPR_05042019.csv") + 150;
    damaged[at] = char(damaged[at] ^ 0x55);
    const QString bad = work.filePath(QStringLiteral("damaged.zip"));
    write(bad, damaged);
    const QString empty = work.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    EXPECT_THROW(archive::unzip(bad, empty), archive::ArchiveError);
    EXPECT_THROW(archive::unzip(work.filePath(QStringLiteral("source/sub/readme.txt")), empty), archive::ArchiveError);
    EXPECT_TRUE(entries(empty).isEmpty());
}

TEST(ZipArchives, AnEntryThatWouldLeaveTheFolderIsRefused) {
    QTemporaryDir work;
    const QString evil = work.filePath(QStringLiteral("evil.zip"));
    const Outcome made = run(QStringLiteral("/usr/bin/python3"),
                         {QStringLiteral("-c"),
                          QStringLiteral("import sys, zipfile\n"
                                         "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                         "    z.writestr('good.txt', 'fine')\n"
                                         "    z.writestr('../escaped.txt', 'bad')\n"),
                          evil});
    ASSERT_EQ(made.code, 0);
    const QString target = work.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    EXPECT_THROW(archive::unzip(evil, target), archive::ArchiveError);
    EXPECT_TRUE(entries(target).isEmpty());
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("escaped.txt"))));
}

TEST(GzipFiles, UnpackIntoTheTargetOnlyWhenWhole) {
    QTemporaryDir work;
    const QByteArray trades = bytes(200000, 3);
    const QString plain = work.filePath(QStringLiteral("trades.txt"));
    write(plain, trades);
    ASSERT_EQ(run(QStringLiteral("gzip"), {QStringLiteral("-k"), plain}).code, 0);
    const QString target = work.filePath(QStringLiteral("out.txt"));
    archive::gunzip(plain + QStringLiteral(".gz"), target);
    EXPECT_EQ(read(target), trades);

    const QByteArray whole = read(plain + QStringLiteral(".gz"));
    const QString truncated = work.filePath(QStringLiteral("truncated.gz"));
    write(truncated, whole.left(whole.size() / 2));
    write(target, "previous");
    EXPECT_THROW(archive::gunzip(truncated, target), archive::ArchiveError);
    EXPECT_THROW(archive::gunzip(plain, target), archive::ArchiveError);  // not gzip at all
    EXPECT_THROW(archive::gunzip(work.filePath(QStringLiteral("missing.gz")), target), archive::ArchiveError);
    EXPECT_EQ(read(target), QByteArray("previous"));
    EXPECT_THROW(archive::gunzip(plain + QStringLiteral(".gz"), QStringLiteral("/nonexistent-velto-folder/x.txt")),
                 archive::ArchiveError);
}
