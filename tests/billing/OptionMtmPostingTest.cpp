/*
 * Checks the option MTM posting, which values each client's net short series at the day's closing
 * premium and debits the client against a control account. The tests fill the trade book with
 * optionTrade() and the prices with closing(), run a request() through post(), and read the OPTMTM
 * rows back from the ledger with lines() or amounts(). A posting can also reverse an earlier one,
 * so the tests of reversal, refusal and locking first post a day and build on it. Comparing the
 * ledger before and after a run shows whether a refused or failed run left it unchanged.
 */
#include "BillingTest.h"
#include "billing/OptionMtmPosting.h"
#include "common/DataLock.h"
#include "masters/ContractName.h"

using namespace velto;
using namespace velto::billing;

namespace {

// One option trade of the trade book.
struct OptionTrade {
    // The defaults describe one complete short position that gets posted, so a test names just the
    // fields that matter to it.
    QString client = QStringLiteral("C001");
    QString symbol = QStringLiteral("USDINR");
    double strike = 83.5;
    QString type = QStringLiteral("CE");
    // Negative is sold, positive is bought. Rows of the same client and series are added up, and a
    // net short quantity is what gets posted.
    double qty = -3000;
    // Scales the value for contracts quoted per lot of units: 0.01 for JPYINR, whose price is per
    // hundred yen.
    double multiplier = 1;
    QDate tradeDate{};  // the position date when invalid
    QDate expiry{2024, 1, 29};
    QString status = QStringLiteral("11");
};

class OptionMtmPostingTest : public test::BillingTest {
protected:
    OptionMtmPostingTest() {
        // The control account must be in the party master, or the run answers "Invalid Code".
        // Clients need not be: C003 is missing here and still gets its line in the valuation test.
        for (const char* code : {"C001", "C002", "OWN", "OPTCTRL"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code}});
        parameters({{"OPTMTMCONTROLAC", "OPTCTRL"}, {"COMCMID", "OWN"}});
    }

    // The trade price is fixed at 0.1 and has no part in the expected amounts, which come from the
    // closing premium. The contract name is built by the same function as in closing(), so that a
    // trade and its price agree on it.
    void optionTrade(const OptionTrade& t) {
        insert(tables::CUTRNMAST, {{"TRN_SLNO", ++serial_},
                                   {"TRADE_DATE", t.tradeDate.isValid() ? t.tradeDate : day},
                                   {"INSTRUMENT_TYPE", "OPTCUR"},
                                   {"SYMBOL", t.symbol},
                                   {"EXPIRYDATE", t.expiry},
                                   {"STRIKEPRICE", t.strike},
                                   {"OPTIONTYPE", t.type},
                                   {"SECURITYNAME", masters::contractName("OPTCUR", t.symbol, t.expiry)},
                                   {"TRADEPRICE", 0.1},
                                   {"TRN_QTY", t.qty},
                                   {"MULTIPLIER", t.multiplier},
                                   {"CLIENTCODE", t.client},
                                   {"EXCHANGE", exchange},
                                   {"TRADESTATUS", t.status}});
    }
    void closing(const QString& symbol, double strike, const QString& type, double price, const QDate& on = {}) {
        // Same as the default expiry of OptionTrade, because the price row has to describe the
        // same series as the trade: contract, expiry, strike and option type.
        const QDate expiry{2024, 1, 29};
        insert(tables::CUDAILYPRICE, {{"WDATE", on.isValid() ? on : day},
                                      {"EXCHANGE", exchange},
                                      {"CONTNAME", masters::contractName("OPTCUR", symbol, expiry)},
                                      {"EXPIRYDATE", expiry},
                                      {"STRIKEPRICE", strike},
                                      {"OPTIONTYPE", type},
                                      {"CLOSPRICE", price}});
    }

