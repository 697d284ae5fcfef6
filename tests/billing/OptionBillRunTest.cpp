/*
 * Runs whole option bill runs against a test database and compares the bills, ledger, stock ledger
 * and settlement trades they leave. option() inserts a trade, postOption() runs a request, and
 * optionLedger(), optionStock() and bills() read the results back as strings. Daily runs bill the
 * premiums, while expiry runs first generate the trades that settle the open positions and then
 * bill those. Several tests post the same day twice, since a posting has to cancel the earlier one
 * before it writes. Runs that must be refused are checked by comparing footprint() before and
 * after.
 */
#include "FuturesBillRunTest.h"
#include "billing/OptionBillRun.h"
#include "masters/ContractName.h"

using namespace velto;
using namespace velto::billing;

namespace {

// An option bill run's day: NSE on Wednesday 05-06-2024, the accounts of
// the futures run's day, option contracts expiring on the 26th or today.
class OptionBillRunTest : public test::FuturesBillRunTest {
protected:
    // The option run wants these accounts open; with SGST missing it refuses to start, as a later
    // test shows.
    OptionBillRunTest() {
        for (const char* account : {"CGST", "SGST", "IGST", "UTT"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", account}, {"PAR_NAME", account}});
    }

    // Tests fill this with designated initializers, which C++ accepts only in the order of
    // declaration, so moving a field breaks the calls. A positive quantity is a purchase and a
    // negative one a sale.
    struct Option {
        QString client = QStringLiteral("C001");
        double qty = 0;
        double premium = 0;
        double brok = 0;
        double strike = 83;
        QString type = QStringLiteral("CE");
        QDate expires{};  // the 26th when invalid
        QDate on{};       // the day when invalid
        QString symbol = QStringLiteral("USDINR");
        double multiplier = 1;
        // Left unset it is stored as NULL, which differs from a price of 0. It is the rate that
        // turns a premium quoted in another currency into the billed one.
        std::optional<double> refPrice{};
    };
    void option(const Option& o) {
        // Being static, the serial runs on through all tests of the process, so the numbers stay
        // unique but must not be relied on in an expected value.
        static int serial = 5000;
        const QDate expires = o.expires.isValid() ? o.expires : expiry;
        // The elements of a braced list are evaluated from left to right, so TRADENO gets the
        // number that TRN_SLNO has just taken.
        insert(tables::CUTRNMAST, {{"TRN_SLNO", ++serial},
                                   {"TRADENO", serial},
                                   {"TRADE_DATE", o.on.isValid() ? o.on : day},
                                   {"INSTRUMENT_TYPE", "OPTCUR"},
                                   {"SYMBOL", o.symbol},
                                   {"EXPIRYDATE", expires},
                                   {"STRIKEPRICE", o.strike},
                                   {"OPTIONTYPE", o.type},
                                   {"SECURITYNAME", masters::contractName("OPTCUR", o.symbol, expires)},
                                   {"TRADEPRICE", o.premium},
                                   {"NETPRICE", o.premium},
                                   {"REF_PRICE", o.refPrice ? QVariant(*o.refPrice) : QVariant()},
                                   {"TRN_QTY", o.qty},
                                   {"MULTIPLIER", o.multiplier},
                                   {"CLIENTCODE", o.client},
                                   {"EXCHANGE", exchange},
                                   {"TRADESTATUS", "11"},
                                   {"TRN_BROK", o.brok},
                                   {"BROKRECAL", "Y"}});
    }
    BillRunRequest optionRequest(BillType type = BillType::OptDly) const {
        BillRunRequest r = request(type);
        // Brokerage on expiry is off unless a test turns it on, so a plain expiry bill holds the
        // settlement amounts alone.
        r.brokerageOnExpiry = false;
        return r;
    }
    // Each posting gets a new OptionBillRun, so whatever a second posting knows of the first comes
    // from the database.
    BillRunResult postOption(const BillRunRequest& r) { return OptionBillRun(session).run(r, answers); }

    // The bill number's prefix picks out the option bills' own lines and leaves out others such as
    // the Brok.Trf ones.
    QStringList optionLedger() {
        return rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, BILLNO, SCRIPCD, NARR FROM %1 WHERE BILLNO LIKE "
                                   "'OPT%' ORDER BY BILLNO, PARTY_CD, NARR")
                        .arg(table(tables::PARTYTRN)));
    }
    QStringList optionStock() {
        return rows(QStringLiteral("SELECT CLIENTCODE, SYMBOL, DEBIT, CREDIT, BILLNO, TRXTYPE, NARR FROM %1 WHERE "
                                   "BILLNO LIKE 'OPT%' ORDER BY BILLNO, SYMBOL, NARR")
                        .arg(table(tables::CUSTOCKTRN)));
    }
    QStringList bills() {
        return rows(
            QStringLiteral("SELECT BILLNO, GROSSAMT, BROK, NETAMT FROM %1 ORDER BY BILLNO").arg(table(tables::CUBILL)));
    }
};

TEST_F(OptionBillRunTest, DailyPremiumBillsPostedAndBalanced) {
    member(QStringLiteral("C002"));
    option({.qty = 3000, .premium = 0.12, .brok = 1.5});                   // pays 360 and 1.50
    option({.qty = -1000, .premium = 0.2, .type = QStringLiteral("PE")});  // receives 200
    option({.client = "C002",
            .qty = -2000,
            .premium = 0.0125,
            .symbol = "EURUSD",
            .multiplier = 1,
            .refPrice = 83.25});  // 0.0125 x 83.25 = 1.0406
    // This closing price is for USDINR alone. The EURUSD premium is converted with the trade's own
    // REF_PRICE.
    closing(83.35);

    const BillRunResult r = postOption(optionRequest());
    ASSERT_EQ(r.end, BillRunEnd::Committed) << r.message.text.toStdString();
    EXPECT_EQ(r.trialDifference, 0);
    // C001 pays 3000 x 0.12 = 360 and receives 1000 x 0.2 = 200, which gives -160 gross and -161.5
    // after the brokerage of 1.5. C002's converted price is rounded to four decimals before it is
    // multiplied: 2000 x 1.0406 = 2081.2, where the unrounded 1.040625 would give 2081.25.
    EXPECT_EQ(bills(), (QStringList{"OPTDLY/C001-0506|-160|1.5|-161.5", "OPTDLY/C002-0506|2081.2|0|2081.2"}));
    EXPECT_EQ(optionLedger(),
              (QStringList{"C001|161.5|0|OPTDLY/C001-0506|OPTDLY|Daily Option Bill(NSECDS) - 05-06-2024",
                           "C002|0|2081.2|OPTDLY/C002-0506|OPTDLY|Daily Option Bill(NSECDS) - 05-06-2024"}));
    // The stock ledger carries each bill on the opposite side: C001's debit of 161.5 in the ledger
    // is a credit here. The two together are what brings the trial difference to 0.
    EXPECT_EQ(optionStock(),
              (QStringList{"C001|USDINR|0|161.5|OPTDLY/C001-0506|OPTDLY|Daily Option Bill(NSE)-C001-05-06-2024",
                           "C002|EURUSD|2081.2|0|OPTDLY/C002-0506|OPTDLY|Daily Option Bill(NSE)-C002-05-06-2024"}));
    EXPECT_EQ(value(QStringLiteral("SELECT OPTDLY FROM %1 WHERE DDATE = ?").arg(table(tables::DAYTASK)), {day}),
              QVariant("OK"));
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("POSTINGFLAG = 'Y'")), 3) << "the option trades alone";
    EXPECT_EQ(count(tables::CUTRNMAST_SUMM, QStringLiteral("INSTRUMENT_TYPE LIKE 'FUT%'")), 0);

    // Posting the day again replaces it.
    const QStringList ledgerOnce = optionLedger(), stockOnce = optionStock(), billsOnce = bills();
    ASSERT_EQ(postOption(optionRequest()).end, BillRunEnd::Committed);
    EXPECT_EQ(optionLedger(), ledgerOnce);
    EXPECT_EQ(optionStock(), stockOnce);
    EXPECT_EQ(bills(), billsOnce);
}

