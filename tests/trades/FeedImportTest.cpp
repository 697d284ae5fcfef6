/*
 * Imports generated files of three feeds, Admin NOTIS, QT and the web trades, and checks what is
 * staged in the day table, what is booked, and what is refused or left out. One builder for each
 * feed fills a valid line by field number and lets a test override single fields, so a case shows
 * only what is odd about it. The import helper runs a file as a given type, with pricing turned
 * off. Files are often imported twice, since a feed is expected to add only the trades it has not
 * seen.
 */
#include "OtherDayText.h"
#include "TradeFixture.h"

#include "common/SchemaSteps.h"
#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "trades/TradeSteps.h"
#include "trades/readers/FeedImports.h"

#include <map>

namespace velto::test {
namespace {

using trades::FileType;
using trades::TradeImportRun;

// A line of `count` comma-separated fields (numbered from 1, as the feeds'
// layouts number them), the given ones filled.
QString fieldsLine(int count, const std::map<int, QString>& values) {
    // The list starts with `count` empty texts, so fields not given come out as nothing between
    // two commas.
    QStringList fields(count);
    // Positions count from 1 and the list from 0. A position must lie between 1 and `count`, as no
    // check is made here.
    for (const auto& [position, value] : values)
        fields[position - 1] = value;
    return fields.join(QLatin1Char(','));
}

// The Admin NOTIS file: 27 fields, the trade time in the 23rd.
QString notisLine(int no, const QString& client, bool buy = true, int qty = 2, std::map<int, QString> changes = {}) {
    // The order number in field 24 is the trade number added to a 16-digit base, so trade 3 gets
    // 1100000000000003. The sum needs 64 bits, hence the LL.
    std::map<int, QString> f{{1, QString::number(no)},
                             {2, "11"},
                             {3, "FUTCUR"},
                             {4, "USDINR"},
                             {5, "28 MAR 2012"},
                             {6, "0"},
                             {7, "XX"},
                             {12, "777"},
                             {14, buy ? "1" : "2"},
                             {15, QString::number(qty)},
                             {16, "51.2525"},
                             {18, client},
                             {19, "12345"},
                             {22, "26 Mar 2012 10:15:01"},
                             {23, "26 Mar 2012 10:15:01"},
                             {24, QString::number(1100000000000000LL + no)},
                             {26, "26 Mar 2012 10:15:00"},
                             {27, "111111111111000"}};
    // The changes go in last, so they replace a default or fill a field that is otherwise empty.
    // The two builders below work the same way.
    for (const auto& [position, value] : changes)
        f[position] = value;
    return fieldsLine(27, f);
}

// A QT fill: 29 fields after a heading; the expiry in seconds since 1980.
QString qtFill(int no, const QString& client, bool buy = true, int qty = 2, std::map<int, QString> changes = {}) {
    // From 1 January 1980 to 28 March 2012 is 11775 days, and 11775 x 86400 gives 1017360000
    // seconds.
    const qint64 expiry = QDate(1980, 1, 1).daysTo(QDate(2012, 3, 28)) * 86400;
    std::map<int, QString> f{{1, "QT" + QString::number(no)},
                             {3, "12345"},
                             {5, client},
                             {9, buy ? "1" : "2"},
                             {12, "51.2500"},
                             {13, QString::number(qty)},
                             {14, "03-26-2012 10:15:01"},
                             {17, QString::number(1100000000000000LL + no)},
                             {18, QString::number(no)},
                             {21, "NSECD"},
                             {22, QString::number(expiry)},
                             {23, "USDINR FUT"},
                             {25, "FUTCUR"},
                             {27, "0"}};
    for (const auto& [position, value] : changes)
        f[position] = value;
    return fieldsLine(29, f);
}

// A web trade: 17 fields after a heading, quantities in units.
QString webTrade(int no, const QString& client, int units = 1000, std::map<int, QString> changes = {}) {
    // The sign of the units is the only sign of a sale in this layout, as there is no field for
    // the side. Field 17 holds the units divided by 1000, so -1000 units give -1.
    std::map<int, QString> f{{1, "26-Mar-2012"},
                             {2, "10:15:00"},
                             {3, "10:15:01"},
                             {4, QString::number(no)},
                             {5, QString::number(1100000000000000LL + no)},
                             {6, client},
                             {8, "12345"},
                             {9, "USDINR"},
                             {10, "28-MAR-2012"},
                             {11, "0"},
                             {12, "FX"},
                             {13, "FUTCURUSDINR28MAR2012"},
                             {14, QString::number(units)},
                             {15, "51.25"},
                             {16, "51.25"},
                             {17, QString::number(units / 1000)}};
    for (const auto& [position, value] : changes)
        f[position] = value;
    return fieldsLine(17, f);
}

class FeedImportTest : public TradeFixture {
protected:
    // The batch flag is off unless a test asks for it. Outcome, message and counts come back in
    // the result for the caller to check.
    trades::TradeImportResult import(const QString& path, FileType type, bool batch = false) {
        trades::ImportParams p = params(path);
        p.fileType = type;
        p.batchMode = batch;
        return TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(true));
    }
    QString day() const { return trades::tradeDayTable(QStringLiteral("NSE"), kDay); }
};

TEST_F(FeedImportTest, AdminNotisStagesOnlyWhatIsNewAtEachRun) {
    // A yen pair's contracts are 1000 units by the contract master: its
    // trades are found again by their contracts, not by a fixed size.
    insert(tables::RBIREFRATE, {{"TRDATE", kDay}, {"SYMB", "USDJPY"}, {"REF_RATE", 102.5}});
    // Of these five lines the third has status 16 and is skipped, which leaves four to stage. The
    // last is a sale of 4 USDJPY, booked as 4 x 1000 = 4000 units with a minus sign.
    QStringList lines{notisLine(1, "CL001"), notisLine(2, "CL002", false, 3),
                      notisLine(3, "CL001", true, 1, {{2, "16"}}), notisLine(4, "CL001", true, 1, {{27, "111'000"}}),
                      notisLine(8, "CL002", false, 4, {{4, "USDJPY"}})};
    const QString path = writeLines(lines, QStringLiteral("notis.txt"));
    const auto first = import(path, FileType::AdminNotis, true);
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
    EXPECT_EQ(first.procedure, QStringLiteral("NSENOTISImport"));
    EXPECT_EQ(first.reader->imported, 4);  // status 16 never
    EXPECT_EQ(count(day(), QStringLiteral("TRADESTATUS = '16'")), 0);
    EXPECT_EQ(count(day(), QStringLiteral("CTCLID = '111 000'")), 1);  // an apostrophe loads as a blank
    EXPECT_EQ(count(day(), QStringLiteral("TRADEPRICE = 51.2525 AND REVERSECODE = 'BROKER'")), 4);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("SYMBOL = 'USDJPY' AND TRN_QTY = -4000")), 1);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'CL002' AND TRN_QTY = -3000")), 1);
    const qint64 booked = bookRows();

    // The same file again must find each of its trades already there, the USDJPY one included, and
    // so leave the book as it is.
    const auto unchanged = import(path, FileType::AdminNotis, true);
    EXPECT_EQ(unchanged.reader->imported, 0);
    EXPECT_EQ(bookRows(), booked);

    lines << notisLine(5, "CL001") << notisLine(6, "CL002") << notisLine(7, "CL002", false, 2);
    // The file is written again under its old name with three lines added, as a feed that grows
    // through the day. Only the new lines count, and each trade books two rows, one for the client
    // and one for the other side, so the book grows by 3 x 2 = 6.
    const auto grown = import(writeLines(lines, QStringLiteral("notis.txt")), FileType::AdminNotis, true);
    EXPECT_EQ(grown.reader->imported, 3);
    EXPECT_EQ(bookRows(), booked + 6);
}

