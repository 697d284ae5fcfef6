/*
 * Posts clearing charges to the ledger and reads back what the books then hold. computed fills the
 * one shared work table and returns the description of that computation; request joins it with
 * posting date and control account; post hands it to postCharges, after which ledger,
 * clearingRegister and unbalanced look at the result. A posting is refused unless the shown
 * computation matches the request in type, period, exchange and client, so the two have to be made
 * as a pair. The tests cover GST by state, invoice numbering, refusals, reposting, deletion,
 * rollback, and a posting fed by the real computation.
 */
#include "BillingTest.h"
#include "billing/clearing/ChargePosting.h"
#include "billing/clearing/ClearingComputation.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::billing::clearing;

namespace {

// The charge period and the posting date are separate inputs: the period appears in the narration,
// while the posting date goes into the bill number (3004) and picks the month of the invoice
// series.
const QDate kFrom(2020, 4, 1), kTo(2020, 4, 30), kPosted(2020, 4, 30);

class ChargePostingTest : public test::BillingTest {
protected:
    ChargePostingTest() {
        // Both values come back on the posted lines, as USERID and MACHINEIP.
        session.vars.loginUserId = QStringLiteral("CLERK");
        session.vars.machineIp = QStringLiteral("10.0.0.7");
        insert(tables::USERFILE, {{"USERID", "CLERK"}, {"USERNAME", "Clerk"}, {"UNLOCKVOU", 0}});
        for (const char* exch : {"NSE", "MCX"}) {
            if (count(tables::CUPARA, "EXCHANGE = ?", {QString::fromLatin1(exch)}) == 0)
                insert(tables::CUPARA, {{"EXCHANGE", exch}});
            // A financial year from April 2020 to March 2021, default state 27, and a typed null
            // as the lock date, which leaves posting open; single tests overwrite the last two.
            parameters({{"FINYRFROM", QDate(2020, 4, 1)},
                        {"FINYRTO", QDate(2021, 3, 31)},
                        {"DEF_STCODE", "27"},
                        {"DATABLOCKDATE", QVariant(QMetaType(QMetaType::QDate))}},
                       exch);
        }
        // Client state and dealing state decide the tax: the same state gives CGST and SGST, a
        // union territory (UT = Y) CGST and UTT, different states IGST. The three branches supply
        // a dealing state of 27, one of 04, and none, which falls back on DEF_STCODE.
        insert(tables::STATEMST, {{"CODE", "MH"}, {"STATEID", "27"}, {"UT", "N"}});
        insert(tables::STATEMST, {{"CODE", "KA"}, {"STATEID", "29"}, {"UT", "N"}});
        insert(tables::STATEMST, {{"CODE", "CH"}, {"STATEID", "04"}, {"UT", "Y"}});
        insert(tables::BRANCHMST, {{"CODE", "TM27"}, {"STCODE", "27"}});
        insert(tables::BRANCHMST, {{"CODE", "TM04"}, {"STCODE", "04"}});
        insert(tables::BRANCHMST, {{"CODE", "TMNONE"}});
        for (const char* exch : {"NSE", "MCX"}) {
            for (const char* gst : {"CGST", "SGST", "UTT"})
                staxRate(gst, 9, QDate(2020, 1, 1), QDate(2020, 12, 31), exch);
            staxRate("IGST", 18, QDate(2020, 1, 1), QDate(2020, 12, 31), exch);
        }
        prepareChargeWork(session);
    }
    // A null state leaves the client on the default one; the branch is what gives the dealing
    // state. GSTREGNO is built from the code so that a posted line can be traced to its client.
    void customer(const QString& code, const QVariant& state, const QString& branch) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", code},
                                    {"GSTSTATECODE", state},
                                    {"BRANCHIND", branch},
                                    {"GSTREGNO", "REG" + code}});
    }
    // The work table as a computation of `type` for the request leaves it.
    ChargeWork computed(const QList<std::pair<QString, double>>& charges, const QString& type = "TXN",
                        const QString& exch = "NSE") {
        // There is one work table for all types and exchanges, so each call discards the previous
        // computation. Turnovers and part charges are fixed at 1000, 2000, 3 and 4, unrelated to
        // the total, and must arrive in the register unchanged.
        db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kChargeWorkTable)));
        for (const auto& [code, charge] : charges)
            db().execute(QStringLiteral("INSERT INTO %1 (CLIENTCODE, TOT_CHRG, FUT_TURN, OPT_TURN, FUT_CHRG, OPT_CHRG, "
                                        "EXCH) VALUES (?, ?, 1000, 2000, 3, 4, ?)")
                             .arg(QLatin1String(kChargeWorkTable)),
                         {code, charge, exch});
        return {type, {kFrom, kTo, exch, {}}};
    }
    // Agrees with computed's defaults; a null work stands for charges that were never shown. The
    // date is given twice, as a value and as text, and the text is what the check for a missing
    // date looks at.
    ChargePostingRequest request(const std::optional<ChargeWork>& work, const QString& type = "TXN",
                                 const QString& exch = "NSE", const QDate& posted = kPosted) {
        ChargePostingRequest r;
        r.type = type;
        r.charge = {kFrom, kTo, exch, {}};
        r.postingDate = posted;
        r.postingDateText = posted.toString("dd-MM-yyyy");
        r.controlAccount = "CLGCHG";
        r.lastShow = work;
        return r;
    }
    RunResult post(const ChargePostingRequest& r) { return postCharges(session, r); }
    // Nulls are made visible: BROK shows -1 and ETAX_CLIENT a dash. The narration is cut to five
    // characters, enough to tell the tax lines from the charge line. The condition goes into the
    // SQL as written.
    QStringList ledger(const QString& where = "1 = 1") {
        return rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, COALESCE(BROK, -1), COALESCE(ETAX_CLIENT, '-'), "
                                   "SUBSTR(NARR, 1, 5), BILLNO, GSTNO, GSTBILLNO, TRN_TYPE, EXCHANGE "
                                   "FROM %1 WHERE %2 ORDER BY EXCHANGE, BILLNO, PARTY_CD, DEBIT, CREDIT, NARR")
                        .arg(table(tables::PARTYTRN), where));
    }
    QStringList clearingRegister() {
        return rows(
            QStringLiteral("SELECT EXCH, CLIENTCODE, FUT_TURN, OPT_TURN, FUT_CHRG, OPT_CHRG, GROSS, CGST, SGST, "
                           "IGST, UTT, NET, CLIENT_STATECD, DEALING_STATECD, GSTNO, GSTBILLNO FROM %1 "
                           "ORDER BY EXCH, CLIENTCODE")
                .arg(table(tables::CLEARING_DATEWISE)));
    }
    // Control numbers whose lines do not balance, per exchange.
    qint64 unbalanced() {
        // Half a paisa of tolerance absorbs floating-point residue of the sums without hiding a
        // real difference of 0.01.
        return value(QStringLiteral("SELECT COUNT(*) FROM (SELECT CONTROLNO FROM %1 GROUP BY CONTROLNO, EXCHANGE "
                                    "HAVING ABS(SUM(DEBIT) - SUM(CREDIT)) >= 0.005) x")
                         .arg(table(tables::PARTYTRN)))
            .toLongLong();
    }
};