// USDINR settles at 83.2500: bought 10,000 and sold 4,000 of CE 83.00 on
// two dates is an exercise of 6,000 at 0.2500, an expiry bill of 1,500.
TEST_F(OptionBillRunTest, ExpiryRunSettlesAndBillsTheExercise) {
    // The position is built across two dates, so the run has to net all trades of the series up to
    // the expiry day: 10,000 - 4,000 = 6,000.
    option({.qty = 10000, .premium = 0.1, .expires = day, .on = previous});
    option({.qty = -4000, .premium = 0.15, .expires = day});
    option({.client = "C001",
            .qty = -4000,
            .premium = 0.2,
            .strike = 83.5,
            .type = "PE",
            .expires = day,
            .on = previous});  // short put in the money: assigned 4,000 at 0.2500
    closing(83.35);
    // The exercise is valued at this price and not at the 83.35 closing above: 83.25 - 83.00 =
    // 0.25, whereas 83.35 would give 0.35.
    insert(tables::CUSYMBOLCLOSPRICE,
           {{"WDATE", day}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 83.25}});

    const BillRunResult r = postOption(optionRequest(BillType::OptExp));
    ASSERT_EQ(r.end, BillRunEnd::Committed) << r.message.text.toStdString();
    EXPECT_EQ(r.generatedTrades, 2);
    // A settlement trade has the opposite sign of the position it closes: -6000 against the 6,000
    // held, 4000 against the 4,000 sold short. After it the series nets to zero.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADESTATUS, BUYSELLIND, TRN_QTY, TRADEPRICE FROM %1 WHERE TRADESTATUS IN "
                                  "('EX', 'AS') ORDER BY TRADESTATUS")
                       .arg(table(tables::CUTRNMAST))),
              (QStringList{"AS|2|4000|0.25", "EX|1|-6000|0.25"}));
    // The exercise brings in 6000 x 0.25 = 1,500 and the assignment costs 4000 x 0.25 = 1,000, so
    // 500 is left. The premiums of the trades take no part in an expiry bill.
    EXPECT_EQ(bills(), QStringList{"OPTEXP/C001-0506|500|0|500"});
    // The ledger line of an expiry bill has OPTDLY in SCRIPCD, while the stock line has OPTEXP in
    // TRXTYPE. Only the bill number and the narration tell the ledger's expiry lines from daily
    // ones.
    EXPECT_EQ(optionLedger(),
              QStringList{"C001|0|500|OPTEXP/C001-0506|OPTDLY|Option Expiry Bill(NSECDS) - 05-06-2024"});
    EXPECT_EQ(optionStock(),
              QStringList{"C001|USDINR|500|0|OPTEXP/C001-0506|OPTEXP|Option Expiry Bill(NSE)-C001-05-06-2024"});

    // Again: one set of settlement trades and bills.
    ASSERT_EQ(postOption(optionRequest(BillType::OptExp)).end, BillRunEnd::Committed);
    // The second run has to remove the earlier EX and AS trades before it nets the positions, or
    // it would find them already closed and have nothing to bill.
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADESTATUS IN ('EX', 'AS')")), 2);
    EXPECT_EQ(bills(), QStringList{"OPTEXP/C001-0506|500|0|500"});

    // "Delete Only" cancels the day's expiry bills and their trades.
    BillRunRequest remove = optionRequest(BillType::OptExp);
    // With this flag the run stops after its cancellation step. It ends as DeletedOnly, not
    // Committed, and leaves a DELETION row in the status table.
    remove.deleteOnly = true;
    EXPECT_EQ(postOption(remove).end, BillRunEnd::DeletedOnly);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADESTATUS IN ('EX', 'AS')")), 0);
    EXPECT_TRUE(bills().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT REMARK, STATUS FROM %1").arg(table(tables::CURRENT_STATUS))),
              QStringList{"OPTBILL|DELETION"});
}

