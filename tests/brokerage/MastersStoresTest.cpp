/*
 * Checks the text form of a date range, then two stores that keep rates by date range in the
 * database. Both stores follow one pattern: saving under a new key adds, saving under the same key
 * changes the row, and saving with a date ends the old range the day before and opens a new one
 * from that date. The steps in a test build on each other, so their order matters.
 */
#include "TestDatabase.h"
#include "brokerage/CallTradeChargeStore.h"
#include "brokerage/RangeText.h"
#include "brokerage/SlabStore.h"

using namespace velto;
using namespace velto::brokerage;

namespace {

TEST(RangeText, ReadsAndWritesTheTwentyOneCharacterText) {
    EXPECT_EQ(rangeText({2000, 1, 1}, {2050, 12, 31}), firstRangeText());
    // The dash between the dates is the same as the one inside them, so the text can be split by
    // position alone: ten characters, a dash, ten characters.
    const auto range = readRangeText(QStringLiteral("01-04-2023-14-04-2024"));
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, QDate(2023, 4, 1));
    EXPECT_EQ(range->second, QDate(2024, 4, 14));
    // In turn: nothing at all, a space for the middle dash, a 31 February, and days and months
    // without their leading zeros.
    for (const char* bad : {"", "01-04-2023 14-04-2024", "01-04-2023-31-02-2024", "1-4-2023-14-4-2024"})
        EXPECT_FALSE(readRangeText(QString::fromLatin1(bad))) << bad;
}

class MastersStoresTest : public test::DatabaseTest {
protected:
    MastersStoresTest() {
        session.vars.loginUserId = QStringLiteral("admin");
        session.vars.machineIp = QStringLiteral("10.0.0.5");
        session.vars.machineName = QStringLiteral("DESK1");
    }
    // Owner|symbol|range|rate|side|user|machine of each slab, as stored.
    QStringList slabs() {
        QStringList list;
        // Ordering by ROW_ID shows that a changed slab keeps its place and that a new range comes
        // as a further row at the end.
        db::Query q = db().query(QStringLiteral("SELECT SLB_CLIENTCD, SLB_SYMBOL, SLBFROM, SLBTO, FIXEDBROK, "
                                                "SLB_SIDEFLAG, LOGIN_USERID, MACHINEIP FROM %1 ORDER BY ROW_ID")
                                     .arg(table(tables::CUBROKSLAB)));
        while (q.next())
            list << QStringList{q.text(0),
                                q.text(1),
                                rangeText(q.date(2), q.date(3)),
                                QString::number(q.number(4)),
                                q.text(5),
                                q.text(6),
                                q.text(7)}
                        .join(u'|');
        return list;
    }
};

TEST_F(MastersStoresTest, SlabsAreAddedChangedRenewedAndDeletedWithTheirLog) {
    SlabStore store(session);
    // The empty last field is the symbol: this slab is the general one for its instrument.
    SlabKey key{"AB01", "NSE", "NN", {2023, 4, 1}, {2050, 12, 31}, "FUTCUR", {}};
    SlabRates rates;
    rates.basis = QStringLiteral("Value");
    rates.fixedBrok = 0.02;
    EXPECT_EQ(store.save(key, rates), SlabStore::Saved::Added);
    rates.fixedBrok = 0.03;
    EXPECT_EQ(store.save(key, rates), SlabStore::Saved::Updated);
    // A symbol's slab is a slab of its own.
    SlabKey usd = key;
    usd.symbol = QStringLiteral("USDINR");
    EXPECT_EQ(store.save(usd, rates), SlabStore::Saved::Added);
    rates.fixedBrok = 0.04;
    // The date is the first day of the new rate. The old slab keeps 0.03 and now ends on
    // 14-04-2024, the new one takes 0.04 up to the old end, and the USDINR slab is not touched.
    EXPECT_EQ(store.save(key, rates, QDate(2024, 4, 15)), SlabStore::Saved::NewRange);
    const QString machine = QStringLiteral("10.0.0.5(DESK1)");
    EXPECT_EQ(slabs(), (QStringList{"AB01||01-04-2023-14-04-2024|0.03||ADMIN|" + machine,
                                    "AB01|USDINR|01-04-2023-31-12-2050|0.03||ADMIN|" + machine,
                                    "AB01||15-04-2024-31-12-2050|0.04||ADMIN|" + machine}));
    EXPECT_EQ(count(tables::CUBROKSLAB_LOG, "STATUS = 'UPDATE' AND SLBTO = ?", {QDate(2050, 12, 31)}), 2);
    EXPECT_EQ(count(tables::CUBROKSLAB_LOG, "STATUS = 'ADD' AND MACHINEIP = ?", {machine}), 1);

    // Delete: exactly the shown slab, logged with its symbol.
    EXPECT_EQ(store.remove(usd), 1);
    // What remains are the two ranges of the general slab, although client and instrument are the
    // same as those of the deleted one.
    EXPECT_EQ(count(tables::CUBROKSLAB), 2);
    // The deletion is logged with the bare address, not with the address and name that the slab
    // rows carry.
    EXPECT_EQ(count(tables::CUBROKSLAB_LOG, "STATUS = 'DELETE' AND SLB_SYMBOL = 'USDINR' AND MACHINEIP = ?",
                    {QStringLiteral("10.0.0.5")}),
              1);
}

TEST_F(MastersStoresTest, CallTradeChargesKeepAChainOfRanges) {
    CallTradeChargeStore store(session);
    // The terminal is given with spaces around it and looked up without them below, so the store
    // has to trim it.
    CallTradeCharge charge{"NSE", " 111111111111 ", {2000, 1, 1}, {2050, 12, 31}, 20, "Call & Trade Charges"};
    EXPECT_EQ(store.save(charge), CallTradeChargeStore::Saved::Added);
    // Stored to AMT's four places, halves away from zero, on both engines.
    charge.amount = 25.00005;
    EXPECT_EQ(store.save(charge), CallTradeChargeStore::Saved::Updated);
    EXPECT_EQ(store.find("NSE", "111111111111", {2000, 1, 1}, {2050, 12, 31})->amount, 25.0001);
    // Set back to 25 so that the closed range and the new one, at 30, can be told apart
    // afterwards.
    charge.amount = 25;
    EXPECT_EQ(store.save(charge), CallTradeChargeStore::Saved::Updated);
    EXPECT_EQ(store.latestEnd("NSE", "111111111111"), QDate(2050, 12, 31));
    charge.amount = 30;
    EXPECT_EQ(store.save(charge, QDate(2024, 4, 15)), CallTradeChargeStore::Saved::NewRange);
    // The ranges are expected oldest first, the closed one at index 0.
    const auto ranges = store.ranges("NSE", "111111111111");
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(ranges[0].second, QDate(2024, 4, 14));
    EXPECT_EQ(store.find("NSE", "111111111111", {2024, 4, 15}, {2050, 12, 31})->amount, 30);
    EXPECT_EQ(store.find("NSE", "111111111111", {2000, 1, 1}, {2024, 4, 14})->amount, 25);
    // The range is part of the key, so this removes the closed range and leaves the current
    // charge.
    EXPECT_EQ(store.remove("NSE", "111111111111", {2000, 1, 1}, {2024, 4, 14}), 1);
    EXPECT_EQ(count(tables::CALL_TRADE_MST), 1);
}

}  // namespace