    // Without a reversal date the run posts the day and reverses nothing. The values are given by
    // position, so their order must follow the fields of OptionMtmRequest; the false is
    // deleteOnly.
    OptionMtmRequest request(const QDate& on, const QDate& reversal = {}) {
        return {exchange, on, reversal, QStringLiteral("OPTCTRL"), false, QStringLiteral("clerk")};
    }
    // Each call uses a new posting object, so nothing but the database carries over from one run
    // to the next.
    OptionMtmResult post(const OptionMtmRequest& r) { return OptionMtmPosting(session).run(r); }

    // The posting's lines, ordered by date, bill number and side: the
    // dates WDATE, TR_DATE, VALUE_DATE as "dd-MM", then `columns`.
    QStringList lines(const QString& columns = QStringLiteral(
                          "PARTY_CD, DEBIT, CREDIT, BILLNO, NARR, TRN_TYPE, TRN_FLAG, POSTED, USERID, EXCHANGE")) {
        QStringList out;
        // Within a bill the debit row comes first. On a day that also reverses, the reversal rows
        // precede the new ones, because they keep the older bill number: (0501) sorts before
        // (0801).
        db::Query q = db().query(QStringLiteral("SELECT WDATE, TR_DATE, VALUE_DATE, %1 FROM %2 WHERE BILLNO LIKE "
                                                "'OPTMTM%' ORDER BY WDATE, BILLNO, DEBIT DESC, PARTY_CD")
                                     .arg(columns, table(tables::PARTYTRN)));
        while (q.next()) {
            QStringList cells;
            // The first three columns are the fixed dates, so extra columns passed by the caller
            // start at index 3. A NULL is shown as ~ to keep it apart from an empty text.
            for (int i = 0; i < q.columnCount(); ++i)
                cells << (i < 3         ? q.date(i).toString(QStringLiteral("dd-MM"))
                          : q.isNull(i) ? QStringLiteral("~")
                                        : q.text(i));
            out << cells.join(u'|');
        }
        return out;
    }
    QStringList amounts() { return lines(QStringLiteral("PARTY_CD, DEBIT, CREDIT")); }

private:
    int serial_ = 0;
};

TEST_F(OptionMtmPostingTest, ShortSeriesDebitedAgainstTheControlAccount) {
    // 3,000 x 0.12 = 360 is the whole posting. The bought PE series would be worth 5,000 x 0.30 =
    // 1,500, and netting it would change or remove the debit.
    optionTrade({});                                                           // short 3,000 CE 83.50
    optionTrade({.strike = 83.0, .type = QStringLiteral("PE"), .qty = 5000});  // long: neither adds nor offsets
    closing("USDINR", 83.5, "CE", 0.12);
    closing("USDINR", 83.0, "PE", 0.30);

    const OptionMtmResult r = post(request(day));
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(r.message.title, QStringLiteral("Message"));
    EXPECT_EQ(r.message.text, QStringLiteral("Option MTM Posted Successfully"));
    const QString narration = QStringLiteral("Option MTM Posting-CDS-(05-01-2024)");
    // The control row carries the client's bill number, made from the client code and the day and
    // month, so the two rows can be paired by it.
    EXPECT_EQ(lines(), (QStringList{
                           "05-01|05-01|05-01|C001|360|0|OPTMTM/C001(0501)|" + narration + "|F|S|Y|clerk|NSE",
                           "05-01|05-01|05-01|OPTCTRL|0|360|OPTMTM/C001(0501)|" + narration + "|F|S|Y|clerk|NSE",
                       }));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO) FROM %1 WHERE BILLNO LIKE 'OPTMTM%'")
                        .arg(table(tables::PARTYTRN)))
                  .toInt(),
              1)
        << "the client row and its control row share one number";
}