// A series bought on an earlier day and not traded on its expiry day is
// checked for its price on a second posting too, before the cancellation
// reopens the position the first one settled.
TEST_F(OptionBillRunTest, APostingAgainChecksThePositionsItsCancellationReopens) {
    // At a price of 105 the 104 call is in the money, so the first posting closes the position
    // with a settlement trade. From then on the trades of the series net to zero.
    option({.qty = 1000, .premium = 0.1, .strike = 104, .expires = day, .on = previous, .symbol = "GBPINR"});
    closing(83.35);
    insert(tables::CUSYMBOLCLOSPRICE,
           {{"WDATE", day}, {"EXCHANGE", exchange}, {"SYMBOL", "GBPINR"}, {"CLOSPRICE", 105}});
    ASSERT_EQ(postOption(optionRequest(BillType::OptExp)).end, BillRunEnd::Committed);
    // With the price gone, a check that looked only at positions open at that moment would pass,
    // for the first posting's settlement trade still closes this one.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUSYMBOLCLOSPRICE)));

    const QString before = footprint();
    const BillRunResult r = postOption(optionRequest(BillType::OptExp));
    EXPECT_EQ(r.end, BillRunEnd::Refused);
    EXPECT_EQ(r.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(r.message.text, QStringLiteral("Closing Rates Not Found For:GBPINR"));
    // The equal footprint shows that the refusal came before the cancellation: the first posting's
    // bills and trades are still in place.
    EXPECT_EQ(footprint(), before);
}

// "Brokerage on Expiry": a client on slabs pays his slab's expiry rate a lot
// on his exercise; clients on the "LOT" scheme the scheme's amount a lot on
// their priced assignments, by their brokerage method, and nothing on the
// call that expired worthless. Each bill carries the brokerage of its trades
// and balances, and the brokerage accounts take the day's
// brokerage.
TEST_F(OptionBillRunTest, BrokerageOnExpiryIsBilledAsTheTradesCarryIt) {
    // The scheme's amount for all clients is 12 a lot. With the market lot of 1000 set further
    // down, an assignment of 4,000 is 4 lots and carries 48.
    insert(tables::FIXBROKMAST, {{"BROKTYPE", "LOT"},
                                 {"CLIENTCD", "ZZZZZZ"},
                                 {"DATEFR", day.addDays(-30)},
                                 {"DATETO", day.addDays(30)},
                                 {"FIXAMT", 12}});
    // The three clients hold the same position and differ only in their brokerage method, so any
    // difference between their assignments' brokerage comes from that: 48 for Charge, -48 for Pay
    // and 0 for Ignore.
    for (const auto& [code, method] : {std::pair{"C002", "Charge"}, {"C003", "Pay"}, {"C004", "Ignore"}}) {
        member(QString::fromLatin1(code), {{"BROKERAGEMETHOD", method}});
        db().execute(
            QStringLiteral("UPDATE %1 SET INTERNET_INTRODATE_FO = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
            {day.addYears(-1), QString::fromLatin1(code)});
        insert(tables::SCHEMEMST,
               {{"CLIENTCD", code}, {"SCHEME", "LOT"}, {"DATEFR", day.addDays(-30)}, {"DATETO", day.addDays(30)}});
        option({.client = code,
                .qty = -4000,
                .premium = 0.2,
                .strike = 83.5,
                .type = "PE",
                .expires = day,
                .on = previous});  // assigned at 0.25: 4 lots x 12
    }
    option({.client = "C002", .qty = 2000, .premium = 0.05, .strike = 84, .expires = day, .on = previous});
    // worthless, yet charged its 2 lots x 12: his assignment is at a price
    insert(tables::CUBROKSLAB, {{"EXCHANGE", exchange},
                                {"SLB_CLIENTCD", "C001"},
                                {"SLBFROM", day.addYears(-1)},
                                {"SLBTO", day.addYears(1)},
                                {"SLB_BROKTYPE", "NN"},
                                {"SLB_INSTRUMENT", "OPTCUR"},
                                {"BROKTYPE", "Unit"},
                                {"FIXEDBROK", 0},
                                {"FIXMIN", 5},
                                {"OPTIONEXPIRY", 10}});
    option({.qty = 6000, .premium = 0.1, .expires = day, .on = previous});  // exercised at 0.25: 6 lots x 10
    // The futures run's close-out of the day, billed with its brokerage: not the option run's to price.
    futures(QStringLiteral("C001"), -1000, 83.3, 7, QStringLiteral("CL"), day, QStringLiteral("USDINR"), day);
    // Brokerage by the lot needs the contract's market lot. Its name is built with the same
    // function that option() uses, so that the two match.
    insert(tables::CUCONTRACTS,
           {{"EXCHANGE", exchange}, {"CONTNAME", masters::contractName("OPTCUR", "USDINR", day)}, {"MKTLOT", 1000}});
    closing(83.35);
    insert(tables::CUSYMBOLCLOSPRICE,
           {{"WDATE", day}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 83.25}});

    {
        BillRunRequest r = optionRequest(BillType::OptExp);
        r.brokerageOnExpiry = true;
        const BillRunResult posted = postOption(r);
        ASSERT_EQ(posted.end, BillRunEnd::Committed) << posted.message.text.toStdString();
        EXPECT_EQ(posted.trialDifference, 0);
        // C002's worthless call is closed at a price of 0 and carries 2 x 12 = 24, which adds to
        // the 48 of his assignment. C001's CL trade keeps the 7 it was entered with.
        EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, TRADESTATUS, TRN_QTY, TRADEPRICE, TRN_BROK FROM %1 WHERE "
                                      "TRADESTATUS IN ('EX', 'AS', 'CL') ORDER BY CLIENTCODE, TRADESTATUS")
                           .arg(table(tables::CUTRNMAST))),
                  (QStringList{"C001|CL|-1000|83.3|7", "C001|EX|-6000|0.25|60", "C002|AS|4000|0.25|48",
                               "C002|EX|-2000|0|24", "C003|AS|4000|0.25|-48", "C004|AS|4000|0.25|0"}));
        // 1,500 received less 60; 1,000 paid and 72, less 48, alone.
        EXPECT_EQ(bills(), (QStringList{"OPTEXP/C001-0506|1500|60|1440", "OPTEXP/C002-0506|-1000|72|-1072",
                                        "OPTEXP/C003-0506|-1000|-48|-952", "OPTEXP/C004-0506|-1000|0|-1000"}));
        const QString narration = QStringLiteral("|OPTDLY|Option Expiry Bill(NSECDS) - 05-06-2024");
        EXPECT_EQ(optionLedger(),
                  (QStringList{"C001|0|1440|OPTEXP/C001-0506" + narration, "C002|1072|0|OPTEXP/C002-0506" + narration,
                               "C003|952|0|OPTEXP/C003-0506" + narration, "C004|1000|0|OPTEXP/C004-0506" + narration}));
        QStringList stock;
        for (const char* line :
             {"C001|USDINR|1440|0", "C002|USDINR|0|1072", "C003|USDINR|0|952", "C004|USDINR|0|1000"}) {
            // Takes the client code from the front of the line, which works because the codes used
            // here are four characters long.
            const QString client = QString::fromLatin1(line).left(4);
            stock << QStringLiteral("%1|OPTEXP/%2-0506|OPTEXP|Option Expiry Bill(NSE)-%2-05-06-2024")
                         .arg(QLatin1String(line), client);
        }
        EXPECT_EQ(optionStock(), stock);
        // BROK is credited with the brokerage charged, C001's 60 and C002's 72, which make 132.
        // The 48 paid to C003 is debited to CBROK and not set off against it. The 7 of the futures
        // close-out is in neither.
        EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 WHERE BILLNO = 'Brok.Trf' ORDER BY 1")
                           .arg(table(tables::PARTYTRN))),
                  (QStringList{"BROK|0|132", "CBROK|48|0"}));
    }
}

