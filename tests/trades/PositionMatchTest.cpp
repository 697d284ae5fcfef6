#include "TradeFixture.h"
#include "trades/positions/PositionMatch.h"

namespace velto::test {
namespace {

using trades::MatchMode;
using trades::PositionMatch;
using trades::PositionMatchRequest;
using trades::PositionMatchRow;

const QDate kMar28{2012, 3, 28}, kApr26{2012, 4, 26};

// The member's own clearing code is BROKER on NSE and MCX; the trade book
// holds its mirror rows beside a client's, and the day's position rows are
// every client's.
class PositionMatchTest : public TradeFixture {
protected:
    PositionMatchTest() {
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = 'BROKER' WHERE EXCHANGE IN ('NSE', 'MCX')")
                         .arg(table(tables::CUPARA)));
    }

    struct Trade {
        const char* client;
        const char* exchange;
        QDate day;
        const char* symbol;
        QDate expiry;
        qint64 contracts;  // signed; a lot is 1000 units
        double price;
        QVariant refPrice;
        const char* status = "11";
        const char* traded = nullptr;    // EXCH_NEW
        const char* fileType = nullptr;  // FILETYPE
    };
    void book(const Trade& t) {
        insert(tables::CUTRNMAST, {{"CLIENTCODE", t.client},
                                   {"EXCHANGE", t.exchange},
                                   {"TRADE_DATE", t.day},
                                   {"SYMBOL", t.symbol},
                                   {"EXPIRYDATE", t.expiry},
                                   {"TRN_QTY", t.contracts * 1000},
                                   {"UNIT", t.contracts},
                                   {"TRADEPRICE", t.price},
                                   {"REF_PRICE", t.refPrice},
                                   {"MULTIPLIER", 1},
                                   {"TRADESTATUS", t.status},
                                   {"EXCH_NEW", t.traded ? QVariant(QString::fromLatin1(t.traded)) : QVariant()},
                                   {"FILETYPE", t.fileType ? QVariant(QString::fromLatin1(t.fileType)) : QVariant()}});
    }

    struct Position {
        const char* exchange;
        const char* symbol;
        QDate expiry;
        QVariant bfLong, bought, bfShort, sold;
        QVariant mtm, netPremium, finalSettlement, exercise, settlementPrice;
    };
    void position(const Position& p, const QDate& day = kDay) {
        insert(tables::CUPOSITION, {{"PDATE", day},
                                    {"EXCHANGE", p.exchange},
                                    {"SYMBOL", p.symbol},
                                    {"EXPIRY_DATE", p.expiry},
                                    {"BFLONGQTY", p.bfLong},
                                    {"BOPEN_QTY", p.bought},
                                    {"BFSHORTQTY", p.bfShort},
                                    {"SOPEN_QTY", p.sold},
                                    {"MTMSETT_VAL", p.mtm},
                                    {"NETPREM", p.netPremium},
                                    {"FUTFINSETT_VAL", p.finalSettlement},
                                    {"EXASVAL", p.exercise},
                                    {"SETTPRICE", p.settlementPrice}});
    }

