/*
 * Compares the stamp duty charged while a bill is built with the stamp that the set-based updates
 * write on a stored bill. One helper returns the builder's figure, the other makes sure a bill
 * exists, runs the buy-side or slab update in a transaction and reads the column back. The tests
 * set up rates, client flags and trades first and then ask both, because the two differ in
 * rounding, in the sides they charge and in the parameters they follow.
 */
#include "BillingTest.h"
#include "billing/StampDuty.h"

using namespace velto;
using namespace velto::billing;

namespace {

const QString kStamp = QStringLiteral("STAMP");

class StampDutyTest : public test::BillingTest {
protected:
    // The stamp as the bill builder leaves it; NULL as nullopt.
    std::optional<double> builtStamp(const QString& client, BillType type) {
        const QVariant stamp = built(client, type, kStamp);
        // A null QVariant converts to 0.0, so it is singled out first; otherwise an empty stamp
        // could not be told from a stamp of zero.
        return stamp.isNull() ? std::nullopt : std::optional<double>(stamp.toDouble());
    }
    // The buy-side (or slab) stamp as the bill keeps it; NULL as nullopt.
    std::optional<double> buySide(const QString& client, BillType type, bool slab = false) {
        // The bill is inserted on the first call alone and later calls update that same row. It
        // starts with 999 and 99, amounts no test expects, so a column the update fails to write
        // shows up.
        if (!billValue(client, type, QStringLiteral("BILLNO")).isValid())
            bill(client, type, {{"STAMP", 999}, {"STAX_STAMP", 99}});
        // The setup is loaded anew in each call, so a parameter changed between two calls takes
        // effect in the second.
        const BillSetup s = setup();
        inTransaction([&] {
            if (slab)
                StampDuty::UpdateBillSlabStamp(session, s, type, {});
            else
                StampDuty::UpdateBillStamp(session, s, type, {});
        });
        const QVariant stamp = billValue(client, type, QStringLiteral("STAMP"));
        return stamp.isNull() ? std::nullopt : std::optional<double>(stamp.toDouble());
    }
};

// A purchase of 1 x 1000 at 1,234.10 (value 1,234,100) and at 0.001 %: 12.341.
// The bill rounds it to the paisa, then up to the rupee with STAMPROUND
// "Y"; the buy side to the nearest rupee.
TEST_F(StampDutyTest, RoundingOnEachPath) {
    // With no FUTPER in the row, TAXPER serves as the rate of the futures.
    rate(kStamp, QStringLiteral("ZZZZZZ"), {{"CODETYPE", "CLIENT"}, {"TAXPER", 0.001}});
    client(QStringLiteral("C1"));
    client(QStringLiteral("C2"));
    trade({.client = QStringLiteral("C1"), .price = 1234.1, .qty = 1000, .multiplier = 1});
    trade({.client = QStringLiteral("C2"), .price = 1250, .qty = 1000, .multiplier = 1});  // 12.5
    // The brought-forward sale must add nothing: the builder charges both sides, so counting it
    // would turn C2's 12.5 into 25.
    trade(
        {.client = QStringLiteral("C2"), .price = 1250, .qty = -1000, .multiplier = 1, .status = QStringLiteral("BF")});
    struct {
        const char* round;
        // With "Y", C1's 12.341 becomes 12.34 and then 13 on the bill, but 12 on the buy side;
        // C2's 12.5 becomes 13 on both. "X" gives the same figures as "N", so just "Y" switches
        // rupee rounding on.
        double built1, buySide1, built2, buySide2;
    } cases[] = {{"Y", 13, 12, 13, 13}, {"N", 12.34, 12.34, 12.5, 12.5}, {"X", 12.34, 12.34, 12.5, 12.5}};
    for (const auto& c : cases) {
        parameters({{"STAMPROUND", c.round}});
        EXPECT_EQ(builtStamp(QStringLiteral("C1"), BillType::DlyMtm), c.built1) << c.round;
        EXPECT_EQ(buySide(QStringLiteral("C1"), BillType::DlyMtm), c.buySide1) << c.round;
        EXPECT_EQ(builtStamp(QStringLiteral("C2"), BillType::DlyMtm), c.built2) << c.round;
        EXPECT_EQ(buySide(QStringLiteral("C2"), BillType::DlyMtm), c.buySide2) << c.round;
    }
    // 1,200,000 at 0.001 % is 12.000000000000002 as a double, and 12.001 is
    // 12.00 to the paisa: 12 each, not 13.
    trade({.client = QStringLiteral("C3"), .price = 1200, .qty = 1000, .multiplier = 1});
    trade({.client = QStringLiteral("C4"), .price = 1200.1, .qty = 1000, .multiplier = 1});
    client(QStringLiteral("C3"));
    client(QStringLiteral("C4"));
    parameters({{"STAMPROUND", "Y"}});
    EXPECT_EQ(builtStamp(QStringLiteral("C3"), BillType::DlyMtm), 12);
    EXPECT_EQ(builtStamp(QStringLiteral("C4"), BillType::DlyMtm), 12);
}

TEST_F(StampDutyTest, SwitchesSidesAndSigns) {
    // A default row of any CODETYPE serves both.
    rate(kStamp, QStringLiteral("ZZZZZZ"), {{"CODETYPE", "STATE"}, {"FUTPER", 0.002}});
    parameters({{"STAMPROUND", "N"}});
    struct {
        const char* client;
        const char* applied;
        const char* method;
        std::optional<double> built, buySide;
    } cases[] = {
        // buy 1,000,000 and sale 500,000: the bill charges both sides
        {"C1", nullptr, nullptr, 30, 20},
        {"C2", "N", nullptr, 0, 0},
        {"C3", "P", nullptr, -30, 20},    // paid to the client on his bill
        {"C4", nullptr, "Pay", 30, -10},  // paid brokerage: the buy side takes minus the sales
    };
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.client);
        // A nullptr in the table becomes a null QVariant, so the column stays empty and the client
        // has no setting at all, which differs from an explicit "N".
        client(code, {{"STAMPDUTYAPPLIED", c.applied ? QVariant(c.applied) : QVariant()},
                      {"BROKERAGEMETHOD", c.method ? QVariant(c.method) : QVariant()}});
        trade({.client = code, .price = 100, .qty = 10000, .multiplier = 1});
        trade({.client = code, .price = 100, .qty = -5000, .multiplier = 1});
        EXPECT_EQ(builtStamp(code, BillType::DlyMtm), c.built) << c.client;
        EXPECT_EQ(buySide(code, BillType::DlyMtm), c.buySide) << c.client;
    }
}

