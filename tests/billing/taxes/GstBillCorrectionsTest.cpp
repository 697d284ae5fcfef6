/*
 * Checks two corrections that run over all stored bills: one sets the four GST flags from the tax
 * detail of the bill's exchange, the other copies GST bill numbers from a separate NSE capital
 * market database. Bills start with flags of X, a value neither correction writes, so whatever was
 * left alone can be told at once. The second correction finds its source through the session's
 * sibling list, which must be read after that database is registered.
 */
#include "SiblingOwners.h"
#include "../BillingTest.h"
#include "billing/taxes/GstBillCorrections.h"

using namespace velto;
using namespace velto::billing;
using namespace velto::billing::taxes;

namespace {

class GstBillCorrectionsTest : public test::BillingTest {
protected:
    const QDate gstDay{2017, 7, 3};
    const QString capital = QStringLiteral("NSECM");

    // A bill of `client` on `on` of `ofExchange` with every charge 10 (TAX2 0
    // where asked) and every flag "X", and GST bill number `number`.
    void flaggedBill(const char* client, const QDate& on, const QString& ofExchange, bool noTax2 = false,
                     const QVariant& number = {}) {
        // bill() takes exchange and date from the fixture's members, so they are set first. The
        // exchange is put back to NSE afterwards, but day keeps the date of the last bill.
        exchange = ofExchange;
        day = on;
        bill(QString::fromLatin1(client), BillType::DlyMtm,
             {{"TAX1", 10},
              {"TAX2", noTax2 ? 0 : 10},
              {"TAX3", 10},
              {"TAX4", 10},
              {"TAX1_GST", "X"},
              {"TAX2_GST", "X"},
              {"TAX3_GST", "X"},
              {"TAX4_GST", "X"},
              {"GSTBILLNO", number}});
        exchange = QStringLiteral("NSE");
    }
    // Exchange and client lead each row and also fix the order, so expected lists can be written
    // without regard to the order of insertion.
    QStringList bills(const QString& columns) {
        return rows(QStringLiteral("SELECT EXCHANGE, CLIENTID, %1 FROM %2 ORDER BY EXCHANGE, CLIENTID, BDATE")
                        .arg(columns, table(tables::CUBILL)));
    }
    void nseBackOffice() {
        test::makeSiblingOwner(db(), test::SiblingKind::CapitalMarket, capital);
        test::registerSibling(db(), QStringLiteral("NSE"), QStringLiteral("NSELINK"), capital);
        // The session holds the list as it was when read, so this comes last; before it, the new
        // database would go unnoticed.
        session.siblings = SiblingDatabases::read(session);
    }
    void registerRow(const char* client, const QDate& on, const char* number) {
        test::insertInto(db(), capital, QStringLiteral("PARTYCONT_NEW"),
                         {{"PARTY_CD", client}, {"PDATE", on}, {"GSTBILLNO", number}});
    }
};

TEST_F(GstBillCorrectionsTest, FlagsFromTheTaxDetailOfEachExchange) {
    // TAX3 has a row without a GST value, which must count as N just like a missing row. USE has a
    // row saying Y, so its bill stays untouched because of the exchange and not for want of a
    // setting.
    for (const auto& [exchangeCode, type, gst] :
         {std::tuple{"NSE", "TAX1", QVariant("Y")}, std::tuple{"NSE", "TAX2", QVariant("N")},
          std::tuple{"NSE", "TAX3", QVariant()}, std::tuple{"NSE", "TAX4", QVariant("Y")},
          std::tuple{"MCX", "TAX1", QVariant("Y")}, std::tuple{"USE", "TAX1", QVariant("Y")}})
        insert(tables::TAX_DETAIL, {{"EXCHANGE", exchangeCode}, {"TAXTYPE", type}, {"GST", gst}});
    flaggedBill("C001", gstDay, QStringLiteral("NSE"));
    flaggedBill("C002", gstDay, QStringLiteral("NSE"), true);        // TAX2 0 keeps its flag
    flaggedBill("C003", QDate(2017, 6, 30), QStringLiteral("NSE"));  // before GST
    flaggedBill("C004", gstDay, QStringLiteral("MCX"));              // no MCX row but TAX1's
    flaggedBill("C005", gstDay, QStringLiteral("USE"));              // never touched
    flaggedBill("C006", gstDay, QStringLiteral("BSE"));              // BSE has no row at all
    // C002 shows that each charge is judged alone: its zero TAX2 keeps X while the other three
    // flags are set. C003, dated the day before GST began, keeps all four.
    const QStringList expected{"BSE|C006|N|N|N|N", "MCX|C004|Y|N|N|N", "NSE|C001|Y|N|N|Y",
                               "NSE|C002|Y|X|N|Y", "NSE|C003|X|X|X|X", "USE|C005|X|X|X|X"};
    GstBillCorrections::updateFlags(session);
    const QString flags = QStringLiteral("TAX1_GST, TAX2_GST, TAX3_GST, TAX4_GST");
    EXPECT_EQ(bills(flags), expected);
    GstBillCorrections::updateFlags(session);
    EXPECT_EQ(bills(flags), expected) << "twice as once";
}

TEST_F(GstBillCorrectionsTest, BillNumbersFromNseBackOfficeOnlyWhereItHoldsOne) {
    // The same client and day on two exchanges: the register row carries no exchange, so both
    // bills are to receive its number.
    flaggedBill("C001", gstDay, QStringLiteral("NSE"));
    flaggedBill("C001", gstDay, QStringLiteral("BSE"));
    flaggedBill("C002", gstDay, QStringLiteral("NSE"), false, QStringLiteral("COR0001"));  // given here
    flaggedBill("C003", QDate(2017, 6, 30), QStringLiteral("NSE"), false, QStringLiteral("OLD0001"));
    const QStringList before = bills(QStringLiteral("GSTBILLNO"));
    // The result is an optional text. Empty means there was no source to copy from, which is
    // different from a refusal.
    EXPECT_FALSE(GstBillCorrections::copyGstBillNumbers(session)) << "no separate NSE database";
    EXPECT_EQ(bills(QStringLiteral("GSTBILLNO")), before);

    nseBackOffice();
    registerRow("C001", gstDay, "GST/0001");
    registerRow("C003", QDate(2017, 6, 30), "GST/0000");
    // C003 has a register row for its date, but a bill that already carries a number keeps it, as
    // does C002.
    EXPECT_EQ(GstBillCorrections::copyGstBillNumbers(session), QString::fromLatin1(kUpdateCompleted));
    EXPECT_EQ(bills(QStringLiteral("GSTBILLNO")),
              (QStringList{"BSE|C001|GST/0001", "NSE|C001|GST/0001", "NSE|C002|COR0001", "NSE|C003|OLD0001"}));

    // A second number for C001 on one day makes the match ambiguous. The run is refused as a
    // whole, even though his bills already carry the first number.
    registerRow("C001", gstDay, "GST/0002");
    registerRow("C002", gstDay, "GST/0003");
    const std::optional<QString> refused = GstBillCorrections::copyGstBillNumbers(session);
    // A refusal is also returned as text, so a caller tells it from success by comparing with
    // kUpdateCompleted. The assertion guards the dereference that follows.
    ASSERT_TRUE(refused);
    // Just the end is compared: one line per conflicting row with client, date and number. C002
    // has a single number and is not listed.
    EXPECT_TRUE(refused->endsWith(QStringLiteral("\nC001 03-07-2017 GST/0001\nC001 03-07-2017 GST/0002")))
        << refused->toStdString();
    EXPECT_EQ(bills(QStringLiteral("GSTBILLNO")),
              (QStringList{"BSE|C001|GST/0001", "NSE|C001|GST/0001", "NSE|C002|COR0001", "NSE|C003|OLD0001"}))
        << "nothing changes";
}

}  // namespace