    static QStringList shown(const QList<PositionMatchRow>& rows) {
        QStringList out;
        for (const PositionMatchRow& r : rows)
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(r.symbol, r.expiry.toString(Qt::ISODate))
                       .arg(r.our, 0, 'f', 4)
                       .arg(r.exch, 0, 'f', 4)
                       .arg(r.diff(), 0, 'f', 4);
        return out;
    }
    QStringList match(const char* exchange, MatchMode mode, const QString& symbol = {}) {
        return shown(PositionMatch(session).rows(PositionMatchRequest{exchange, kDay, mode, symbol}));
    }
};

// The day's MTM of the own code, every trade status of the day included,
// against the file's four settlement columns; MCX-SX's files add SETTPRICE.
TEST_F(PositionMatchTest, MtmSummaryWeighsTheOwnCodesDayAgainstTheFilesSettlements) {
    const QVariant none;
    // USDINR: bought at 51.2575, carried forward at 51.3: -42.5 over the day.
    book({"BROKER", "NSE", kDay, "USDINR", kMar28, 1, 51.2575, none});
    book({"BROKER", "NSE", kDay, "USDINR", kMar28, -1, 51.3, none, "CF"});
    // EURJPY in rupees: 1.00005 yen at a rate of 1 rounds half away to 1.0001.
    book({"BROKER", "NSE", kDay, "EURJPY", kMar28, 10, 1.00005, 1});
    // Another client, another exchange, another day: none is the own code's day.
    book({"C0001", "NSE", kDay, "USDINR", kMar28, 5, 51.0, none});
    book({"BROKER", "BSE", kDay, "USDINR", kMar28, 5, 51.0, none});
    book({"BROKER", "NSE", kDay.addDays(-1), "USDINR", kMar28, 5, 51.0, none});
    book({"BROKER", "MCX", kDay, "USDINR", kMar28, 1, 51.25, none});

    position({"NSE", "USDINR", kMar28, 0, 1, 0, 0, -40, none, none, -2.5, 51.25});
    position({"NSE", "GBPINR", kApr26, 0, 1, 0, 0, 100, 0, 0, 0, 81.4});
    position({"MCX", "USDINR", kMar28, 0, 1, 0, 0, -10, none, none, none, 51.25});
    position({"MCX", "USDINR", kMar28, 0, 1, 0, 0, none, none, none, none, none});

    const struct {
        const char* exchange;
        QString symbol;
        QStringList rows;
    } cases[] = {
        {"NSE",
         {},
         {"EURJPY 2012-03-28 10001.0000 0.0000 10001.0000", "GBPINR 2012-04-26 0.0000 100.0000 -100.0000",
          "USDINR 2012-03-28 -42.5000 -42.5000 0.0000"}},
        {"NSE", QStringLiteral("USDINR"), {"USDINR 2012-03-28 -42.5000 -42.5000 0.0000"}},
        {"MCX", {}, {"USDINR 2012-03-28 51250.0000 41.2500 51208.7500"}},
        {"USE", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.exchange), c.symbol).toStdString());
        EXPECT_EQ(match(c.exchange, MatchMode::MtmSummary, c.symbol), c.rows);
    }

    // Without an own code no trade takes part: every pair shows OUR 0.
    db().execute(QStringLiteral("UPDATE %1 SET COMCMID = NULL WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    EXPECT_EQ(match("NSE", MatchMode::MtmSummary), (QStringList{"GBPINR 2012-04-26 0.0000 100.0000 -100.0000",
                                                                "USDINR 2012-03-28 0.0000 -42.5000 42.5000"}));
}

// Open positions in contracts up to the day, sizes only: the book's
// ordinary trades of contracts not yet expired (one expiring on the day
// counts), the file's net of every client.
TEST_F(PositionMatchTest, PositionComparesOpenSizesOfUnexpiredContracts) {
    const QVariant none;
    const QDate before = kDay.addDays(-3);
    book({"BROKER", "NSE", before, "USDINR", kMar28, 3, 51.0, none});
    book({"BROKER", "NSE", kDay, "USDINR", kMar28, -1, 51.0, none});
    for (const char* status : {"BF", "CF", "CL", "EX", "AS"})
        book({"BROKER", "NSE", kDay, "USDINR", kMar28, 7, 51.0, none, status});
    book({"BROKER", "NSE", kDay.addDays(1), "USDINR", kMar28, 10, 51.0, none});  // after the day
    book({"BROKER", "NSE", before, "EURINR", kDay, 4, 68.0, none});              // expires on the day
    book({"BROKER", "NSE", before, "JPYINR", kDay.addDays(-1), 4, 0.6, none});   // expired
    book({"BROKER", "NSE", before, "GBPINR", kApr26, 1, 81.0, none});            // squared off
    book({"BROKER", "NSE", kDay, "GBPINR", kApr26, -1, 81.0, none});
    book({"C0001", "NSE", kDay, "CHFINR", kApr26, 6, 55.0, none});

    // A short file position of the book's size shows no difference.
    position({"NSE", "USDINR", kMar28, 0, 0, 2, 0, none, none, none, none, none});
    position({"NSE", "USDINR", kMar28, none, 7, 0, 0, none, none, none, none, none});  // adds nothing
    position({"NSE", "EURINR", kDay, 1, 2, 0, 0, none, none, none, none, none});
    position({"NSE", "GBPINR", kApr26, 5, 0, 0, 2, none, none, none, none, none});
    position({"NSE", "CHFINR", kApr26, 1, 0, 0, 1, none, none, none, none, none});  // nets to nothing
    position({"NSE", "USDINR", kMar28, 9, 0, 0, 0, none, none, none, none, none}, kDay.addDays(-1));

    EXPECT_EQ(match("NSE", MatchMode::Position),
              (QStringList{"EURINR 2012-03-26 4.0000 3.0000 1.0000", "GBPINR 2012-04-26 0.0000 3.0000 -3.0000",
                           "USDINR 2012-03-28 2.0000 2.0000 0.0000"}));
    EXPECT_EQ(match("NSE", MatchMode::Position, QStringLiteral("GBPINR")),
              QStringList{"GBPINR 2012-04-26 0.0000 3.0000 -3.0000"});
}