TEST_F(FeedImportTest, FeedsLeaveOutBadRecordsAndStageTheRest) {
    // Only the first line is sound. The others have a 13-character text in field 12, letters for a
    // quantity, an impossible date, a record of two fields, and a strike that is no number.
    const QString notis = writeLines(
        {notisLine(1, "CL001"), notisLine(2, "CL001", true, 2, {{12, "ABCDEFGHIJKLM"}}),
         notisLine(3, "CL001", true, 2, {{15, "abc"}}), notisLine(4, "CL001", true, 2, {{22, "99 XYZ 2012 10:00:00"}}),
         QStringLiteral("5,11"), notisLine(6, "CL001", true, 2, {{6, "8x1.5"}, {7, "CE"}})},
        QStringLiteral("notis-bad.txt"));
    const auto result = import(notis, FileType::AdminNotis);
    // Bad records do not stop a feed: the import ends as Done with the one good trade staged, and
    // the message gives the number left out and the path of the log.
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.reader->imported, 1);
    EXPECT_TRUE(result.message.text.startsWith(QLatin1String("5 record(s) of the file left out; see ")))
        << result.message.text.toStdString();
    EXPECT_TRUE(result.message.text.contains(result.reader->logPath));
    EXPECT_EQ(result.reader->badLines.count(), 2);  // the dates; the loader logs the other two
    // The rejected records are kept in a file beside the log, one line for each of the five, so
    // they can be looked up after the import.
    QFile bad(QFileInfo(result.reader->logPath).path() + QStringLiteral("/trnotis.bad"));
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
    EXPECT_EQ(bad.readAll().count('\n'), 5);
}