TEST_F(ChargePostingTest, AnIntraStateInvoice) {
    customer("C0042", "27", "TM27");
    // 500 with 9 % twice is 590: the client is debited 500, 45 and 45, and the control account and
    // the two tax accounts of state 27 are credited the same. The tax credits carry the taxable
    // 500 in BROK. TXN27APR20/1 is made of the type, dealing state, month and serial.
    const RunResult r = post(request(computed({{"C0042", 500}})));
    ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
    EXPECT_EQ(r.message.text, "Posted Successfully");
    EXPECT_EQ(ledger(), QStringList({
                            "C0042|45|0|-1|-|CGST-|TXN-C0042/3004-NSE|1|TXN27APR20/1|C|NSE",
                            "C0042|45|0|-1|-|SGST-|TXN-C0042/3004-NSE|1|TXN27APR20/1|C|NSE",
                            "C0042|500|0|-1|-|CLEAR|TXN-C0042/3004-NSE|1|TXN27APR20/1|C|NSE",
                            "CGST-27|0|45|500|C0042|CLEAR|TXN-C0042/3004-NSE|1|TXN27APR20/1|C|NSE",
                            "CLGCHG|0|500|-1|C0042|CLEAR|TXN-C0042/3004-NSE|1|TXN27APR20/1|C|NSE",
                            "SGST-27|0|45|500|C0042|CLEAR|TXN-C0042/3004-NSE|1|TXN27APR20/1|C|NSE",
                        }));
    EXPECT_EQ(clearingRegister(), QStringList({"NSE|C0042|1000|2000|3|4|500|45|45|0|0|590|27|27|1|TXN27APR20/1"}));
    // Just one line, the client's charge debit, carries the taxable amount and the tax split, so
    // summing those columns over the ledger counts an invoice once.
    EXPECT_EQ(rows(QStringLiteral("SELECT GST_TAXABLE_AMT, P_CGST, P_SGST, P_IGST, P_UTT, GSTREG_NO, USERID, "
                                  "MACHINEIP, NARR FROM %1 WHERE GST_TAXABLE_AMT IS NOT NULL")
                       .arg(table(tables::PARTYTRN))),
              QStringList({"500|45|45|0|0|REGC0042|CLERK|10.0.0.7|CLEARING CHARGE(01-04-2020 to 30-04-2020)-C0042"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO) FROM %1").arg(table(tables::PARTYTRN))).toInt(),
              1);
    EXPECT_EQ(unbalanced(), 0);
}

TEST_F(ChargePostingTest, TheGstOfEachKindOfClient) {
    customer("INTRA", "27", "TM27");
    customer("INTER", "29", "TM27");
    customer("UT", "04", "TM04");
    customer("NOSTATE", {}, "TM27");       // the company's default state 27
    customer("NOBRANCH", "27", "TMNONE");  // dealing from the default state
    customer("UTDEFAULT", {}, "TM04");     // on the default state 27 against a branch in 04: IGST
    customer("HALF", "27", "TM27");
    customer("HALFUP", "27", "TM27");
    customer("ONE", "27", "TM27");
    customer("ONEPLUS", "27", "TM27");
    // Eleven charges go in and nine are posted. Left out are ONE, since a charge of exactly 1 is
    // not posted while 1.01 is, and NOMASTER, which has no client record.
    ASSERT_EQ(post(request(computed({{"INTRA", 500},
                                     {"INTER", 500},
                                     {"UT", 500},
                                     {"NOSTATE", 100},
                                     {"NOBRANCH", 100},
                                     {"UTDEFAULT", 100},
                                     {"HALF", 12.5},
                                     {"HALFUP", 37.5},
                                     {"ONE", 1},
                                     {"ONEPLUS", 1.01},
                                     {"NOMASTER", 50}})))
                  .outcome,
              Outcome::Done);
    // Ties round to the even paisa: 9 % of 12.5 is 1.125 and gives 1.12, 9 % of 37.5 is 3.375 and
    // gives 3.38. NET is then built from the rounded parts, 12.5 + 1.12 + 1.12 = 14.74.
    const QStringList expected = {
        "HALF|12.5|1.12|1.12|0|0|14.74|27|27",   "HALFUP|37.5|3.38|3.38|0|0|44.26|27|27",
        "INTER|500|0|0|90|0|590|29|27",          "INTRA|500|45|45|0|0|590|27|27",
        "NOBRANCH|100|9|9|0|0|118|27|27",        "NOSTATE|100|9|9|0|0|118|27|27",
        "ONEPLUS|1.01|0.09|0.09|0|0|1.19|27|27", "UT|500|45|0|0|45|590|04|04",
        "UTDEFAULT|100|0|0|18|0|118|27|04",
    };
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, GROSS, CGST, SGST, IGST, UTT, NET, CLIENT_STATECD, "
                                  "DEALING_STATECD FROM %1 ORDER BY CLIENTCODE")
                       .arg(table(tables::CLEARING_DATEWISE))),
              expected);
    // the serials of dealing state 27 run in client order: INTER is the third
    EXPECT_EQ(ledger("PARTY_CD = 'INTER' OR ETAX_CLIENT = 'INTER'"),
              QStringList({"CLGCHG|0|500|-1|INTER|CLEAR|TXN-INTER/3004-NSE|3|TXN27APR20/3|C|NSE",
                           "IGST-27|0|90|500|INTER|CLEAR|TXN-INTER/3004-NSE|3|TXN27APR20/3|C|NSE",
                           "INTER|90|0|-1|-|IGST-|TXN-INTER/3004-NSE|3|TXN27APR20/3|C|NSE",
                           "INTER|500|0|-1|-|CLEAR|TXN-INTER/3004-NSE|3|TXN27APR20/3|C|NSE"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, SUBSTR(NARR, 1, 6), DEBIT, P_UTT FROM %1 WHERE BILLNO = ? "
                                  "AND PARTY_CD IN ('UT', 'UTT-04') ORDER BY PARTY_CD, DEBIT, NARR")
                       .arg(table(tables::PARTYTRN)),
                   {"TXN-UT/3004-NSE"}),
              QStringList({"UT|CGST-C|45|~", "UT|UTT-0C|45|~", "UT|CLEARI|500|45", "UTT-04|CLEARI|0|~"}));
    EXPECT_EQ(
        value(QStringLiteral("SELECT MAX(GSTBILLNO) FROM %1 WHERE PARTY_CD = 'UTDEFAULT'").arg(table(tables::PARTYTRN)))
            .toString(),
        "TXN04APR20/2");
    EXPECT_EQ(unbalanced(), 0);
}