TEST_F(StampDutyTest, LevelsColumnByColumn) {
    parameters({{"STAMPROUND", "N"}});
    client(QStringLiteral("C1"), {}, QStringLiteral("MH"), QStringLiteral("B1"));
    client(QStringLiteral("C2"), {}, QStringLiteral("GJ"), QStringLiteral("B1"));
    // SPFLAG "P" puts the option rate on the premium: 10 lots of 1,000 at 1 are 10,000, and 0.05 %
    // of that is 5.
    rate(kStamp, QStringLiteral("C1"), {{"CODETYPE", "CLIENT"}, {"OPTPER", 0.05}, {"SPFLAG", "P"}});  // no futures rate
    // The missing futures rate is looked for at the state before the branch: 1,000,000 at 0.001 %
    // is 10, where the branch's 0.004 % would give 40.
    rate(kStamp, QStringLiteral("MH"), {{"CODETYPE", "STATE"}, {"FUTPER", 0.001}});
    rate(kStamp, QStringLiteral("B1"), {{"CODETYPE", "BRANCH"}, {"TAXPER", 0.004}});
    for (const char* code : {"C1", "C2"}) {
        trade({.client = QString::fromLatin1(code), .price = 100, .qty = 10000, .multiplier = 1});
        trade({.client = QString::fromLatin1(code), .instrument = QStringLiteral("OPTCUR"), .price = 1, .qty = 10});
    }
    EXPECT_EQ(builtStamp(QStringLiteral("C1"), BillType::DlyMtm), 10) << "the state's rate";
    EXPECT_EQ(builtStamp(QStringLiteral("C1"), BillType::OptDly), 5) << "the client's own option rate";
    // No row exists for state GJ, so C2 falls through to the branch: 0.004 % of the 10,000 premium
    // is 0.4.
    EXPECT_EQ(builtStamp(QStringLiteral("C2"), BillType::OptDly), 0.4) << "no basis at any level: the premium";
    EXPECT_EQ(buySide(QStringLiteral("C1"), BillType::DlyMtm), 10) << "the state's rate";
    EXPECT_EQ(buySide(QStringLiteral("C2"), BillType::OptDly), 0.4) << "the branch's TAXPER";
}

