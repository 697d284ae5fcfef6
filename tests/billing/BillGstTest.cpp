/*
 * Checks the GST written on a day's bills and the GST bill numbers taken over from another
 * system's register. The first fixture sets up rates, branches, states and charge flags, stores
 * bills, runs UpdateBillGst in a committed transaction and reads the bill back as one joined row.
 * The second runs AssignGstBillNo through a LedgerJournal and compares the numbers on bills and
 * ledger lines. Nulls read as ~, which tells a column never written from one set to 0.
 */
#include "BillingTest.h"
#include "billing/BillGst.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::billing;

namespace {

class BillGstTest : public test::BillingTest {
protected:
    // The seeded rates have to go first, so that the rates in force are exactly those a test can
    // see here. They hold from ten days before the day to ten days after it.
    void SetUp() override {
        dropGstRates();
        for (const char* type : {"CGST", "SGST", "UTT"})
            staxRate(QString::fromLatin1(type), 9, day.addDays(-10), day.addDays(10));
        staxRate(QStringLiteral("IGST"), 18, day.addDays(-10), day.addDays(10));
        parameters({{"DEF_STCODE", "27"}, {"STAXPER", 0}});
        // The three branches give three dealing states: 27, the same as DEF_STCODE, 07, which
        // STATEMST marks as a union territory, and none at all. State 29, used by some clients,
        // has no STATEMST row.
        for (const auto& [code, state] :
             {std::pair{"MUM", QVariant("27")}, std::pair{"DL", QVariant("07")}, std::pair{"NOST", QVariant()}})
            insert(tables::BRANCHMST, {{"CODE", code}, {"NAME", code}, {"STCODE", state}});
        insert(tables::STATEMST, {{"CODE", "MH"}, {"STATEID", "27"}, {"UT", "N"}});
        insert(tables::STATEMST, {{"CODE", "DL"}, {"STATEID", "07"}, {"UT", "Y"}});
        // These flags say which charges join the brokerage in the taxed total. The lower-case "y"
        // of TAX1 does not count as a yes: the bills below get N for TAX1_GST and its amount stays
        // out of the total.
        for (const auto& [type, gst] :
             {std::pair{"TRXNTAX", "Y"}, std::pair{"STAMP", "Y"}, std::pair{"TAX1", "y"}, std::pair{"TAX2", "N"},
              std::pair{"TAX3", "Y"}, std::pair{"TAX4", "N"}, std::pair{"TOTMINBROK", "Y"}})
            insert(tables::TAX_DETAIL, {{"EXCHANGE", exchange}, {"TAXTYPE", type}, {"GST", gst}});
    }
    // The rates a new company is seeded with: each test gives its own.
    void dropGstRates() {
        db().execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE IN ('CGST', 'SGST', 'IGST', 'UTT')")
                         .arg(table(tables::STAXMST)));
    }
    // A client in his GST state with his branch, and his DLYMTM bill.
    void billed(const QString& code, const QVariant& state, const QVariant& branch, const Values& amounts,
                const Values& settings = {}) {
        client(code, settings);
        db().execute(QStringLiteral("UPDATE %1 SET GSTSTATECODE = ?, BRANCHIND = ?, GSTREGNO = ? WHERE PAR_CODE = ?")
                         .arg(table(tables::CUPARTYMST)),
                     {state, branch, code + QStringLiteral("REG"), code});
        Values bill = {{"BDATE", day},
                       {"CLIENTID", code},
                       {"BILLNO", billNumber(BillType::DlyMtm, code, day)},
                       {"EXCHANGE", exchange},
                       {"BILLTYPE", "DLYMTM"}};
        bill.insert(bill.end(), amounts.begin(), amounts.end());
        insert(tables::CUBILL, bill);
    }
    // The return value is false when no GST rate is in force on the date. The commit comes before
    // the caller reads the bill back.
    bool gst(const QDate& on, const QString& client = {}) {
        const BillDay billDay = BillDay::load(session, on, exchange);
        db::Transaction work(db());
        const bool ran = BillGst(session).UpdateBillGst(billDay, BillType::DlyMtm, client);
        work.commit();
        return ran;
    }
    // With no bill for the client this gives an empty string instead of failing on a missing row,
    // and the comparison then reports it.
    QString of(const QString& client) {
        return rows(QStringLiteral(
                        "SELECT BRCODE, CLIENT_STATECD, GSTREG_NO, DEALING_STATECD, UT_STATE, DEALING_BRCODE, "
                        "CGST, SGST, UTT, IGST, TOTAL_CHRG, TAX1_GST, TAX2_GST, TAX3_GST, TAX4_GST FROM %1 "
                        "WHERE CLIENTID = ?")
                        .arg(table(tables::CUBILL)),
                    {client})
            .value(0);
    }
};

