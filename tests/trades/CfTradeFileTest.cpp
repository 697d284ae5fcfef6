/*
 * Checks the round trip of carried-forward trades through a CSV file: CfTradeFile exports them
 * from one company's book and imports them into another's. The fixture books five trades that
 * differ in what the export has to sort out, and the tests compare the lines of the file, the rows
 * booked back and the counts of booked and rejected lines. To stand for another company, a test
 * deletes trades from the same database and imports into what is left. Trade numbers come from a
 * counter in the fixture, so the order of bookings matters.
 */
#include "TradeFixture.h"

#include "common/DataLock.h"
#include "trades/editing/CfTradeFile.h"

#include <QFile>

namespace velto::test {
namespace {

using trades::CfTradeFile;

const QString kNse = QStringLiteral("NSE");

class CfTradeFileTest : public TradeFixture {
protected:
    // The trades are numbered 1 to 5 in this order. An export for NSE takes 1 and 2, one for "All"
    // takes 3 as well.
    CfTradeFileTest() {
        carried({{"CLIENTCODE", "CL001"}, {"TRN_QTY", -5000}, {"ORGCLIENTID", "C1"}, {"TMID", "12345"}});
        carried({{"CLIENTCODE", "CL002"}, {"TRN_QTY", 0}, {"STRIKEPRICE", 0.5}, {"OPTIONTYPE", "XX"}});
        carried({{"CLIENTCODE", "CL001"}, {"EXCHANGE", "BSE"}});
        carried({{"CLIENTCODE", "NOBODY"}});                        // no client: not exported
        carried({{"CLIENTCODE", "CL001"}, {"TRADESTATUS", "11"}});  // not carried forward
    }

