/*
 * Tests how security deposits are added up and how issues are held to what is there. A pool is one
 * client's holding of one scrip under a market type, an exchange and a delivery type, and its
 * holding is credits less debits. `record()` checks an issue against that figure before it writes
 * a row, so each recorded movement changes what the next may take. The last two tests add a second
 * connection to show that the check follows the database and not what a screen showed earlier.
 */
#include "TestDatabase.h"
#include "margin/collateral/SecurityDeposits.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::margin;

namespace {

class SecurityDepositsTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        // Demat 150 in, 50 out on F&O without an exchange; rows of other pools beside.
        movement({{"DQTYCREDIT", 150}});
        movement({{"DQTYDEBIT", 50}});
        movement({{"PQTYCREDIT", 70}});
        movement({{"DQTYCREDIT", 500}, {"EXCH", "NSE"}});
        movement({{"DQTYCREDIT", 900}, {"MKTTYPE", "Capital"}});
    }
    void movement(Values values) {
        values.insert(values.begin(), {{"CLIENTCD", "C1"}, {"SCRIPCD", "S1"}, {"TRXDATE", QDate(2024, 12, 2)}});
        // CDS is added only where the caller gave no market type, so that the column isn't named
        // twice in one insert.
        if (std::none_of(values.begin(), values.end(), [](const auto& v) { return v.first == "MKTTYPE"; }))
            values.push_back({"MKTTYPE", "CDS"});
        insert(tables::SECURITYDEPOSIT, values);
    }
    static DepositMovement issue(qint64 quantity, const QString& exchange = {}) {
        // The delivery type is left at its default, which the tests below see as demat: the
        // quantity ends up in DQTYDEBIT.
        DepositMovement m;
        m.date = QDate(2024, 12, 24);
        m.client = QStringLiteral("C1");
        m.scrip = QStringLiteral("S1");
        m.issued = true;
        m.quantity = quantity;
        m.marketType = QStringLiteral("CDS");
        m.exchange = exchange;
        return m;
    }
};

TEST_F(SecurityDepositsTest, TheHoldingOfEachPool) {
    const SecurityDeposits deposits(session);
    const struct {
        QString market, exchange;
        DeliveryType delivery;
        // Zero and nothing are different answers. NSE has demat rows but no physical quantity, so
        // its physical holding is 0; MCX has no rows at all, so there is no holding to give.
        std::optional<qint64> holding;
    } cases[] = {
        {"CDS", "", DeliveryType::Demat, 100},     {"CDS", "", DeliveryType::Physical, 70},
        {"CDS", "NSE", DeliveryType::Demat, 500},  {"CDS", "NSE", DeliveryType::Physical, 0},
        {"Capital", "", DeliveryType::Demat, 900}, {"CDS", "MCX", DeliveryType::Demat, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deposits.holding("C1", "S1", c.market, c.exchange, c.delivery), c.holding)
            << c.market.toStdString() << "/" << c.exchange.toStdString();
}

TEST_F(SecurityDepositsTest, AnIssueNeverExceedsTheHolding) {
    const SecurityDeposits deposits(session);
    const RunResult over = deposits.record(issue(101));
    EXPECT_EQ(over.outcome, Outcome::Refused);
    EXPECT_EQ(over.message.text, "Qty Can't Be Greater then Stock Qty");
    EXPECT_EQ(deposits.record(issue(100)).message.text, "Scrip Successfully Created");
    // Issuing the whole 100 is allowed, as only more than the holding is refused. The three
    // quantities not concerned are stored as 0, not NULL.
    EXPECT_EQ(count(tables::SECURITYDEPOSIT,
                    "DQTYDEBIT = 100 AND DQTYCREDIT = 0 AND PQTYDEBIT = 0 AND PQTYCREDIT = 0 AND EXCH IS NULL"),
              1);
    // The exchange's pool is its own: 500 there, whatever the blank pool holds.
    EXPECT_TRUE(deposits.record(issue(500, "NSE")).outcome == Outcome::Done);
    // The issue before took all 500, so even a single one is now too many.
    EXPECT_EQ(deposits.record(issue(1, "NSE")).outcome, Outcome::Refused);
    // A receipt is never held against the holding; a quantity of 0 is refused.
    DepositMovement receipt = issue(40);
    receipt.issued = false;
    receipt.delivery = DeliveryType::Physical;
    EXPECT_EQ(deposits.record(receipt).outcome, Outcome::Done);
    EXPECT_EQ(count(tables::SECURITYDEPOSIT, "PQTYCREDIT = 40 AND PQTYDEBIT = 0 AND DQTYCREDIT = 0 AND DQTYDEBIT = 0"),
              1);
    receipt.quantity = 0;
    EXPECT_EQ(deposits.record(receipt).message.text, "No Security Deposited in the Stock to Issue");
}

TEST_F(SecurityDepositsTest, AnIssueFromAnotherWorkstationMeanwhileCounts) {
    // The other workstation saw the same 100 and issued 60 first.
    Session other;
    other.con3 = database.connect();
    // The same user means the same tables, seen over a second connection.
    other.user = session.user;
    ASSERT_EQ(SecurityDeposits(other).record(issue(60)).outcome, Outcome::Done);
    // 60 would have fitted the original 100, but only 100 - 60 = 40 remain. The refused issue
    // writes nothing, so the holding stays at 40.
    const RunResult late = SecurityDeposits(session).record(issue(60));
    EXPECT_EQ(late.message.text, "Qty Can't Be Greater then Stock Qty");
    EXPECT_EQ(SecurityDeposits(session).holding("C1", "S1", "CDS", "", DeliveryType::Demat), 40);
}

TEST_F(SecurityDepositsTest, AnIssueUnderWayElsewhereHoldsOffTheClientsNext) {
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "an embedded database lets one writer in at a time";
    auto other = database.connect();
    // Stays open until the test ends, so the client's lock is still held while `record()` runs on
    // the other connection.
    db::Transaction running(*other);
    ASSERT_TRUE(other->dialect().tryLock(*other, depositLock("C1")));
    // 10 is well within the holding of 100, so only the lock can be the reason for the refusal.
    // `record()` answers at once instead of waiting for the other issue to finish.
    const RunResult held = SecurityDeposits(session).record(issue(10));
    EXPECT_EQ(held.outcome, Outcome::Refused);
    EXPECT_EQ(held.message.text, "Securities of C1 are being issued on another workstation!");
}

}  // namespace
