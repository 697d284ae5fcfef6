/*
 * Pins down how the trade summary is built from the trade book: trades fall into groups by key and
 * side, quantities and brokerage are added up, and prices are averaged by quantity. Most tests
 * insert trades, generate, and compare the summary's rows as text; others write and remove slices
 * or drive the two screens. One runs the generation in a child process that is killed at one write
 * after another. The summary is a stored table that does not follow the book by itself, so trades
 * have to be inserted before the generation that should count them.
 */
#include "KillPoints.h"
#include "TradeFixture.h"
#include "platform/grids/Grid.h"
#include "trades/registers/TradeSummary.h"
#include "trades/screens/CUTRNMAST_SUMM_RECO.h"
#include "trades/screens/Summ_TableCr.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;
using trades::TradeSummary;
using trades::TradeSummaryScope;

namespace {

using Values = std::vector<std::pair<QString, QVariant>>;

// A generation in a program of its own, killable at each of its writes.
const test::ChildBody generation("summary-generation", [] {
    // The child shares no objects with the test, so it builds its own session from the data source
    // passed as an argument. Counting begins only after the connection is made, so the kill points
    // number the writes from the generation on.
    Session s;
    s.con3 = test::connectTo(test::childArgument("source"));
    s.user = test::testCompany().owner;
    test::countSqliteWrites();
    TradeSummary(s).regenerate();
});

class TradeSummaryTest : public test::TradeFixture {
protected:
    // One USDINR future of the fixture's day, client C1, bought by dealer 777; `values` replace
    // the defaults, an invalid QVariant standing for NULL.
    void trade(const Values& values) {
        // Left as they are, the defaults give the summary tail "1|1000|800000|800000|150". ROW_ID
        // goes up with each call, so two trades with the same values are still two rows.
        const Values defaults{{"ROW_ID", ++rowId_},
                              {"TRADE_DATE", kDay},
                              {"EXCHANGE", QStringLiteral("NSE")},
                              {"CLIENTCODE", QStringLiteral("C1")},
                              {"TRADESTATUS", QStringLiteral("11")},
                              {"INSTRUMENT_TYPE", QStringLiteral("FUTCUR")},
                              {"SYMBOL", QStringLiteral("USDINR")},
                              {"EXPIRYDATE", kExpiry},
                              {"STRIKEPRICE", 0},
                              {"OPTIONTYPE", QStringLiteral("FX")},
                              {"SECURITYNAME", QStringLiteral("FUTCURUSDINR28MAR2012")},
                              {"USERID", QStringLiteral("777")},
                              {"ORGCLIENTID", QStringLiteral("C1")},
                              {"BOOKTYPE", QStringLiteral("01")},
                              {"BOOKTYPENAME", QStringLiteral("RL")},
                              {"MULTIPLIER", 1},
                              {"CTCLID", QStringLiteral("111111111111")},
                              {"REMARK", QVariant()},
                              {"REF_PRICE", QVariant()},
                              {"EXCH_NEW", QStringLiteral("NSE")},
                              {"UNIT", 1},
                              {"TRN_QTY", 1000},
                              {"TRADEPRICE", 80.0},
                              {"NETPRICE", 80.0},
                              {"TRN_BROK", 1.5}};
        insert(tables::CUTRNMAST, overridden(defaults, values));
    }

    // The summary's rows, sorted: the fields that tell groups apart, then the
    // sums and the averages in ten-thousandths.
    QStringList summary() {
        // Prices and brokerage are scaled and rounded to whole numbers, so the text compared does
        // not hang on how a floating-point value prints: 80.03 reads 800300 and a brokerage of 1.5
        // reads 150.
        QStringList all =
            rows(QStringLiteral(
                     "SELECT CLIENTCODE, TRADESTATUS, INSTRUMENT_TYPE, USERID, ORGCLIENTID, BOOKTYPE, MULTIPLIER, "
                     "CTCLID, REMARK, REF_PRICE, EXCH_NEW, UNIT, TRN_QTY, "
                     "CAST(ROUND(TRADEPRICE * 10000) AS BIGINT), CAST(ROUND(NETPRICE * 10000) AS BIGINT), "
                     "CAST(ROUND(TRN_BROK * 100) AS BIGINT) FROM %1")
                     .arg(table(tables::CUTRNMAST_SUMM)));
        // The query names no order, so the rows are sorted here; an expected list must be sorted
        // too before it is compared.
        all.sort();
        return all;
    }

    void generate() { TradeSummary(session).regenerate(); }

