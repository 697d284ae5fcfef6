#include "BrokerageFixture.h"
#include "brokerage/CloseOutBrokerage.h"

using namespace velto;

namespace {

// Every pair the exchanges list, futures and options, priced by a per-cent
// client (C1: 0.0025 % on futures, 0.5 % on option premiums, 4 decimals) and
// a per-lot client (C2: 20 a futures lot, 10 an option lot). A cross pair
// is quoted in dollars or yen and carries the day's reference rate; its
// per-cent brokerage is taken on the price in rupees. Each figure is worked
// by hand: the rate a unit rounded to 4 decimals, times the units and the
// multiplier. C1 squared off within the day pays 0.005 % on futures and 1 %
// on premiums; on expiry 0.01 % and 2 %, with the net price of the close-out
// or exercise.
struct Pair {
    const char* contract;
    const char* symbol;
    const char* instrument;
    qint64 lot;
    double multiplier;
    double price;
    QVariant refPrice;
    qint64 qty;
    const char* perCent;   // C1's TRN_BROK
    const char* perLot;    // C2's TRN_BROK
    const char* sameDay;   // C1's TRN_BROK on each side, squared off
    const char* closeOut;  // C1's TRN_BROK|NETPRICE closed out or exercised
    const char* net;       // C1's NETPRICE, in the pair's own currency
};
const Pair kPairs[] = {
    // 83.2525 x 0.0025 % = 0.00208131 -> 0.0021 a unit. Same day:
    // 0.00416263 -> 0.0042. Closed out: 0.00832525 -> 0.0083, 83.2525 + 0.0083.
    {"FUTCURUSDINR26APR2024",
     "USDINR",
     "FUTCUR",
     1000,
     1,
     83.2525,
     {},
     2000,
     "4.2",
     "40",
     "8.4",
     "16.6|83.2608",
     "83.2546"},
    // 90.1075 -> 0.00225269 -> 0.0023, a sale of 3000; 0.0045; 0.009.
    {"FUTCUREURINR26APR2024",
     "EURINR",
     "FUTCUR",
     1000,
     1,
     90.1075,
     {},
     -3000,
     "6.9",
     "60",
     "13.5",
     "27|90.0985",
     "90.1052"},
    {"FUTCURGBPINR26APR2024",
     "GBPINR",
     "FUTCUR",
     1000,
     1,
     105.445,
     {},
     1000,
     "2.6",
     "20",
     "5.3",
     "10.5|105.4555",
     "105.4476"},
    // Rupees a hundred yen: 55.6725 -> 0.0014 a unit, times 200,000 x 0.01.
    {"FUTCURJPYINR26APR2024",
     "JPYINR",
     "FUTCUR",
     100000,
     0.01,
     55.6725,
     {},
     200000,
     "2.8",
     "40",
     "5.6",
     "11.2|55.6781",
     "55.6739"},
    // 1.0852 dollars at 83.2: 90.2886 rupees -> 0.00225722 -> 0.0023. Same
    // day 0.00451443 -> 0.0045; closed out 0.00902886 -> 0.009 rupees a
    // unit. The net price stays in dollars: 0.009 / 83.2 = 0.000108 a unit
    // on 1.0852 gives 1.0853; the normal 0.0023 is below a tenth of a pip.
    {"FUTCUREURUSD26APR2024", "EURUSD", "FUTCUR", 1000, 1, 1.0852, 83.2, 2000, "4.6", "40", "9", "18|1.0853", "1.0852"},
    // 1.2650 at 83.2: 105.248 -> 0.0026; 0.0053; 0.0105, a sale: 1.2650 less
    // 0.000126 dollars.
    {"FUTCURGBPUSD26APR2024", "GBPUSD", "FUTCUR", 1000, 1, 1.265, 83.2, -1000, "2.6", "20", "5.3", "10.5|1.2649",
     "1.265"},
    // 149.50 yen at 0.5575: 83.34625, to 4 decimals away from zero 83.3463 -> 0.0021;
    // 0.0042; 0.0083. In yen: 0.0021 / 0.5575 = 0.0038, 0.0083 / 0.5575 = 0.0149.
    {"FUTCURUSDJPY26APR2024", "USDJPY", "FUTCUR", 1000, 1, 149.5, 0.5575, 3000, "6.3", "60", "12.6", "24.9|149.5149",
     "149.5038"},
    // Premiums at 0.5 %: 0.4525 -> 0.0023 a unit; at 1 % 0.0045; at 2 % 0.0091.
    {"OPTCURUSDINR26APR202483.00CE",
     "USDINR",
     "OPTCUR",
     1000,
     1,
     0.4525,
     {},
     5000,
     "11.5",
     "50",
     "22.5",
     "45.5|0.4616",
     "0.4548"},
    // 0.0065 dollars at 83.2: 0.5408 rupees -> 0.0027; 0.0054; 0.0108, which
    // is 0.00013 dollars.
    {"OPTCUREURUSD26APR20241.09CE", "EURUSD", "OPTCUR", 1000, 1, 0.0065, 83.2, 2000, "5.4", "20", "10.8", "21.6|0.0066",
     "0.0065"},
};

class CurrencyPairsTest : public test::BrokerageFixture {
protected:
    CurrencyPairsTest() {
        settings("C1", "Charge", 4);
        settings("C2", "Charge", 2);
        slab({.owner = "C1", .fixedBrok = 0.0025, .fixMin = 0, .optionExpiry = 0.01});
        slab({.owner = "C1", .instrument = "OPTCUR", .fixedBrok = 0.5, .fixMin = 0, .optionExpiry = 2});
        slab({.owner = "C1", .type = "SD", .fixedBrok = 0.005, .fixMin = 0, .fixedBrokSale = 0.005});
        slab({.owner = "C1", .type = "SD", .instrument = "OPTCUR", .fixedBrok = 1, .fixMin = 0, .fixedBrokSale = 1});
        slab({.owner = "C2", .basis = "Unit", .fixedBrok = 0, .fixMin = 20});
        slab({.owner = "C2", .instrument = "OPTCUR", .basis = "Unit", .fixedBrok = 0, .fixMin = 10});
        for (const Pair& p : kPairs) {
            const QString name = QString::fromLatin1(p.contract);
            if (name != kUsdInr && name != kEurInr)
                contract(name, p.symbol, p.lot, p.instrument);
        }
    }

