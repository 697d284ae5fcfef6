/*
 * Seeds a custodial day, runs the posting and compares the rows it leaves with figures worked out
 * in full. Clients, slabs, tax rates, trades and register lines go in first; run() then leaves a
 * priced row in CUST_CUCHARGES and voucher lines in PARTYTRN, which the cases find by SCRIPCD
 * 'CDS'. Several cases share chargedDay() and kChargedDayLines, so a change to one needs the
 * matching change to the other. The refusal cases post once before they provoke the error, which
 * lets them show that the earlier vouchers survive it.
 */
#include "CustodialTest.h"
#include "demo/files/CustodialDay.h"
#include "platform/db/Dialect.h"

using namespace velto;

namespace {

// Same name as the default contract of CustodialTrade. The register lines below must carry it, or
// the trades seeded without a contract of their own would find no line to be posted under.
const QString kFut = QStringLiteral("FUTCURUSDINR26JAN2024");

// A day of one client charged brokerage, transaction charge, SEBI fee and
// stamp duty, GST on each, a purchase and a sale, both in the custodian
// register under one GST bill.
class CustodialVouchersTest : public test::CustodialTest {
protected:
    // Each trade is worth 1000 x 100 = 100,000. With a `sellBill` other than GB1 the sale falls
    // under a second GST bill, and the client gets two vouchers in place of one.
    void chargedDay(const QString& sellBill = QStringLiteral("GB1")) {
        customer("K1", {{"CUST_TRXN_CHRG", "Y"},
                        {"CUST_STAMP_DUTY", "Y"},
                        {"CUST_SEBI_CHRG", "Y"},
                        {"GSTREGNO", "27AAAPK1234C1Z5"}});
        // The rate is a percentage of the value: 0.1 per cent of 100,000 is 100 a trade, 200 for
        // the two.
        slab("K1", "NN", "AllTyp", "Value", {{"FIXEDBROK", 0.1}});
        // These too are percentages: transaction charge 10 a trade, SEBI fee 1 a trade. Stamp duty
        // of 2 falls on the purchase alone, so the day shows 2 and not 4.
        rate("TRXNTAX", "ZZZZZZ", {{"TAXPER", 0.01}});
        rate("STAMP", "ZZZZZZ", {{"TAXPER", 0.002}});
        rate("CUST_SEBI", "ZZZZZZ", {{"TAXPER", 0.001}});
        custodialTrade({.qty = 1000, .price = 100});
        custodialTrade({.qty = -1000, .price = 100});
        registerLine("K1", kFut, "BUY");
        registerLine("K1", kFut, "SELL", sellBill);
    }
    // One number per voucher, since the lines of a voucher share it. The size of the list is
    // therefore the number of vouchers posted, and comparing two lists tells whether a rerun
    // numbered them afresh.
    QStringList controlNumbers() {
        return rows(
            QStringLiteral("SELECT DISTINCT CONTROLNO FROM %1 WHERE SCRIPCD = 'CDS'").arg(table(tables::PARTYTRN)));
    }
};

// The client is debited the sum of the credits: 200 + 20 + 2 + 2 + 2 x 19.98 = 263.96. CGST and
// SGST are 9 per cent each of 222, that is brokerage, transaction charge and SEBI fee; stamp duty
// bears no GST. Debits stand before credits, and accounts are in order within each.
const QStringList kChargedDayLines = {"K1|263.96|0|Brokerage with Stax-(05-01-2024)",
                                      "BROK|0|200|Brokerage-(05-01-2024)",
                                      "CGST-27|0|19.98|CGST -K1 Ltd",
                                      "SEBI|0|2|SEBI -K1 Ltd",
                                      "SGST-27|0|19.98|SGST -K1 Ltd",
                                      "STAMP|0|2|STAMP DUTY -K1 Ltd",
                                      "TRXN|0|20|Transaction -K1 Ltd"};

TEST_F(CustodialVouchersTest, OneBalancedVoucherPerClientAndBillTheSameOnARerun) {
    chargedDay();
    const billing::CustodialResult first = run();
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
    EXPECT_EQ(first.message.text, QStringLiteral("Brokerage Posting Completed"));
    EXPECT_EQ(ledgerLines(), kChargedDayLines);
    EXPECT_EQ(unbalancedVouchers(), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT BILLNO, QTY, RATE, MKT_RATE, POSTED, TRN_FLAG, USERID, SEGMENT "
                                  "FROM %1 WHERE SCRIPCD = 'CDS'")
                       .arg(table(tables::PARTYTRN))),
              QStringList{"CCD/NSE/05012024/K1|0|0|0|Y|F|ADMIN|NSE-SX"});
    // The lines carry two dates: WDATE is the day after the trades, TR_DATE the trade day itself.
    // The count covers the whole voucher, so a single line with a wrong date fails.
    EXPECT_EQ(
        count(tables::PARTYTRN, QStringLiteral("SCRIPCD = 'CDS' AND WDATE = ? AND TR_DATE = ?"), {day.addDays(1), day}),
        kChargedDayLines.size());
    // The client's own line also holds the GST breakdown: taxable 222, both halves of the tax, and
    // the bill and registration numbers. BROK keeps the 200 before tax.
    EXPECT_EQ(rows(QStringLiteral("SELECT GST_TAXABLE_AMT, P_CGST, P_SGST, P_IGST, P_UTT, GSTBILLNO, GSTREG_NO, "
                                  "BROK, STAX FROM %1 WHERE PARTY_CD = 'K1'")
                       .arg(table(tables::PARTYTRN))),
              QStringList{"222|19.98|19.98|0|0|GB1|27AAAPK1234C1Z5|200|0"});
    // Taken before the second run, because that run replaces the rows they are read from.
    const QStringList numbers = controlNumbers(), charges = chargeRows();

    ASSERT_EQ(run().outcome, Outcome::Done);
    EXPECT_EQ(ledgerLines(), kChargedDayLines);
    EXPECT_EQ(chargeRows(), charges);
    EXPECT_NE(controlNumbers(), numbers) << "only the control numbers change";

    // Cancelling alone removes the ledger lines and the charge rows together and prices nothing
    // anew, so both lists end up empty.
    billing::CustodialRequest cancel = request();
    cancel.cancelOnly = true;
    const billing::CustodialResult cancelled = run(cancel);
    EXPECT_EQ(cancelled.message.text, QStringLiteral("Brokerage A/c Posting Cancelled Successfully!"));
    EXPECT_TRUE(ledgerLines().isEmpty());
    EXPECT_TRUE(chargeRows().isEmpty());
}

