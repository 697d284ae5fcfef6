/*
 * Builds daily mark-to-market bills for freshly seeded clients and compares the stored bill row
 * with figures worked out by hand, then checks the arithmetic of splitTax4 without a database row.
 * The fixture prepares the work tables, the scrip rates and an 18% service tax. A test then adds
 * clients, rates and trades, and make() writes the bill and reads it back, so the seeding has to
 * come first.
 */
#include "BillingTest.h"
#include "billing/ClientBill.h"
#include "billing/ScripRates.h"
#include "billing/WorkTables.h"

using namespace velto;
using namespace velto::billing;

namespace {

class ClientBillTest : public test::BillingTest {
protected:
    ClientBillTest() {
        prepareWorkTables(session);
        prepareScripRates(session);
        parameters({{"STAXPER", 18}});
    }
    // "GROSSAMT|BROK|TURNOVER|STAMP|TAX4|CONTROL_STAMP|CONTROL_TAX4|CONTROL_STAX_TAX4" of the client's DLYMTM bill.
    QString make(const QString& client) {
        db::Transaction t(db());
        // The setup is loaded anew on each call, so rates and clients added since the last bill
        // count.
        MakeClientBill(session, BillSetup::load(session, day, exchange), client, BillType::DlyMtm, day, false);
        t.commit();
        return rows(QStringLiteral("SELECT GROSSAMT, BROK, TURNOVER, STAMP, TAX4, CONTROL_STAMP, CONTROL_TAX4, "
                                   "CONTROL_STAX_TAX4 FROM %1 WHERE CLIENTID = ?")
                        .arg(table(tables::CUBILL)),
                    {client})
            .join(u'\n');
    }
};

TEST_F(ClientBillTest, AmountsBrokerageAndTheTax4Split) {
    // A purchase carried forward at the day's close: the day's mark-to-market.
    client(QStringLiteral("C001"));
    trade({.price = 83.125, .qty = 10, .brok = 30});
    trade({.price = 83.2, .qty = -10, .status = QStringLiteral("CF")});
    // (83.2 - 83.125) x 10 x 1000 = 750, with the brokerage of 30 kept out of it; the "CF" row
    // adds nothing to the turnover.
    EXPECT_EQ(make(QStringLiteral("C001")), QStringLiteral("750|30|831250|0|0|~|~|~"));
    EXPECT_EQ(make(QStringLiteral("C001")), QStringLiteral("750|30|831250|0|0|~|~|~")) << "a rebuild replaces";

    // "Pay" pays brokerage back whatever its sign.
    client(QStringLiteral("C002"), {{"BROKERAGEMETHOD", "Pay"}});
    trade({.client = QStringLiteral("C002"), .price = 83, .qty = 1, .brok = -250});
    EXPECT_EQ(make(QStringLiteral("C002")).section(u'|', 1, 1), QStringLiteral("-250"));

    // TAX4 with split flags "000": all of it is TAX4's own charge.
    rate(QStringLiteral("TAX4"), QStringLiteral("C003"), {{"TAXPER", 0.01}, {"SEP_TAX4", "000"}});
    rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.002}});
    client(QStringLiteral("C003"), {{"TAX4APPLIED", "C"}});
    trade({.client = QStringLiteral("C003"), .price = 83, .qty = 10});
    // Stamp is 0.002% of 830000 = 16.6, stored as 17. Nothing closes this purchase, so its whole
    // cost is the negative gross amount.
    EXPECT_EQ(make(QStringLiteral("C003")), QStringLiteral("-830000|0|830000|17|83|~|83|~"));
}

TEST(Tax4SplitTest, MovedChargesAndTheServiceTaxInside) {
    // Flags "110" move out 5 and 3 but not 7: 118 - 8 = 110, of which 110 / 1.18 = 93.22 is the
    // charge and 16.78 the service tax.
    const Tax4Split split = splitTax4(118, 5, 3, 7, QStringLiteral("110"), 18);
    EXPECT_EQ(split.stamp, 5);
    EXPECT_EQ(split.turnoverTax, 3);
    EXPECT_FALSE(split.tax1);
    EXPECT_DOUBLE_EQ(split.tax4, 93.22);
    EXPECT_EQ(split.staxInTax4, 16.78);
    const Tax4Split none = splitTax4(118, 5, 3, 7, QString(), 18);
    EXPECT_DOUBLE_EQ(none.tax4, 118);
    EXPECT_FALSE(none.staxInTax4);
}

}  // namespace