// Another day's file is refused as such; an empty file, a heading alone
// or a file of another layout is called what it is.
TEST_F(FeedImportTest, FeedsRefuseAFileOfAnotherDayLayoutOrNone) {
    // Each expected message depends on the path, which is known only once the loop has written the
    // file. The cases therefore hold functions that take the path and return the text.
    const auto otherDay = [](const QString& path) { return test::otherDayShown(path); };
    const auto empty = [](const QString& path) { return files::emptyFileText(path); };
    const auto undated = [](const QString& layout, int line, int field, const QString& text) {
        // The inner function is called long after undated() has returned, so it has to hold
        // copies. References to the layout and the text would point at temporaries that are gone
        // by then.
        return [=](const QString& path) {
            return QStringLiteral(
                       "The file %1 is not of the layout \"%2\": line %3 has no date in field %4 (\"%5\"). "
                       "Nothing was imported.")
                .arg(QDir::toNativeSeparators(path), layout)
                .arg(line)
                .arg(field)
                .arg(text);
        };
    };
    const struct {
        FileType type;
        QStringList lines;
        std::function<QString(const QString& path)> message;
    } cases[] = {
        {FileType::AdminNotis, {notisLine(1, "CL001", true, 2, {{23, "27 Mar 2012 10:00:00"}})}, otherDay},
        {FileType::AdminNotis,
         {notisLine(1, "CL001", true, 2, {{23, "CL001"}}), notisLine(2, "CL001", true, 2, {{23, "CL001"}})},
         undated("Admin NOTIS", 1, 23, "CL001")},
        {FileType::QtImport,
         {QStringLiteral("heading"), qtFill(1, "CL001", true, 2, {{14, "03-27-2012 10:00:00"}})},
         otherDay},
        {FileType::QtImport, {QStringLiteral("heading only")}, empty},
        {FileType::QtImport, {QStringLiteral("heading"), QStringLiteral("1,2,3")}, undated("QT Import", 2, 14, "")},
        {FileType::CorvexWeb, {QStringLiteral("heading"), webTrade(1, "CL001", 1000, {{1, "27-Mar-2012"}})}, otherDay},
        {FileType::CorvexWeb, {QStringLiteral("heading")}, empty},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The counter gives each case a file of its own and is also what a failed check prints to
        // tell which case it was.
        const QString path = writeLines(c.lines, QStringLiteral("other%1.txt").arg(++n));
        const auto result = import(path, c.type);
        EXPECT_EQ(result.message.text, c.message(path)) << n;
        EXPECT_FALSE(result.committed) << n;
    }
}

TEST_F(FeedImportTest, QtStagesTheCurrencySegmentsFillsOnce) {
    // Four fills follow the heading. The third is of another segment and is passed over without
    // being counted as bad; the fourth lacks the blank in its symbol and is. That leaves two to
    // stage.
    const QStringList lines{QStringLiteral("QTTRADEID,QTORDERID,USERID"), qtFill(1, "CL001"),
                            qtFill(2, "CL002", false, 3), qtFill(3, "CL001", true, 2, {{21, "NSEFO"}}),
                            qtFill(4, "CL001", true, 1, {{23, "USDINR"}})};
    const QString path = writeLines(lines, QStringLiteral("qt.csv"));
    const auto first = import(path, FileType::QtImport);
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
    EXPECT_EQ(first.reader->imported, 2);
    EXPECT_EQ(first.reader->badLines.count(), 1);  // a symbol without its blank
    // The expiry inside the security name has been worked out from the seconds in field 22, and
    // the time has been cut from the date and time in field 14.
    EXPECT_EQ(count(day(), QStringLiteral("SECURITYNAME = 'FUTCURRIRUSDINR28MAR2012' AND OPTIONTYPE = 'FX' "
                                          "AND TMID = '12345' AND TRADE_TIME = '10:15:01'")),
              2);
    EXPECT_EQ(count(day(), QStringLiteral("ORGCLIENTID = 'CL002' AND UNIT = -3 AND BUYSELLIND = '2'")), 1);
    const auto again = import(path, FileType::QtImport);
    EXPECT_EQ(again.reader->imported, 0);
    // Only the two fills staged before count as rejected. The one of the other segment and the bad
    // one are not among them.
    EXPECT_EQ(again.reader->rejected, 2);
}