TEST_F(ChargePostingTest, OneSeriesPerTypeDealingStateAndMonth) {
    customer("A1", "27", "TM27");
    customer("A2", "29", "TM27");
    // The four postings share one database and none replaces another, so the final list shows the
    // series side by side. A1's MCX charge becomes number 3 after NSE's 1 and 2; the May posting
    // starts at 1 because the posting date picks the month, although the charge period is still
    // April.
    ASSERT_EQ(post(request(computed({{"A1", 100}, {"A2", 100}}))).outcome, Outcome::Done);
    // another exchange in the month numbers on in the same series
    ASSERT_EQ(post(request(computed({{"A1", 100}}, "TXN", "MCX"), "TXN", "MCX")).outcome, Outcome::Done);
    // a pledge posting has a series of its own
    ASSERT_EQ(post(request(computed({{"A1", 100}}, "PLEDGE"), "PLEDGE")).outcome, Outcome::Done);
    // the next month starts again
    ASSERT_EQ(post(request(computed({{"A2", 100}}), "TXN", "NSE", QDate(2020, 5, 4))).outcome, Outcome::Done);
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT EXCHANGE, BILLNO, GSTBILLNO FROM %1 ORDER BY GSTBILLNO, EXCHANGE")
                       .arg(table(tables::PARTYTRN))),
              QStringList({"NSE|PLG-A1/3004-NSE|PLG27APR20/1", "NSE|TXN-A1/3004-NSE|TXN27APR20/1",
                           "NSE|TXN-A2/3004-NSE|TXN27APR20/2", "MCX|TXN-A1/3004-MCX|TXN27APR20/3",
                           "NSE|TXN-A2/0405-NSE|TXN27MAY20/1"}));
    EXPECT_EQ(unbalanced(), 0);
}

