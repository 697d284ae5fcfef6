/*
 * Makes archives with the real zip, gzip and python3 programs in a temporary folder, then unpacks
 * them through the archive functions and compares the bytes. Each failure must surface as
 * ArchiveError and leave the target as it was: an empty folder stays empty and an existing file
 * keeps its content. The programs have to be installed, python3 at the fixed path used below, and
 * a test stops at once if its archive could not be made.
 */
#include "TestFiles.h"
#include "platform/archive/Archive.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

TEST(ZipArchives, UnpackWholeOrNotAtAll) {
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("source"));
    // Neither source nor its sub folder is created beforehand, so the test counts on write making
    // the parent folders.
    write(source + QStringLiteral("/F_CPR_05042019.csv"), bytes(5000, 2));
    write(source + QStringLiteral("/sub/readme.txt"), "exchange file\n");
    const QString zip = work.filePath(QStringLiteral("download.zip"));
    // zip runs inside source and packs the dot, so entry names are relative to it, such as
    // sub/readme.txt, and unpack directly below the target.
    ASSERT_EQ(run(QStringLiteral("zip"), {QStringLiteral("-qr"), zip, QStringLiteral(".")}, source).code, 0);

    const QString target = work.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    const QStringList written = archive::unzip(zip, target);
    // zip -r also stores an entry for the folder sub, so a count of 2 means that only files are
    // reported.
    EXPECT_EQ(written.size(), 2);
    EXPECT_EQ(read(target + QStringLiteral("/F_CPR_05042019.csv")), bytes(5000, 2));
    EXPECT_EQ(read(target + QStringLiteral("/sub/readme.txt")), QByteArray("exchange file\n"));

    // A damaged archive: one byte of the packed data changed (past the
    // entry's header, name and extra fields).
    QByteArray damaged = read(zip);
    // indexOf finds the name in the entry's own header, since the zip directory that repeats it
    // lies at the end of the file. The name has 18 characters, so the changed byte lies 132 bytes
    // after it. Changing the file name or the size of the content means checking that this still
    // hits packed data.
    const qsizetype at = damaged.indexOf("F_CPR_05042019.csv") + 150;
    // XOR with a nonzero value is certain to change the byte, whatever it was.
    damaged[at] = char(damaged[at] ^ 0x55);
    const QString bad = work.filePath(QStringLiteral("damaged.zip"));
    write(bad, damaged);
    const QString empty = work.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    EXPECT_THROW(archive::unzip(bad, empty), archive::ArchiveError);
    // A plain text file stands in for something that is no zip at all. It shares the folder with
    // the damaged archive, so the check below covers both refusals.
    EXPECT_THROW(archive::unzip(work.filePath(QStringLiteral("source/sub/readme.txt")), empty), archive::ArchiveError);
    EXPECT_TRUE(entries(empty).isEmpty());
}

TEST(ZipArchives, AnEntryThatWouldLeaveTheFolderIsRefused) {
    QTemporaryDir work;
    const QString evil = work.filePath(QStringLiteral("evil.zip"));
    // Python's zipfile stores the name with its leading dots as given. The harmless entry comes
    // first on purpose: an unpacker that wrote entries as it met them and stopped at the second
    // would leave good.txt behind.
    const Outcome made =
        run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"),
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
    // From target, the second entry's name leads to escaped.txt directly in the work folder, so
    // that is where a leak would show.
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("escaped.txt"))));
}

TEST(GzipFiles, UnpackIntoTheTargetOnlyWhenWhole) {
    QTemporaryDir work;
    const QByteArray trades = bytes(200000, 3);
    const QString plain = work.filePath(QStringLiteral("trades.txt"));
    write(plain, trades);
    // The -k option keeps trades.txt, which is needed again below as input that is not gzip.
    ASSERT_EQ(run(QStringLiteral("gzip"), {QStringLiteral("-k"), plain}).code, 0);
    const QString target = work.filePath(QStringLiteral("out.txt"));
    archive::gunzip(plain + QStringLiteral(".gz"), target);
    EXPECT_EQ(read(target), trades);

    const QByteArray whole = read(plain + QStringLiteral(".gz"));
    const QString truncated = work.filePath(QStringLiteral("truncated.gz"));
    // The first half still starts with a valid gzip header, so the damage shows only once the data
    // runs out, after unpacking has begun.
    write(truncated, whole.left(whole.size() / 2));
    // Replaces the good result with a marker, so that the three failures that follow can be shown
    // to have left the target alone.
    write(target, "previous");
    EXPECT_THROW(archive::gunzip(truncated, target), archive::ArchiveError);
    EXPECT_THROW(archive::gunzip(plain, target), archive::ArchiveError);  // not gzip at all
    EXPECT_THROW(archive::gunzip(work.filePath(QStringLiteral("missing.gz")), target), archive::ArchiveError);
    EXPECT_EQ(read(target), QByteArray("previous"));
    // Here the input is whole and the output cannot be created; that must raise the same error
    // type as a bad archive.
    EXPECT_THROW(archive::gunzip(plain + QStringLiteral(".gz"), QStringLiteral("/nonexistent-velto-folder/x.txt")),
                 archive::ArchiveError);
}

// An entry is unpacked no further than its limit, whatever the archive's
// headers claim: a download of a few kilobytes of noughts is refused, named,
// and leaves nothing behind.
TEST(Archives, AnEntryUnpackingPastItsLimitIsRefused) {
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("source"));
    const QByteArray noughts(2 << 20, '0');
    write(source + QStringLiteral("/trades.txt"), noughts);
    const QString zip = work.filePath(QStringLiteral("download.zip"));
    ASSERT_EQ(run(QStringLiteral("zip"), {QStringLiteral("-qr"), zip, QStringLiteral(".")}, source).code, 0);
    ASSERT_EQ(run(QStringLiteral("gzip"), {QStringLiteral("-k"), source + QStringLiteral("/trades.txt")}).code, 0);
    const QString gz = source + QStringLiteral("/trades.txt.gz");
    const QString target = work.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    const qint64 limit = 1 << 20;
    // Returns the error's message, or an empty string if nothing was thrown. An unpacking that
    // wrongly succeeds therefore fails the contains or endsWith check, and an exception of another
    // type fails the test.
    const auto refused = [](const std::function<void()>& unpack) {
        try {
            unpack();
        } catch (const archive::ArchiveError& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    EXPECT_TRUE(refused([&] { archive::unzip(zip, target, limit); }).contains("trades.txt"));
    EXPECT_TRUE(refused([&] {
                    archive::readZipEntry(zip, QStringLiteral("trades.txt"), limit);
                }).endsWith("more than 1048576 bytes"));
    EXPECT_TRUE(refused([&] {
                    archive::gunzip(gz, target + QStringLiteral("/out.txt"), limit);
                }).endsWith("more than 1048576 bytes"));
    // Covers both the zip entry and out.txt, as both calls were given this folder.
    EXPECT_TRUE(entries(target).isEmpty());
    // The limit is inclusive: the entry is 2097152 bytes, twice the limit refused above, and is
    // read when the limit is exactly its size.
    EXPECT_EQ(archive::readZipEntry(zip, QStringLiteral("trades.txt"), noughts.size()), noughts);
}
