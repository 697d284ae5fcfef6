/*
 * Checks how one trade becomes one line of text in three file layouts. Each golden case starts
 * from the same sample trade, changes a few of its fields and compares the whole line from
 * tradeFileLine with a literal, so a moved, missing or differently formatted field fails the case.
 * Two further tests cover what the literals alone would not show: how a quantity becomes an MCX
 * contract count, and that month names do not follow the default locale. The golden cases pass
 * contract counts directly, so the rounding in mcxContracts does not affect them.
 */
#include "trades/registers/TradeFileLayouts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velto;
using trades::ExportedTrade;
using trades::TradeFileLayout;

namespace {

// A USDINR future of 16 December 2026, three contracts of 1,000 bought at 83.25.
ExportedTrade bought() {
    // The literals below are written against these values, so a change here means changing every
    // expected line that shows the field. The values differ from one another where a mix-up could
    // happen: CL001, C1 and 12345 are the three ids, and order time is one second before trade
    // time.
    ExportedTrade t;
    t.tradeNo = QStringLiteral("1001");
    t.instrumentType = QStringLiteral("FUTCUR");
    t.symbol = QStringLiteral("USDINR");
    // Expiry on the 26th and trade date on the 16th keep the two dates apart in the output, as
    // 26DEC2026 and 16 DEC 2026.
    t.expiryDate = QDate(2026, 12, 26);
    // A strike of zero is a value and prints as 0. Only a strike that has been reset leaves its
    // field empty.
    t.strikePrice = 0;
    t.optionType = QStringLiteral("XX");
    t.userId = QStringLiteral("777");
    // The NSE lines print these units, 3, and not the quantity of 3000 below. The MCX lines print
    // the contract count that the case passes.
    t.units = 3;
    t.quantity = 3000;
    t.tradePrice = 83.25;
    t.orgClientId = QStringLiteral("CL001");
    t.clientCode = QStringLiteral("C1");
    t.tmId = QStringLiteral("12345");
    t.tradeDate = QDate(2026, 12, 16);
    t.tradeTime = QStringLiteral("10:15:01");
    t.orderNo = QStringLiteral("1100000000001001");
    t.orderTime = QStringLiteral("10:15:00");
    t.ctclId = QStringLiteral("111111111111");
    return t;
}

// One golden case: the layout, the change made to the sample trade, the two other arguments of
// tradeFileLine, and the exact line expected.
struct LineCase {
    // Becomes the last part of the test's name, so it has to be unique in the suite and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    TradeFileLayout layout;
    // May be empty, as it is where a case passes {}. The test then uses the sample trade as it
    // stands.
    std::function<void(ExportedTrade&)> change;
    // Signed count for the MCX layouts, where the sign gives the side: -3 prints as side 2 and
    // quantity 3. The NSE cases pass 0 and still print the trade's own units.
    qint32 contracts;
    // When true the line carries clientCode, C1, where it would otherwise carry orgClientId,
    // CL001.
    bool clientCode;
    const char* line;
};

class TradeFileLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TradeFileLineTest, WritesTheLayoutsFieldsInTheTakersForms) {
    const LineCase& c = GetParam();
    // A fresh trade for each case, so one case's change cannot leak into the next.
    ExportedTrade t = bought();
    // Calling an empty std::function throws std::bad_function_call, hence the check.
    if (c.change)
        c.change(t);
    EXPECT_EQ(trades::tradeFileLine(c.layout, t, c.clientCode, c.contracts), QLatin1String(c.line));
}

// NSE lines take the side from the sign of the units: 3 gives side 1 and quantity 3, -3 gives side
// 2 and quantity 3, and 0 gives side 1 and quantity 0. Units that are not set give side 1 and an
// empty quantity. Months are in capitals throughout.
constexpr auto Nse = TradeFileLayout::NseBseUse;
// FTP lines take side and quantity from the contract count, and a count of 0 is side 2 here,
// unlike 0 units in an NSE line. The expiry month is in capitals (26DEC2026) but the month of the
// times is not (16 Dec 2026).
constexpr auto Ftp = TradeFileLayout::McxFtp;
// Plain lines follow the FTP rules for side, price and months but end at the order number, without
// order time or ctclId.
constexpr auto Plain = TradeFileLayout::McxPlain;