// Worked by hand: quantity x closing premium (x the day's reference rate
// for the cross pairs, to four decimals) x the trades' multiplier.
TEST_F(OptionMtmPostingTest, ValuedAsTheFuturesRunValuesTheContract) {
    struct Case {
        const char* what;
        OptionTrade trade;
        double close;
        double debit;  // 0: no line
    };
    const QDate earlier = day.addDays(-3);
    // The product is rounded before it is multiplied by the quantity: 0.0125 x 83.25 = 1.040625
    // becomes 1.0406, and 2,000 x 1.0406 = 2,081.20. Unrounded it would be 2,081.25.
    insert(tables::RBIREFRATE, {{"SYMB", "EURUSD"}, {"TRDATE", day}, {"REF_RATE", 83.25}});
    const Case cases[] = {
        {"JPYINR priced per hundred yen",
         {.client = "C001", .symbol = "JPYINR", .strike = 55, .qty = -100000, .multiplier = 0.01},
         0.25,
         250},
        {"EURUSD premium at the reference rate 0.0125 x 83.25 = 1.0406",
         {.client = "C002", .symbol = "EURUSD", .strike = 1.09, .qty = -2000},
         0.0125,
         2081.20},
        {"bought and sold on two dates, net short 1,000",
         {.client = "C003", .strike = 84, .qty = -4000, .tradeDate = earlier},
         0.12,
         120},
        {"netted to nothing", {.client = "C004", .strike = 84.25, .qty = -1000}, 0.5, 0},
        {"own clearing code", {.client = "OWN", .strike = 84.5}, 0.5, 0},
        {"carried forward row", {.client = "C005", .strike = 84.75, .status = "CF"}, 0.5, 0},
        {"expired before the day", {.client = "C006", .strike = 85, .expiry = day.addDays(-1)}, 0.5, 0},
        {"traded after the day", {.client = "C007", .strike = 85.25, .tradeDate = day.addDays(1)}, 0.5, 0},
    };
    // These purchases are in the same series as the sales in the table. C003 sold 4,000 earlier
    // and bought 3,000, leaving 1,000 x 0.12 = 120; C004 comes to zero and gets no line.
    optionTrade({.client = "C003", .strike = 84, .qty = 3000});
    optionTrade({.client = "C004", .strike = 84.25, .qty = 1000});
    QStringList expected;
    // The expected rows are collected in table order while amounts() sorts by bill number, which
    // contains the client code. New cases with a debit must therefore keep the client codes
    // ascending.
    for (const Case& c : cases) {
        optionTrade(c.trade);
        closing(c.trade.symbol, c.trade.strike, c.trade.type, c.close);
        // QString::number() gives six significant digits and drops trailing zeros, so 2081.20 is
        // compared as 2081.2.
        if (c.debit != 0)
            expected << "05-01|05-01|05-01|" + c.trade.client + "|" + QString::number(c.debit) + "|0"
                     << "05-01|05-01|05-01|OPTCTRL|0|" + QString::number(c.debit);
    }
    // The run must still end as Done: a missing price for one series does not stop the others.
    optionTrade({.client = "C008", .strike = 90});  // a series without a closing price is left out
    ASSERT_EQ(post(request(day)).outcome, Outcome::Done);
    EXPECT_EQ(amounts(), expected);
}