    qint64 rowId_ = 0;
};

// One case: the trades, each given as its changes to the defaults, and the rows expected, in any
// order.
struct GroupCase {
    const char* name;
    std::vector<Values> trades;
    QStringList summary;
};

// Builds an expected row from the key in `head` and the unit, quantity, price, net price and
// brokerage in `tail`. The default key is the default trade's; a ~ stands for NULL, as in REMARK
// and REF_PRICE.
QString row(const char* tail, const char* head = "C1|11|FUTCUR|777|C1|01|1|111111111111|~|~|NSE") {
    return QLatin1String(head) + QLatin1Char('|') + QLatin1String(tail);
}

class TradeSummaryGroupTest : public TradeSummaryTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(TradeSummaryGroupTest, GroupsTheWholeBookByKeyAndSide) {
    for (const auto& t : GetParam().trades)
        trade(t);
    generate();
    QStringList expected = GetParam().summary;
    expected.sort();
    EXPECT_EQ(summary(), expected);
}

// AveragedByQuantity worked through: (10 x 80.00 + 30 x 80.04) / 40 = 80.03, the net price
// likewise 80.04, and brokerage 1.5 + 1.5 = 3, read as 300. In the zero-quantity case that
// division has nothing to divide by, and (80.0 + 80.1) / 2 = 80.05 is expected. A NULL execution
// exchange joins the NSE group instead of forming its own. The case names become test names, for
// which GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TradeSummaryGroupTest,
    ::testing::Values(
        GroupCase{"Empty", {}, {}},
        GroupCase{"AveragedByQuantity",
                  {{{"UNIT", 10}, {"TRN_QTY", 10}, {"TRADEPRICE", 80.0}, {"NETPRICE", 80.01}},
                   {{"UNIT", 30}, {"TRN_QTY", 30}, {"TRADEPRICE", 80.04}, {"NETPRICE", 80.05}}},
                  {row("40|40|800300|800400|300")}},
        GroupCase{"SidesApart",
                  {{{"TRN_QTY", 1000}}, {{"UNIT", -2}, {"TRN_QTY", -2000}, {"TRADEPRICE", 80.5}}},
                  {row("-2|-2000|805000|800000|150"), row("1|1000|800000|800000|150")}},
        GroupCase{"DealerFieldsApart",
                  {{},
                   {{"USERID", QStringLiteral("778")}},
                   {{"ORGCLIENTID", QStringLiteral("X1")}},
                   {{"CTCLID", QStringLiteral("222222222222")}},
                   {{"REMARK", QStringLiteral("R")}},
                   {{"BOOKTYPE", QStringLiteral("02")}},
                   {{"MULTIPLIER", 100}},
                   {{"REF_PRICE", 1.25}}},
                  {row("1|1000|800000|800000|150", "C1|11|FUTCUR|777|C1|01|1|111111111111|~|1.25|NSE"),
                   row("1|1000|800000|800000|150"),
                   row("1|1000|800000|800000|150", "C1|11|FUTCUR|777|C1|01|1|111111111111|R|~|NSE"),
                   row("1|1000|800000|800000|150", "C1|11|FUTCUR|777|C1|01|1|222222222222|~|~|NSE"),
                   row("1|1000|800000|800000|150", "C1|11|FUTCUR|777|C1|01|100|111111111111|~|~|NSE"),
                   row("1|1000|800000|800000|150", "C1|11|FUTCUR|777|C1|02|1|111111111111|~|~|NSE"),
                   row("1|1000|800000|800000|150", "C1|11|FUTCUR|777|X1|01|1|111111111111|~|~|NSE"),
                   row("1|1000|800000|800000|150", "C1|11|FUTCUR|778|C1|01|1|111111111111|~|~|NSE")}},
        GroupCase{"NoExecutionExchangeIsNse", {{{"EXCH_NEW", QVariant()}}, {}}, {row("2|2000|800000|800000|300")}},
        // Trades of quantity 0 are a side of their own, with no weight to
        // average by: their plain average price stands.
        GroupCase{
            "ZeroQuantityTakesThePlainAverage",
            {{{"UNIT", 0}, {"TRN_QTY", 0}, {"TRADEPRICE", 80.0}}, {{"UNIT", 0}, {"TRN_QTY", 0}, {"TRADEPRICE", 80.1}}},
            {row("0|0|800500|800000|300")}},
        GroupCase{"EveryStatus",
                  {{{"TRADESTATUS", QStringLiteral("AS")}},
                   {{"TRADESTATUS", QStringLiteral("BF")}},
                   {{"TRADESTATUS", QStringLiteral("CF")}},
                   {{"TRADESTATUS", QStringLiteral("CL")}},
                   {{"TRADESTATUS", QStringLiteral("EX")}}},
                  {row("1|1000|800000|800000|150", "C1|AS|FUTCUR|777|C1|01|1|111111111111|~|~|NSE"),
                   row("1|1000|800000|800000|150", "C1|BF|FUTCUR|777|C1|01|1|111111111111|~|~|NSE"),
                   row("1|1000|800000|800000|150", "C1|CF|FUTCUR|777|C1|01|1|111111111111|~|~|NSE"),
                   row("1|1000|800000|800000|150", "C1|CL|FUTCUR|777|C1|01|1|111111111111|~|~|NSE"),
                   row("1|1000|800000|800000|150", "C1|EX|FUTCUR|777|C1|01|1|111111111111|~|~|NSE")}}),
    [](const ::testing::TestParamInfo<GroupCase>& c) { return std::string(c.param.name); });