TEST_F(OptionBillRunTest, OpeningAndDataChecksRefuseWithNothingChanged) {
    option({.qty = 1000, .premium = 0.1, .expires = day});
    closing(83.35);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        BillType type;
        const char* title;
        const char* message;
    };
    // The cases share one database and build on each other: the first deletes an account, the
    // second puts it back, and the third adds prices. They have to run in this order.
    const Case cases[] = {
        {"GST account missing",
         [&] { db().execute("DELETE FROM " + table(tables::CUPARTYMST) + " WHERE PAR_CODE = 'SGST'"); },
         BillType::OptDly, "Message", "SGST Code Doesn't Exist,Open it First"},
        {"expiry price missing",
         [&] {
             // Puts back the account that the first case deleted, so that only the expiry price is
             // wanting.
             insert(tables::CUPARTYMST, {{"PAR_CODE", "SGST"}});
         },
         BillType::OptExp, "Validate", "Closing Rates Not Found For:USDINR"},
        {"two expiry prices",
         [&] {
             // Two prices for one symbol and day are refused, since the run could not tell which
             // of them to settle at.
             for (double price : {83.25, 83.3})
                 insert(tables::CUSYMBOLCLOSPRICE,
                        {{"WDATE", day}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", price}});
         },
         BillType::OptExp, "Validate", "Duplicate Closing Rates Found For:USDINR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Taken after arrange(), so that the case's own changes do not count as something the run
        // wrote.
        const QString before = footprint();
        const BillRunResult r = postOption(optionRequest(c.type));
        EXPECT_EQ(r.end, BillRunEnd::Refused);
        EXPECT_FALSE(r.runOk);
        EXPECT_EQ(r.message.title, QLatin1String(c.title));
        EXPECT_EQ(r.message.text, QLatin1String(c.message));
        EXPECT_EQ(footprint(), before);
    }
}

// The special session of 12-11-2023 (a Sunday) is billed; the options run
// bills no other Sunday.
TEST_F(OptionBillRunTest, OnlyTheSessionOfTwelveNovemberIsBilledOnASunday) {
    for (const QDate& sunday : {QDate(2019, 10, 27), QDate(2023, 11, 12)}) {
        // option() and the request both take their date from this field, so it has to be changed
        // before either is used.
        day = sunday;
        // The financial year is stretched to hold both Sundays, so that only the Sunday rule can
        // tell the two runs apart.
        db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ?").arg(table(tables::CUPARA)),
                     {QDate(2019, 4, 1), QDate(2024, 3, 31)});
        // The contract expires twenty days later, so what is billed is an ordinary daily premium
        // and not an expiry.
        option({.qty = 1000, .premium = 0.1, .expires = sunday.addDays(20)});
        closing(83.35, QStringLiteral("USDINR"), {}, sunday);
        const BillRunResult r = postOption(optionRequest());
        if (sunday == QDate(2019, 10, 27)) {
            EXPECT_EQ(r.end, BillRunEnd::Refused);
            EXPECT_EQ(r.message.text, QStringLiteral("Billing Not Allowed on Sunday or Holiday!"));
        } else {
            EXPECT_EQ(r.end, BillRunEnd::Committed) << r.message.text.toStdString();
        }
    }
}

// A fixed TAX4 goes on the daily premium bill of a client who traded no
// futures that day; one who did keeps the engine's TAX4.
TEST_F(OptionBillRunTest, FixedTaxFourOnlyWithoutFuturesThatDay) {
    member(QStringLiteral("C002"));
    // The update has no condition and reaches the rows that exist at that moment, so it comes
    // after C002 has been opened.
    db().execute(QStringLiteral("UPDATE %1 SET TAX4APPLIED = 'C'").arg(table(tables::CUPARTYMST_FIXES)));
    rate(QStringLiteral("TAX4"), QStringLiteral("ZZZZZZ"), {{"FIXAMT", "Y"}, {"TAXPER", 25}});
    option({.qty = 1000, .premium = 0.1});
    option({.client = "C002", .qty = 1000, .premium = 0.1});
    // This futures trade is the only difference between the two clients, who bought the same
    // option at the same premium.
    futures(QStringLiteral("C002"), 1000, 83.3);
    closing(83.35);
    {
        BillRunRequest r = optionRequest();
        const BillRunResult posted = postOption(r);
        ASSERT_EQ(posted.end, BillRunEnd::Committed) << posted.message.text.toStdString();
        // Each client pays 1000 x 0.1 = 100 in premium. C001 has the 25 on top, which makes -125,
        // and it stands in the CONTROL_TAX4 column as well; C002 stays at -100.
        EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTID, COALESCE(TAX4, 0), COALESCE(CONTROL_TAX4, 0), NETAMT FROM %1 "
                                      "ORDER BY CLIENTID")
                           .arg(table(tables::CUBILL))),
                  (QStringList{"C001|25|25|-125", "C002|0|0|-100"}));
        // The tax account gets one credit, and ETAX_CLIENT names the client it was taken from.
        EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, CREDIT, ETAX_CLIENT FROM %1 WHERE PARTY_CD = 'T4'")
                           .arg(table(tables::PARTYTRN))),
                  QStringList{"T4|25|C001"});
    }
}

