#include "BooksPeer.h"
#include "HledgerBooks.h"
#include "TestDatabase.h"

// The generated week's books held against hledger: the demo company of
// 2012, and its GST twin carrying the awkward cases of the money faults.
namespace velto::test {
namespace {

class BooksPeerTest : public BooksPeer {
protected:
    BooksPeerTest() : BooksPeer(demo::DemoDay::kFirstDay) {}
};

TEST_F(BooksPeerTest, TheDemoWeeksBooksAreHledgersToThePaisa) {
    ASSERT_NO_FATAL_FAILURE(postWeek());
    expectBooksAgree();
}

// Faults planted in the posted week, each undone after it: every one is
// seen, the two that balance among them.
TEST_F(BooksPeerTest, EachPlantedFaultIsSeen) {
    ASSERT_NO_FATAL_FAILURE(postWeek());
    const QString ledger = table(tables::PARTYTRN);
    const QString brokerage =
        value(QStringLiteral("SELECT BROKACCOUNT FROM %1 WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)))
            .toString();
    ASSERT_FALSE(brokerage.isEmpty());
    const QString someBill =
        value(QStringLiteral("SELECT MIN(BILLNO) FROM %1 WHERE BILLTYPE = 'DLYMTM'").arg(table(tables::CUBILL)))
            .toString();
    const QString columns = QStringLiteral(
        "WDATE, PARTY_CD, EXCHANGE, SEGMENT, NARR, BILLNO, VALUE_DATE, DEBIT, CREDIT, TRN_TYPE, CONTROLNO");
    const struct {
        const char* fault;
        QString plant;
        db::Params params;
        const char* seen;  // a part of what names it
    } cases[] = {
        {"a paisa more on a bill's client line, nowhere else",
         QStringLiteral("UPDATE %1 SET CREDIT = CREDIT + 0.01 WHERE BILLNO = ? AND ETAX_CLIENT IS NULL").arg(ledger),
         {someBill},
         "the client's line"},
        {"the bills' tax lines on the brokerage account",
         QStringLiteral("UPDATE %1 SET PARTY_CD = ? WHERE ETAX_CLIENT IS NOT NULL AND TRN_TYPE = 'F' AND BILLNO IN "
                        "(SELECT BILLNO FROM %2)")
             .arg(ledger, table(tables::CUBILL)),
         {brokerage},
         "its charges"},
        {"the released vouchers released twice",
         QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 p WHERE TRN_TYPE = 'V' AND EXISTS (SELECT 1 FROM %3 v "
                        "WHERE v.CONTROLNO = p.CONTROLNO AND v.VOUNO = p.BILLNO AND v.VOUNO <> 'UnPosted')")
             .arg(ledger, columns, table(tables::VOUFILE)),
         {},
         "is in the ledger 2 times"},
        {"a line on an account the master does not hold",
         QStringLiteral("UPDATE %1 SET PARTY_CD = 'NOSUCH' WHERE BILLNO = ? AND ETAX_CLIENT IS NULL").arg(ledger),
         {someBill},
         "NOSUCH, which the account master does not hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        db::Transaction planted(db());  // undone after each case
        ASSERT_GT(db().execute(c.plant, c.params), 0) << "planted";
        const QStringList seen = disagreements();
        EXPECT_TRUE(std::any_of(seen.cbegin(), seen.cend(), [&](const QString& f) {
            return f.contains(QLatin1String(c.seen));
        })) << seen.join(u'\n').toStdString();
    }
    EXPECT_EQ(disagreements(), QStringList()) << "each fault undone";
}

// The awkward cases, each a change to the GST company before its week
// (`prepare`) or to the month's contracts as each day imports them
// (`contracts`), and `held`: a count of the books that shows the week took
// the case in. A case joins the table once the books take it as they take
// the rest.
class AwkwardBooksPeerTest : public BooksPeer {
protected:
    AwkwardBooksPeerTest() : BooksPeer(demo::DemoDay::kGstFirstDay) {}

    struct Case {
        const char* name;
        // The mend the case waits for: until it lands the case stays out of the company.
        const char* waitsFor;
        void (*prepare)(AwkwardBooksPeerTest&);
        void (*contracts)(AwkwardBooksPeerTest&);
        // SQL counting what shows the case in the books: of {trades}, {bills}, {ledger} or {contracts}.
        const char* held;
    };
    static const Case kCases[];

    void contractsImported() override;

    void execute(const QString& sql, const db::Params& params = {}) { db().execute(sql, params); }
};

const AwkwardBooksPeerTest::Case AwkwardBooksPeerTest::kCases[] = {
    {"a GST-period day: the company's GST accounts posted to, as generated", nullptr, nullptr, nullptr,
     "SELECT COUNT(*) FROM {ledger} WHERE PARTY_CD IN ('CGST-27', 'SGST-27', 'IGST-29', 'UTT-04')"},
    {"a JPYINR trade, quoted by the hundred yen", nullptr, nullptr, nullptr,
     "SELECT COUNT(*) FROM {trades} WHERE SECURITYNAME LIKE '%JPYINR%' AND MULTIPLIER = 0.01"},
    {"a contract without a multiplier: the near EURINR future", nullptr, nullptr,
     [](AwkwardBooksPeerTest& t) {
         t.execute(QStringLiteral("UPDATE %1 SET COMULTIPLIER = NULL WHERE SYMBOL = 'EURINR' AND "
                                  "INSTRUMENT_TYPE = 'FUTCUR' AND EXPIRYDATE = ?")
                       .arg(t.table(tables::CUCONTRACTS)),
                   {t.days[1]});
     },
     "SELECT COUNT(*) FROM {trades} WHERE SECURITYNAME IN (SELECT CONTNAME FROM {contracts} WHERE COMULTIPLIER IS "
     "NULL)"},
    {"an \"Ignore\" client: C0003", nullptr,
     [](AwkwardBooksPeerTest& t) {
         t.execute(QStringLiteral("UPDATE %1 SET BROKERAGEMETHOD = 'Ignore' WHERE PARTY_CD = 'C0003'")
                       .arg(t.table(tables::CUPARTYMST_FIXES)));
     },
     nullptr, "SELECT COUNT(*) FROM {bills} WHERE CLIENTID = 'C0003'"},
    {"a \"Pay\" client: C0008", nullptr, nullptr, nullptr,
     "SELECT COUNT(*) FROM {bills} WHERE CLIENTID = 'C0008' AND BROK < 0"},
};

void AwkwardBooksPeerTest::contractsImported() {
    for (const Case& c : kCases)
        if (!c.waitsFor && c.contracts)
            c.contracts(*this);
}

TEST_F(AwkwardBooksPeerTest, TheAwkwardCasesBooksAreHledgersToThePaisa) {
    for (const Case& c : kCases)
        if (!c.waitsFor && c.prepare)
            c.prepare(*this);
    ASSERT_NO_FATAL_FAILURE(postWeek());
    for (const Case& c : kCases) {
        if (c.waitsFor || !c.held)
            continue;
        const QString held = QString::fromLatin1(c.held)
                                 .replace(QStringLiteral("{trades}"), table(tables::CUTRNMAST))
                                 .replace(QStringLiteral("{bills}"), table(tables::CUBILL))
                                 .replace(QStringLiteral("{ledger}"), table(tables::PARTYTRN))
                                 .replace(QStringLiteral("{contracts}"), table(tables::CUCONTRACTS));
        EXPECT_GT(value(held).toLongLong(), 0) << c.name;
    }
    expectBooksAgree();
}

}  // namespace
}  // namespace velto::test