TEST_F(ChargePostingTest, WithoutGstRatesOnlyTheChargeLines) {
    // Missing rates mean no tax lines rather than a refusal; the invoice still gets its number and
    // NET equals the 250 charge.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::STAXMST)));
    customer("A1", "27", "TM27");
    ASSERT_EQ(post(request(computed({{"A1", 250}}))).outcome, Outcome::Done);
    EXPECT_EQ(ledger(), QStringList({"A1|250|0|-1|-|CLEAR|TXN-A1/3004-NSE|1|TXN27APR20/1|C|NSE",
                                     "CLGCHG|0|250|-1|A1|CLEAR|TXN-A1/3004-NSE|1|TXN27APR20/1|C|NSE"}));
    EXPECT_EQ(clearingRegister(), QStringList({"NSE|A1|1000|2000|3|4|250|0|0|0|0|250|27|27|1|TXN27APR20/1"}));
}

TEST_F(ChargePostingTest, RefusalsBeforeAnythingIsWritten) {
    customer("A1", "27", "TM27");
    const ChargeWork work = computed({{"A1", 100}});
    // A first posting goes through so that the ledger has lines to lose: comparing with before
    // shows that a refusal neither adds nor deletes.
    ASSERT_EQ(post(request(work)).outcome, Outcome::Done);
    const QStringList before = ledger();
    // Each case alters one field of an otherwise valid request, so the message can be traced to
    // that field. The change is made in a copy, and work stays as it is.
    const auto with = [&](const std::function<void(ChargePostingRequest&)>& change) {
        ChargePostingRequest r = request(work);
        change(r);
        return r;
    };
    const struct {
        const char* name;
        ChargePostingRequest request;
        const char* message;
    } cases[] = {
        {"no posting date", with([](auto& r) { r.postingDateText = " "; }), "Posting Date is Missing"},
        {"no control account", with([](auto& r) { r.controlAccount.clear(); }), "Control Code is Missing"},
        {"no period", with([](auto& r) { r.charge.from = {}; }), "Trade Date is Missing"},
        {"outside the year", with([](auto& r) { r.postingDate = QDate(2021, 4, 1); }),
         "Date should be in Financial Year!"},
        {"nothing shown", request(std::nullopt), "Show the charges again before posting."},
        {"another exchange shown", with([](auto& r) { r.lastShow->request.exchange = "MCX"; }),
         "Show the charges again before posting."},
        {"another client shown", with([](auto& r) { r.charge.client = "A1"; }),
         "Show the charges again before posting."},
        {"another period shown", with([](auto& r) { r.charge.to = QDate(2020, 4, 29); }),
         "Show the charges again before posting."},
        {"another type shown", with([](auto& r) { r.type = "PLEDGE"; }), "Show the charges again before posting."},
    };
    for (const auto& c : cases) {
        const RunResult r = post(c.request);
        EXPECT_EQ(r.outcome, Outcome::Refused) << c.name;
        EXPECT_EQ(r.message.text, c.message) << c.name;
        EXPECT_EQ(r.message.title, "Validate") << c.name;
    }
    EXPECT_EQ(ledger(), before);
    // the lock is tested before the financial year
    parameters({{"DATABLOCKDATE", QDate(2021, 5, 1)}});
    // 1 April 2021 lies before the lock date and also one day past the financial year, so the
    // message tells which test ran first.
    const RunResult locked = post(with([](auto& r) { r.postingDate = QDate(2021, 4, 1); }));
    EXPECT_EQ(locked.message.text, "Data is Locked for this date! Contact ADMIN to Release Lock ");
    EXPECT_EQ(locked.message.icon, ui::Icon::Critical);
    EXPECT_EQ(ledger(), before);
}

