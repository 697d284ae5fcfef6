/*
 * Checks the margin of one lot of each instrument for a futures expiry, first as calculated and
 * then on the window's grid. The fixture stores three kinds of row: a lot size with an exposure
 * rate, a unit's scenarios for an expiry, and a price. Span is the worst scenario times the lot,
 * and its percentage is taken of price times lot. MCX holds USDINR too, so figures mixed across
 * exchanges would show.
 */
#include "RiskArrayValues.h"
#include "TestDatabase.h"
#include "margin/screens/SPAN_PER_old.h"
#include "margin/span/SymbolMarginPerLot.h"
#include "platform/grids/Grid.h"

#include <QComboBox>

namespace velto::margin {
namespace {

// With December these give NSE four expiries, one more than the list takes. The 20th of December
// is earlier than all of them and would come first if MCX's were counted.
const QDate kDec(2026, 12, 29), kJan(2027, 1, 27), kFeb(2027, 2, 24), kMar(2027, 3, 29), kMcxOnly(2026, 12, 20);

// December's futures arrays on NSE, a unit's scenarios: USDINR the worked
// example (a lot of 100 at 250, worst 12 a unit), EURINR 0.125 per cent of
// its lot, GBPINR all losses' opposite, JPYINR a lot of nought, CHFINR no
// price row. MCX carries a USDINR array of its own for the same day.
class ExpiryLotMarginTest : public test::DatabaseTest {
protected:
    ExpiryLotMarginTest() {
        exposure("USDINR", 100, 5);
        exposure("EURINR", 1, 2);
        exposure("GBPINR", 10, 1);
        exposure("JPYINR", 0, 1);
        exposure("CHFINR", 10, 1);
        // A positive scenario is a loss, so 12 is the worst here; the columns not given hold -100
        // and cannot win.
        array("NSE", "USDINR", kDec, {-8, 12, 3});
        array("NSE", "EURINR", kDec, {10});
        array("NSE", "GBPINR", kDec, {-3, -2, -5});
        array("NSE", "JPYINR", kDec, {5});
        array("NSE", "CHFINR", kDec, {5});
        array("NSE", "USDINR", kJan, {1});
        array("NSE", "USDINR", kFeb, {1});
        array("NSE", "USDINR", kMar, {1});
        array("MCX", "USDINR", kDec, {50});
        array("MCX", "USDINR", kMcxOnly, {50});
        underlying("NSE", "USDINR", 250);
        underlying("NSE", "EURINR", 8000);
        underlying("NSE", "GBPINR", 100);
        underlying("NSE", "JPYINR", 100);
        underlying("NSE", "CHFINR", 0);
        underlying("MCX", "USDINR", 250);
        session.currentExchange = QStringLiteral("NSE");
    }
    void exposure(const char* symbol, double lot, double percent) {
        insert(tables::CUMTMPER, {{"INSTRUMENT", symbol}, {"LOTSIZE", lot}, {"MTMVALPER", percent}});
    }
    void array(const char* exchange, const char* symbol, const QDate& expiry, std::initializer_list<double> scenarios) {
        Values v{{"EXCHANGE", exchange}, {"SYMBOL", symbol}, {"INDEXTYPE", "FUT"}, {"EXPDATE", expiry}};
        addScenarios(v, scenarios);
        insert(tables::CUREPCAT_PARAM_FILE, v);
    }
    // The price sits in a row of its own with neither expiry nor scenarios, so one row serves all
    // expiries of the symbol.
    void underlying(const char* exchange, const char* symbol, double price) {
        insert(tables::CUREPCAT_PARAM_FILE, {{"EXCHANGE", exchange},
                                             {"SYMBOL", symbol},
                                             {"INDEXTYPE", "OPT"},
                                             {"INSTRUMENT_TYPE", "C"},
                                             {"PRICE", price}});
    }
    // A missing figure prints as ~, which keeps it apart from a nought.
    static QString text(const std::optional<double>& v) { return v ? QString::number(*v) : QStringLiteral("~"); }
    // "symbol lot price: span span% exposure exposure%".
    QStringList listed(const QDate& expiry) {
        QStringList out;
        for (const span::LotMargin& m : span::expiryLotMargins(session, QStringLiteral("NSE"), expiry))
            out << QStringLiteral("%1 %2 %3: %4 %5 %6 %7")
                       .arg(m.symbol)
                       .arg(m.lotSize)
                       .arg(m.price)
                       .arg(m.span)
                       .arg(text(m.spanPercent), text(m.exposure), text(m.exposurePercent));
        return out;
    }
};

TEST_F(ExpiryLotMarginTest, OneLotOfEachInstrumentOfTheExpiry) {
    // USDINR: 12 x 100 = 1200, on a value of 250 x 100 = 25000, is 4.8 %, and 5 % of that value is
    // 1250. GBPINR's worst is -2, so its span is -20 and is not raised to nought. JPYINR's value
    // is nought, so no percentage can be formed, yet its row stays.
    EXPECT_EQ(listed(kDec), (QStringList{
                                "EURINR 1 8000: 10 0.12 160 2",
                                "GBPINR 10 100: -20 -2 10 1",
                                "JPYINR 0 100: 0 ~ 0 1",
                                "USDINR 100 250: 1200 4.8 1250 5",
                            }))
        << "0.125 % rounds to the even digit; CHFINR has no price; MCX's array of USDINR is not added";
    // A null date, as when no expiry is chosen, gives an empty list.
    EXPECT_TRUE(listed({}).isEmpty());
    EXPECT_EQ(span::firstRiskExpiries(session, QStringLiteral("NSE")), (QList<QDate>{kDec, kJan, kFeb}))
        << "the first three of the exchange's own, MCX's 20 December left out";
}

TEST_F(ExpiryLotMarginTest, TheWindowShowsTheChosenExpiryOfTheCurrentExchange) {
    SPAN_PER_old window(session);
    ASSERT_EQ(window.Combo1->count(), 3);
    EXPECT_EQ(window.Combo1->itemText(0), QStringLiteral("29-Dec-2026"));
    // The grid keeps a heading and one row beyond the data: 2 rows for no instrument, 6 for
    // December's four, 3 for January's one.
    window.Command1_Click();
    EXPECT_EQ(window.Grid1->rows(), 2) << "no expiry chosen: no rows";
    window.Combo1->setCurrentIndex(0);
    window.Command1_Click();
    ASSERT_EQ(window.Grid1->rows(), 6);
    EXPECT_EQ(window.Grid1->text(4, 1), QStringLiteral("USDINR"));
    EXPECT_EQ(window.Grid1->text(4, 4), QStringLiteral("1200"));
    // Row 3 is JPYINR, as the instruments stand in the order of their symbols; the missing
    // percentage is an empty cell, not a 0.
    EXPECT_EQ(window.Grid1->text(3, 5), QString()) << "no Span % at a lot of nought";
    window.Combo1->setCurrentIndex(1);
    window.Command1_Click();
    EXPECT_EQ(window.Grid1->rows(), 3) << "no row of December remains";
}

}  // namespace
}  // namespace velto::margin
