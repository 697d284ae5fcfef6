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