TEST_F(ChargePostingTest, AClientWithoutADealingStateRefusesTheRun) {
    // With no default state, branch TMNONE leaves NOWHERE without a dealing state. A1 could be
    // invoiced by itself, but one such client stops the whole run and nothing is written.
    parameters({{"DEF_STCODE", QVariant(QMetaType(QMetaType::QString))}});
    customer("A1", "27", "TM27");
    customer("NOWHERE", "27", "TMNONE");
    const RunResult r = post(request(computed({{"A1", 100}, {"NOWHERE", 100}})));
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(r.message.text, "GST State Code Missing for Client(s): NOWHERE");
    EXPECT_EQ(count(tables::PARTYTRN), 0);
}

TEST_F(ChargePostingTest, ARepostReplacesAndDeletePostingRemoves) {
    customer("A1", "27", "TM27");
    customer("A2", "29", "TM27");
    const ChargeWork work = computed({{"A1", 100}, {"A2", 200}});
    ASSERT_EQ(post(request(work)).outcome, Outcome::Done);
    ASSERT_EQ(post(request(computed({{"A1", 300}}, "TXN", "MCX"), "TXN", "MCX")).outcome, Outcome::Done);
    const auto withoutNumbers = [&] {
        return rows(QStringLiteral("SELECT EXCHANGE, BILLNO, PARTY_CD, DEBIT, CREDIT, BROK, ETAX_CLIENT, NARR, "
                                   "GST_TAXABLE_AMT, P_CGST, P_SGST, P_IGST FROM %1 "
                                   "ORDER BY EXCHANGE, BILLNO, PARTY_CD, DEBIT, CREDIT, NARR")
                        .arg(table(tables::PARTYTRN)));
    };
    const QStringList first = withoutNumbers();
    const QStringList mcx = ledger("EXCHANGE = 'MCX'");
    // The MCX computation has replaced the work table, so NSE's charges are entered again; work
    // still describes them, being made for the same request.
    computed({{"A1", 100}, {"A2", 200}});
    ASSERT_EQ(post(request(work)).outcome, Outcome::Done);
    // the same lines, numbers aside: NSE's serials go on after MCX's
    EXPECT_EQ(withoutNumbers(), first);
    EXPECT_EQ(ledger("EXCHANGE = 'MCX'"), mcx);
    // With NSE's 1 and 2 removed, the highest serial left is MCX's 3, so the repost gets 4 and 5.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, GSTBILLNO FROM %1 WHERE EXCH = 'NSE' ORDER BY CLIENTCODE")
                       .arg(table(tables::CLEARING_DATEWISE))),
              QStringList({"A1|TXN27APR20/4", "A2|TXN27APR20/5"}));
    EXPECT_EQ(unbalanced(), 0);
    // one client's earlier posting alone
    ChargePostingRequest one = request(std::nullopt);
    // Deleting needs no shown charges, hence the null lastShow. A client on the request limits it
    // to that client; without one, all of the exchange's lines for the posting go.
    one.deleteOnly = true;
    one.charge.client = "A2";
    const RunResult removed = post(one);
    EXPECT_EQ(removed.message.text, "Deleted Successfully");
    EXPECT_EQ(count(tables::PARTYTRN, "PARTY_CD = 'A2' OR ETAX_CLIENT = 'A2'"), 0);
    EXPECT_EQ(count(tables::CLEARING_DATEWISE, "CLIENTCODE = 'A2'"), 0);
    // A1's credit side: control account, CGST and SGST. The debit lines have A1 in PARTY_CD, not
    // in ETAX_CLIENT, and make up the other half of the six MCX lines checked below.
    EXPECT_EQ(count(tables::PARTYTRN, "ETAX_CLIENT = 'A1' AND EXCHANGE = 'NSE'"), 3);
    ChargePostingRequest all = request(std::nullopt);
    all.deleteOnly = true;
    post(all);
    EXPECT_EQ(ledger("EXCHANGE = 'NSE'"), QStringList());
    EXPECT_EQ(ledger("EXCHANGE = 'MCX'").size(), 6);
}

