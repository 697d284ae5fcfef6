#include "FuturesBillRunTest.h"

#include "KillPoints.h"
#include "billing/FuturesDataChecks.h"
#include "common/DataLock.h"
#include "platform/db/Dialect.h"

#include <QThread>
#include <functional>
#include <thread>

using namespace velto;
using namespace velto::billing;

namespace {

// A posting that dies in the middle of a long statement, the exchange's
// bill lock held: killed while the server is still working for it.
const test::ChildBody dyingPosting("dying-posting", [] {
    auto c = test::connectTo(test::childArgument("source"));
    db::Transaction posting(*c);
    if (!c->dialect().tryLock(*c, QStringLiteral("bills:NSE")))
        throw std::runtime_error("the lock was not free");
    std::thread([] {
        QThread::msleep(500);
        test::killPoint();
    }).detach();
    if (test::testEngine() == db::Engine::Postgres)
        c->scalar(QStringLiteral("SELECT pg_sleep(60)"));
    else
        c->execute(
            QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N) "
                           "SELECT COUNT(*) FROM N"));
});

class FuturesBillRunChecksTest : public test::FuturesBillRunTest {
protected:
    FuturesBillRunChecksTest() {
        futures(QStringLiteral("C001"), -3000, 83.2, 0, QStringLiteral("CF"), previous);
        futures(QStringLiteral("C001"), 1000, 83.3, 10);
        closing(83.35);
    }
};

class FuturesBillRunRefusalTest;

struct RefusalCase {
    const char* name;
    std::function<void(FuturesBillRunRefusalTest&, BillRunRequest&)> setUp;
    QString text;
    bool runOk = false;
    ui::Icon icon = ui::Icon::Information;
};

// Every refusal leaves the books as they were, the earlier bills included.
class FuturesBillRunRefusalTest : public FuturesBillRunChecksTest, public ::testing::WithParamInterface<int> {
public:
    static QList<RefusalCase> cases() {
        using T = FuturesBillRunRefusalTest;
        return {
            {"outside the financial year", [](T&, BillRunRequest& r) { r.tradeDate = QDate(2024, 3, 28); },
             "Bill Date should be in Financial Year!"},
            {"a Sunday", [](T&, BillRunRequest& r) { r.tradeDate = QDate(2024, 6, 9); },
             "Billing Not Allowed on Sunday or Holiday!"},
            {"a holiday of the exchange",
             [](T& t, BillRunRequest&) {
                 t.insert(tables::HOLIDAY, {{"HDATE", t.day}, {"EXCHANGE", t.exchange}});
             },
             "Billing Not Allowed on Sunday or Holiday!"},
            {"no closing price", [](T&, BillRunRequest& r) { r.tradeDate = QDate(2024, 6, 6); },
             "Closing Rate Not Found for this date!"},
            {"a locked date",
             [](T& t, BillRunRequest&) {
                 t.parameters({{"DATABLOCKDATE", t.day}});
             },
             QString::fromLatin1(kDataLockedMessage), true, ui::Icon::Critical},
            {"service tax on turnover tax without its account",
             [](T& t, BillRunRequest&) {
                 t.parameters({{"STAXTURN_ACTIVATE", "Y"}, {"STAXTURN_CONTROL", QVariant()}});
             },
             "Control A/c for Stax on Trxn Tax is Missing in Parameters!"},
            {"a trade without client code",
             [](T& t, BillRunRequest&) {
                 // Without GST on the day the master checks, which would
                 // name the code first, do not run.
                 t.db().execute(QStringLiteral("UPDATE %1 SET TAXPER = 0 WHERE TAXTYPE IN ('CGST', 'SGST', 'IGST', "
                                               "'UTT')")
                                    .arg(t.table(tables::STAXMST)));
                 t.futures(QStringLiteral("NONE"), 1000, 83.3, 10);
                 t.db().execute(QStringLiteral("UPDATE %1 SET CLIENTCODE = NULL WHERE CLIENTCODE = 'NONE'")
                                    .arg(t.table(tables::CUTRNMAST)));
             },
             "Blank Client Codes exist in Transacrions!"},
            {"a charge without its account",
             [](T& t, BillRunRequest&) {
                 t.rate(QStringLiteral("TAX2"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.001}});
                 t.parameters({{"TAX2CONTROL", QVariant()}});
             },
             "Control A/c for TAX2 is Missing in Parameters!"},
            {"the own code's bill without a clearing bank",
             [](T& t, BillRunRequest&) {
                 t.parameters({{"COMCMID", "C001"}, {"COMCLGBANK", QVariant()}});
             },
             "Clearing Bank A/c is Missing in Parameters!"},
        };
    }
};