TEST_F(StampDutyTest, ExpiryBills) {
    rate(kStamp, QStringLiteral("ZZZZZZ"), {{"CODETYPE", "CLIENT"}, {"TAXPER", 0.001}, {"SPFLAG", "P"}});
    parameters({{"STAMPROUND", "N"}});
    client(QStringLiteral("C1"));
    // This trade and the close-out after it are worth 1,000,000 each, so each carries 10 at 0.001
    // % and the cases below can tell which of them was counted.
    trade({.client = QStringLiteral("C1"), .expiry = day, .price = 100, .qty = 10000, .multiplier = 1});
    trade({.client = QStringLiteral("C1"),
           .expiry = day,
           .price = 100,
           .qty = 10000,
           .multiplier = 1,
           .status = QStringLiteral("CL")});
    // The premium is 10 x 1,000 x 1 = 10,000, which gives 0.1; had the strike of 80 entered the
    // value, the stamp would be 8 or more.
    trade({.client = QStringLiteral("C1"),
           .instrument = QStringLiteral("OPTCUR"),
           .price = 1,
           .qty = 10,
           .status = QStringLiteral("EX"),
           .strike = 80});
    EXPECT_EQ(builtStamp(QStringLiteral("C1"), BillType::DlyExp), 20);
    EXPECT_EQ(builtStamp(QStringLiteral("C1"), BillType::OptExp), 0.1);
    EXPECT_EQ(buySide(QStringLiteral("C1"), BillType::DlyExp), 20);
    // The buySide calls below reuse the bill made above, so each one also shows that an earlier
    // stamp is overwritten.
    parameters({{"STAMPONCL", "N"}});
    EXPECT_EQ(builtStamp(QStringLiteral("C1"), BillType::DlyExp), 10) << "without the close-outs";
    EXPECT_EQ(buySide(QStringLiteral("C1"), BillType::DlyExp), 20) << "the buy side reads no STAMPONCL";
    // STAMPONCL goes back to "Y" so that the zeros come from STAMPONEXPIRY alone.
    parameters({{"STAMPONCL", "Y"}, {"STAMPONEXPIRY", "N"}});
    EXPECT_EQ(builtStamp(QStringLiteral("C1"), BillType::DlyExp), 0) << "no stamp on an expiry bill";
    EXPECT_EQ(builtStamp(QStringLiteral("C1"), BillType::OptExp), 0);
    EXPECT_EQ(buySide(QStringLiteral("C1"), BillType::DlyExp), 10) << "the exchange's own trades only";
    // The one option trade has status "EX", so nothing is left to charge once such trades drop
    // out.
    EXPECT_EQ(buySide(QStringLiteral("C1"), BillType::OptExp), 0);
}

TEST_F(StampDutyTest, BuySideLeavesTheBillOfUnpricedTradesEmpty) {
    rate(kStamp, QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.001}});
    client(QStringLiteral("C1"));
    trade({.client = QStringLiteral("C1"), .price = 0, .qty = 10});
    // The update replaces the 999 the bill started with by NULL, not by 0; the builder answers 0
    // for the same trade.
    EXPECT_EQ(buySide(QStringLiteral("C1"), BillType::DlyMtm), std::nullopt);
    const QVariant stax = billValue(QStringLiteral("C1"), BillType::DlyMtm, QStringLiteral("STAX_STAMP"));
    // The null check is needed because a null QVariant also converts to 0, which would let an
    // empty column pass as a zero tax.
    EXPECT_TRUE(!stax.isNull() && stax.toDouble() == 0) << "no tax beside an empty stamp";
    EXPECT_EQ(builtStamp(QStringLiteral("C1"), BillType::DlyMtm), 0) << "the bill: nothing charged on no value";
}

