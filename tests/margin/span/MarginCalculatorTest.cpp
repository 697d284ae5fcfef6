#include "TestDatabase.h"
#include "margin/span/MarginCalculator.h"

namespace velto::margin::span {
namespace {

const QDate kDec(2026, 12, 29);

// USDINR: +5 lots of December at 100 in scenario 1 and +2 lots of the 84
// call at 10 give a scan of 520; the calls are worth 2000 x 0.50 = 1000, so
// its SPAN is -480, which the total keeps. JPYINR: +100000 is one lot at 500.
// Exposure: USDINR's 5000 x 3 % x 83 / 100 = 12450; JPYINR has no rate.
class MarginCalculatorTest : public test::DatabaseTest {
protected:
    MarginCalculatorTest() {
        risk({{"SYMBOL", "USDINR"}, {"INDEXTYPE", "FUT"}, {"EXPDATE", kDec}, {"PARA01", 100}});
        risk({{"SYMBOL", "USDINR"},
              {"INDEXTYPE", "OPT"},
              {"EXPDATE", kDec},
              {"STRIKEPRICE", 84},
              {"CALLPUTFLAG", "C"},
              {"PARA01", 10},
              {"PRICE", 0.5},
              {"DELTA", 0.5}});
        risk({{"SYMBOL", "USDINR"}, {"INDEXTYPE", "FUT"}, {"INSTRUMENT_TYPE", "C"}, {"EXPDATE", kDec}, {"PRICE", 83}});
        risk({{"SYMBOL", "JPYINR"}, {"INDEXTYPE", "FUT"}, {"EXPDATE", kDec}, {"PARA01", 500}});
        insert(tables::CUMTMPER, {{"INSTRUMENT", "USDINR"}, {"TYPE", "FUTCUR"}, {"MTMVALPER", 3}});
    }
    void risk(Values v) {
        v.push_back({QStringLiteral("EXCHANGE"), QStringLiteral("NSE")});
        insert(tables::CUREPCAT_PARAM_FILE, v);
    }
    const std::vector<WhatIfRow> rows{{"FUTURE", "USDINR", kDec, 0, "FUT", 5000},
                                      {"OPTION", "USDINR", kDec, 84, "CAL", 2000},
                                      {"FUTURE", "JPYINR", kDec, 0, "FUT", 100000},
                                      {"OPTION", "USDINR", kDec, 84, "", 9000}};
};

// Calculate twice: the key's rows are replaced, the totals the same; a row
// with an empty cell is left out; another key's rows stay.
TEST_F(MarginCalculatorTest, TwoInstrumentsCalculatedTwice) {
    MarginCalculator calculator(session);
    calculator.calculate(QStringLiteral("OTHER"), QStringLiteral("NSE"), {}, {rows[0]});
    for (int pass = 0; pass < 2; ++pass) {
        const CalculatorTotals t = calculator.calculate(QStringLiteral("77"), QStringLiteral("NSE"), {}, rows);
        EXPECT_NEAR(t.span, 20, 1e-9) << pass;
        EXPECT_NEAR(t.exposure, 12450, 1e-9) << pass;
        EXPECT_EQ(count(tables::MARGINCAL, QStringLiteral("CODE = ?"), {QStringLiteral("77")}), 3);
    }
    EXPECT_EQ(count(tables::MARGINCAL), 4);
}

// Each instrument's exposure is 1000 x 1 % x 0.1004 / 100 = 1.004: the total
// 2.008 is rounded once, to 2.01, where rounding each first made it 2.00.
TEST_F(MarginCalculatorTest, TheExposureTotalIsRoundedOnce) {
    for (const char* symbol : {"EURINR", "GBPINR"}) {
        risk({{"SYMBOL", symbol}, {"INDEXTYPE", "FUT"}, {"EXPDATE", kDec}, {"PARA01", 0}});
        risk(
            {{"SYMBOL", symbol}, {"INDEXTYPE", "FUT"}, {"INSTRUMENT_TYPE", "C"}, {"EXPDATE", kDec}, {"PRICE", 0.1004}});
        insert(tables::CUMTMPER, {{"INSTRUMENT", symbol}, {"TYPE", "FUTCUR"}, {"MTMVALPER", 1}});
    }
    const CalculatorTotals t = MarginCalculator(session).calculate(
        QStringLiteral("79"), QStringLiteral("NSE"), {},
        {{"FUTURE", "EURINR", kDec, 0, "FUT", 1000}, {"FUTURE", "GBPINR", kDec, 0, "FUT", 1000}});
    EXPECT_NEAR(t.exposure, 2.01, 1e-9);
}

// Nothing complete to calculate: both totals are nought.
TEST_F(MarginCalculatorTest, NoCompleteRowGivesNought) {
    const CalculatorTotals t =
        MarginCalculator(session).calculate(QStringLiteral("78"), QStringLiteral("NSE"), {}, {rows[3]});
    EXPECT_EQ(t.span, 0);
    EXPECT_EQ(t.exposure, 0);
}

// The rows no risk array values are given back, netted per contract, for
// the window to name; a contract netted to nought is no position.
TEST_F(MarginCalculatorTest, TheRowsNoRiskArrayValuesAreGivenBack) {
    const QDate jan(2027, 1, 27);
    const CalculatorTotals t = MarginCalculator(session).calculate(QStringLiteral("80"), QStringLiteral("NSE"), {},
                                                                   {rows[0],
                                                                    {"FUTURE", "USDINR", jan, 0, "FUT", 1000},
                                                                    {"FUTURE", "USDINR", jan, 0, "FUT", 2000},
                                                                    {"OPTION", "USDINR", kDec, 85, "CAL", 1000},
                                                                    {"OPTION", "USDINR", kDec, 86, "PUT", 1000},
                                                                    {"OPTION", "USDINR", kDec, 86, "PUT", -1000}});
    ASSERT_EQ(t.unvalued.size(), 2u);
    EXPECT_EQ(t.unvaluedText(QStringLiteral("NSE")),
              QStringLiteral("The risk parameters of NSE hold no risk array for these positions; import the "
                             "exchange's whole risk parameter file and calculate again:\n"
                             "FUTURE USDINR 27-01-2027\nOPTION USDINR 29-12-2026 85.00 CAL"));
    EXPECT_EQ(t.unvalued[0].position.quantity, 3000);
    EXPECT_TRUE(MarginCalculator(session)
                    .calculate(QStringLiteral("80"), QStringLiteral("NSE"), {}, {rows[0]})
                    .unvaluedText(QStringLiteral("NSE"))
                    .isEmpty());
}

}  // namespace
}  // namespace velto::margin::span