TEST_P(FuturesBillRunRefusalTest, ShowsItsTextAndChangesNothing) {
    const RefusalCase c = cases().at(GetParam());
    SCOPED_TRACE(c.name);
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    BillRunRequest r = request();
    c.setUp(*this, r);
    const QString before = footprint();
    const QStringList ledgerBefore = ledger();
    const BillRunResult result = post(r);
    EXPECT_EQ(result.end, c.runOk ? BillRunEnd::DateLocked : BillRunEnd::Refused);
    EXPECT_EQ(result.runOk, c.runOk);
    EXPECT_EQ(result.message.text, c.text);
    EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(result.message.icon, c.icon);
    EXPECT_TRUE(dialogs.messages.empty()) << "the screen shows the result's message";
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(ledger(), ledgerBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, FuturesBillRunRefusalTest,
                         ::testing::Range(0, int(FuturesBillRunRefusalTest::cases().size())));

TEST_F(FuturesBillRunChecksTest, AnErrorNamesItsStepAndLeavesTheDayAsItWas) {
    // A position carried in a contract without today's price cannot be
    // carried on: the carry-forward stops the run.
    futures(QStringLiteral("C001"), 2000, 83.0, 0, QStringLiteral("CF"), previous, QStringLiteral("USDINR"),
            QDate(2024, 7, 29));
    const QString before = footprint();
    const BillRunResult r = post();
    EXPECT_EQ(r.end, BillRunEnd::Failed);
    EXPECT_TRUE(r.runOk);
    EXPECT_EQ(r.lineNo, 11);
    EXPECT_EQ(
        r.message.text,
        QStringLiteral("Closing Rates Not Found For:%1 at Line No: 11").arg(contract("USDINR", QDate(2024, 7, 29))));
    EXPECT_EQ(r.message.icon, ui::Icon::None);
    EXPECT_EQ(footprint(), before);
}

TEST_F(FuturesBillRunChecksTest, DeleteOnlyCancelsTheDayAndKeepsTheTransferOfWhatRemains) {
    member(QStringLiteral("C002"));
    futures(QStringLiteral("C002"), 1000, 83.3, 20);
    const auto transferred = [this] {
        return value(QStringLiteral("SELECT SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) FROM %1 WHERE "
                                    "UPPER(NARR) LIKE 'BROKERAGE FOR THE DAY%'")
                         .arg(table(tables::PARTYTRN)))
            .toDouble();
    };
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    ASSERT_EQ(count(tables::CUBILL), 2);
    EXPECT_EQ(transferred(), 30);
    BillRunRequest r = request();
    r.deleteOnly = true;
    r.client = QStringLiteral("C002");
    const BillRunResult one = post(r);
    EXPECT_EQ(one.end, BillRunEnd::DeletedOnly);
    EXPECT_EQ(transferred(), 10) << "the transfer of the bills that remain";
    r.client.clear();
    const BillRunResult deleted = post(r);
    EXPECT_EQ(deleted.end, BillRunEnd::DeletedOnly);
    EXPECT_TRUE(deleted.runOk);
    EXPECT_EQ(deleted.message.title, QStringLiteral("Information"));
    EXPECT_EQ(deleted.message.text, QStringLiteral("Posting Cancelled Successfully"));
    EXPECT_EQ(transferred(), 0);
    EXPECT_EQ(count(tables::CUBILL), 0);
    EXPECT_EQ(count(tables::CUSTOCKTRN, QStringLiteral("BILLNO LIKE 'DLY%'")), 0);
    EXPECT_EQ(ledger(), QStringList());
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADESTATUS IN ('BF', 'CF') AND TRADE_DATE = ?"), {day}), 0);
    EXPECT_EQ(count(tables::CURRENT_STATUS, QStringLiteral("STATUS = 'DELETION' AND REMARK = 'MTMBILL'")), 1);
    // Posted again, the deletion notice goes.
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    EXPECT_EQ(count(tables::CURRENT_STATUS, QStringLiteral("STATUS = 'DELETION'")), 0);
}

// A selective client's run checks his own trades: another client's
// unpriced trades and contract without a closing price, and his trade
// expiring today, stop or remind the day's run, not his.
TEST_F(FuturesBillRunChecksTest, AClientsRunChecksHisOwnTradesAlone) {
    member(QStringLiteral("C002"));
    futures(QStringLiteral("C002"), 1000, 83.3, 0, QStringLiteral("11"), {}, QStringLiteral("USDINR"),
            QDate(2024, 7, 29));
    futures(QStringLiteral("C002"), -1000, 83.3, 0, QStringLiteral("11"), {}, QStringLiteral("USDINR"), day);
    db().execute(
        QStringLiteral("UPDATE %1 SET BROKRECAL = NULL WHERE CLIENTCODE = 'C002'").arg(table(tables::CUTRNMAST)));
    BillRunRequest his = request();
    his.client = QStringLiteral("C001");
    const BillRunResult one = post(his);
    EXPECT_EQ(one.end, BillRunEnd::Committed) << one.message.text.toStdString();
    EXPECT_EQ(one.bills, 1);
    EXPECT_TRUE(answers.brokerageLists.isEmpty());
    EXPECT_TRUE(answers.reminders.isEmpty());

    const BillRunResult all = post();
    EXPECT_EQ(all.end, BillRunEnd::Refused);
    EXPECT_EQ(all.message.text, FuturesDataChecks::kNoRatesFor + contract(QStringLiteral("USDINR"), day));
    EXPECT_EQ(answers.brokerageLists, QList<QStringList>{QStringList{QStringLiteral("C002")}});
    closing(83.4, QStringLiteral("USDINR"), day);
    closing(83.5, QStringLiteral("USDINR"), QDate(2024, 7, 29));
    EXPECT_EQ(post().end, BillRunEnd::Committed);
    EXPECT_EQ(answers.reminders, QStringList{FuturesDataChecks::kExpiryReminder});
}

TEST_F(FuturesBillRunChecksTest, ASecondWorkstationIsRefusedAtOnce) {
    std::unique_ptr<db::Connection> other = database.connect();
    db::Transaction holding(*other);
    if (test::testEngine() == db::Engine::Sqlite)  // its writer's lock: no need to wait the half minute
        db().execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    ASSERT_TRUE(other->dialect().tryLock(*other, QStringLiteral("bills:NSE")));
    const BillRunResult r = post();
    EXPECT_EQ(r.end, BillRunEnd::Refused);
    EXPECT_EQ(r.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(r.message.text, QStringLiteral("Bill Posting of NSE is in progress on another workstation!"));
    EXPECT_EQ(count(tables::CUBILL), 0);
}

// A re-run straight after a crash is not refused for the run that died: the
// server lets go of the dead program's lock within moments.
TEST_F(FuturesBillRunChecksTest, ARunStraightAfterACrashIsNotRefused) {
    ASSERT_TRUE(test::runKilledAt("dying-posting", 1, {{QStringLiteral("source"), database.dataSourceText()}}));
    const BillRunResult r = post();
    EXPECT_EQ(r.end, BillRunEnd::Committed) << r.message.text.toStdString();
}

}  // namespace
