/*
 * Measures how many database statements each of four billing steps sends for a day with 20 clients
 * and again for one with 200, and expects equal counts, so work done row by row would show up
 * here. The fixture seeds clients on demand and keeps them between measurements. After the last
 * pass the amounts on the 200 bills are checked too, so a step that sends few statements but
 * charges nothing also fails.
 */
#include "BillingTest.h"
#include "billing/OtherCharges.h"
#include "billing/StampDuty.h"
#include "billing/TurnoverTax.h"

using namespace velto;
using namespace velto::billing;

namespace {

class SetBasedStatementsTest : public test::BillingTest {
protected:
    SetBasedStatementsTest() {
        // FUTPER is a percentage: 1 % of the 100,000 traded is the 1000 expected in NSETAX below.
        for (const char* type : {"TRXNTAX", "STAMP", "TAX1"})
            rate(QString::fromLatin1(type), QStringLiteral("ZZZZZZ"), {{"FUTPER", 1}, {"FIXAMT", "N"}});
        insert(
            tables::STAMP_MASTER,
            {{"STAMP_TYPE", "F"}, {"DATEFR", day}, {"DATETO", day}, {"TURNFR", 0}, {"TURNTO", 1000000}, {"PER", 10}});
    }
    // The day's clients S000.. up to `clients`, each with one trade of
    // 100,000 and a bill; the statements `step` sends.
    qint64 statements(int clients, const std::function<void(const BillSetup&)>& step) {
        // Seeding is committed in a transaction of its own, before the counter is read, so its
        // inserts stay out of the result.
        inTransaction([&] {
            // The counter outlives the call: the first call for 20 adds S000 to S019, the next
            // three add nobody, and the first for 200 adds the missing 180.
            for (; seeded_ < clients; ++seeded_) {
                const QString code = QStringLiteral("S%1").arg(seeded_, 3, 10, QChar(u'0'));
                client(code);
                trade({.client = code, .price = 100, .qty = 1});
                bill(code, BillType::DlyMtm);
            }
        });
        const BillSetup s = setup();
        db::Transaction t(db());
        const qint64 before = db().statementCount();
        step(s);
        const qint64 used = db().statementCount() - before;
        t.commit();
        return used;
    }

private:
    int seeded_ = 0;
};

TEST_F(SetBasedStatementsTest, EachStepSendsAsManyStatementsForTwentyClientsAsForTwoHundred) {
    const QString all;
    const std::pair<const char*, std::function<void(const BillSetup&)>> steps[] = {
        {"turnover tax",
         [&](const BillSetup& s) { TurnoverTax::UpdateBillTurnTax(session, s, BillType::DlyMtm, all, true); }},
        {"buy-side stamp", [&](const BillSetup& s) { StampDuty::UpdateBillStamp(session, s, BillType::DlyMtm, all); }},
        {"slab stamp", [&](const BillSetup& s) { StampDuty::UpdateBillSlabStamp(session, s, BillType::DlyMtm, all); }},
        {"fixed charges",
         [&](const BillSetup& s) { OtherCharges::UpdateBillTax123(session, s, BillType::DlyMtm, all); }},
    };
    std::vector<qint64> few;
    for (const auto& [name, step] : steps)
        few.push_back(statements(20, step));
    // Clients are not removed again, so every count for 20 has to be taken before the first one
    // for 200.
    for (std::size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(statements(200, steps[i].second), few[i]) << steps[i].first;
    EXPECT_EQ(count(tables::CUBILL, QStringLiteral("NSETAX = 1000")), 200);
    // Both stamp steps write STAMP. The slab's fixed 10 replaces what the buy-side step left, so
    // this figure depends on the order of the steps.
    EXPECT_EQ(count(tables::CUBILL, QStringLiteral("STAMP = 10")), 200) << "the slab stamp, last";
}

}  // namespace