// Values are joined by commas without quoting or escaping. A symbol of USD,INR therefore adds one
// field and moves all later ones along by one, and a case pins that behaviour. The last argument
// turns each case's name into the test's name, so a failure reads NseBuy and not a bare index.
INSTANTIATE_TEST_SUITE_P(
    Golden, TradeFileLineTest,
    ::testing::Values(
        LineCase{"NseBuy",
                 Nse,
                 {},
                 0,
                 false,
                 "1001,11,FUTCUR,USDINR,26DEC2026,0,XX,,,1,RL,1,777,11,1,3,83.25,1,CL001,12345,OPEN,UNCOVER,"
                 "16 DEC 2026 10:15:01,16 DEC 2026 10:15:01,1100000000001001,Nil,16 DEC 2026 10:15:00,111111111111"},
        LineCase{"NseSellOfThree", Nse, [](ExportedTrade& e) { e.units = -3; }, 0, false,
                 "1001,11,FUTCUR,USDINR,26DEC2026,0,XX,,,1,RL,1,777,11,2,3,83.25,1,CL001,12345,OPEN,UNCOVER,"
                 "16 DEC 2026 10:15:01,16 DEC 2026 10:15:01,1100000000001001,Nil,16 DEC 2026 10:15:00,111111111111"},
        LineCase{"NseNoUnits", Nse, [](ExportedTrade& e) { e.units = 0; }, 0, false,
                 "1001,11,FUTCUR,USDINR,26DEC2026,0,XX,,,1,RL,1,777,11,1,0,83.25,1,CL001,12345,OPEN,UNCOVER,"
                 "16 DEC 2026 10:15:01,16 DEC 2026 10:15:01,1100000000001001,Nil,16 DEC 2026 10:15:00,111111111111"},
        LineCase{"NseEmptyUnits", Nse, [](ExportedTrade& e) { e.units.reset(); }, 0, false,
                 "1001,11,FUTCUR,USDINR,26DEC2026,0,XX,,,1,RL,1,777,11,1,,83.25,1,CL001,12345,OPEN,UNCOVER,"
                 "16 DEC 2026 10:15:01,16 DEC 2026 10:15:01,1100000000001001,Nil,16 DEC 2026 10:15:00,111111111111"},
        LineCase{"NsePriceToFourPlacesHalfUp", Nse, [](ExportedTrade& e) { e.tradePrice = 83.12345; }, 0, false,
                 "1001,11,FUTCUR,USDINR,26DEC2026,0,XX,,,1,RL,1,777,11,1,3,83.1235,1,CL001,12345,OPEN,UNCOVER,"
                 "16 DEC 2026 10:15:01,16 DEC 2026 10:15:01,1100000000001001,Nil,16 DEC 2026 10:15:00,111111111111"},
        LineCase{"NseOptionBelowOne", Nse,
                 [](ExportedTrade& e) {
                     e.instrumentType = QStringLiteral("OPTCUR");
                     e.strikePrice = 83.5;
                     e.optionType = QStringLiteral("CE");
                     // An NSE price below one loses its leading zero, so 0.05 prints as .05, while
                     // both MCX layouts print 0.05.
                     e.tradePrice = 0.05;
                 },
                 0, false,
                 "1001,11,OPTCUR,USDINR,26DEC2026,83.5,CE,,,1,RL,1,777,11,1,3,.05,1,CL001,12345,OPEN,UNCOVER,"
                 "16 DEC 2026 10:15:01,16 DEC 2026 10:15:01,1100000000001001,Nil,16 DEC 2026 10:15:00,111111111111"},
        LineCase{"NseMembersOwnAccount", Nse, [](ExportedTrade& e) { e.orgClientId = e.tmId; }, 0, false,
                 "1001,11,FUTCUR,USDINR,26DEC2026,0,XX,,,1,RL,1,777,11,1,3,83.25,2,12345,12345,OPEN,UNCOVER,"
                 "16 DEC 2026 10:15:01,16 DEC 2026 10:15:01,1100000000001001,Nil,16 DEC 2026 10:15:00,111111111111"},
        LineCase{"NseBothIdsEmpty", Nse,
                 [](ExportedTrade& e) {
                     // The field after the price is 2 when orgClientId equals tmId and 1 when they
                     // differ. Two empty ids are equal too, so this line has 2 followed by two
                     // empty fields.
                     e.orgClientId.clear();
                     e.tmId.clear();
                 },
                 0, false,
                 "1001,11,FUTCUR,USDINR,26DEC2026,0,XX,,,1,RL,1,777,11,1,3,83.25,2,,,OPEN,UNCOVER,"
                 "16 DEC 2026 10:15:01,16 DEC 2026 10:15:01,1100000000001001,Nil,16 DEC 2026 10:15:00,111111111111"},
        LineCase{"NseClientCode",
                 Nse,
                 {},
                 0,
                 true,
                 "1001,11,FUTCUR,USDINR,26DEC2026,0,XX,,,1,RL,1,777,11,1,3,83.25,1,C1,12345,OPEN,UNCOVER,"
                 "16 DEC 2026 10:15:01,16 DEC 2026 10:15:01,1100000000001001,Nil,16 DEC 2026 10:15:00,111111111111"},
        LineCase{"NseNoStrikeNoCtcl", Nse,
                 [](ExportedTrade& e) {
                     // A missing value keeps its commas, so later fields stay in place. With
                     // ctclId empty as well, the line ends in a comma.
                     e.strikePrice.reset();
                     e.ctclId.clear();
                 },
                 0, false,
                 "1001,11,FUTCUR,USDINR,26DEC2026,,XX,,,1,RL,1,777,11,1,3,83.25,1,CL001,12345,OPEN,UNCOVER,"
                 "16 DEC 2026 10:15:01,16 DEC 2026 10:15:01,1100000000001001,Nil,16 DEC 2026 10:15:00,"},
        LineCase{"NseCommaInAValueShiftsTheRest", Nse, [](ExportedTrade& e) { e.symbol = QStringLiteral("USD,INR"); },
                 0, false,
                 "1001,11,FUTCUR,USD,INR,26DEC2026,0,XX,,,1,RL,1,777,11,1,3,83.25,1,CL001,12345,OPEN,UNCOVER,"
                 "16 DEC 2026 10:15:01,16 DEC 2026 10:15:01,1100000000001001,Nil,16 DEC 2026 10:15:00,111111111111"},
        LineCase{"FtpBuy",
                 Ftp,
                 {},
                 3,
                 false,
                 "1001,11,4,FUTCUR,USDINR,26DEC2026,0,XX, ,USDINR,1,RL,1,777,0,1,3,83.25,1,CL001,4,,12345,,"
                 "16 Dec 2026 10:15:01,16 Dec 2026 10:15:01,1100000000001001,,,16 Dec 2026 10:15:00,"
                 "16 Dec 2026 10:15:00,111111111111"},
        LineCase{"FtpSellOfThree",
                 Ftp,
                 {},
                 -3,
                 false,
                 "1001,11,4,FUTCUR,USDINR,26DEC2026,0,XX, ,USDINR,1,RL,1,777,0,2,3,83.25,1,CL001,4,,12345,,"
                 "16 Dec 2026 10:15:01,16 Dec 2026 10:15:01,1100000000001001,,,16 Dec 2026 10:15:00,"
                 "16 Dec 2026 10:15:00,111111111111"},
        LineCase{"FtpNoContractsIsASale",
                 Ftp,
                 {},
                 0,
                 false,
                 "1001,11,4,FUTCUR,USDINR,26DEC2026,0,XX, ,USDINR,1,RL,1,777,0,2,0,83.25,1,CL001,4,,12345,,"
                 "16 Dec 2026 10:15:01,16 Dec 2026 10:15:01,1100000000001001,,,16 Dec 2026 10:15:00,"
                 "16 Dec 2026 10:15:00,111111111111"},
        LineCase{"FtpPriceAsStoredNoStrikeNoCtcl", Ftp,
                 [](ExportedTrade& e) {
                     // FTP writes the price with all its decimals, 83.12345, where an NSE line
                     // rounds it half up to four places, 83.1235.
                     e.tradePrice = 83.12345;
                     e.strikePrice.reset();
                     e.ctclId.clear();
                     // The ids are equal here, yet the field after the price stays 1, because this
                     // case also asks for the client code and the line shows C1.
                     e.orgClientId = e.tmId;
                 },
                 3, true,
                 "1001,11,4,FUTCUR,USDINR,26DEC2026,,XX, ,USDINR,1,RL,1,777,0,1,3,83.12345,1,C1,4,,12345,,"
                 "16 Dec 2026 10:15:01,16 Dec 2026 10:15:01,1100000000001001,,,16 Dec 2026 10:15:00,"
                 "16 Dec 2026 10:15:00,"},
        LineCase{"FtpBelowOneWithItsZero", Ftp, [](ExportedTrade& e) { e.tradePrice = 0.05; }, 3, false,
                 "1001,11,4,FUTCUR,USDINR,26DEC2026,0,XX, ,USDINR,1,RL,1,777,0,1,3,0.05,1,CL001,4,,12345,,"
                 "16 Dec 2026 10:15:01,16 Dec 2026 10:15:01,1100000000001001,,,16 Dec 2026 10:15:00,"
                 "16 Dec 2026 10:15:00,111111111111"},
        LineCase{"PlainBuy",
                 Plain,
                 {},
                 3,
                 false,
                 "1001,11,2,FUTCUR,USDINR,26DEC2026,0,XX, 6,7,8,9,10,777,0,1,3,83.25,17,CL001,19,12345,21,"
                 "16 Dec 2026 10:15:01,16 Dec 2026 10:15:01,1100000000001001"},
        LineCase{"PlainSellBelowOne", Plain, [](ExportedTrade& e) { e.tradePrice = 0.05; }, -2, true,
                 "1001,11,2,FUTCUR,USDINR,26DEC2026,0,XX, 6,7,8,9,10,777,0,2,2,0.05,17,C1,19,12345,21,"
                 "16 Dec 2026 10:15:01,16 Dec 2026 10:15:01,1100000000001001"},
        LineCase{"PlainNoContractsNoStrike", Plain, [](ExportedTrade& e) { e.strikePrice.reset(); }, 0, false,
                 "1001,11,2,FUTCUR,USDINR,26DEC2026,,XX, 6,7,8,9,10,777,0,2,0,83.25,17,CL001,19,12345,21,"
                 "16 Dec 2026 10:15:01,16 Dec 2026 10:15:01,1100000000001001"}),
    [](const ::testing::TestParamInfo<LineCase>& c) { return std::string(c.param.name); });