// The charge postings' order, steps and narrations of the option run.
TEST_F(OptionBillRunTest, ChargePostingsInTheOptionOrder) {
    // Makes the run's inner list of charge postings reachable from the test through using
    // declarations, without changing any of its behaviour. The constructors are inherited, so the
    // probe is run just like the real class.
    struct Probe : OptionBillRun {
        using OptionBillRun::ChargePosting;
        using OptionBillRun::chargePostings;
        using OptionBillRun::OptionBillRun;
    };
    option({.qty = 1000, .premium = 0.1});
    closing(83.35);
    Probe run(session);
    // The list is read from the run object after a committed posting, so the same object has to be
    // kept instead of going through postOption().
    ASSERT_EQ(run.run(optionRequest(), answers).end, BillRunEnd::Committed);
    QStringList order;
    for (const Probe::ChargePosting& p : run.chargePostings())
        order << QStringLiteral("%1:%2").arg(p.column).arg(p.lineNo);
    // The place in the list and the line number are both fixed. Several charges share a number,
    // such as the eight from STAX to UTT on 3, so the number alone does not give the order.
    EXPECT_EQ(order, (QStringList{"STAX:3",          "SBC_STAX:3",
                                  "KKC_STAX:3",      "TOT:3",
                                  "CGST:3",          "SGST:3",
                                  "IGST:3",          "UTT:3",
                                  "NSETAX:4",        "STAX_TURN:5",
                                  "STAMP:6",         "STAX_STAMP:6",
                                  "TAX1:7",          "STAX_TAX1:7",
                                  "TAX2:8",          "STAX_TAX2:8",
                                  "TAX3:8",          "STAX_TAX3:8",
                                  "CONTROL_STAMP:9", "CONTROL_TRNX:10",
                                  "CONTROL_TAX1:11", "CONTROL_STAX_TAX4:11",
                                  "CONTROL_TAX4:11"}));
    QStringList narrations;
    for (const Probe::ChargePosting& p : run.chargePostings())
        if (p.column.startsWith(QLatin1String("STAX_TAX")))
            narrations << p.narrationParams.items().front().second.toString() + QStringLiteral("<name>");
    EXPECT_EQ(narrations, (QStringList{"STAX on Tax1 Chrg for <name>", "STAX on Tax2 Chrg for <name>",
                                       "STAX on TAX3 Chrg for <name>"}));
}