// Each charge the voucher credits needs its account; without one the run
// is refused and the day keeps its earlier posting.
TEST_F(CustodialVouchersTest, AChargeWithoutItsAccountRefusesTheRun) {
    chargedDay();
    ASSERT_EQ(run().outcome, Outcome::Done);
    const std::pair<const char*, const char*> accounts[] = {
        {"NSETAXCD", "Control A/c for NSETAXCD is Missing in Parameters!"},
        {"SEBI_CONTROL", "Control A/c for SEBI_CONTROL is Missing in Parameters!"},
        {"STAMPDUTYCONTROL", "Control A/c for STAMPDUTYCONTROL is Missing in Parameters!"},
        {"BROKACCOUNT", "Brokerage Account Code is Missing in Parameters!"}};
    // One account is emptied at a time and put back at the end of the round. Without that the next
    // round would lack two accounts, and the message might name the earlier one.
    for (const auto& [column, message] : accounts) {
        const QVariant was = value(
            QStringLiteral("SELECT %1 FROM %2 WHERE EXCHANGE = ?").arg(QLatin1String(column), table(tables::CUPARA)),
            {exchange});
        parameters({{column, QVariant()}});
        const billing::CustodialResult r = run();
        EXPECT_EQ(r.outcome, Outcome::Refused) << column;
        EXPECT_EQ(r.message.text, QLatin1String(message));
        EXPECT_EQ(r.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(ledgerLines(), kChargedDayLines);
        parameters({{column, was}});
    }
}

// Rows without a register line are kept and their clients named after the
// completion; the others are posted.
TEST_F(CustodialVouchersTest, ClientsWithoutAContractNoteNamedOthersPosted) {
    // K2 has a slab but no register line, so he is priced and still cannot be posted. His row
    // stays in CUST_CUCHARGES, the outcome is Done, and K1's voucher is the same as without him.
    chargedDay();
    customer("K2");
    slab("K2", "NN", "AllTyp", "Value", {{"FIXEDBROK", 0.1}});
    custodialTrade({.client = "K2", .qty = 100, .price = 50});
    const billing::CustodialResult r = run();
    ASSERT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(r.notPosted, QStringList{"K2"});
    EXPECT_EQ(r.message.text,
              QStringLiteral("Brokerage Posting Completed\nNot posted, no custodian contract note: K2"));
    EXPECT_EQ(ledgerLines(), kChargedDayLines);
    EXPECT_EQ(count(tables::CUST_CUCHARGES, QStringLiteral("CLIENTCD = 'K2'")), 1);
}

// Trade-mode rows have no side: each is posted under its contract line's
// register line of either side. A ten-letter code makes a bill number of
// 27 letters.
TEST_F(CustodialVouchersTest, TradeModeRowsPostedUnderEitherSide) {
    // The brokerage comes from the trades, 1000 + 500 = 1500, and no slab is seeded. GST is 9 per
    // cent twice, 135 each, which makes the debit 1770. The single SELL line serves the purchase
    // as well.
    const QString client = QStringLiteral("CUSTODIAN1");
    customer(client);
    custodialTrade({.client = client, .qty = 1000, .price = 100, .brokround = 1, .brok = 1000});
    custodialTrade({.client = client, .qty = -500, .price = 100, .brokround = 1, .brok = 500});
    registerLine(client, kFut, "SELL");
    billing::CustodialRequest r = request();
    r.slabMode = false;
    ASSERT_EQ(run(r).outcome, Outcome::Done);
    EXPECT_EQ(ledgerLines(),
              (QStringList{"CUSTODIAN1|1770|0|Brokerage with Stax-(05-01-2024)", "BROK|0|1500|Brokerage-(05-01-2024)",
                           "CGST-27|0|135|CGST -CUSTODIAN1 Ltd", "SGST-27|0|135|SGST -CUSTODIAN1 Ltd"}));
    EXPECT_EQ(
        value(QStringLiteral("SELECT DISTINCT BILLNO FROM %1 WHERE SCRIPCD = 'CDS'").arg(table(tables::PARTYTRN))),
        QStringLiteral("CCD/NSE/05012024/CUSTODIAN1"));
}

// Two GST bills of a client on the day: a voucher each, one bill number.
// The second method copies the bills for one more firm.
TEST_F(CustodialVouchersTest, TwoGstBillsTwoVouchers) {
    // GB1 holds the purchase: 100 + 10 + 1 + 2 stamp, and 19.98 GST on 111, gives 132.98. GB2
    // holds the sale, the same without stamp: 130.98. The second round runs over the posting of
    // the first, so two control numbers also show that the old vouchers were replaced.
    chargedDay(QStringLiteral("GB2"));
    for (const auto& [company, second] : {std::pair{"JOVUNT SECURITIES", false}, {"CORAL CUSTODY", true}}) {
        session.vars.companyName = QLatin1String(company);
        billing::CustodialRequest r = request();
        r.gstBills = true;
        r.secondMethod = second;
        ASSERT_EQ(run(r).outcome, Outcome::Done) << company;
        EXPECT_EQ(controlNumbers().size(), 2);
        EXPECT_EQ(unbalancedVouchers(), 0);
        EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, DEBIT, GSTBILLNO, BILLNO FROM %1 WHERE PARTY_CD = 'K1' "
                                      "ORDER BY GSTBILLNO")
                           .arg(table(tables::PARTYTRN))),
                  (QStringList{"K1|132.98|GB1|CCD/NSE/05012024/K1", "K1|130.98|GB2|CCD/NSE/05012024/K1"}));
        EXPECT_EQ(count(tables::CUST_CUCHARGES,
                        QStringLiteral("BSFLAG = 'SELL' AND GSTBILLNO = 'GB2' AND GSTNO = 7 AND BILL_DATE = ?"),
                        {day.addDays(1)}),
                  1);
    }
}

