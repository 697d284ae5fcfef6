/*
 * Pins down which trades each bill type takes, how bill numbers and type codes are formed, and
 * that a price is rounded alike in SQL and in memory. The plain tests call the functions without a
 * database. The fixture's tests insert trades and put the conditions and expressions returned by
 * the billing code into a SELECT of their own over the trade table.
 */
#include "BillingTest.h"
#include "billing/BillType.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::billing;

namespace {

class BillTypeTest : public test::BillingTest {
protected:
    // The trade numbers of the bill's set, ascending.
    QStringList selected(BillType type, OptionMatch options, const QString& client = {}) {
        // The alias passed here must be the one in the FROM clause, since the condition names its
        // columns through it. An empty client leaves the set open to all clients.
        const SqlCondition c = tradeSet(type, options, QStringLiteral("t"), day, exchange, client);
        return rows(QStringLiteral("SELECT t.TRADENO FROM %1 t WHERE %2 ORDER BY t.TRADENO")
                        .arg(table(tables::CUTRNMAST), c.sql),
                    c.params);
    }
};

// The day and month are two digits each, so 5 January gives 0501. The year is not in the number.
TEST(BillNumber, TypeClientDayAndMonth) {
    EXPECT_EQ(billNumber(BillType::OptExp, QStringLiteral("C001"), QDate(2024, 12, 31)),
              QStringLiteral("OPTEXP/C001-3112"));
    EXPECT_EQ(billNumber(BillType::DlyMtm, QStringLiteral("C001"), QDate(2024, 1, 5)),
              QStringLiteral("DLYMTM/C001-0501"));
    // Each type must survive the trip to its code and back; the lookup is case-sensitive, so a
    // lower-case code finds nothing.
    for (BillType type : kBillTypes)
        EXPECT_EQ(billTypeOf(billTypeCode(type)), type);
    EXPECT_FALSE(billTypeOf(QStringLiteral("dlymtm")));
    EXPECT_TRUE(isOptionBill(BillType::OptDly));
    EXPECT_FALSE(isOptionBill(BillType::DlyExp));
    EXPECT_TRUE(isExpiryBill(BillType::DlyExp));
    EXPECT_FALSE(isExpiryBill(BillType::OptDly));
}

TEST(AmountPrice, RoundedToFourPlacesBeforeQuantity) {
    EXPECT_DOUBLE_EQ(amountPrice(82.12345, std::nullopt), 82.1235);
    // 1.0850 x 83.12345 = 90.18894..., which rounds to 90.1889. Without a reference price the
    // price is rounded as it is.
    EXPECT_DOUBLE_EQ(amountPrice(1.0850, 83.12345), 90.1889);
}

TEST_F(BillTypeTest, EachBillTakesItsTrades) {
    trade({.tradeNo = 1});                                                 // future of a later expiry
    trade({.expiry = day, .tradeNo = 2});                                  // expiring today
    trade({.expiry = day, .status = QStringLiteral("CL"), .tradeNo = 3});  // close-out of the expiry
    trade({.tradeNo = 4});
    // trade() replaces an invalid expiry with a date a month on, so a NULL expiry has to be
    // written afterwards.
    db().execute(QStringLiteral("UPDATE %1 SET EXPIRYDATE = NULL WHERE TRADENO = 4").arg(table(tables::CUTRNMAST)));
    trade({.instrument = QStringLiteral("OPTCUR"), .tradeNo = 5});
    // This option expires a month later, yet belongs to the OptExp bill: the EX status decides,
    // not the expiry date.
    trade({.instrument = QStringLiteral("OPTCUR"), .status = QStringLiteral("EX"), .tradeNo = 6});
    trade({.instrument = QStringLiteral("OPTIRC"), .tradeNo = 7});
    trade({.instrument = QStringLiteral("OPTCUR"), .status = QString(), .tradeNo = 8});  // NULL status
    trade({.status = QStringLiteral("BF"), .tradeNo = 9});
    trade({.client = QStringLiteral("C002"), .tradeNo = 10});

    EXPECT_EQ(selected(BillType::DlyMtm, OptionMatch::AnyOption), (QStringList{"1", "9", "10"}))
        << "NULL expiry in neither futures bill; BF in the set";
    EXPECT_EQ(selected(BillType::DlyExp, OptionMatch::AnyOption), (QStringList{"2", "3"}));
    EXPECT_EQ(selected(BillType::OptDly, OptionMatch::AnyOption), (QStringList{"5", "7"}))
        << "a NULL status fails NOT IN";
    EXPECT_EQ(selected(BillType::OptDly, OptionMatch::OptCurOnly), QStringList{"5"});
    EXPECT_EQ(selected(BillType::OptExp, OptionMatch::AnyOption), QStringList{"6"});
    EXPECT_EQ(selected(BillType::DlyMtm, OptionMatch::AnyOption, QStringLiteral("C002")), QStringList{"10"});

    const SqlCondition charged = chargedRows(QStringLiteral("t"));
    SqlCondition c = tradeSet(BillType::DlyMtm, OptionMatch::AnyOption, QStringLiteral("t"), day, exchange);
    // Parameters are bound by position, so they must follow the order of the two conditions in the
    // SELECT. The second condition drops trade 9, the one with status BF.
    c.params.append(charged.params);
    EXPECT_EQ(rows(QStringLiteral("SELECT t.TRADENO FROM %1 t WHERE %2 AND %3 ORDER BY t.TRADENO")
                       .arg(table(tables::CUTRNMAST), c.sql, charged.sql),
                   c.params),
              (QStringList{"1", "10"}));
}

TEST_F(BillTypeTest, AmountPriceInSqlAsInMemory) {
    trade({.price = 82.12345, .tradeNo = 1});
    // 1.0850 x 83.1234 = 90.18888..., which becomes 90.1889. Trade 1 has no REF_PRICE and relies
    // on COALESCE to multiply by 1; otherwise its price would be NULL.
    trade({.price = 1.0850, .refPrice = 83.1234, .tradeNo = 2});  // REF_PRICE keeps 4 places
    trade({.price = 1.00005, .tradeNo = 3});                      // 1.00004999... as a double
    const QStringList prices =
        rows(QStringLiteral("SELECT %1 FROM %2 t ORDER BY t.TRADENO")
                 .arg(db().dialect().roundSql(QStringLiteral("t.TRADEPRICE * COALESCE(t.REF_PRICE, 1)"), 4),
                      table(tables::CUTRNMAST)));
    // Stops the test here if a row is missing, as the lines below index the list.
    ASSERT_EQ(prices.size(), 3);
    EXPECT_DOUBLE_EQ(prices[0].toDouble(), 82.1235);
    EXPECT_DOUBLE_EQ(prices[1].toDouble(), 90.1889);
    // Compared with the in-memory result and not a literal: what matters for this borderline price
    // is that both sides round it the same way.
    EXPECT_DOUBLE_EQ(prices[2].toDouble(), amountPrice(1.00005, std::nullopt));
    // The helper's own expression must agree with the one written out above.
    const QVariant viaHelper =
        value(QStringLiteral("SELECT %1 FROM %2 t WHERE t.TRADENO = 2")
                  .arg(amountPriceSql(db().dialect(), QStringLiteral("t")), table(tables::CUTRNMAST)));
    EXPECT_DOUBLE_EQ(viaHelper.toDouble(), 90.1889);
}

}  // namespace