// Older versions deleted every exchange's pledge postings of the date.
TEST_F(ChargePostingTest, APledgeRepostKeepsTheOtherExchanges) {
    customer("A1", "27", "TM27");
    for (const char* type : {"PLEDGE", "P-RPLG"}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(post(request(computed({{"A1", 100}}, type, "MCX"), type, "MCX")).outcome, Outcome::Done);
        ASSERT_EQ(post(request(computed({{"A1", 50}}, type, "NSE"), type, "NSE")).outcome, Outcome::Done);
        // The NSE charge of 50 is replaced by 60, so the debits are 60 + 5.4 + 5.4 = 70.8; both
        // postings left standing would give 129.8.
        ASSERT_EQ(post(request(computed({{"A1", 60}}, type, "NSE"), type, "NSE")).outcome, Outcome::Done);
        // The dash keeps the two types apart: PLG-% does not match bills numbered PRPLG-.
        const QString prefix = chargePrefix(type) + "-%";
        EXPECT_EQ(count(tables::PARTYTRN, "EXCHANGE = 'MCX' AND BILLNO LIKE ?", {prefix}), 6);
        EXPECT_EQ(value(QStringLiteral("SELECT SUM(DEBIT) FROM %1 WHERE EXCHANGE = 'NSE' AND BILLNO LIKE ?")
                            .arg(table(tables::PARTYTRN)),
                        {prefix})
                      .toDouble(),
                  70.8);
    }
    // The rows here are PLEDGE's; P-RPLG's are in neither of the two registers checked. NSE is
    // again number 2, since removing its first posting left MCX's 1 as the highest.
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCH, CLIENTCODE, GROSS, NET, GSTBILLNO FROM %1 ORDER BY EXCH")
                       .arg(table(tables::PLEDGE_DATEWISE_NEW))),
              QStringList({"MCX|A1|100|118|PLG27APR20/1", "NSE|A1|60|70.8|PLG27APR20/2"}));
    EXPECT_EQ(count(tables::CLEARING_DATEWISE), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT MAX(NARR) FROM %1 WHERE BILLNO LIKE 'PRPLG-%'").arg(table(tables::PARTYTRN)))
                  .toString(),
              "SGST-Being Pledge/ Re-pledge  Charge(01-04-2020 to 30-04-2020)-A1");
}