// Charges beyond an inclusive brokerage leave the brokerage and its GST
// negative: those lines change sides, and the voucher still balances.
TEST_F(CustodialVouchersTest, NegativeSumsPostedOnTheOtherSide) {
    // The 10 charged already includes the transaction charge of 20 and the GST. Taxable is 10 /
    // 1.18 = 8.47, GST 0.76 twice, and the brokerage left is 10 - 20 - 1.52 = -11.52. It is posted
    // as a debit of 11.52, so both sides come to 21.52.
    customer("K1", {{"INCLUDE_STAX", "Y"}, {"CUST_TRXN_CHRG", "Y"}});
    custodialTrade({.qty = 1000, .price = 100, .brokround = 0.01, .brok = 10});
    rate("TRXNTAX", "ZZZZZZ", {{"TAXPER", 0.02}});
    registerLine("K1", kFut, "BUY");
    billing::CustodialRequest r = request();
    r.slabMode = false;
    ASSERT_EQ(run(r).outcome, Outcome::Done);
    EXPECT_EQ(ledgerLines(), (QStringList{"BROK|11.52|0|Brokerage-(05-01-2024)",
                                          "K1|10|0|Brokerage with Stax-(05-01-2024)", "CGST-27|0|0.76|CGST -K1 Ltd",
                                          "SGST-27|0|0.76|SGST -K1 Ltd", "TRXN|0|20|Transaction -K1 Ltd"}));
    EXPECT_EQ(unbalancedVouchers(), 0);
}