    void carried(const Values& values) {
        // Defaults of a carried-forward trade, which a test overrides in the fields it is about. A
        // braced list is evaluated from left to right, so ++no_ in TRADENO takes effect before
        // ORDERNO adds no_: the first trade gets 1 and 1100000000000001.
        Values row{{"TRADE_DATE", kDay},
                   {"EXCHANGE", kNse},
                   {"TRADESTATUS", "CF"},
                   {"INSTRUMENT_TYPE", "FUTCUR"},
                   {"SYMBOL", "USDINR"},
                   {"EXPIRYDATE", kExpiry},
                   {"SECURITYNAME", kContract},
                   {"OPTIONTYPE", "FX"},
                   {"STRIKEPRICE", 0},
                   {"TRN_QTY", 2000},
                   {"TRADEPRICE", 51.123456},
                   {"NETPRICE", 51.123456},
                   {"USERID", "777"},
                   {"TRADE_TIME", "10:15:01"},
                   {"ORDER_TIME", "10:15:00"},
                   {"TRADENO", ++no_},
                   {"ORDERNO", 1100000000000000LL + no_},
                   {"MULTIPLIER", 1}};
        insert(tables::CUTRNMAST, overridden(row, values));
    }
    QStringList fileLines(const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        // The last line needs its line end too; the split then yields an empty last piece, which
        // SkipEmptyParts drops.
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    QString path(const char* name) { return folder.filePath(QLatin1String(name)); }
    // ORDERNO is read as text so that its 16 digits compare exactly; a NULL shows as "~".
    QStringList book(const char* where) {
        return rows(
            QStringLiteral(
                "SELECT TRADENO, CAST(ORDERNO AS VARCHAR(25)), TRN_QTY, BUYSELLIND, OPTIONTYPE, TMID, SECURITYNAME, "
                "TRADE_TIME, ORDER_TIME, CLIENTCODE, BOOKTYPE, OPENCLOSFLAG FROM %1 WHERE %2 "
                "ORDER BY TRADENO")
                .arg(table(tables::CUTRNMAST), QLatin1String(where)));
    }

    // Goes up with each call of carried(), even one that overrides TRADENO, and deleting trades
    // does not set it back.
    int no_ = 0;
};

TEST_F(CfTradeFileTest, TheExportWritesTheTradeFileLayout) {
    const RunResult result = CfTradeFile(session).exportTrades({kNse, kDay, path("NSEClient.csv")});
    EXPECT_EQ(result.message.text, QStringLiteral("Trades Exported Successfully"));
    EXPECT_EQ(result.rows, 2);
    const QStringList lines = fileLines(path("NSEClient.csv"));
    ASSERT_EQ(lines.size(), 2);
    // The sign of the quantity moves into a field of its own: -5000 is written as 2 and 5000. The
    // price is rounded to four decimals, 51.123456 to 51.1235, which a later comparison with the
    // book has to allow for.
    EXPECT_EQ(lines[0], QStringLiteral("1,CF,FUTCUR,USDINR,28MAR2012,0,FX,,,1,RL,1,777,11,2,5000,51.1235,1,C1,12345,"
                                       "OPEN,UNCOVER,26 MAR 2012 10:15:01,26 MAR 2012 10:15:01,1100000000000001,Nil,"
                                       "26 MAR 2012 10:15:00,NSE,CL001,1"));
    // A quantity of 0 is a buy; empty member codes count as the member's own (field 18).
    const QStringList second = lines[1].split(QLatin1Char(','));
    ASSERT_EQ(second.size(), 30);
    EXPECT_EQ(second[5], QStringLiteral(".5"));
    EXPECT_EQ(second[6], QStringLiteral("XX"));
    EXPECT_EQ(second[14], QStringLiteral("1"));
    EXPECT_EQ(second[17], QStringLiteral("2"));

    // The BSE trade joins the two of NSE; the trade of NOBODY and the one with status 11 stay out
    // here too.
    EXPECT_EQ(CfTradeFile(session).exportTrades({QStringLiteral("All"), kDay, path("AllClient.csv")}).rows, 3);
    EXPECT_EQ(CfTradeFile(session).exportTrades({kNse, kDay.addDays(1), path("none.csv")}).message.text,
              QStringLiteral("No Trades Found"));
    EXPECT_FALSE(QFile::exists(path("none.csv")));
}

TEST_F(CfTradeFileTest, ImportedIntoAnotherCompanyItGivesTheSameTradesAndTwiceNothing) {
    CfTradeFile(session).exportTrades({QStringLiteral("All"), kDay, path("AllClient.csv")});
    // Another company: this one's book emptied of the day's carried-forward trades.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE TRADESTATUS = 'CF'").arg(table(tables::CUTRNMAST)));
    // The request names no exchange, as this file holds trades of both NSE and BSE.
    const trades::CfImportResult first = CfTradeFile(session).importTrades({{}, kDay, path("AllClient.csv")});
    EXPECT_EQ(first.message.text, QStringLiteral("Trades Imported Successfully"));
    EXPECT_EQ(first.rows, 3);
    EXPECT_EQ(first.rejected, 0);
    // Side 2 and quantity 5000 come back as -5000. Trade 2 left the book with XX and returns as
    // FX. BOOKTYPE and OPENCLOSFLAG, which carried() does not set, now hold the file's RL and
    // OPEN.
    EXPECT_EQ(book("TRADESTATUS = 'CF'"),
              (QStringList{"1|1100000000000001|-5000|2|FX|12345|FUTCURUSDINR28MAR2012|10:15:01|10:15:00|CL001|RL|OPEN",
                           "2|1100000000000002|0|1|FX|~|FUTCURUSDINR28MAR2012|10:15:01|10:15:00|CL002|RL|OPEN",
                           "3|1100000000000003|2000|1|FX|~|FUTCURUSDINR28MAR2012|10:15:01|10:15:00|CL001|RL|OPEN"}));
    const trades::CfImportResult again = CfTradeFile(session).importTrades({{}, kDay, path("AllClient.csv")});
    EXPECT_EQ(again.rows, 0);
    EXPECT_EQ(again.rejected, 3) << "a re-import compares the signed quantity, not the empty contracts";
}

// A re-import books nothing the book holds: a numbered line is known by
// its day and numbers, a line without numbers (the bill run carries its
// positions forward without them) by its whole trade.
TEST_F(CfTradeFileTest, AReimportKnowsTheBooksTradesWithOrWithoutNumbers) {
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
    const Values unnumbered{{"CLIENTCODE", "CL001"}, {"TRADENO", QVariant()}, {"ORDERNO", QVariant()}};
    carried(unnumbered);
    ASSERT_EQ(CfTradeFile(session).exportTrades({kNse, kDay, path("carried.csv")}).rows, 1);
    // Gives the same trade the numbers that carried() hands out first, so the two files describe
    // one trade, once without and once with its numbers.
    db().execute(QStringLiteral("UPDATE %1 SET TRADENO = 1, ORDERNO = 1100000000000001").arg(table(tables::CUTRNMAST)));
    ASSERT_EQ(CfTradeFile(session).exportTrades({kNse, kDay, path("numbered.csv")}).rows, 1);
    const QString otherContract = QStringLiteral("FUTCURUSDINR26APR2012");
    const struct {
        const char* what;
        bool numbered;
        Values book;  // how the book's trade differs from the line
        qint64 booked;
    } cases[] = {
        {"the trade itself", false, {}, 0},
        {"its price to more decimals than the file's", false, {{"TRADEPRICE", 51.12349}}, 0},
        {"another day's", false, {{"TRADE_DATE", kDay.addDays(-1)}}, 1},
        {"another exchange's", false, {{"EXCHANGE", "BSE"}}, 1},
        {"another client's", false, {{"CLIENTCODE", "CL002"}}, 1},
        {"another contract's", false, {{"EXPIRYDATE", QDate(2012, 4, 26)}, {"SECURITYNAME", otherContract}}, 1},
        {"another strike's", false, {{"STRIKEPRICE", 1}}, 1},
        {"another option type's", false, {{"OPTIONTYPE", "CE"}}, 1},
        {"another quantity's", false, {{"TRN_QTY", -2000}}, 1},
        {"another price's", false, {{"TRADEPRICE", 51.2}}, 1},
        {"an ordinary trade's", false, {{"TRADESTATUS", "11"}}, 1},
        {"the numbered trade itself", true, {}, 0},
        {"the same numbers another day", true, {{"TRADE_DATE", kDay.addDays(-1)}}, 1},
    };
    // The book holds one variant of the trade and the file one line, so the line is either booked
    // or rejected. A book price of 51.12349 matches the file's 51.1235 because it rounds to it at
    // four decimals; 51.2 does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
        // Back to 0, so that the trade booked below gets 1 and 1100000000000001, as in
        // numbered.csv.
        no_ = 0;
        Values book = c.numbered ? Values{{"CLIENTCODE", "CL001"}} : unnumbered;
        // Appended behind the base values: for another client CLIENTCODE then stands twice in the
        // list, and the later CL002 has to win.
        book.insert(book.end(), c.book.begin(), c.book.end());
        carried(book);
        const trades::CfImportResult result =
            CfTradeFile(session).importTrades({{}, kDay, path(c.numbered ? "numbered.csv" : "carried.csv")});
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(result.rows, c.booked);
        EXPECT_EQ(result.rejected, 1 - c.booked);
    }
}

TEST_F(CfTradeFileTest, BadLinesAndOtherDaysChangeNothing) {
    // The fixture books no trade 9, so counting that number shows what this file booked. Field 25,
    // the order number, is empty.
    const QString good = QStringLiteral(
        "9,CF,FUTCUR,USDINR,28MAR2012,0,XX,,,1,RL,1,777,11,1,3000,51.5,1,C1,"
        "TM1234567,OPEN,UNCOVER,26 MAR 2012 10:15:01,,,Nil,26 MAR 2012 10:15:00,NSE,"
        "CL001,1");
    struct Case {
        const char* what;
        QStringList lines;
        const char* says;
    };
    QStringList shortLine = good.split(QLatin1Char(','));
    shortLine.removeLast();
    QStringList badExpiry = good.split(QLatin1Char(','));
    badExpiry[4] = QStringLiteral("28XYZ2012");
    QStringList otherDay = good.split(QLatin1Char(','));
    otherDay[22] = QStringLiteral("27 MAR 2012 10:15:01");
    // Indexes count from 0 but the messages from 1: withField(15, "3x000") spoils what the import
    // reports as field 16.
    const auto withField = [&](int index, const char* text) {
        QStringList fields = good.split(QLatin1Char(','));
        fields[index] = QLatin1String(text);
        return fields.join(QLatin1Char(','));
    };
    const Case cases[] = {
        {"a line of 29 fields", {good, shortLine.join(QLatin1Char(','))}, "Line 2: field 29: 29 fields"},
        {"an expiry that is no date", {good, badExpiry.join(QLatin1Char(','))}, "Line 2: field 5: no expiry date"},
        {"a file of another day", {otherDay.join(QLatin1Char(','))}, "File Doesn't belong to given date"},
        // Money is a number and nothing else, never the digits it begins with.
        {"a quantity with text in it", {good, withField(15, "3x000")}, "Line 2: field 16: "},
        {"a price with text in it", {good, withField(16, "8x1.5")}, "Line 2: field 17: "},
        {"a multiplier with text in it", {good, withField(29, "1x0")}, "Line 2: field 30: "},
        {"a strike with text in it", {good, withField(5, "8x4")}, "Line 2: field 6: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = writeLines(c.lines, QStringLiteral("cf.csv"));
        const trades::CfImportResult result = CfTradeFile(session).importTrades({{}, kDay, file});
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.says))) << result.message.text.toStdString();
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADENO = 9")), 0);
    }
    // The good line alone: "XX" is a future, an eight-character member code
    // keeps five; a line without an order number is known by its whole
    // trade: the file's two such lines are both booked, and not again.
    const QString file = writeLines({good, good}, QStringLiteral("cf.csv"));
    // Both lines carry trade number 9, but without an order number that does not make the second a
    // repeat of the first.
    EXPECT_EQ(CfTradeFile(session).importTrades({{}, kDay, file}).rows, 2);
    EXPECT_EQ(book("TRADENO = 9"),
              (QStringList{"9|~|3000|1|FX|TM123|FUTCURUSDINR28MAR2012|10:15:01|10:15:00|CL001|RL|OPEN",
                           "9|~|3000|1|FX|TM123|FUTCURUSDINR28MAR2012|10:15:01|10:15:00|CL001|RL|OPEN"}));
    EXPECT_EQ(CfTradeFile(session).importTrades({{}, kDay, file}).rejected, 2);
    // A locked day refuses the file.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {kDay});
    // A lock date equal to the day of the file already blocks it. The message is what proves the
    // refusal, since a re-import on an open day would leave the count at 2 as well.
    EXPECT_EQ(CfTradeFile(session).importTrades({{}, kDay, file}).message.text,
              QString::fromLatin1(kDataLockedMessage));
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADENO = 9")), 2);
}

}  // namespace
}  // namespace velto::test
