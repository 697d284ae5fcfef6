/*
 * Follows an order log through import, save, delete and report. Import loads the lines into the
 * session's order table and sets each terminal's order count against its trades in the day's
 * summary. Save then moves on from that session table to a saved table for the day, and the
 * reports read either the summary or the saved log. The tests therefore import first and save
 * second, and compare the summary before and after a refusal. The last steps of several tests
 * depend on what the session table still holds.
 */
#include "OrderLogFixture.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/loader/BulkLoader.h"
#include "trades/positions/OrderFileImport.h"
#include "trades/positions/OrderTradeReport.h"
#include <QFile>

namespace velto::test {
namespace {

using trades::OrderFileImport;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class OrderFileImportTest : public OrderLogFixture {};

TEST_F(OrderFileImportTest, TheControlFileIsWrittenAsOlderVersionsWroteIt) {
    // The quote in the file name is the point of this path: it must be doubled inside INFILE and
    // come back single when the text is parsed.
    const QString text = trades::sqlfile_cd(QStringLiteral("D:\\ORDERS\\O'Neil.txt"), QStringLiteral("CDS"));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(lines[0], QStringLiteral(" options (rows=1000000,silent=feedback,commit_discontinued=False ) "));
    EXPECT_EQ(lines[1], QStringLiteral(" Load Data"));
    EXPECT_EQ(lines[2], QStringLiteral(" INFILE 'D:\\ORDERS\\O''Neil.txt'"));
    EXPECT_EQ(lines[3], QStringLiteral("INTO TABLE CDS.TEMP_CDORD TRUNCATE"));
    EXPECT_EQ(lines[4], QStringLiteral("FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'"));
    EXPECT_EQ(lines[5], QStringLiteral("TRAILING NULLCOLS"));
    EXPECT_EQ(lines[6], QStringLiteral(" (MEMID \"trim(:MEMID)\","));
    EXPECT_EQ(lines[36], QStringLiteral(" CTCL \"trim(:CTCL)\")"));
    EXPECT_EQ(lines[37], QString());
    const auto control = loader::parseControlFile(text);
    ASSERT_TRUE(control) << control.reason().toStdString();
    EXPECT_EQ(control->infile, QStringLiteral("D:\\ORDERS\\O'Neil.txt"));
    EXPECT_EQ(control->columns.size(), 31);
}

TEST_F(OrderFileImportTest, TheSummaryCountsEachTerminalsOrdersAgainstItsTrades) {
    // These ten are the only trades that count for terminal 777; the ones after them each break
    // one condition and must be left out.
    for (int i = 0; i < 10; ++i)
        trade("777", "111111111111", 500 + i);
    trade("777", "111111111111", {});  // no trade number: not counted
    for (const char* status : {"CF", "BF", "CL"})
        trade("777", "111111111111", 600, status);
    trade("777", "111111111111", 601, "11", "BSE");
    trade("777", "111111111111", 603, "11", "NSE", "CL001", "BSE");  // BSE's, cleared by NSE's house
    trade("777", "111111111111", 602, "11", "NSE", "BROKER");        // the own clearing code's
    // A terminal with trades but no order in the log must still get its row in the summary.
    for (int i = 0; i < 3; ++i)
        trade("779", "333", 700 + i);

    const trades::OrderImportResult result = import(dayLog());
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.message.text, QStringLiteral("Order File Imported Successfully"));
    // The log holds 500 lines of 777 and two of 778.
    EXPECT_EQ(result.rows, 502);
    // The last figure is orders divided by a hundred times the trades: 500 / (10 * 100) = 0.5.
    // With no trades it is 0, and no division by zero shows. Terminal 778 has two rows because its
    // order without a CTCL forms a group of its own.
    EXPECT_EQ(summary(), (QStringList{"777|111111111111|500|10|0.5", "778|222|1|0|0", "778||1|0|0", "779|333|0|3|0"}));
    // The comma inside the quotes must not split the field, and the blanks around both 777 and the
    // client must be gone.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE USRID = '777' AND CLIENT = 'CL,001'")
                        .arg(trades::kSessionOrders))
                  .toLongLong(),
              1);
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EXPDATE = ? AND CTCL IS NULL").arg(trades::kSessionOrders),
              {kExpiry})
            .toLongLong(),
        1);

    // Without an own clearing code no trade is left out.
    db().execute(QStringLiteral("UPDATE %1 SET COMCMID = NULL WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    // With the own code empty, the BROKER trade 602 joins the ten others, hence 11 trades and 500
    // / 1100.
    ASSERT_EQ(import(dayLog()).outcome, Outcome::Done);
    EXPECT_EQ(summary().first(), QStringLiteral("777|111111111111|500|11|%1").arg(500.0 / 1100));
}

// The orders are counted per terminal as the log loads: the counts must be
// those the loaded table groups to, whatever the line's form.
TEST_F(OrderFileImportTest, EachTerminalsOrdersAreCountedAsTheLoadedLogGroupsThem) {
    const auto order = [](const char* user, const char* orderNo, const char* ctcl) {
        demo::OrderLogLine o;
        o.user = QLatin1String(user);
        o.orderNo = QLatin1String(orderNo);
        o.expiry = kExpiry;
        o.ctcl = QLatin1String(ctcl);
        return QString::fromLatin1(demo::orderLogLine(o));
    };
    // Users 78 and 781 with CTCLs 1222 and 222 both join to 781222, so a count keyed on the bare
    // joined text would mix the two terminals.
    const QStringList lines{
        order("78", "1", "1222"),       order("781", "2", "222"), order("781", "3", "222"),  // ids that run together
        order("781", "", "222"),                                                             // no order number
        order("782", "", "9"),                                                               // none at all
        order("   ", "4", "9"),         order("", "5", "9"),                                 // no user id
        order("\" 783 \"", "6", " 9 "), order("783", "7", "9"),                              // quoted, blanks around
        order("784", "9", ""),
    };
    ASSERT_EQ(import(lines).outcome, Outcome::Done);
    // The rows are sorted as whole strings, and "|" sorts after the digits: 784 therefore stands
    // before 78, and the row without a user comes last. Terminal 782 keeps a row with 0 orders,
    // and a blank user falls together with an empty one.
    const QStringList expected{"781|222|2|0|0", "782|9|0|0|0",   "783|9|2|0|0",
                               "784||1|0|0",    "78|1222|1|0|0", "|9|2|0|0"};
    EXPECT_EQ(summary(), expected);
    QStringList grouped;
    // COUNT(ORDNO) passes over nulls, so a line without an order number makes a group but adds
    // nothing to its count. The two zeros appended below stand for trades, of which this test has
    // none.
    auto q = db().query(
        QStringLiteral("SELECT USRID, CTCL, COUNT(ORDNO) FROM %1 GROUP BY USRID, CTCL").arg(trades::kSessionOrders));
    while (q.next())
        grouped << QStringLiteral("%1|%2|%3|0|0").arg(q.text(0), q.text(1)).arg(q.integer(2));
    // The query sets no order, so the rows are sorted the same way as the summary's.
    grouped.sort();
    EXPECT_EQ(grouped, expected);
}

TEST_F(OrderFileImportTest, ARejectedLineAbortsAndTheDaysSummaryStays) {
    ASSERT_EQ(import(dayLog()).outcome, Outcome::Done);
    const QStringList before = summary();
    // Each case spoils one field of a line that would otherwise load, so the reason found can only
    // be that field's. The order number built for 1 is 1100000000000001, which is the text the
    // first case replaces. The cut line keeps 21 of the 31 fields; the day's log has a line cut at
    // the same place but filled up with commas, and that one loads.
    const struct {
        const char* name;
        QString line;
        const char* says;  // the bad line's reason, by field and column
    } cases[] = {
        {"order number of 21 characters",
         line(QStringLiteral("777"), 1, QStringLiteral("9"))
             .replace(QStringLiteral("1100000000000001"), QStringLiteral("123456789012345678901")),
         "field 7 ORDNO: \"123456789012345678901\" is longer than 20 characters"},
        {"expiry that does not read",
         line(QStringLiteral("777"), 2, QStringLiteral("9"))
             .replace(QStringLiteral("28-MAR-12"), QStringLiteral("28-XYZ-12")),
         "field 11 EXPDATE: \"28-XYZ-12\" is no date"},
        {"limit rate no number",
         line(QStringLiteral("777"), 3, QStringLiteral("9"))
             .replace(QStringLiteral("51.2500"), QStringLiteral("51.2x")),
         "field 19 LIMIT_RT: \"51.2x\" is no number"},
        // PostgreSQL kept all 25 digits, SQLite a double of them.
        {"limit rate of 25 digits",
         line(QStringLiteral("777"), 5, QStringLiteral("9"))
             .replace(QStringLiteral("51.2500"), QStringLiteral("1234567890123456789012345")),
         "field 19 LIMIT_RT: \"1234567890123456789012345\" has more than 15 digits before its point"},
        // It would count an order without its terminal.
        {"cut before its CTCL", line(QStringLiteral("777"), 4, QStringLiteral("9")).section(u',', 0, 20),
         "the record is cut short"},
        {"the line before again", line(QStringLiteral("780"), 9, QStringLiteral("9")), "The line repeats line 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A good line of terminal 780 goes first. It must not reach the summary when the second
        // line is rejected, and it is the line that the last case repeats.
        const trades::OrderImportResult result = import({line(QStringLiteral("780"), 9, QStringLiteral("9")), c.line});
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.text, QStringLiteral("import Aborted"));
        EXPECT_EQ(result.message.icon, ui::Icon::None);
        EXPECT_TRUE(result.message.title.isEmpty());
        // Stops the test here when no bad line was kept, as the next check reads the first one.
        ASSERT_EQ(result.badLines.count(), 1);
        EXPECT_TRUE(result.badLines.kept()[0].reason.contains(QLatin1String(c.says)))
            << result.badLines.kept()[0].reason.toStdString();
        EXPECT_EQ(summary(), before);
        // The log tells it as the loader's logs always did.
        QFile log(QDir(work()).filePath(QStringLiteral("imp_ordcd.log")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        QString rejected;
        // Stops at the first line with a count. If the log has none, `rejected` stays empty and
        // the comparison below fails.
        while (!log.atEnd() && rejected.isEmpty()) {
            const QString text = QString::fromLatin1(log.readLine());
            if (text.contains(QStringLiteral("Total logical records rejected:")))
                rejected = text.section(u':', 1).trimmed();
        }
        EXPECT_EQ(rejected, QStringLiteral("1"));
    }
}

// A log without an order would replace the day's summary by nothing.
TEST_F(OrderFileImportTest, AnEmptyLogIsRefusedAndTheDaysSummaryStays) {
    ASSERT_EQ(import(dayLog()).outcome, Outcome::Done);
    const QStringList before = summary();
    // A file without a line and a file of blank lines must be treated alike.
    for (const QStringList& lines : {QStringList{}, QStringList{QString(), QStringLiteral("   ")}}) {
        const trades::OrderImportResult result = import(lines);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_TRUE(result.message.text.endsWith(QStringLiteral("orders.txt is empty; nothing was imported.")))
            << result.message.text.toStdString();
        EXPECT_EQ(summary(), before);
    }
}

TEST_F(OrderFileImportTest, SaveKeepsTheLogWithoutOwnOrdersInFileOrderAndDeleteDropsIt) {
    ASSERT_EQ(import(dayLog()).outcome, Outcome::Done);
    const QString saved = db::qualified(session.user, trades::savedOrderTable(kDay));
    OrderFileImport orders(session);
    // Saving twice must replace the table and not add to it: 502 lines less the one PRO order
    // leave 501 both times, although the session's table has already lost that order by the second
    // round.
    for (int again = 0; again < 2; ++again) {
        const RunResult result = orders.save(kDay, kDay);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(result.message.text, QStringLiteral("Order File Save Successfully"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(saved)).toLongLong(), 501);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRO_CLI_IND = 'PRO'").arg(saved)).toLongLong(),
                  0);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRO_CLI_IND = 'PRO'").arg(trades::kSessionOrders))
                      .toLongLong(),
                  0);
        // ROW_ID keeps the order of the file, so the first row is the log's first order, number 0.
        EXPECT_EQ(value(QStringLiteral("SELECT ORDNO FROM %1 ORDER BY ROW_ID").arg(saved)).toString(),
                  QStringLiteral("1100000000000000"));
    }
    EXPECT_EQ(summary().first(), QStringLiteral("777|111111111111|500|0|0")) << "the summary still counts them";
    // The second round finds no table to drop and must still report success.
    for (int again = 0; again < 2; ++again) {
        const RunResult deleted = orders.remove(kDay);
        EXPECT_EQ(deleted.outcome, Outcome::Done);
        EXPECT_EQ(deleted.message.text, QStringLiteral("Order File Delete Successfully"));
        EXPECT_FALSE(db().dialect().tableExists(db(), session.user, trades::savedOrderTable(kDay)));
    }
    // No trades were added in this test, so there is no row for 779: just the one of 777 and the
    // two of 778.
    EXPECT_EQ(summary().size(), 3);
}

// Older versions filed the log under whatever day the picker showed at
// Save: a log counted against the 26th went into the 27th's saved table.
TEST_F(OrderFileImportTest, SaveRefusesAnotherDayThanTheImportsNamingBoth) {
    ASSERT_EQ(import(dayLog()).outcome, Outcome::Done);
    // The first date is the day of the import, the second the one the picker shows.
    const RunResult refused = OrderFileImport(session).save(kDay, kDay.addDays(1));
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.text,
              QStringLiteral("The order file was imported for 26-03-2012, and Trade Date shows 27-03-2012: it is "
                             "saved under the day it was imported for. Set Trade Date to 26-03-2012, or import the "
                             "file again for 27-03-2012. Nothing was saved."));
    // Neither day may get a table, so the refusal has to come before anything is created.
    for (const QDate& day : {kDay, kDay.addDays(1)})
        EXPECT_FALSE(db().dialect().tableExists(db(), session.user, trades::savedOrderTable(day)));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRO_CLI_IND = 'PRO'").arg(trades::kSessionOrders))
                  .toLongLong(),
              1)
        << "the session's log keeps its own orders until it is saved";
}