// An average carries nine decimals beside the trade book's eight integer
// digits: six decimals rounded the first group's 80.0000016667 away, and a
// column of 14 digits and 9 decimals refused the second group's price.
TEST_F(TradeSummaryTest, AveragesKeepNineDecimalsAndEveryIntegerDigit) {
    // These two trades form one group: (1 x 80.000001 + 2 x 80.000002) / 3 = 80.0000016667, which
    // is 80.000001667 at nine decimals.
    trade({{"UNIT", 1}, {"TRN_QTY", 1}, {"TRADEPRICE", 80.000001}, {"NETPRICE", 80.000001}});
    trade({{"UNIT", 2}, {"TRN_QTY", 2}, {"TRADEPRICE", 80.000002}, {"NETPRICE", 80.000002}});
    trade({{"CLIENTCODE", QStringLiteral("C2")}, {"TRADEPRICE", 12345678.25}, {"NETPRICE", 12345678.5}});
    generate();
    // The trade price is scaled by ten digits, one more than the column keeps, so the closing 0 of
    // 800000016670 shows that the rounding came at the ninth decimal.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, CAST(ROUND(TRADEPRICE * 10000000000) AS BIGINT), "
                                  "CAST(ROUND(NETPRICE * 1000) AS BIGINT) FROM %1 ORDER BY CLIENTCODE")
                       .arg(table(tables::CUTRNMAST_SUMM))),
              (QStringList{"C1|800000016670|80000", "C2|123456782500000000|12345678500"}));
}

// The bill runs write their exchange, day, instruments and client; every
// such slice written apart gives the rows the whole book's generation writes.
TEST_F(TradeSummaryTest, SlicesOfTheBillRunsAddUpToTheGeneration) {
    const QDate next = kDay.addDays(1);
    // Two days, two clients and two instrument types make eight NSE groups; the BSE trade below is
    // the ninth.
    for (const QDate& day : {kDay, next})
        for (const char* client : {"C1", "C2"}) {
            trade({{"TRADE_DATE", day}, {"CLIENTCODE", QString::fromLatin1(client)}});
            trade({{"TRADE_DATE", day},
                   {"CLIENTCODE", QString::fromLatin1(client)},
                   {"INSTRUMENT_TYPE", QStringLiteral("OPTCUR")},
                   {"TRN_QTY", -1000}});
        }
    trade({{"EXCHANGE", QStringLiteral("BSE")}, {"EXCH_NEW", QStringLiteral("BSE")}});
    generate();
    const QStringList whole = summary();
    ASSERT_EQ(whole.size(), 9);

    const TradeSummary writer(session);
    // An empty scope restricts nothing, so this clears the whole summary before the slices are
    // written. Rows left over would be there twice.
    writer.remove({});
    for (const QDate& day : {kDay, next})
        for (const char* prefix : {"FUT", "OPT"})
            writer.insert({QStringLiteral("NSE"), {day}, QString::fromLatin1(prefix), QString()});
    // This slice leaves day and instrument open and names the client instead, so the different
    // ways to restrict a scope are tried together.
    writer.insert({QStringLiteral("BSE"), {}, QString(), QStringLiteral("C1")});
    EXPECT_EQ(summary(), whole);

    // A cancelled bill takes its slice, and only it, away.
    writer.remove({QStringLiteral("NSE"), {next}, QStringLiteral("OPT"), QStringLiteral("C2")});
    // The count shows that just one row went, and the query after it that it was the right one.
    EXPECT_EQ(summary().size(), 8);
    EXPECT_EQ(count(tables::CUTRNMAST_SUMM,
                    QStringLiteral("TRADE_DATE = ? AND CLIENTCODE = 'C2' AND "
                                   "INSTRUMENT_TYPE = 'OPTCUR'"),
                    {next}),
              0);
}

TEST_F(TradeSummaryTest, AGenerationReplacesTheWholeSummary) {
    trade({});
    generate();
    trade({{"CLIENTCODE", QStringLiteral("C2")}});
    // C1 leaves the book after it was summarised. A generation that only added or updated rows
    // would leave its old row behind.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE CLIENTCODE = 'C1'").arg(table(tables::CUTRNMAST)));
    generate();
    EXPECT_EQ(summary(), QStringList{row("1|1000|800000|800000|150", "C2|11|FUTCUR|777|C1|01|1|111111111111|~|~|NSE")});
}