TEST_F(ChargePostingTest, AFailureMidwayLeavesTheBooksAsTheyWere) {
    customer("A1", "27", "TM27");
    const ChargeWork work = computed({{"A1", 100}});
    ASSERT_EQ(post(request(work)).outcome, Outcome::Done);
    const QStringList before = ledger();
    // the register goes missing after the earlier posting is removed
    db().dialect().renameTable(db(), owner(), "CLEARING_DATEWISE", "CLEARING_DATEWISE_AWAY");
    computed({{"A1", 500}});
    // A database error comes out as an exception, not as Outcome::Refused, and the removal made
    // before it must be rolled back. The table gets its name back before the register is read.
    EXPECT_ANY_THROW(post(request(work)));
    db().dialect().renameTable(db(), owner(), "CLEARING_DATEWISE_AWAY", "CLEARING_DATEWISE");
    EXPECT_EQ(ledger(), before);
    EXPECT_EQ(clearingRegister().size(), 1);
}

TEST_F(ChargePostingTest, ShownChargesPostedEndToEnd) {
    customer("TMC1", "27", "TM27");
    for (int d = 1; d <= 20; ++d)
        insert(tables::CUBILL, {{"BDATE", QDate(2020, 4, d)},
                                {"BILLDATE", QDate(2020, 4, d)},
                                {"CLIENTID", "TMC1"},
                                {"EXCHANGE", "NSE"},
                                {"BILLNO", "F" + QString::number(d)}});
    insert(tables::TXNCHARGES, {{"OOWNCODE", "TMC1"}, {"EXCD", "NSE"}, {"DTOFTRAN", kFrom}, {"FUT", 0.002}});
    insert(tables::CUTRNMAST, {{"TRN_SLNO", 1},
                               {"TRADENO", 1},
                               {"TRADE_DATE", QDate(2020, 4, 6)},
                               {"EXCHANGE", "NSE"},
                               {"CLIENTCODE", "TMC1"},
                               {"INSTRUMENT_TYPE", "FUTCUR"},
                               {"SYMBOL", "USDINR"},
                               {"TRN_QTY", 1000},
                               {"TRADEPRICE", 75},
                               {"MULTIPLIER", 1000},
                               {"TRADESTATUS", "11"}});
    const ClearingShow shown = showClearingCharges(session, {kFrom, kTo, "NSE", {}});
    ASSERT_EQ(shown.outcome, ClearingShow::Outcome::Done);
    // The computation arrives at 1,500 (75,000,000 at 0.002 %). The corrected 1,600 is what gets
    // posted and taxed, 144 + 144, while FUT_CHRG in the register keeps the computed 1500.
    updateChargeWork(session, {{"TMC1", 1600, 75'000'000, 0, 0, 0, 0, 0}});  // corrected on the grid
    ASSERT_EQ(post(request(shown.work)).outcome, Outcome::Done);
    EXPECT_EQ(clearingRegister(),
              QStringList({"NSE|TMC1|75000000|0|1500|0|1600|144|144|0|0|1888|27|27|1|TXN27APR20/1"}));
}

}  // namespace