// Each refusal is checked against the posting made at the start: the ledger must read the same
// after it as before.
TEST_F(CustodialVouchersTest, RefusalsBeforeAnyChange) {
    chargedDay();
    ASSERT_EQ(run().outcome, Outcome::Done);
    // The request is taken by value and each case starts from a fresh request(), so a date cleared
    // for one case does not reach the next.
    const auto refused = [&](billing::CustodialRequest r, const QString& text) {
        const billing::CustodialResult result = run(r);
        EXPECT_EQ(result.outcome, Outcome::Refused) << text.toStdString();
        EXPECT_EQ(result.message.text, text);
        EXPECT_EQ(ledgerLines(), kChargedDayLines);
    };
    billing::CustodialRequest r = request();
    r.tradeDate = {};
    refused(r, QStringLiteral("Trade Date is Missing!"));
    r = request();
    r.postingDate = {};
    refused(r, QStringLiteral("Posting Date is Missing!"));
    db().execute(QStringLiteral("UPDATE %1 SET STPDECIMAL_FO = 12").arg(table(tables::CUPARTYMST)));
    refused(request(), QStringLiteral("Brokerage decimals must be a whole number from 0 to 9: K1"));
    // The decimals are put back before the lock date is set; otherwise two conditions would hold
    // at once and the message would depend on which is checked first.
    db().execute(QStringLiteral("UPDATE %1 SET STPDECIMAL_FO = NULL").arg(table(tables::CUPARTYMST)));
    parameters({{"DATABLOCKDATE", day}});
    refused(request(), QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
}

TEST_F(CustodialVouchersTest, ASecondWorkstationIsRefused) {
    chargedDay();
    // The lock is held by a second connection inside an open transaction. `holding` has to outlive
    // the call of run(), and being declared after `other` it ends before its connection closes.
    std::unique_ptr<db::Connection> other = database.connect();
    db::Transaction holding(*other);
    if (test::testEngine() == db::Engine::Sqlite)  // its writer's lock: no need to wait the half minute
        db().execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    ASSERT_TRUE(other->dialect().tryLock(*other, QStringLiteral("custodial:NSE")));
    const billing::CustodialResult r = run();
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(r.message.text, QStringLiteral("Custodial Posting of NSE is in progress on another workstation!"));
    EXPECT_EQ(r.message.title, QStringLiteral("Validate"));
}

}  // namespace

namespace {

// The generated custodial day the benchmarks measure, small: every client
// priced, posted under his contract note, every voucher balanced.
TEST_F(CustodialVouchersTest, TheGeneratedDayPostsEveryClient) {
    demo::CustodialDayShape shape;
    shape.clients = 40;
    shape.trades = 400;
    // The day moves to that of the generated data before anything is written or requested, so that
    // the run and the checks look at the same date.
    day = shape.day;
    inTransaction([&] { demo::writeCustodialDay(session, shape); });
    // The four rounds post the same day again, with slab and trade pricing under both methods. The
    // voucher count stays at 40, one per client, as each run replaces the last.
    for (const auto& [slabMode, second] : {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
        billing::CustodialRequest r = request();
        r.slabMode = slabMode;
        r.secondMethod = second;
        const billing::CustodialResult result = run(r);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_TRUE(result.notPosted.isEmpty());
        EXPECT_TRUE(result.unpriced.isEmpty());
        EXPECT_EQ(result.vouchers, 40);
        EXPECT_EQ(unbalancedVouchers(), 0);
        EXPECT_EQ(count(tables::CUST_CUCHARGES, QStringLiteral("GSTBILLNO IS NULL AND CLIENT_STATECD IS NULL")), 0);
    }
}

}  // namespace