TEST_F(OptionMtmPostingTest, NextDayReversesThePreviousPostingOnce) {
    const QDate next = day.addDays(3);  // Monday
    optionTrade({});
    closing("USDINR", 83.5, "CE", 0.12);
    // The lower premium makes the second day's value 3,000 x 0.10 = 300, so old and new amounts
    // cannot be confused.
    closing("USDINR", 83.5, "CE", 0.10, next);
    ASSERT_EQ(post(request(day)).outcome, Outcome::Done);
    EXPECT_EQ(OptionMtmPosting::latestPostingBefore(session, exchange, next), day);

    ASSERT_EQ(post(request(next, day)).outcome, Outcome::Done);
    const QStringList all = lines();
    // Two rows of the first day, two that reverse them and two of the new posting. The slices
    // below rely on that order, hence the assertion that stops the test.
    ASSERT_EQ(all.size(), 6);
    // The reversal: sides swapped, the reversed row's dates and bill number,
    // one number for every reversal row.
    EXPECT_EQ(
        all.mid(2, 2),
        (QStringList{"08-01|05-01|05-01|OPTCTRL|360|0|OPTMTM/C001(0501)|Option MTM Posting(Reversal)|F|S|Y|clerk|NSE",
                     "08-01|05-01|05-01|C001|0|360|OPTMTM/C001(0501)|Option MTM Posting(Reversal)|F|S|Y|clerk|NSE"}));
    EXPECT_EQ(amounts().mid(4), (QStringList{"08-01|08-01|08-01|C001|300|0", "08-01|08-01|08-01|OPTCTRL|0|300"}));
    // 360 from the first day, less 360 reversed, plus 300 for the new day. Without the reversal
    // the client would stand at 660.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1 WHERE PARTY_CD = 'C001'")
                        .arg(table(tables::PARTYTRN)))
                  .toDouble(),
              300)
        << "the ledger holds the latest day's value";
    EXPECT_EQ(OptionMtmPosting::latestPostingBefore(session, exchange, next.addDays(1)), next)
        << "reversal rows keep the dates of the rows they reverse";

    // Deleting the later day takes its reversal with it; it posts again.
    OptionMtmRequest remove = request(next, day);
    remove.deleteOnly = true;
    const OptionMtmResult removed = post(remove);
    EXPECT_EQ(removed.message.text, QStringLiteral("Option MTM Posting Cancelled"));
    // The reversal rows bear the later day in WDATE and go with it, while the first day's own rows
    // stay. That frees the first day to be reversed again by the next run.
    EXPECT_EQ(amounts(), (QStringList{"05-01|05-01|05-01|C001|360|0", "05-01|05-01|05-01|OPTCTRL|0|360"}));
    EXPECT_EQ(post(request(next, day)).outcome, Outcome::Done);
    EXPECT_EQ(lines().size(), 6);
}

TEST_F(OptionMtmPostingTest, RefusalsChangeNothing) {
    // With day on the 5th, the holiday is the 6th, second is the 8th and third the 9th. The 7th
    // gets a trade below but no option price.
    const QDate second = day.addDays(3), third = day.addDays(4), holiday = day.addDays(1);
    optionTrade({});
    for (const QDate& on : {day, second, third})
        closing("USDINR", 83.5, "CE", 0.12, on);
    ASSERT_EQ(post(request(day)).outcome, Outcome::Done);
    // Posting the 9th reverses the 5th and leaves the 8th unposted between them, which the last
    // case needs.
    ASSERT_EQ(post(request(third, day)).outcome, Outcome::Done);
    insert(tables::CUTRNMAST, {{"TRADE_DATE", holiday.addDays(1)},
                               {"EXCHANGE", exchange},
                               {"CLIENTCODE", "C001"},
                               {"INSTRUMENT_TYPE", "FUTCUR"}});  // a day with trades, no option prices
    const QStringList before = lines();

    struct Case {
        const char* what;
        OptionMtmRequest request;
        const char* message;
        const char* focus;
        // The table gives an outcome just where it differs: a date already posted is reported as
        // AlreadyDone, not as Refused.
        Outcome outcome = Outcome::Refused;
    };
    // Both requests differ from a normal one in the control account alone; an empty code and an
    // unknown one get different messages.
    OptionMtmRequest noAccount = request(second), unknown = request(second);
    noAccount.controlAccount.clear();
    unknown.controlAccount = QStringLiteral("NOSUCH");
    const Case cases[] = {
        {"no account", noAccount, "Control A/c is missing", "Text2"},
        {"not a party", unknown, "Invalid Code", "Text2"},
        {"no trades, no prices", request(holiday), "Posting Not Allowed on Non-Working Day!", "Text1"},
        {"trades, no option prices", request(holiday.addDays(1)), "Closing File Not Imported For Option Trades!", ""},
        {"posted twice", request(day), "Option MTM already Posted in this Date!", "", Outcome::AlreadyDone},
        {"a date between two posted dates", request(second, day), "Option MTM of Reversal Date already Reversed!", ""},
    };
    for (const Case& c : cases) {
        const OptionMtmResult r = post(c.request);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(r.message.title, QStringLiteral("Validate")) << c.what;
        EXPECT_EQ(r.message.text, QLatin1String(c.message)) << c.what;
        EXPECT_EQ(r.message.icon, ui::Icon::Information) << c.what;
        EXPECT_EQ(r.focus, QLatin1String(c.focus)) << c.what;
        // Checked after each case, so the case that changed the ledger is the one named.
        EXPECT_EQ(lines(), before) << c.what;
    }
}