// The member's own code: his bill to the clearing bank under his bill
// number, and the mirror of every client's option trades on his code where
// the company keeps it.
TEST_F(OptionBillRunTest, OwnCodeToTheClearingBankAndItsMirror) {
    // With OWN as the member's own code and BANK as its clearing bank, the ledger line of OWN's
    // bill goes to BANK, while the bill number and the stock line stay with OWN.
    parameters({{"COMCMID", "OWN"}, {"COMCLGBANK", "BANK"}, {"NOT_CR_CONTRA", "Y"}});
    member(QStringLiteral("OWN"));
    option({.qty = 2000, .premium = 0.1});
    option({.client = "OWN", .qty = -1000, .premium = 0.1});
    closing(83.35);
    const QString client = QStringLiteral("Daily Option Bill(NSE)-C001-05-06-2024");
    const QString own = QStringLiteral("Daily Option Bill(NSE)-OWN-05-06-2024");
    {
        BillRunRequest r = optionRequest();
        const BillRunResult posted = postOption(r);
        ASSERT_EQ(posted.end, BillRunEnd::Committed) << posted.message.text.toStdString();
        EXPECT_EQ(optionLedger(),
                  (QStringList{"C001|200|0|OPTDLY/C001-0506|OPTDLY|Daily Option Bill(NSECDS) - 05-06-2024",
                               "BANK|0|100|OPTDLY/OWN-0506|OPTDLY|Daily Option Bill(NSECDS) - 05-06-2024"}));
        QStringList stock{"C001|USDINR|0|200|OPTDLY/C001-0506|OPTDLY|" + client,
                          "OWN|USDINR|100|0|OPTDLY/OWN-0506|OPTDLY|" + own};
        // The quantities make the mirror equal to OWN's own stock line, so the same text is
        // expected twice, and a missing mirror shows only as one line too few.
        stock << "OWN|USDINR|100|0|OPTDLY/OWN-0506|OPTDLY|" + own;  // the mirror: 200 bought less 100 sold
        EXPECT_EQ(optionStock(), stock);
        // Without the mirror, debits are 200 in the ledger and 100 in stock, and credits 100 and
        // 200, so both sides make 300. Counting the mirror would leave a difference of 100.
        EXPECT_EQ(posted.trialDifference, 0) << "the mirror has no contra and stays out of the sum";
    }
    // The own code posted alone still mirrors every client's trades.
    BillRunRequest alone = optionRequest();
    // Limits the second posting to OWN. C001's stock line from the first posting has to survive,
    // because only the bills of the named client are replaced.
    alone.client = QStringLiteral("OWN");
    const BillRunResult posted = postOption(alone);
    ASSERT_EQ(posted.end, BillRunEnd::Committed) << posted.message.text.toStdString();
    // The mirror is again 200 - 100 = 100 on the debit side, so it was worked out from C001's
    // trades too, although his bill was not part of this run.
    EXPECT_EQ(optionStock(), (QStringList{"C001|USDINR|0|200|OPTDLY/C001-0506|OPTDLY|" + client,
                                          "OWN|USDINR|100|0|OPTDLY/OWN-0506|OPTDLY|" + own,
                                          "OWN|USDINR|100|0|OPTDLY/OWN-0506|OPTDLY|" + own}));
}

}  // namespace