// Client and dealing branch in one state split the tax into CGST and SGST, in a union territory
// into CGST and UTT, and in different states the whole goes to IGST. 1000.05 at 9 % is 90.0045,
// stored as 90; at 18 % it is 180.009, stored as 180.01.
TEST_F(BillGstTest, SplitByTheStatesOfClientAndDealingBranch) {
    struct Case {
        const char* client;
        QVariant state, branch;
        Values amounts;
        Values settings;
        const char* expected;
    };
    const Values brok = {{"BROK", 1000.05}};  // its charges empty: they count 0
    // CHARGES totals 100 + 10 + 5 + 2 + 50 = 167, without TAX1, TAX2 and TAX4, and 9 % of it is
    // 15.03. PAY keeps its sign: -210 at 18 % is -37.8. NOBROK has a stamp of 10 but no brokerage,
    // so its total is 0. An unknown branch (ZZ) leaves the dealing state null and the tax 0 while
    // the total is still written. An exempt client gets a total of 0 as well.
    const Case cases[] = {
        {"INTRA", "27", "MUM", brok, {}, "MUM|27|INTRAREG|27|N|MUM|90|90|0|0|1000.05|N|N|Y|N"},
        {"UT", "07", "DL", brok, {}, "DL|07|UTREG|07|Y|DL|90|0|90|0|1000.05|N|N|Y|N"},
        {"INTER", "29", "MUM", brok, {}, "MUM|29|INTERREG|27|~|MUM|0|0|0|180.01|1000.05|N|N|Y|N"},
        {"DEFAULT", QVariant(), "NOST", brok, {}, "NOST|27|DEFAULTREG|27|N|DEF|90|90|0|0|1000.05|N|N|Y|N"},
        {"NOBRANCH", "27", "ZZ", brok, {}, "ZZ|27|NOBRANCHREG|~|N|DEF|0|0|0|0|1000.05|N|N|Y|N"},
        {"EXEMPT", "27", "MUM", brok, {{"GST", "N"}}, "MUM|27|EXEMPTREG|27|N|MUM|0|0|0|0|0|N|N|Y|N"},
        {"CHARGES",
         "27",
         "MUM",
         {{"BROK", 100}, {"NSETAX", 10}, {"STAMP", 5}, {"TAX1", 7}, {"TAX2", 3}, {"TAX3", 2}, {"TAX4", 1}, {"TOT", 50}},
         {},
         "MUM|27|CHARGESREG|27|N|MUM|15.03|15.03|0|0|167|N|N|Y|N"},
        {"PAY",
         "29",
         "MUM",
         {{"BROK", -200}, {"STAMP", -10}},
         {{"BROKERAGEMETHOD", "Pay"}},
         "MUM|29|PAYREG|27|~|MUM|0|0|0|-37.8|-210|N|N|Y|N"},
        {"NOBROK", "27", "MUM", {{"STAMP", 10}}, {}, "MUM|27|NOBROKREG|27|N|MUM|0|0|0|0|0|N|N|Y|N"},
    };
    // The bills are all stored before the single run, so a state or branch carried over from one
    // client to the next would show up in the rows.
    for (const Case& c : cases)
        billed(QString::fromLatin1(c.client), c.state, c.branch, c.amounts, c.settings);
    EXPECT_TRUE(gst(day));
    for (const Case& c : cases)
        EXPECT_EQ(of(QString::fromLatin1(c.client)), QString::fromLatin1(c.expected)) << c.client;
}

// Two different outcomes: without any rate the run reports false and leaves the bill as it was.
// With a rate but no TRXNTAX flag row it reports true and writes branch and states, with amounts
// of 0 and null flags, even though the other flag rows are still there.
TEST_F(BillGstTest, NothingOnADayWithoutRatesOrWithoutTheExchangesFlags) {
    billed(QStringLiteral("C1"), "27", "MUM", {{"BROK", 100}});
    const QString untouched = of(QStringLiteral("C1"));
    dropGstRates();
    EXPECT_FALSE(gst(day)) << "no rate row in force";
    EXPECT_EQ(of(QStringLiteral("C1")), untouched);

    // One rate of one type, valid for this day alone, is enough for the run to go ahead.
    staxRate(QStringLiteral("UTT"), 9, day, day);
    db().execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE = 'TRXNTAX'").arg(table(tables::TAX_DETAIL)));
    EXPECT_TRUE(gst(day));
    EXPECT_EQ(of(QStringLiteral("C1")), QStringLiteral("MUM|27|C1REG|27|N|MUM|0|0|0|0|0|~|~|~|~"));
}

// C1's row stays null in all fifteen columns, which shows that it was not even written with zeros.
TEST_F(BillGstTest, AGivenClientsBillAlone) {
    billed(QStringLiteral("C1"), "27", "MUM", {{"BROK", 100}});
    billed(QStringLiteral("C2"), "27", "MUM", {{"BROK", 100}});
    EXPECT_TRUE(gst(day, QStringLiteral("C2")));
    EXPECT_EQ(of(QStringLiteral("C1")), QStringLiteral("~|~|~|~|~|~|~|~|~|~|~|~|~|~|~"));
    EXPECT_EQ(of(QStringLiteral("C2")), QStringLiteral("MUM|27|C2REG|27|N|MUM|9|9|0|0|100|N|N|Y|N"));
}

}  // namespace

