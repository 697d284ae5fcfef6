/*
 * Runs trade files through the loader route and holds the result to what the line-by-line route
 * books. The main test imports one file both ways, emptying the tables in between, and compares
 * the two books. The refusal tests hand in files that must fail as a whole and look for the
 * message and for empty tables. One test needs no import: it compares the generated control text
 * with a stored copy.
 */
#include "CommodityFixture.h"
#include "DataCase.h"
#include "commodity/trades/McxBulkFile.h"

#include <QDir>

namespace velto::test {
namespace {

const QString kImported = QStringLiteral("Information: Trade Imported Successfully");
const QString kBlank = QStringLiteral("Message: Blank Client Codes Exist. To Change Blank Codes Goto Trade Edit ");

class McxBulkImportTest : public CommodityFixture {
protected:
    // Lets one test import the same trades a second time as if they were new. The day's own table
    // is emptied only when staged() reports something in it.
    void clear() {
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COTRNMAST)));
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::DAYTASK)));
        if (staged())
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(day())));
    }
};

TEST_F(McxBulkImportTest, TheControlFileIsTheOlderOneLineForLine) {
    // Opened without the Text flag, so line endings are compared as they are stored.
    QFile expected(dataFolder(QStringLiteral("commodity/loader/trcom.sql")));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    // The path holds a space, backslashes and an apostrophe, so the match also covers how these
    // are written into the control text.
    EXPECT_EQ(commodity::sqlfile(QStringLiteral("D:\\MCX Files\\O'Neil\\TRD26032012.CSV"), QStringLiteral("VELTO")),
              QString::fromLatin1(expected.readAll()));
}

// Both ways into the book give one file the same trades: sized, with their
// units and mirrors, the non-"FUTCOM" line left out and a line repeated in
// the file booked once.
TEST_F(McxBulkImportTest, BooksAFileAsTheLineByLineReaderDoes) {
    branch(nullptr, "900", nullptr, nullptr);
    // Seven lines give five trades: 1003 is left out, and the second 1006 repeats the first,
    // because " 012 " and "12" are the same order number once read.
    const QString path = write({
        {.tradeNo = "1001", .side = "1", .quantity = "7.5"},
        {.tradeNo = "1002", .side = "2", .quantity = "6.5", .client = "CL002"},
        {.tradeNo = "1003", .instrument = "OPTCOM"},
        {.tradeNo = "1004", .user = "900", .client = "12345"},
        {.tradeNo = "1005", .user = "901", .client = "13527", .member = "7315"},
        {.tradeNo = "1006", .client = "CL002", .orderNo = " 012 "},
        {.tradeNo = "1006", .client = "CL002", .orderNo = "12"},
    });
    const auto byLine = import(request(path));
    ASSERT_EQ(byLine.run.outcome, Outcome::Done) << texts(byLine).join('\n').toStdString();
    const QStringList lineBook = book();
    // Five trades with a mirror each make ten rows; this also keeps the later comparison from
    // passing on two empty books.
    ASSERT_EQ(lineBook.size(), 10);
    // Without this the loader would meet the first run's trades as repeats, and the comparison
    // below would pass on the old rows.
    clear();

    const auto loaded = import(bulk(path));
    EXPECT_EQ(loaded.run.outcome, Outcome::Done) << texts(loaded).join('\n').toStdString();
    EXPECT_EQ(texts(loaded), (QStringList{kBlank, kImported}));
    EXPECT_EQ(book(), lineBook);
    ASSERT_TRUE(loaded.run.reader);
    EXPECT_EQ(loaded.run.reader->imported, 5);
    // The rejected line is the repeated 1006. The OPTCOM line is in neither count, so 5 + 1
    // accounts for six of the seven lines.
    EXPECT_EQ(loaded.run.reader->rejected, 1);
    EXPECT_EQ(count(tables::COTRNMAST, QStringLiteral("TRN_SLNO IS NULL OR UNIT IS NULL")), 0);
    // The loader's log stays in the user's folder; nothing is written beside
    // the trade file.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("work/trcom.log"))));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("TRD20120326.CSV")});

    // On a second run the five booked trades are refused along with the file's own repeat, hence
    // 6, while the book stays at ten rows.
    expectNothingBookedAgain(import(bulk(path)), {kBlank, kImported}, 6, 10, "MCX");
}

TEST_F(McxBulkImportTest, RefusesWithoutStagingOrBooking) {
    const struct {
        const char* name;
        QStringList lines;
        const char* shown;  // the first message, up to its first line end
    } cases[] = {
        {"a short record", {McxLine{}.text(), QStringLiteral("1002,11,,FUTCOM,GOLD")}, "import Aborted"},
        {"another day",
         {McxLine{.when = "27 MAR 2012 10:15:20"}.text()},
         "File Doesn't belong to given date: the file %1 is of 27-03-2012, not of 26-03-2012."},
        {"no file", {}, "Missing or Invalid Trade File!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list stands for the case with no file and leaves the path empty.
        const QString path = c.lines.isEmpty() ? QString() : writeLines(c.lines);
        const auto result = import(bulk(path));
        EXPECT_TRUE(result.run.failed());
        ASSERT_FALSE(result.messages.isEmpty());
        // A message naming the file names it by %1.
        const QString shown = QString::fromLatin1(c.shown);
        // Only the first line of the first message is compared, so text after a line end does not
        // matter here.
        EXPECT_EQ(result.messages[0].text.section(QLatin1Char('\n'), 0, 0),
                  shown.contains(u"%1") ? shown.arg(QDir::toNativeSeparators(path)) : shown);
        EXPECT_EQ(staged(), 0);
        EXPECT_EQ(count(tables::COTRNMAST), 0);
        EXPECT_EQ(count(tables::DAYTASK), 0);
    }
}

TEST_F(McxBulkImportTest, ABadLineIsNamedAndNothingIsStaged) {
    const struct {
        const char* name;
        McxLine line;
        const char* reason;
    } cases[] = {
        {"side neither 1 nor 2", {.tradeNo = "1002", .side = "3"}, "field 15"},
        {"price not a number", {.tradeNo = "1002", .price = "abc"}, "field 17"},
        {"another date", {.tradeNo = "1002", .when = "27 MAR 2012 10:15:20"}, "field 24"},
        {"trade number", {.tradeNo = "12345678901234567"}, "line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The good first line settles that the file is of the right day, so a second line of 27
        // March is reported as a bad field 24 and not as a file of another day.
        expectOneBadLine(import(bulk(writeLines({McxLine{}.text(), c.line.text()}))), "MCX", c.reason);
    }
}

}  // namespace
}  // namespace velto::test
