/*
 * Sets up the books for one trading day and gives the bill-run tests short calls to add trades and
 * prices, run the posting and read the result. The constructor enters accounts, state codes, a
 * reference rate and client C001, so that a test need add only its own trades and a close before
 * post(). Dates and contracts left out fall back to day and expiry, which keeps a trade and its
 * closing price on the same contract name. The readers turn table rows into sorted strings that
 * tests compare whole.
 */
#include "FuturesBillRunTest.h"
#include "BooksFixture.h"

#include "masters/ContractName.h"

namespace velto::test {

using namespace billing;

// The day is set first because the reference rate below is stored under it.
FuturesBillRunTest::FuturesBillRunTest() {
    day = QDate(2024, 6, 5);
    session.vars.loginUserId = QStringLiteral("ADMIN");
    // A brokerage account that is missing from the account master makes the run refuse, so both
    // codes named here are also inserted as accounts below.
    parameters({{"BROKACCOUNT", "BROK"},
                {"COMBROKCODE", "CBROK"},
                {"STAXCD", "STAX"},
                {"NSETAXCD", "TRXN"},
                {"STAMPDUTYCONTROL", "STMP"},
                {"TAX1CONTROL", "T1"},
                {"TAX2CONTROL", "T2"},
                {"TAX4CONTROL", "T4"}});
    // The default state, the HO branch and, through member(), the client all get state 27. The
    // master checks need a default state, a client state and a branch before a run can go on.
    parameters({{"DEF_STCODE", "27"}});
    for (const char* account : {"BROK", "CBROK"})
        insert(tables::CUPARTYMST, {{"PAR_CODE", account}, {"PAR_NAME", "Brokerage"}});
    db().execute(QStringLiteral("UPDATE %1 SET STCODE = '27' WHERE CODE = 'HO'").arg(table(tables::BRANCHMST)));
    insert(tables::RBIREFRATE, {{"TRDATE", day}, {"SYMB", "EURUSD"}, {"REF_RATE", 90.1}});
    member(QStringLiteral("C001"));
}

// The account is created first and then updated, since the GST state is written to the row that
// client() makes. Tests that need a second client call this before adding his trades.
void FuturesBillRunTest::member(const QString& code, const Values& settings) {
    client(code, settings, QStringLiteral("27"), QStringLiteral("HO"));
    db().execute(QStringLiteral("UPDATE %1 SET GSTSTATECODE = '27' WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                 {code});
}

// An invalid date means the default expiry. futures() and closing() both build names here, so a
// price finds its trade only when the two get the same symbol and expiry.
QString FuturesBillRunTest::contract(const QString& symbol, const QDate& expiresOn) const {
    return masters::contractName(QStringLiteral("FUTCUR"), symbol, expiresOn.isValid() ? expiresOn : expiry);
}

void FuturesBillRunTest::futures(const QString& client, double qty, double price, double brok, const QString& status,
                                 const QDate& on, const QString& symbol, const QDate& expiresOn,
                                 std::optional<double> refPrice) {
    // Being static, the counter runs on through all tests of the process, so no two trades share a
    // serial. Items of a braced list are evaluated left to right, so TRADENO reads the value
    // already raised by TRN_SLNO: the first trade has 1001 in both.
    static int serial = 1000;
    const QDate expires = expiresOn.isValid() ? expiresOn : expiry;
    // A positive quantity is a buy and a negative one a sell. NETPRICE equals the trade price, so
    // brokerage comes from TRN_BROK alone, and REF_PRICE is null unless a test gives one.
    // BROKRECAL is "Y" because a null there marks a trade whose brokerage is still to be worked
    // out.
    insert(tables::CUTRNMAST, {{"TRN_SLNO", ++serial},
                               {"TRADENO", serial},
                               {"TRADE_DATE", on.isValid() ? on : day},
                               {"INSTRUMENT_TYPE", "FUTCUR"},
                               {"SYMBOL", symbol},
                               {"EXPIRYDATE", expires},
                               {"SECURITYNAME", contract(symbol, expires)},
                               {"TRADEPRICE", price},
                               {"NETPRICE", price},
                               {"REF_PRICE", refPrice ? QVariant(*refPrice) : QVariant()},
                               {"TRN_QTY", qty},
                               {"MULTIPLIER", 1},
                               {"CLIENTCODE", client},
                               {"EXCHANGE", exchange},
                               {"TRADESTATUS", status},
                               {"TRN_BROK", brok},
                               {"BROKRECAL", "Y"}});
}

void FuturesBillRunTest::closing(double price, const QString& symbol, const QDate& expiresOn, const QDate& on) {
    insert(tables::CUDAILYPRICE, {{"WDATE", on.isValid() ? on : day},
                                  {"EXCHANGE", exchange},
                                  {"CONTNAME", contract(symbol, expiresOn)},
                                  {"CLOSPRICE", price}});
}

// The client is left as the request's default, which runs the whole day; a test sets it for a
// selective run.
BillRunRequest FuturesBillRunTest::request(BillType type) const {
    BillRunRequest r;
    r.exchange = exchange;
    r.tradeDate = day;
    r.type = type;
    r.brokerageOnExpiry = false;
    return r;
}

// A new run object is made for each call, but the answers are the fixture's own. A reply changed
// by a test therefore holds for its later posts, and the test can read there what the run asked.
BillRunResult FuturesBillRunTest::post(const BillRunRequest& r) {
    FuturesBillRun run(session);
    return run.run(r, answers);
}

QStringList FuturesBillRunTest::ledger() {
    // The pattern takes in both DLYMTM and DLYEXP bills and leaves other ledger lines out. The
    // sort makes two runs comparable as plain lists.
    return rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, BILLNO, NARR FROM %1 WHERE BILLNO LIKE 'DLY%' "
                               "ORDER BY BILLNO, PARTY_CD, NARR")
                    .arg(table(tables::PARTYTRN)));
}

QStringList FuturesBillRunTest::stock() {
    return rows(QStringLiteral("SELECT CLIENTCODE, DEBIT, CREDIT, BILLNO, NARR FROM %1 WHERE BILLNO LIKE 'DLY%' "
                               "ORDER BY BILLNO, NARR, DEBIT")
                    .arg(table(tables::CUSTOCKTRN)));
}

// Joins the row counts of the tables with the posting flag of each trade in serial order. The
// flags matter because a run can mark trades as posted without changing a count. Amounts are not
// included, so a test that cares about them compares ledger() too.
QString FuturesBillRunTest::footprint() {
    QStringList out;
    for (const schema::Table* t : {&tables::CUBILL, &tables::CUBILL_LOG, &test::booksTable(tables::PARTYTRN),
                                   &test::booksTable(tables::CUSTOCKTRN), &tables::CUTRNMAST, &tables::CUTRNMAST_SUMM,
                                   &tables::DAYTASK, &tables::CURRENT_STATUS})
        out << QString::number(count(*t));
    // A null flag becomes "-", so that unposted trades keep their place in the joined string.
    out << rows(QStringLiteral("SELECT COALESCE(POSTINGFLAG, '-') FROM %1 ORDER BY TRN_SLNO")
                    .arg(table(tables::CUTRNMAST)))
               .join(QString());
    return out.join(u' ');
}

// Call this after the trades are entered: it updates the rows of status 11 that exist at that
// moment, and later ones get no order number. All of them share one order number, so several
// trades of a client count as one order.
void FuturesBillRunTest::offlineOrders() {
    parameters({{"CLTR_CONTROLAC", "CLTR"}});
    db().execute(QStringLiteral("UPDATE %1 SET CLTR_APPLY = 'Y'").arg(table(tables::CUPARTYMST)));
    // The rate's period runs 30 days to either side, so the day falls well inside it.
    insert(tables::CALL_TRADE_MST, {{"EXCHANGE", exchange},
                                    {"CTCLID", "111111111111"},
                                    {"SLBFROM", day.addDays(-30)},
                                    {"SLBTO", day.addDays(30)},
                                    {"AMT", 25}});
    db().execute(QStringLiteral("UPDATE %1 SET ORDERNO = 1100000000000001, CTCLID = '333333333333' "
                                "WHERE TRADESTATUS = '11'")
                     .arg(table(tables::CUTRNMAST)));
}

}  // namespace velto::test