// The screen's fields choose nothing: "Generate" summarises the whole book.
TEST_F(TradeSummaryTest, GenerateSummarisesTheWholeBookWhateverTheFieldsSay) {
    trade({});
    trade({{"EXCHANGE", QStringLiteral("BSE")}, {"CLIENTCODE", QStringLiteral("C2")}});
    trades::Summ_TableCr screen(session);
    // A client and days that would shut out trades are filled in: if the fields counted, fewer
    // than two rows would come out.
    screen.Text1->setText(QStringLiteral("C1"));
    screen.Text2->setText(QStringLiteral("01-01-2020"));
    screen.Text3->setText(QStringLiteral("01-01-2020"));
    screen.Command1->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Information"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Generated"));
    EXPECT_EQ(summary().size(), 2);
}

// The check lists each key of the book the summary lacks once; NULL strikes
// and option types match, a summary row without trades is no gap, and the
// grid keeps ten rows, or one empty row after the last key.
TEST_F(TradeSummaryTest, TheCheckListsTheKeysTheSummaryLacks) {
    // In SQL NULL = NULL is not true, so a check that compared strike and option type with plain
    // equality would wrongly list this trade as missing.
    trade({{"STRIKEPRICE", QVariant()}, {"OPTIONTYPE", QVariant()}});
    trade({{"CLIENTCODE", QStringLiteral("GONE")}});
    generate();
    // This has to come after the generation: the summary then holds a row for GONE that no trade
    // stands behind.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE CLIENTCODE = 'GONE'").arg(table(tables::CUTRNMAST)));
    trades::CUTRNMAST_SUMM_RECO check(session);
    check.Command1->click();
    // The heading row and the ten rows kept at the least make 11.
    EXPECT_EQ(check.Grid1->rows(), 11) << "nothing missing";
    EXPECT_TRUE(check.Grid1->text(1, 1).isEmpty());

    trade({{"CLIENTCODE", QStringLiteral("NEW")}, {"TRADESTATUS", QStringLiteral("CF")}});
    // The second trade differs in quantity alone, which is no part of the key, so NEW is one
    // missing key and not two.
    trade({{"CLIENTCODE", QStringLiteral("NEW")}, {"TRADESTATUS", QStringLiteral("CF")}, {"TRN_QTY", 5}});
    check.Command1->click();
    ASSERT_EQ(check.Grid1->rows(), 11);
    QStringList shown;
    for (int column = 1; column <= 8; ++column)
        shown << check.Grid1->text(1, column);
    EXPECT_EQ(shown, (QStringList{"26-03-2012", "NEW", "CF", "USDINR", "28-03-2012", "0", "FX", "NSE"}));

    // These 24 clients and NEW make 25 missing keys. Had NEW been listed once for each of its
    // trades, the row count below would be one higher.
    for (int client = 1; client < 25; ++client)
        trade({{"CLIENTCODE", QStringLiteral("N%1").arg(client)}});
    check.Command1->click();
    EXPECT_EQ(check.Grid1->rows(), 1 + 26) << "25 keys and one empty row";
    EXPECT_TRUE(check.Grid1->text(26, 1).isEmpty());
    EXPECT_FALSE(check.Grid1->text(25, 1).isEmpty());
}

// Killed at any write before its commit, a generation leaves the earlier
// summary whole: never an empty or half-filled one.
TEST_F(TradeSummaryTest, AGenerationKilledBeforeItsCommitLeavesTheEarlierSummary) {
    trade({});
    generate();
    const QStringList earlier = summary();
    // The second client tells the two states apart: the earlier summary has one row and the new
    // one has two.
    trade({{"CLIENTCODE", QStringLiteral("C2")}});
    // The kill point moves on by one write each round, until the child gets through without being
    // killed; that run must leave the full new summary and ends the loop. The limit of 500 stops a
    // loop that would otherwise never end.
    for (int point = 1;; ++point) {
        ASSERT_LT(point, 500) << "the generation never ran to its end";
        const bool killed =
            test::runKilledAt("summary-generation", point, {{QStringLiteral("source"), database.dataSourceText()}});
        const QStringList now = summary();
        if (!killed) {
            EXPECT_EQ(now.size(), 2);
            break;
        }
        // Both states are whole. A kill may come so late that the new summary already stands, so
        // either is accepted, but nothing in between.
        ASSERT_TRUE(now == earlier || now.size() == 2) << "killed at write " << point;
    }
}

}  // namespace