// Rounding happens in two steps, first the quantity to a whole number and then the quotient, each
// with halves going to the even neighbour. 2500.5 over 1000 shows both: 2500.5 becomes 2500, and
// 2.5 becomes 2, where rounding 2.5005 once would give 3. 3500 gives 3.5 and so 4, and the sign is
// kept, so -2500 gives -2.
TEST(TradeFileLayouts, AnMcxContractCountRoundsHalvesToEvenTwice) {
    const struct {
        double quantity, lot;
        qint32 contracts;
    } cases[] = {{-3000, 1000, -3}, {2500, 1000, 2},   {3500, 1000, 4}, {-2500, 1000, -2},
                 {400, 1000, 0},    {2500.5, 1000, 2}, {1000, 1, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(trades::mcxContracts(c.quantity, c.lot), c.contracts) << c.quantity << " over " << c.lot;
}

TEST(TradeFileLayouts, MonthsAreEnglishWhateverTheLocale) {
    // A default-constructed QLocale copies the current default, which is put back below.
    const QLocale before;
    // The default locale is shared by the whole process. German suits the test because its names
    // for May and March differ from the English ones.
    QLocale::setDefault(QLocale(QLocale::German));
    ExportedTrade t = bought();
    t.expiryDate = QDate(2026, 5, 27);
    t.tradeDate = QDate(2026, 3, 2);
    const QString nse = trades::tradeFileLine(Nse, t, false);
    const QString mcx = trades::tradeFileLine(Plain, t, false, 3);
    // Both lines are built by now, so the default is restored before the checks and later tests do
    // not run in German.
    QLocale::setDefault(before);
    // The commas on both sides pin the whole field, so extra characters around the date would
    // fail. The trade day 2 must also appear as 02.
    EXPECT_TRUE(nse.contains(QLatin1String(",27MAY2026,"))) << nse.toStdString();
    EXPECT_TRUE(nse.contains(QLatin1String(",02 MAR 2026 10:15:01,"))) << nse.toStdString();
    EXPECT_TRUE(mcx.contains(QLatin1String(",02 Mar 2026 10:15:01,"))) << mcx.toStdString();
}

}  // namespace