TEST_F(OrderFileImportTest, AMissingPathOrFileIsRefused) {
    // An empty path and a path to a file that is not there have different messages.
    EXPECT_EQ(OrderFileImport(session).import({QString(), kDay, work()}).message.text,
              QStringLiteral("Order File is Missing"));
    EXPECT_EQ(OrderFileImport(session).import({folder.filePath(QStringLiteral("none.txt")), kDay, work()}).message.text,
              QStringLiteral("File Does not Exist"));
}

TEST_F(OrderFileImportTest, TheSummaryShowsInEitherColumnOrderAboveAThreshold) {
    using trades::OrderReportVariant;
    // Before the first import the day has no summary, and the report comes back empty instead of
    // with no rows.
    EXPECT_FALSE(trades::orderTradeReport(session, kDay, OrderReportVariant::Default, 0));
    for (int i = 0; i < 10; ++i)
        trade("777", "111111111111", 500 + i);
    trade("778", "222", 600);
    // The order numbers from 1000 on stay clear of the day's log, which ends at 501, so no line is
    // a repeat. Terminal 778 then has 401 orders with CTCL 222 and one trade: 401 / 100 = 4.01.
    QStringList lines = dayLog();
    for (int i = 0; i < 400; ++i)
        lines << line(QStringLiteral("778"), 1000 + i, QStringLiteral("222"));
    ASSERT_EQ(import(lines).outcome, Outcome::Done);
    // The threshold itself is included: 0.5 keeps the row of exactly 0.50 and drops the one of
    // 0.00. At 4.02, just above the highest figure, there is still a report, but without rows.
    const struct {
        OrderReportVariant variant;
        double threshold;
        QList<QStringList> rows;
    } cases[] = {
        {OrderReportVariant::Default,
         0,
         {{"777", "500", "10", "0.50", "111111111111"},
          {"778", "1", "0", "0.00", ""},
          {"778", "401", "1", "4.01", "222"}}},
        {OrderReportVariant::Default,
         0.5,
         {{"777", "500", "10", "0.50", "111111111111"}, {"778", "401", "1", "4.01", "222"}}},
        {OrderReportVariant::Default, 4.02, {}},
        {OrderReportVariant::Query1, 1, {{"222", "778", "401", "1", "4.01"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        const auto report = trades::orderTradeReport(session, kDay, c.variant, c.threshold);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->headings.first(),
                  c.variant == OrderReportVariant::Query1 ? QStringLiteral("CTCL") : QStringLiteral("User ID"));
        EXPECT_EQ(report->rows, c.rows);
    }
    // The saved log is another table: none before Save.
    EXPECT_FALSE(trades::orderTradeReport(session, kDay, OrderReportVariant::Query2, 0));
}

// A modification repeats a rate of its own order only: each order's first
// modification counts as changed, whatever the order read before it had.
// Each modification is logged at its own time.
TEST_F(OrderFileImportTest, RepeatedRatesAreCountedWithinEachOrder) {
    int second = 0;
    // The counter is shared by reference, so each call moves one second on. Without that, the two
    // changes of A1 to 100.25 would be the same line twice, which the import rejects.
    const auto modification = [&second](const char* user, const char* order, double rate) {
        demo::OrderLogLine o;
        o.modTime = QStringLiteral("09:15:%1").arg(++second, 2, 10, QLatin1Char('0'));
        o.user = QLatin1String(user);
        o.orderNo = QLatin1String(order);
        o.expiry = kExpiry;
        o.limitRate = rate;
        o.activity = QStringLiteral("OMOD");
        o.ctcl = QStringLiteral("111");
        return QString::fromLatin1(demo::orderLogLine(o));
    };
    // For 777 in file order: A1 at 100.25 is new, A1 at 100.25 repeats, B2 at 100.25 is the first
    // of its order, and A1 at 100.5 is a change. That gives one repeat and three changes.
    QStringList lines{modification("777", "A1", 100.25), modification("777", "A1", 100.25),
                      modification("777", "B2", 100.25), modification("777", "A1", 100.5),
                      modification("778", "C3", 99.0)};
    lines << line(QStringLiteral("779"), 1, QStringLiteral("333"));  // never modified
    // Puts an unmodified order among the modifications of the same terminal; it must add to
    // neither count.
    lines.insert(2, line(QStringLiteral("777"), 2, QStringLiteral("111")));
    ASSERT_EQ(import(lines).outcome, Outcome::Done);
    // This report reads the saved log, so the save has to come before it.
    ASSERT_EQ(OrderFileImport(session).save(kDay, kDay).outcome, Outcome::Done);
    const auto report = trades::orderTradeReport(session, kDay, trades::OrderReportVariant::Query2, 5);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->headings, (QStringList{"User ID", "Order CTCL", "DUP_Y", "DUP_N", ""}));
    // Terminal 779 has no modification and so no row. The rows show 0.00 and are listed all the
    // same, though the threshold given is 5.
    EXPECT_EQ(report->rows, (QList<QStringList>{{"777", "111", "1", "3", "0.00"}, {"778", "111", "0", "1", "0.00"}}));
}

}  // namespace
}  // namespace velto::test
