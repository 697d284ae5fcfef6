/*
 * Writes small database lists into a temporary folder and checks how readDbList splits them into
 * rows of company name, database and user. The cases cover ragged lines, two text encodings, an
 * empty file and an absent one.
 */
#include "shell/DbListFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto::shell;

namespace {

// The QFile closes as it goes out of scope, so the bytes are on disk before the caller reads the
// path. WriteOnly truncates, so a second call in the same folder replaces the first list.
QString writeList(QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath(QStringLiteral("dblist.dbl"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

TEST(DbListFile, FieldsAreTakenExactlyAsTheyStand) {
    QTemporaryDir dir;
    // The blank line still takes a place, as row 1, and fields after the third are dropped:
    // "Extra|a|B|ignored|also" has the user "B".
    const auto rows = readDbList(writeList(dir,
                                           "ACME 2024-25|sqlite:acme| veltodb \r\n"
                                           "\r\n"
                                           "Two fields|postgres:books\r\n"
                                           "Extra|a|B|ignored|also\r\n"
                                           "Caf\xc3\xa9 UTF-8|x|\n"
                                           "Last line without end"));
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].companyName, QStringLiteral("ACME 2024-25"));
    EXPECT_EQ(rows[0].dbUser, QStringLiteral(" veltodb "));
    EXPECT_EQ(rows[1].companyName, QString());
    EXPECT_EQ(rows[2].database, QStringLiteral("postgres:books"));
    EXPECT_EQ(rows[2].dbUser, QString());
    EXPECT_EQ(rows[3].dbUser, QStringLiteral("B"));
    EXPECT_EQ(rows[4].companyName, QStringLiteral("Café UTF-8"));
    EXPECT_EQ(rows[5].companyName, QStringLiteral("Last line without end"));

    // Row 2 names no user and falls back to SYSADM; a named one is upper-cased.
    EXPECT_EQ(schemaOwnerOf(rows[2]), QStringLiteral("SYSADM"));
    EXPECT_EQ(schemaOwnerOf({QString(), QString(), QStringLiteral("veltodb")}), QStringLiteral("VELTODB"));
}

TEST(DbListFile, AnsiTextAndEmptyFiles) {
    QTemporaryDir dir;
    // A lone 0xE9 is not valid UTF-8, so it has to be read as ANSI. value(0) yields an empty row
    // if nothing was read, which fails the comparison without an index out of range.
    EXPECT_EQ(readDbList(writeList(dir, "Caf\xe9|x|y\r\n")).value(0).companyName, QStringLiteral("Café"));
    EXPECT_TRUE(readDbList(writeList(dir, "")).isEmpty());
}

TEST(DbListFile, AMissingListIsReportedNotIgnored) {
    QTemporaryDir dir;
    try {
        readDbList(dir.filePath(QStringLiteral("dblist.dbl")));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("dblist.dbl was not found"), std::string::npos) << e.what();
    }
}

}  // namespace