// Once NSE's clearing house clears every exchange it holds their trades in
// EXCHANGE: each exchange's match takes the trades done on it, and a
// position merged into an exchange stands there.
TEST_F(PositionMatchTest, EachExchangeMatchesTheTradesDoneOnItWhoeverClearsThem) {
    const QVariant none;
    book({"BROKER", "NSE", kDay, "USDINR", kMar28, 3, 51.0, none, "11", "NSE"});
    book({"BROKER", "NSE", kDay, "USDINR", kMar28, 2, 51.25, none, "11", "MCX"});
    book({"BROKER", "MCX", kDay, "USDINR", kMar28, 1, 51.5, none, "CL", "NSE", "CL"});  // merged from NSE
    position({"NSE", "USDINR", kMar28, 0, 3, 0, 0, -10, none, none, none, none});
    position({"MCX", "USDINR", kMar28, 0, 2, 0, 0, 20, none, none, none, none});
    EXPECT_EQ(match("NSE", MatchMode::Position), QStringList{"USDINR 2012-03-28 3.0000 3.0000 0.0000"});
    EXPECT_EQ(match("MCX", MatchMode::Position), QStringList{"USDINR 2012-03-28 2.0000 2.0000 0.0000"});
    EXPECT_EQ(match("NSE", MatchMode::MtmSummary), QStringList{"USDINR 2012-03-28 153000.0000 -10.0000 153010.0000"});
    EXPECT_EQ(match("MCX", MatchMode::MtmSummary), QStringList{"USDINR 2012-03-28 154000.0000 20.0000 153980.0000"});
}

TEST_F(PositionMatchTest, TotalsOfMtmAreTakenFromTheShownFiguresAndPositionsArePlain) {
    const QList<PositionMatchRow> rows{{"USDINR", kMar28, 1.005, 0.004}, {"EURINR", kMar28, 2.004, 1.0}};
    const trades::PositionMatchTotals mtm = trades::matchTotals(rows, MatchMode::MtmSummary);
    EXPECT_EQ(QStringList({mtm.our, mtm.exch, mtm.diff}), QStringList({"3.01", "1.00", "2.01"}));
    const trades::PositionMatchTotals none = trades::matchTotals({}, MatchMode::MtmSummary);
    EXPECT_EQ(QStringList({none.our, none.exch, none.diff}), QStringList({"0.00", "0.00", "0.00"}));
    const trades::PositionMatchTotals sizes =
        trades::matchTotals({{"USDINR", kMar28, 4, 3}, {"EURINR", kMar28, 0, 2}}, MatchMode::Position);
    EXPECT_EQ(QStringList({sizes.our, sizes.exch, sizes.diff}), QStringList({"4", "5", "-1"}));
}

}  // namespace
}  // namespace velto::test