namespace {

class GstBillNoTest : public test::BillingTest {
protected:
    void bill(const QString& client, const QString& ofExchange, BillType type, const QVariant& number = {}) {
        insert(tables::CUBILL, {{"BDATE", day},
                                {"CLIENTID", client},
                                {"BILLNO", billNumber(type, client, day)},
                                {"EXCHANGE", ofExchange},
                                {"BILLTYPE", billTypeCode(type)},
                                {"GSTBILLNO", number}});
    }
    // The lines start with the number OLD, so a line that was passed over can be told from one
    // that was cleared.
    void line(const QString& account, const QString& billNo, const QVariant& onBehalfOf = {}) {
        insert(tables::PARTYTRN, {{"PARTY_CD", account},
                                  {"WDATE", day},
                                  {"VALUE_DATE", day},
                                  {"BILLNO", billNo},
                                  {"EXCHANGE", exchange},
                                  {"ETAX_CLIENT", onBehalfOf},
                                  {"GSTBILLNO", "OLD"}});
    }
    // When AssignGstBillNo throws, the commit is not reached and the work is rolled back with the
    // transaction.
    void assign() {
        db::Transaction work(db());
        LedgerJournal books(session, work);
        BillGst(session).AssignGstBillNo(day, books);
        work.commit();
    }
};

TEST_F(GstBillNoTest, TheRegistersNumbersGoToEveryBillOfTheDayAndItsLedgerLines) {
    // This has to come before the table is created below, since the missing register is the case
    // under test. EXPECT_THROW looks at the type alone, so the inner catch checks that the message
    // names the table and then throws on.
    EXPECT_THROW(
        {
            try {
                assign();
            } catch (const std::runtime_error& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("PARTYCONT_NEW"))) << e.what();
                throw;
            }
        },
        std::runtime_error)
        << "another system's register: without it no numbers";

    // The other system's register, as it keeps it.
    const QString common = session.owner(tables::PARTYCONT_NEW);
    if (!db().dialect().ownerExists(db(), common))
        db().dialect().createOwner(db(), common);
    db().dialect().createTable(db(), session.owner(tables::PARTYCONT_NEW), QStringLiteral("PARTYCONT_NEW"),
                               db::parseColumnList(QStringLiteral("(PARTY_CD VARCHAR2(10), PDATE DATE, "
                                                                  "GSTBILLNO VARCHAR2(50))")));
    // The row of the day before must not be used: INV-0 is expected nowhere.
    insert(tables::PARTYCONT_NEW, {{"PARTY_CD", "C1"}, {"PDATE", day}, {"GSTBILLNO", "INV-1"}});
    insert(tables::PARTYCONT_NEW, {{"PARTY_CD", "C1"}, {"PDATE", day.addDays(-1)}, {"GSTBILLNO", "INV-0"}});
    // The register has no exchange column, so C1's NSE and BSE bills both take INV-1. C2 has no
    // register row and loses its earlier number.
    bill(QStringLiteral("C1"), QStringLiteral("NSE"), BillType::DlyMtm);
    bill(QStringLiteral("C1"), QStringLiteral("BSE"), BillType::OptDly);
    bill(QStringLiteral("C2"), QStringLiteral("NSE"), BillType::DlyMtm, QStringLiteral("EARLIER"));
    const QString c1 = billNumber(BillType::DlyMtm, QStringLiteral("C1"), day);
    line(QStringLiteral("C1"), c1);
    line(QStringLiteral("STAMPAC"), c1, QStringLiteral("C1"));
    // The client in ETAX_CLIENT decides, not the bill number: this line carries C1's bill number,
    // yet its old number is cleared and INV-1 is not put in.
    line(QStringLiteral("STAMPAC"), c1, QStringLiteral("C9"));  // no bill of that client
    line(QStringLiteral("C2"), billNumber(BillType::DlyMtm, QStringLiteral("C2"), day));
    assign();
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTID, EXCHANGE, GSTBILLNO FROM %1 ORDER BY CLIENTID, EXCHANGE")
                       .arg(table(tables::CUBILL))),
              (QStringList{"C1|BSE|INV-1", "C1|NSE|INV-1", "C2|NSE|~"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, ETAX_CLIENT, GSTBILLNO FROM %1 ORDER BY PARTY_CD, ETAX_CLIENT")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"C1|~|INV-1", "C2|~|~", "STAMPAC|C1|INV-1", "STAMPAC|C9|~"}));

    // A second number for the same client and day is ambiguous, and the run refuses it instead of
    // picking one.
    insert(tables::PARTYCONT_NEW, {{"PARTY_CD", "C1"}, {"PDATE", day}, {"GSTBILLNO", "INV-2"}});
    EXPECT_THROW(assign(), std::runtime_error) << "two numbers for one client and day";
}

}  // namespace
