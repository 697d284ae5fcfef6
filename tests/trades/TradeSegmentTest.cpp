/*
 * Checks that currency and commodity trades stay apart by segment, both in the name of the day
 * table and in the masters that filter and map the lines. The first test goes through exchange and
 * segment pairs, including those that must be refused. The second fills the masters of both
 * segments with rows that contradict each other, stages two MCX lines and maps what is left, so
 * the final row shows which masters were read. The tables are prepared before staging and staging
 * comes before mapping, with the segment handed over at all three steps.
 */
#include "TradeFixture.h"

#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "trades/McxMappingRules.h"
#include "trades/StagedTradeValidator.h"
#include "trades/StagingWriter.h"

#include <stdexcept>

namespace velto::test {
namespace {

using trades::TradeSegment;

TEST(TradeSegment, EachSegmentNamesItsOwnDayTables) {
    // A one-digit day and month show that the date is padded with zeros: 5 January 2009 ends the
    // name as 05012009.
    const QDate day(2009, 1, 5);
    const struct {
        const char* exchange;
        const TradeSegment& segment;
        const char* table;  // null: the segment has none for the exchange
    } cases[] = {
        {"NSE", TradeSegment::currency(), "NC05012009"},     {"MCX", TradeSegment::currency(), "MC05012009"},
        {"MCX", TradeSegment::commodity(), "MCX05012009"},   {"NCDEX", TradeSegment::commodity(), "NCDEX05012009"},
        {"NMCE", TradeSegment::commodity(), "NMCE05012009"}, {"NCDEX", TradeSegment::currency(), nullptr},
        {"NSE", TradeSegment::commodity(), nullptr},         {"mcx", TradeSegment::commodity(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.exchange) + " " + c.segment.book.name);
        const QString exchange = QString::fromLatin1(c.exchange);
        // The two functions must agree: where hasDayTable says no, tradeDayTable throws instead of
        // making up a name.
        EXPECT_EQ(trades::hasDayTable(exchange, c.segment), c.table != nullptr);
        if (c.table)
            EXPECT_EQ(trades::tradeDayTable(exchange, day, c.segment), QLatin1String(c.table));
        else
            EXPECT_THROW(trades::tradeDayTable(exchange, day, c.segment), std::invalid_argument);
    }
    // MCX does have a commodity table, so it is the null date alone that is refused here.
    EXPECT_THROW(trades::tradeDayTable(QStringLiteral("MCX"), QDate(), TradeSegment::commodity()),
                 std::invalid_argument);
}

// The currency masters hold rows that would filter and map the same lines
// otherwise: only the commodity masters may decide.
class TradeSegmentTest : public TradeFixture {
protected:
    static inline const QString kGold = QStringLiteral("FUTCOMGOLD05FEB2012");

    TradeSegmentTest() {
        // Adds one MCX row to a branch master; a null type or client is stored as NULL.
        const auto branch = [&](const schema::Table& t, const char* type, const char* code, const char* client) {
            insert(t, {{"EXCHANGE", QStringLiteral("MCX")},
                       {"RECORDTYPE", type ? QVariant(QLatin1String(type)) : QVariant()},
                       {"BRANCHCODE", QLatin1String(code)},
                       {"CLIENTID", client ? QVariant(QLatin1String(client)) : QVariant()}});
        };
        // In the commodity master user 777 has the A row and maps to CL001. In the currency master
        // 999 has the A row and 777 maps to CL002, so reading the wrong one would keep the other
        // trade or give the other client.
        branch(tables::COBRANCHFILE, "A", "777", nullptr);
        branch(tables::COBRANCHFILE, nullptr, "777", "CL001");
        branch(tables::CUBRANCHFILE, "A", "999", nullptr);
        branch(tables::CUBRANCHFILE, nullptr, "777", "CL002");
        // The same contract has a lot of 100 in one master and 7 in the other: 2 units become 200
        // or 14.
        for (const auto& [t, lot] : {std::pair{tables::COCONTRACTS, 100}, std::pair{tables::CUCONTRACTS, 7}})
            insert(t, {{"EXCHANGE", QStringLiteral("MCX")}, {"CONTNAME", kGold}, {"MKTLOT", lot}, {"COMULTIPLIER", 1}});
    }

    // The trade number doubles as the source line, so it must be made of digits. The client is
    // sent as X1, so CL001 in the result can only come from the mapping.
    trades::StagedTrade line(const char* tradeNo, const char* user) const {
        trades::StagedTrade t;
        t.sourceLine = QString::fromLatin1(tradeNo).toLongLong();
        t.tradeNo = QString::fromLatin1(tradeNo);
        t.orderNo = QStringLiteral("500");
        t.units = 2;
        t.quantity = 2;
        t.userId = QString::fromLatin1(user);
        t.orgClientId = QStringLiteral("X1");
        t.tmId = QStringLiteral("12345");
        t.tradePrice = 13500;
        t.tradeDate = kDay;
        t.exchange = QStringLiteral("MCX");
        t.securityName = kGold;
        return t;
    }
};

TEST_F(TradeSegmentTest, CommodityTradesStageAndMapByTheCommodityMasters) {
    const TradeSegment& commodity = TradeSegment::commodity();
    const QString day = trades::prepareDayTable(session, QStringLiteral("MCX"), kDay, commodity);
    trades::prepareSessionTables(session);
    EXPECT_EQ(day, QStringLiteral("MCX26032012"));
    db::Connection& c = db();
    EXPECT_EQ(c.dialect().columns(c, session.user, day),
              c.dialect().columns(c, session.user, QStringLiteral("COTRNMAST")));

    db::Transaction work(c);
    trades::StagingWriter writer(session, day, kDay);
    writer.add(line("1", "777"));
    writer.add(line("2", "999"));
    trades::StagingPolicy policy;
    // The filter keeps the lines whose user has an A row: 777 stays and 999 is dropped, hence 1
    // imported of 2.
    policy.filterA = true;
    policy.filterExchange = QStringLiteral("MCX");
    policy.segment = commodity;
    EXPECT_EQ(writer.stage(policy).imported, 1);

    trades::ImportParams p = params({});
    p.segment = commodity;
    p.exchange = QStringLiteral("MCX");
    trades::StagedTradeValidator(session, p, {})
        .mapCodesAndUnits(scopeOf(day, QStringLiteral("MCX")), trades::mcxTerminalRules());
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, USERID, CLIENTCODE, TRN_QTY, UNIT FROM %1").arg(table(day))),
              QStringList{QStringLiteral("1|777|CL001|200|2")});
}

}  // namespace
}  // namespace velto::test
