#include "SpanFixtures.h"
#include "TestDatabase.h"
#include "margin/risk/RiskParameterImport.h"
#include "margin/span/CalculatorPositions.h"
#include "margin/span/MarginCalculator.h"
#include "margin/span/SpanRun.h"

#include <QTemporaryDir>

namespace velto::margin::span {
namespace {

namespace file = velto::test::span;

const QDate kDay(2024, 12, 24);
const QDate kDec(2024, 12, 27), kJan(2025, 1, 29);

// A client's open positions margined by the day's client-wise run and
// loaded into the calculator, on one small risk file imported as NSE
// publishes it: both windows must give the same SPAN margin.
class SpanWindowsAgreeTest : public test::DatabaseTest {
protected:
    SpanWindowsAgreeTest() {
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "Client C1"}});
        for (const auto& [symbol, lot] : {std::pair{"USDINR", 1000}, std::pair{"JPYINR", 100000}})
            for (const QDate& expiry : {kDec, kJan})
                insert(tables::CUCONTRACTS,
                       {{"EXCHANGE", "NSE"}, {"SYMBOL", symbol}, {"EXPIRYDATE", expiry}, {"MKTLOT", lot}});
    }

    void importRisk(const QString& portfolios) {
        const QString path = folder.filePath(QStringLiteral("span.xml"));
        file::write(path, file::file(portfolios));
        const auto r = RiskParameterImport(session).run({"NSE", path, kDay.toString("dd-MM-yyyy"), 0});
        ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
    }

    // A future, or with a strike a call of that strike.
    void trade(const QString& symbol, const QDate& expiry, double qty, double callStrike = 0) {
        const bool call = callStrike != 0;
        insert(tables::CUTRNMAST, {{"TRADE_DATE", kDay},
                                   {"EXCHANGE", "NSE"},
                                   {"TRADESTATUS", "11"},
                                   {"INSTRUMENT_TYPE", call ? "OPTCUR" : "FUTCUR"},
                                   {"CLIENTCODE", "C1"},
                                   {"SYMBOL", symbol},
                                   {"EXPIRYDATE", expiry},
                                   {"SECURITYNAME", symbol + expiry.toString(Qt::ISODate) + (call ? "CE" : "")},
                                   {"STRIKEPRICE", callStrike},
                                   {"OPTIONTYPE", call ? "CE" : "FX"},
                                   {"TRN_QTY", qty},
                                   {"MULTIPLIER", 1}});
    }

    double clientWiseSpan() {
        SpanRunRequest r;
        r.exchange = QStringLiteral("NSE");
        r.asOnDate = kDay.toString(QStringLiteral("dd-MM-yyyy"));
        SpanRun run(session);
        run.prepare();
        EXPECT_EQ(run.run(r).outcome, Outcome::Done);
        return value(QStringLiteral("SELECT SUM(SPAN) FROM %1").arg(table(tables::SYMBOLMARGIN))).toDouble();
    }

    double calculatorSpan() {
        const std::vector<WhatIfRow> rows = openPositions(session, {"C1", "NSE", kDay, {}});
        return MarginCalculator(session).calculate(QStringLiteral("1"), QStringLiteral("NSE"), {}, rows).span;
    }

    QTemporaryDir folder;
};

// JPYINR: 20 lots sold in December and 20 bought in January. December's
// array loses 3 to 18 a lot, January's 1 to 16: every scenario nets to a
// gain of 40, so the scan is 0 and no short option decides anything; the
// calendar spread of 20 lots pays 20 x 1.50 = 30. USDINR: +5 lots of
// December losing 10 to 25 a lot: scan 125, one expiry, no spread.
TEST_F(SpanWindowsAgreeTest, ACalendarSpreadPaysItsChargeInBothWindows) {
    importRisk(
        file::exchange(
            "NSE", file::futuresPortfolio("NSE", "JPYINR",
                                          file::future("62.7", "20241227", 3) + file::future("62.9", "20250129", 1)) +
                       file::futuresPortfolio("NSE", "USDINR", file::future("84.5", "20241227", 10))) +
        file::combinedCommodity("JPYINR", 1));
    trade("JPYINR", kDec, -2000000);
    trade("JPYINR", kJan, 2000000);
    trade("USDINR", kDec, 5000);
    EXPECT_NEAR(clientWiseSpan(), 155, 1e-9);
    EXPECT_NEAR(calculatorSpan(), 155, 1e-9);
}

// USDINR: a December 84 call sold and a January 84 call bought, one lot
// each, delta 0.5. January's array loses 57.22 more than December's in every
// scenario: scan 57.22. The short-option minimum is 150 a sold lot, the
// calendar spread of half a lot 0.5 x 500 = 250, and the option value
// 1000 x 0.579 - 1000 x 0.50 = 79. The minimum floors the scan with its
// spread charge: max(57.22 + 250, 150) - 79 = 228.22 in both windows.
TEST_F(SpanWindowsAgreeTest, TheShortOptionMinimumFloorsTheScanWithItsSpreadCharge) {
    importRisk(
        file::exchange("NSE", file::optionsPortfolio(
                                  "oopPf", "NSE", "USDINR",
                                  file::series("20241227", file::option("C", "84", "0.50", 1, "0.5")) +
                                      file::series("20250129", file::option("C", "84", "0.579", 58.22, "0.5")))) +
        file::combinedCommodity("USDINR", 1, "150", 500));
    trade("USDINR", kDec, -1000, 84);
    trade("USDINR", kJan, 1000, 84);
    EXPECT_NEAR(clientWiseSpan(), 228.22, 1e-9);
    EXPECT_NEAR(calculatorSpan(), 228.22, 1e-9);
}

}  // namespace
}  // namespace velto::margin::span