// Part of a day is dropped: 86399 seconds are still the first day and 86400 begin the second. A
// negative number or a text gives no value, which valueOr turns into the null date that {} stands
// for in the table. No database is needed, so this is a plain test without the fixture.
TEST(QtMaturity, SecondsSince1980AreTheDayTheyFallIn) {
    const struct {
        const char* seconds;
        QDate day;
    } cases[] = {{"0", {1980, 1, 1}},
                 {"86400", {1980, 1, 2}},
                 {"86399", {1980, 1, 1}},
                 {"1017360000", {2012, 3, 28}},
                 {"-1", {}},
                 {"soon", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(trades::QTImport::maturity(QString::fromLatin1(c.seconds)).valueOr(QDate()), c.day) << c.seconds;
}

TEST_F(FeedImportTest, WebTradesKeepTheirUnitsAndSide) {
    // The four trades are a sale by its minus sign, one of zero units, one with no member id in
    // field 8, and an option with a strike of 52.
    const QStringList lines{QStringLiteral("TRADE_DATE,ORDER_TIME,TRADE_TIME"), webTrade(1, "CL001", -1000),
                            webTrade(2, "CL002", 0), webTrade(3, "CL002", 2000, {{8, ""}}),
                            webTrade(4, "CL001", 3000, {{13, "OPTCURUSDINR28MAR2012"}, {12, "CE"}, {11, "52"}})};
    const QString path = writeLines(lines, QStringLiteral("web.csv"));
    const auto first = import(path, FileType::CorvexWeb);
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
    EXPECT_EQ(first.reader->imported, 3);  // not the one without a member id
    // The quantity is already in units, so -1000 is kept as it is and not multiplied by a lot
    // size. The side is read from the sign: below zero is '2'.
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'CL001' AND TRN_QTY = -1000 AND BUYSELLIND = '2'")),
              1);
    // Zero units count as the buying side, '1', and the trade is staged, not dropped.
    EXPECT_EQ(count(day(), QStringLiteral("TRN_QTY = 0 AND BUYSELLIND = '1'")), 1);
    EXPECT_EQ(count(day(), QStringLiteral("INSTRUMENT_TYPE = 'OPTCUR' AND TRN_QTY = 3000")), 1);
    const auto again = import(path, FileType::CorvexWeb);
    EXPECT_EQ(again.reader->imported, 0);
}

// A currency price runs to four decimals, through the web file as through
// the NOTIS feed; an older company's web table, kept at two, is widened.
TEST_F(FeedImportTest, WebTradePricesKeepFourDecimals) {
    const QString web = table(schema::Table{"TRCORWEB"});
    // The table is made anew by hand with prices of two decimals, to stand for a company set up
    // with the narrower columns.
    db().execute(QStringLiteral("DROP TABLE %1").arg(web));
    db().execute(QStringLiteral("CREATE TABLE %1 (TRADE_DATE VARCHAR(11), ORDER_TIME VARCHAR(8), TRADE_TIME "
                                "VARCHAR(8), TRADENO VARCHAR(20), ORDERNO VARCHAR(20), CLIENTCODE VARCHAR(20), "
                                "CPCODE VARCHAR(20), TMID VARCHAR(10), SYMBOL VARCHAR(25), EXPIRYDATE VARCHAR(11), "
                                "STRIKEPRICE NUMERIC, OPTIONTYPE VARCHAR(2), SECURITYNAME VARCHAR(100), TRN_QTY "
                                "NUMERIC, TRADEPRICE NUMERIC(14,2), NETPRICE NUMERIC(14,2), UNIT NUMERIC)")
                     .arg(web));
    // The schema steps have to run before the import. With the columns still at two decimals the
    // loaded price could not keep its 51.2525.
    EXPECT_FALSE(ensure(session, trades::declaredSteps()).isEmpty());
    for (const char* column : {"TRADEPRICE", "NETPRICE"}) {
        // The type is read back from the database, so the check is on the column as it now stands.
        // Both price columns are looked at, since each has to be widened.
        const auto type = db().dialect().columnType(db(), owner(), QStringLiteral("TRCORWEB"), QLatin1String(column));
        ASSERT_TRUE(type);
        EXPECT_EQ(type->declaration(), QStringLiteral("NUMBER(16,4)")) << column;
    }
    const QString path = writeLines({QStringLiteral("TRADE_DATE,ORDER_TIME,TRADE_TIME"),
                                     webTrade(1, "CL001", 1000, {{15, "51.2525"}, {16, "51.2525"}})},
                                    QStringLiteral("web.csv"));
    const auto imported = import(path, FileType::CorvexWeb);
    ASSERT_EQ(imported.outcome, Outcome::Done) << imported.message.text.toStdString();
    // The book is checked, not the web table, which shows that all four decimals last the whole
    // way from the file through staging to the booked trade.
    EXPECT_EQ(count(tables::CUTRNMAST,
                    QStringLiteral("CLIENTCODE = 'CL001' AND TRADEPRICE = 51.2525 AND NETPRICE = 51.2525")),
              1);
}

}  // namespace
}  // namespace velto::test