// Slabs: "F" 0 to 100,000 at 10; "P" 100,000.01 to 500,000 at 0.0001.
TEST_F(StampDutyTest, SlabsPerContractSide) {
    // For type "F", PER is the amount itself. For "P" it is a plain fraction of the turnover, not
    // a percentage as in the rate rows: 120,000 x 0.0001 = 12.
    insert(tables::STAMP_MASTER, {{"STAMP_TYPE", "F"},
                                  {"DATEFR", day.addDays(-5)},
                                  {"DATETO", day.addDays(5)},
                                  {"TURNFR", 0},
                                  {"TURNTO", 100000},
                                  {"PER", 10}});
    insert(tables::STAMP_MASTER, {{"STAMP_TYPE", "P"},
                                  {"DATEFR", day.addDays(-5)},
                                  {"DATETO", day.addDays(5)},
                                  {"TURNFR", 100000.01},
                                  {"TURNTO", 500000},
                                  {"PER", 0.0001}});
    insert(tables::STAMP_MASTER, {{"STAMP_TYPE", "F"},
                                  {"DATEFR", day.addDays(1)},
                                  {"DATETO", day.addDays(5)},
                                  {"TURNFR", 0},
                                  {"TURNTO", 100000},
                                  {"PER", 1000}});  // not yet valid
    client(QStringLiteral("C1"));
    client(QStringLiteral("C2"));
    trade({.client = QStringLiteral("C1"), .price = 50, .qty = 1});                                       // 50,000
    // Same contract as the purchase before it, but the other side, so it finds its own slab. Added
    // together, 170,000 would fall in the "P" slab and give 17 instead of 10 + 12.
    trade({.client = QStringLiteral("C1"), .price = 120, .qty = -1});                                     // 120,000
    // The upper limit belongs to the slab, so exactly 100,000 still takes the fixed 10.
    trade({.client = QStringLiteral("C1"), .symbol = QStringLiteral("EURINR"), .price = 100, .qty = 1});  // = TURNTO
    trade({.client = QStringLiteral("C2"), .price = 120, .qty = -1});      // only sold: no buy-side slab
    EXPECT_EQ(buySide(QStringLiteral("C1"), BillType::DlyMtm, true), 32);  // 10 + 12 + 10
    EXPECT_EQ(buySide(QStringLiteral("C2"), BillType::DlyMtm, true), 12);
}

TEST_F(StampDutyTest, SetBasedRewritesItsServiceTax) {
    parameters({{"STAMPDUTYCONTROL", "STMP"}, {"STAMPROUND", "N"}});
    // The bill date is the first day of the rate's range, so the start date must count as valid.
    staxRate(QStringLiteral("STMP"), 18, day, day.addDays(3));
    // Each client buys for 1,000,000, so the stamp is 10 and the 18 % service tax on it is 1.8.
    rate(kStamp, QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.001}});
    client(QStringLiteral("C1"), {{"STAXSTAMPFLAG", "C"}});
    client(QStringLiteral("C2"), {{"STAXSTAMPFLAG", "N"}});
    for (const char* code : {"C1", "C2"})
        trade({.client = QString::fromLatin1(code), .price = 100, .qty = 10});
    EXPECT_EQ(buySide(QStringLiteral("C1"), BillType::DlyMtm), 10);
    EXPECT_DOUBLE_EQ(billValue(QStringLiteral("C1"), BillType::DlyMtm, QStringLiteral("STAX_STAMP")).toDouble(), 1.8);
    EXPECT_EQ(buySide(QStringLiteral("C2"), BillType::DlyMtm), 10);
    // The bill started with 99 in this column, so the 0 shows that the exempt client's tax is
    // rewritten and not merely skipped.
    EXPECT_DOUBLE_EQ(billValue(QStringLiteral("C2"), BillType::DlyMtm, QStringLiteral("STAX_STAMP")).toDouble(), 0);
}

}  // namespace
