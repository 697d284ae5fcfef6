/*
 * Imports small code files into the NSDL and CDSL lists and checks the outcome, the message and
 * the stored rows. Each load replaces the chosen depository's list as a whole or, when a line or
 * the file is bad, leaves the earlier list as it was. The tests build on this by loading several
 * times in a row and reading the table after each.
 */
#include "TestDatabase.h"
#include "TestFiles.h"
#include "clients/StaticCodeList.h"

#include <QTemporaryDir>

using namespace velto;
using namespace velto::clients;

namespace {

StaticCodeRequest request(const QString& path, Depository depository) {
    StaticCodeRequest r;
    r.path = path;
    r.depository = depository;
    return r;
}

class StaticCodeListTest : public test::DatabaseTest {
protected:
    RunResult load(const QByteArray& content, Depository depository = Depository::Nsdl) {
        // The same name each time, so a later load overwrites the file of the one before. The
        // folder belongs to the fixture, and its files go with it after each test.
        const QString path = folder.filePath(QStringLiteral("codes.txt"));
        test::write(path, content);
        return importStaticCodes(session, request(path, depository));
    }
    QStringList nsdl() {
        return rows("SELECT FIELD_NAME, CODE, DESCRIPTION FROM " + table(tables::STATIC_CODE) +
                    " ORDER BY FIELD_NAME, CODE");
    }
    QTemporaryDir folder;
};

TEST_F(StaticCodeListTest, TheFileReplacesTheDepositorysListAsItStands) {
    // Every comma separates, even between quotes: the OCC line gives "01" with its quotes kept,
    // then a third field cut off at "Service, while the rest becomes a fourth field that is
    // dropped. Of the five lines, the blank one and the one starting with a comma are skipped, so
    // three rows count.
    RunResult r = load("A,B,C,D\r\n,x,y\r\n\r\nOCC,\"01\",\"Service, private\"\r\nRES,I,Indian caf\xe9\r\n");
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(r.message.text, QStringLiteral("File Successfully Imported"));
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(nsdl(), (QStringList{"A|B|C", "OCC|\"01\"|\"Service", QStringLiteral("RES|I|Indian caf\u00e9")}))
        << "no quoting, later fields passed over, blank and first-field-empty lines skipped, Windows-1252";
    ASSERT_EQ(load("A,B,C\r\n").outcome, Outcome::Done);
    ASSERT_EQ(load("A,B,C\r\n").outcome, Outcome::Done);
    EXPECT_EQ(nsdl(), QStringList{"A|B|C"}) << "the same file twice: each line once";

    ASSERT_EQ(load("X,Y,Z\r\n", Depository::Cdsl).outcome, Outcome::Done);
    EXPECT_EQ(nsdl(), QStringList{"A|B|C"}) << "the CDSL list is another table";
    EXPECT_EQ(count(tables::STATIC_CODE1), 1);

    // Unlike a bad line, lines that are merely skipped do not stop the import, so the old list is
    // replaced by nothing.
    EXPECT_EQ(load("\r\n,only,commas\r\n").outcome, Outcome::Done);
    EXPECT_TRUE(nsdl().isEmpty()) << "a file without a code empties the list";
}

TEST_F(StaticCodeListTest, ABadLineOrAnUnreadableFileLeavesThePreviousList) {
    ASSERT_EQ(load("A,B,C\r\n").outcome, Outcome::Done);
    RunResult r = load("D,E,F\r\nSHORT,LINE\r\n");
    EXPECT_EQ(r.outcome, Outcome::Refused);
    ASSERT_EQ(r.badLines.count(), 1);
    EXPECT_EQ(r.badLines.kept().first().line, 2);
    EXPECT_EQ(r.badLines.kept().first().reason, QStringLiteral("fewer than three fields"));
    EXPECT_EQ(nsdl(), QStringList{"A|B|C"});

    // A file that cannot be opened is Failed, whereas bad content is Refused. Callers can tell the
    // two apart, and the list survives both.
    r = importStaticCodes(session, request(folder.filePath(QStringLiteral("missing.txt")), Depository::Nsdl));
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(nsdl(), QStringList{"A|B|C"});

    EXPECT_EQ(importStaticCodes(session, request(QString(), Depository::Nsdl)).message.text,
              QStringLiteral("DO NOT LEFT BLANK"));
    // codes.txt is still there from the loads above, so the depository is the one thing left to
    // complain about.
    EXPECT_EQ(importStaticCodes(session, request(folder.filePath(QStringLiteral("codes.txt")), Depository::None))
                  .message.text,
              QStringLiteral("Select NSDL or CDSL!"));
}

}  // namespace
