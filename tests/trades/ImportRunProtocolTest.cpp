#include "TradeFixture.h"
#include <QDir>

#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "trades/ImportPricing.h"
#include "trades/TradeImportRun.h"

#include <QRegularExpression>
#include <functional>

namespace velto::test {
namespace {

using trades::FileType;
using trades::ImportParams;

// What a driver finds after one run, as the daily batch reads it: IMPFLAG
// set after every refusal, stop and error, and after trades staged but not
// transferred in batch mode; clear after success; the transaction committed
// only for a procedure that ran to its end and an answer (or batch mode)
// that keeps it.
struct Situation {
    const char* name;
    std::function<void(class RunProtocolTest&, ImportParams&)> set;
    bool batch;
    bool answer;  // the user's answer to the run's question
    Outcome outcome;
    bool committed;
    bool impFlag;
    const char* message;
};

class RunProtocolTest : public TradeFixture, public ::testing::WithParamInterface<Situation> {
public:
    QString path(const char* client = "CL001") { return writeFile({trade(1, QString::fromLatin1(client))}); }
    void lockTheDay() {
        db().execute(
            QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
            {kDay});
    }
    // Two terminal rows of user 777 that both give own trades their account.
    void twoTerminalsOfOneUser() {
        terminal({{"BRANCHCODE", "777"}, {"PROCLIENT", "PRO01"}});
        terminal({{"BRANCHCODE", "0777"}, {"PROCLIENT", "CL002"}});
    }
};

void withFile(RunProtocolTest& t, ImportParams& p) { p.path = t.path(); }

const Situation kSituations[] = {
    {"success, confirmed", withFile, false, true, Outcome::Done, true, false, ""},
    {"success in batch mode", withFile, true, false, Outcome::Done, true, false, ""},
    {"success, cancelled", withFile, false, false, Outcome::NotRun, false, false, "Trade Import is Cancelled!"},
    {"no pro code",
     [](RunProtocolTest& t, ImportParams& p) {
         withFile(t, p);
         p.proCode.clear();
     },
     true, true, Outcome::Refused, false, true, "Pro A/c Code is Missing!"},
    {"no broker code",
     [](RunProtocolTest& t, ImportParams& p) {
         withFile(t, p);
         p.brokerCode = QStringLiteral(" ");
     },
     true, true, Outcome::Refused, false, true, "Exchange Code is Missing!"},
    {"a broker code no client has",
     [](RunProtocolTest& t, ImportParams& p) {
         withFile(t, p);
         p.brokerCode = QStringLiteral("NOBODY");
     },
     true, true, Outcome::Refused, false, true, "Invalid Exchange/Broker Code!"},
    {"a locked date, in batch mode too",
     [](RunProtocolTest& t, ImportParams& p) {
         withFile(t, p);
         t.lockTheDay();
     },
     true, true, Outcome::Refused, false, true, "Data is Locked for this date! Contact ADMIN to Release Lock "},
    {"a missing file stops the reader",
     [](RunProtocolTest&, ImportParams& p) { p.path = QStringLiteral("/no/such.txt"); }, false, true, Outcome::Failed,
     false, true, "Trade File is Missing or Invalid"},
    // Older versions committed whatever a stopped reader left in batch mode.
    {"a file of another day, in batch mode",
     [](RunProtocolTest& t, ImportParams& p) {
         withFile(t, p);
         p.tradeDate = p.tradeDate.addDays(1);
     },
     true, true, Outcome::Failed, false, true,
     "File Doesn't belong to given date: the file %1 is of 26-03-2012, not of 27-03-2012."},
    {"staged, not transferred, in batch mode", [](RunProtocolTest& t, ImportParams& p) { p.path = t.path("NOBODY"); },
     true, false, Outcome::Done, true, true, ""},
    {"staged, not transferred, kept", [](RunProtocolTest& t, ImportParams& p) { p.path = t.path("NOBODY"); }, false,
     true, Outcome::Done, true, false, ""},
    {"staged, not transferred, cancelled", [](RunProtocolTest& t, ImportParams& p) { p.path = t.path("NOBODY"); },
     false, false, Outcome::NotRun, false, false, "Trade Import is Cancelled!"},
    {"an ambiguous terminal mapping",
     [](RunProtocolTest& t, ImportParams& p) {
         p.path = t.path("12345");  // the member's own trade
         t.twoTerminalsOfOneUser();
     },
     false, true, Outcome::Failed, false, true, "Duplicate Entry Exist in Data!"},
    {"a file type without a procedure for the exchange",
     [](RunProtocolTest& t, ImportParams& p) {
         withFile(t, p);
         p.fileType = FileType::OmniSys;
     },
     false, true, Outcome::NotRun, false, true, ""},
};

TEST_P(RunProtocolTest, FlagsAndTransaction) {
    const Situation& s = GetParam();
    ImportParams p = params({});
    s.set(*this, p);
    p.batchMode = s.batch;
    int asked = 0;
    const trades::ImportQuestions questions{[&] { return ++asked, s.answer; },
                                            [&](const trades::ValidationResult&) { return ++asked, s.answer; }};
    const trades::TradeImportResult result =
        trades::TradeImportRun(session, trades::ImportPricing::none()).run(p, questions);
    EXPECT_EQ(result.outcome, s.outcome);
    EXPECT_EQ(result.committed, s.committed);
    EXPECT_EQ(result.impFlag, s.impFlag);
    EXPECT_EQ(result.failed(), s.impFlag || s.outcome == Outcome::Refused || s.outcome == Outcome::Failed);
    // A message naming the file names it by %1.
    const QString message = QString::fromLatin1(s.message);
    EXPECT_EQ(result.message.text, message.contains(u"%1") ? message.arg(QDir::toNativeSeparators(p.path)) : message);
    EXPECT_EQ(result.duplicates, result.message.text.startsWith(QLatin1String("Duplicate")));
    EXPECT_EQ(asked, s.batch || !result.reader || !result.reader->completed ? 0 : 1);
    EXPECT_FALSE(db().inTransaction());
    // Nothing of a run that did not commit is left behind.
    const QString day = trades::tradeDayTable(QStringLiteral("NSE"), kDay);
    const bool staged = db().dialect().tableExists(db(), owner(), day) && count(day) > 0;
    EXPECT_EQ(staged, s.committed);
    if (!s.committed) {
        EXPECT_EQ(count(tables::CUCONTRACTS), 0);
        EXPECT_EQ(bookRows(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, RunProtocolTest, ::testing::ValuesIn(kSituations),
                         [](const ::testing::TestParamInfo<Situation>& situation) {
                             QString name = QString::fromLatin1(situation.param.name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
                             return name.toStdString();
                         });

class ImportRunTest : public TradeFixture {};

// The day's brokerage after an Admin NOTIS import of NSE runs outside the
// import's transaction, whether anything was committed or not.
TEST_F(ImportRunTest, TheBrokerageRecalculationFollowsTheTransaction) {
    struct Call {
        trades::BrokerageRecalculationRequest request;
        bool inTransaction;
    };
    std::vector<Call> calls;
    trades::ImportPricing recalculating;
    recalculating.recalculation = [&](Session& s, const trades::BrokerageRecalculationRequest& request) {
        calls.push_back({request, s.db().inTransaction()});
    };
    ImportParams p = params(writeFile({trade(1, QStringLiteral("CL001"))}));
    p.fileType = FileType::AdminNotis;
    trades::TradeImportRun(session, recalculating).run(p);
    ImportParams refused = p;
    refused.proCode.clear();
    trades::TradeImportRun(session, recalculating).run(refused);
    p.exchange = QStringLiteral("BSE");
    trades::TradeImportRun(session, recalculating).run(p);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].inTransaction);
    EXPECT_EQ(calls[0].request.exchange, QStringLiteral("NSE"));
    EXPECT_EQ(calls[0].request.from, kDay);
    EXPECT_EQ(calls[0].request.to, kDay);
    EXPECT_TRUE(calls[0].request.newSystem1);
    EXPECT_FALSE(calls[0].request.allTypeSingleProcess);
    EXPECT_TRUE(calls[0].request.unattended);
}

// Two imports of one exchange would add the same contracts twice: the second
// is refused at once, not left waiting.
TEST_F(ImportRunTest, ASecondImportOfTheExchangeIsRefused) {
    std::unique_ptr<db::Connection> other = database.connect();
    db::Transaction holding(*other);
    if (testEngine() == db::Engine::Sqlite)  // its writer's lock: no need to wait the half minute
        db().execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    ASSERT_TRUE(other->dialect().tryLock(*other, QStringLiteral("trades:NSE")));
    const trades::TradeImportResult result = trades::TradeImportRun(session, trades::ImportPricing::none())
                                                 .run(params(writeFile({trade(1, QStringLiteral("CL001"))})));
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_TRUE(result.impFlag);
    EXPECT_EQ(result.message.text, QStringLiteral("Trade Import of NSE is in progress on another workstation!"));
}

// With "Calculate Brokerage" ticked the import's brokerage prices the
// checked rows inside the transaction, before the transfer, so that the
// client's trade-book row carries it and the mirror row none; with TRFMAIN
// other than "Y" the staged rows keep it. Unticked, nothing is priced.
TEST_F(ImportRunTest, TheImportBrokeragePricesTheRowsTheBookTakes) {
    struct Case {
        const char* what;
        bool ticked;
        const char* transferToMain;
        QStringList book, staged;
    } cases[] = {
        {"transferred", true, "Y", {"BROKER|0", "CL001|750"}, {"CL001|750"}},
        {"left staged", true, "N", {}, {"CL001|750"}},
        {"not ticked", false, "Y", {"BROKER|0", "CL001|0"}, {"CL001|0"}},
    };
    const QString day = trades::tradeDayTable(QStringLiteral("NSE"), kDay);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool preparedOutside = false, pricedInside = false;
        trades::ImportPricing pricing;
        pricing.brokerage = {
            [&](Session& s) { preparedOutside = !s.db().inTransaction(); },
            [&](Session& s, const trades::TradeScope& scope) {
                pricedInside = s.db().inTransaction();
                s.db().execute(QStringLiteral("UPDATE %1 SET TRN_BROK = 7.5 WHERE %2").arg(scope.sql(s), scope.where()),
                               scope.params());
            }};
        db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                     {QString::fromLatin1(c.transferToMain)});
        ImportParams p = params(writeFile({trade(1, QStringLiteral("CL001"))}));
        p.calculateBrokerage = c.ticked;
        p.batchMode = true;
        const trades::TradeImportResult result = trades::TradeImportRun(session, pricing).run(p);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_TRUE(preparedOutside);
        EXPECT_EQ(pricedInside, c.ticked);
        const auto brokerage = [&](const QString& t) {
            return rows(
                QStringLiteral("SELECT CLIENTCODE, CAST(ROUND(TRN_BROK * 100) AS INTEGER) FROM %1 ORDER BY 1").arg(t));
        };
        EXPECT_EQ(brokerage(table(tables::CUTRNMAST)), c.book);
        EXPECT_EQ(brokerage(table(day)), c.staged);
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(day)));
    }
}

}  // namespace
}  // namespace velto::test