    static Trade tradeOf(const Pair& p) {
        return {.qty = p.qty,
                .price = p.price,
                .contract = QString::fromLatin1(p.contract),
                .symbol = QString::fromLatin1(p.symbol),
                .instrument = QString::fromLatin1(p.instrument),
                .refPrice = p.refPrice,
                .multiplier = p.multiplier};
    }
};

// The classic passes, set by set and trade by trade, and the pass over the
// whole range give every pair the same brokerage to the paisa.
TEST_F(CurrencyPairsTest, EveryPassPricesEveryPairAlike) {
    struct Placed {
        const Pair* pair;
        qint64 perCent, perLot;
    };
    QList<Placed> placed;
    for (const Pair& p : kPairs) {
        Trade t = tradeOf(p);
        const qint64 perCent = trade(t);
        t.client = QStringLiteral("C2");
        placed.append({&p, perCent, trade(t)});
    }
    struct Pass {
        const char* name;
        bool newSystem, newSystem1;
    } passes[] = {{"whole range", false, true}, {"set by set", true, false}, {"trade by trade", false, false}};
    for (const Pass& pass : passes) {
        brokerage::RecalcRequest r = range();
        r.newSystem = pass.newSystem;
        r.newSystem1 = pass.newSystem1;
        ASSERT_EQ(recalc(r).outcome, Outcome::Done) << pass.name;
        for (const Placed& p : placed) {
            const std::string at = std::string(pass.name) + ", " + p.pair->contract;
            EXPECT_EQ(brokerageOf(p.perCent).section(u'|', 0, 0), QLatin1String(p.pair->perCent)) << at;
            EXPECT_EQ(brokerageOf(p.perLot).section(u'|', 0, 0), QLatin1String(p.pair->perLot)) << at;
            EXPECT_EQ(brokerageOf(p.perCent).section(u'|', 3, 3), "Y") << at;
            EXPECT_EQ(brokerageOf(p.perLot).section(u'|', 3, 3), "Y") << at;
            EXPECT_EQ(brokerageOf(p.perCent).section(u'|', 2, 2), QLatin1String(p.pair->net)) << at;
        }
    }
}

// A position squared off within the day pays the same-day rate on its price
// in rupees, on the buy and on the sale alike.
TEST_F(CurrencyPairsTest, TheSameDayRateIsTakenOnTheRupeePrice) {
    QList<std::pair<const Pair*, qint64>> placed;
    for (const Pair& p : kPairs) {
        Trade t = tradeOf(p);
        placed.append({&p, trade(t)});
        t.qty = -t.qty;
        placed.append({&p, trade(t)});
    }
    brokerage::RecalcRequest r = range();
    r.newSystem1 = false;
    r.pass = brokerage::RecalcPass::SameDay;
    ASSERT_EQ(recalc(r).outcome, Outcome::Done);
    for (const auto& [pair, serial] : placed) {
        EXPECT_EQ(brokerageOf(serial).section(u'|', 0, 0), QLatin1String(pair->sameDay)) << pair->contract;
        EXPECT_EQ(brokerageOf(serial).section(u'|', 3, 4), "Y|SD") << pair->contract;
    }
}

// The close-out of a future and the exercise of an option, priced as the
// bill runs price them on expiry, at the expiry rate on the rupee price.
TEST_F(CurrencyPairsTest, TheExpiryRateIsTakenOnTheRupeePrice) {
    QList<std::pair<const Pair*, qint64>> placed;
    for (const Pair& p : kPairs) {
        Trade t = tradeOf(p);
        t.status = QLatin1String(p.instrument) == "OPTCUR" ? QStringLiteral("EX") : QStringLiteral("CL");
        t.posted = QStringLiteral("Y");
        placed.append({&p, trade(t)});
    }
    brokerage::prepareCloseOutBrokerage(session);
    {
        db::Transaction posting(db());
        brokerage::CalcCloseOutBrokerage(session, kDay, QStringLiteral("NSE"), QStringLiteral("C1"));
        posting.commit();
    }
    for (const auto& [pair, serial] : placed) {
        const QString priced = brokerageOf(serial);
        EXPECT_EQ(priced.section(u'|', 0, 0) + u'|' + priced.section(u'|', 2, 2), QLatin1String(pair->closeOut))
            << pair->contract;
    }
}

// A cross pair booked before the bank's rate of its day was entered holds no
// reference price: once the rate is there, the recalculation takes it before
// it prices, for every pass. A posted trade, and a day still without a rate,
// keep theirs.
TEST_F(CurrencyPairsTest, ATradeBookedBeforeTheRateIsPricedAtIt) {
    insert(tables::RBIREFRATE, {{"TRDATE", kDay}, {"SYMB", "EURUSD"}, {"REF_RATE", 83.2}});
    const Pair& euro = kPairs[4];
    ASSERT_STREQ(euro.symbol, "EURUSD");
    Trade t = tradeOf(euro);
    t.refPrice = {};
    for (const bool sameDayToo : {false, true}) {
        SCOPED_TRACE(sameDayToo ? "all types" : "normal");
        const qint64 booked = trade(t);
        Trade posted = t;
        posted.posted = QStringLiteral("Y");
        const qint64 billed = trade(posted);
        Trade nextDay = t;
        nextDay.date = kNextDay;
        const qint64 later = trade(nextDay);
        brokerage::RecalcRequest r = range(kDay, kNextDay);
        r.allTypes = sameDayToo;
        ASSERT_EQ(recalc(r).outcome, Outcome::Done);
        const auto refPrice = [&](qint64 serial) {
            return value(QStringLiteral("SELECT REF_PRICE FROM %1 WHERE TRN_SLNO = ?").arg(table(tables::CUTRNMAST)),
                         {serial});
        };
        EXPECT_DOUBLE_EQ(refPrice(booked).toDouble(), 83.2);
        EXPECT_EQ(brokerageOf(booked).section(u'|', 0, 0), QLatin1String(euro.perCent));
        EXPECT_TRUE(refPrice(billed).isNull());
        EXPECT_TRUE(refPrice(later).isNull());
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
    }
}

}  // namespace