// The posting and the reversal of a locked date are refused whole, from the
// window and the daily batch alike, which call this run.
TEST_F(OptionMtmPostingTest, NothingGoesInOrOutOnALockedDate) {
    const QDate next = day.addDays(3);
    optionTrade({});
    closing("USDINR", 83.5, "CE", 0.12);
    closing("USDINR", 83.5, "CE", 0.10, next);
    ASSERT_EQ(post(request(day)).outcome, Outcome::Done);
    // The lock is set after the first posting, which it would otherwise refuse. It covers its own
    // date and earlier ones: the posting on the 8th and the deletion on the 5th are both refused.
    parameters({{"DATABLOCKDATE", next}});
    OptionMtmRequest remove = request(day);
    remove.deleteOnly = true;
    const QStringList before = lines();
    for (const OptionMtmRequest& r : {request(next, day), remove}) {
        const OptionMtmResult refused = post(r);
        EXPECT_EQ(refused.outcome, Outcome::Refused);
        EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(refused.message.text, QLatin1String(kDataLockedMessage));
        // A locked date shows the Critical icon, unlike the refusals above, which show
        // Information.
        EXPECT_EQ(refused.message.icon, ui::Icon::Critical);
        EXPECT_EQ(lines(), before);
    }
}

TEST_F(OptionMtmPostingTest, AFailureRollsBackAndNamesItsStage) {
    optionTrade({});
    closing("USDINR", 83.5, "CE", 0.12, day.addDays(-1));
    // The day's own trade and price are complete, so the failure comes from the reversal and not
    // from the new posting.
    closing("USDINR", 83.5, "CE", 0.12);
    // An older posting's line without its contra: its reversal cannot balance.
    insert(tables::PARTYTRN, {{"PARTY_CD", "C002"},
                              {"WDATE", day.addDays(-1)},
                              {"TR_DATE", day.addDays(-1)},
                              {"VALUE_DATE", day.addDays(-1)},
                              {"DEBIT", 10},
                              {"CREDIT", 0},
                              {"BILLNO", "OPTMTM/C002(0401)"},
                              {"TRN_TYPE", "F"},
                              {"TRN_FLAG", "S"},
                              {"EXCHANGE", exchange},
                              {"NARR", "Option MTM Posting-CDS-(04-01-2024)"}});
    const QStringList before = lines();
    // The reversal would credit C002 with 10 and have no debit to match. The run returns this as a
    // Failed result with a message instead of letting an exception reach the caller.
    const OptionMtmResult r = post(request(day, day.addDays(-1)));
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.message.title, QStringLiteral("Error"));
    // The text has to carry both the number of the stage that failed and the cause.
    EXPECT_TRUE(r.message.text.endsWith(QLatin1String(" at Line No:4:"))) << r.message.text.toStdString();
    EXPECT_TRUE(r.message.text.contains(QLatin1String("does not balance"))) << r.message.text.toStdString();
    // Neither a half-made reversal nor the day's 360 may remain, so reversal and posting stand or
    // fall together.
    EXPECT_EQ(lines(), before);
}

}  // namespace
