#include "TestDatabase.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"
#include "margin/risk/RiskParameterImport.h"
#include "margin/span/SpanRun.h"

#include <QTemporaryDir>

// A generated day's SPAN run on the clearing corporation's file the day
// carries: read by the risk-parameter import as any published file is, its
// prices those of the day's closing-price file, and every client who holds a
// position at the end of the day margined on it.
namespace velto::test {
namespace {

class SpanDayTest : public DatabaseTest {
protected:
    SpanDayTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        demo::seedCompany(session, demo::DemoDay(21, 300));
    }
    QTemporaryDir folder;
};

TEST_F(SpanDayTest, TheDaysRiskParameterFileMarginsEveryOpenPosition) {
    const demo::DemoDay day(21, 300, demo::DemoDay::kFirstDay);
    const demo::DayFiles files = day.writeFiles(folder.filePath(QStringLiteral("day")));
    EXPECT_EQ(QFileInfo(files.span).fileName(), QStringLiteral("nsccl.20120327.s.spn"));
    demo::DayRoad road(session, day, files, folder.filePath(QStringLiteral("work")));
    ASSERT_EQ(road.importContracts().outcome, Outcome::Done);
    ASSERT_EQ(road.importClosingPrices().outcome, Outcome::Done);
    ASSERT_EQ(road.importReferenceRates().outcome, Outcome::Done);
    ASSERT_FALSE(road.importTrades().failed());
    const QString dayText = day.day().toString(QStringLiteral("dd-MM-yyyy"));

    margin::RiskParameterImportRequest import;
    import.exchange = QStringLiteral("NSE");
    import.path = files.span;
    import.fileDate = dayText;
    import.batchMode = true;
    const margin::RiskParameterImportResult imported = margin::RiskParameterImport(session).run(import);
    ASSERT_EQ(imported.outcome, Outcome::Done) << imported.message.text.toStdString();

    // Every contract the day trades has its risk row at the day's closing price.
    for (const demo::ContractRow& c : day.traded()) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3%4")
                         .arg(c.symbol, c.expiry.toString(Qt::ISODate))
                         .arg(c.strikePrice)
                         .arg(c.optionType)
                         .toStdString());
        const bool future = c.optionType.isEmpty();
        const QVariant price =
            value(QStringLiteral(
                      "SELECT PRICE FROM %1 WHERE EXCHANGE = 'NSE' AND SYMBOL = ? AND EXPDATE = ? AND INDEXTYPE = ? "
                      "AND %2")
                      .arg(table(tables::CUREPCAT_PARAM_FILE),
                           future ? QStringLiteral("INSTRUMENT_TYPE = 'C'")
                                  : QStringLiteral("STRIKEPRICE = ? AND CALLPUTFLAG = ?")),
                  future ? db::Params{c.symbol, c.expiry, QStringLiteral("FUT")}
                         : db::Params{c.symbol, c.expiry, QStringLiteral("OPT"), c.strikePrice, c.optionType.left(1)});
        ASSERT_FALSE(price.isNull());
        EXPECT_NEAR(price.toDouble(), c.closingPrice, 1e-9);
    }

    margin::span::SpanRun run(session);
    run.prepare();
    margin::span::SpanRunRequest request;
    request.exchange = QStringLiteral("NSE");
    request.asOnDate = dayText;
    request.marginRows = true;
    const RunResult result = run.run(request);
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.message.text, QStringLiteral("Margin Calculated Successfully"));

    // The clients who hold a position at the end of the day, each margined;
    // not the clearing member's account, whose trades mirror theirs.
    const QStringList holders =
        rows(QStringLiteral(
                 "SELECT DISTINCT CLIENTCODE FROM (SELECT CLIENTCODE FROM %1 WHERE EXCHANGE = 'NSE' AND "
                 "TRADE_DATE <= ? AND EXPIRYDATE >= ? AND CLIENTCODE <> ? GROUP BY CLIENTCODE, SYMBOL, EXPIRYDATE, "
                 "STRIKEPRICE, OPTIONTYPE HAVING SUM(TRN_QTY) <> 0) h ORDER BY CLIENTCODE")
                 .arg(table(tables::CUTRNMAST)),
             {day.day(), day.day(), demo::DemoDay::kBroker});
    ASSERT_GT(holders.size(), 10);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT DISTINCT CLIENTCD FROM %1 ORDER BY CLIENTCD").arg(table(tables::SYMBOLMARGIN))),
        holders);
    EXPECT_EQ(count(tables::CUMARGIN, QStringLiteral("FILETYPE = 'RS13' AND WDATE = ? AND TOTALMGN > 0"), {day.day()}),
              holders.size());
}

}  // namespace
}  // namespace velto::test
