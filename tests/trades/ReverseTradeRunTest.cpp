/*
 * Checks the run that moves the waiting trades of a day's table into the trade book, each with a
 * mirror on the broker's account. ReverseTradeRun goes through its refusals first, then calls the
 * confirm callback, and books only on a yes; a repeat books nothing more. The tests stage rows
 * with prepareDay and stage, then look at the result, at the rows of both tables and at how often
 * the question was asked. The last test goes the same way through the TrfToMain screen.
 */
#include "TradeFixture.h"

#include "common/DataLock.h"
#include "platform/db/Dialect.h"
#include "trades/editing/ReverseTradeRun.h"
#include "trades/screens/TrfToMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::test {
namespace {

using trades::ReverseTradeRequest;
using trades::ReverseTradeRun;

class ReverseTradeRunTest : public TradeFixture {
protected:
    // A valid request for kDay. Tests that expect a booking use it unchanged, while a refusal case
    // spoils either one field of it or the data.
    ReverseTradeRequest request() const {
        return {QStringLiteral("NSE"), kDay, QStringLiteral("BROKER"), QStringLiteral("12345"), false};
    }
    // Plays the user: the callback counts the question and answers it with ok. The count runs on
    // over several calls within a test, so a test can also prove that no question was asked.
    trades::ReverseTradeResult run(const ReverseTradeRequest& r, bool ok = true) {
        return ReverseTradeRun(session).run(r, [&] {
            ++confirmations;
            return ok;
        });
    }
    // Sorting by trade number and then serial number puts a mirror directly behind its trade, so
    // the pairs can be read off the list.
    QStringList book() {
        return rows(QStringLiteral("SELECT CLIENTCODE, TRN_QTY, BUYSELLIND FROM %1 ORDER BY TRADENO, TRN_SLNO")
                        .arg(table(tables::CUTRNMAST)));
    }
    int confirmations = 0;
};

TEST_F(ReverseTradeRunTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        // arrange changes the database, given the name of the day's table, and ask changes the
        // request. Either may be left empty, and calling an empty std::function throws, hence the
        // checks before the calls below.
        std::function<void(const QString& day)> arrange;
        std::function<void(ReverseTradeRequest&)> ask;
        const char* says;
    };
    const Case cases[] = {
        {"no broker code",
         {},
         [](ReverseTradeRequest& r) { r.brokerCode = QStringLiteral(" "); },
         "Broker Code is Missing!"},
        {"a date box that holds no date", {}, [](ReverseTradeRequest& r) { r.tradeDate = {}; }, "Invalid Date"},
        {"no day's table",
         {},
         [](ReverseTradeRequest& r) { r.tradeDate = kDay.addDays(1); },
         "No Trade Imported for this date"},
        {"a waiting trade without a client",
         [this](const QString& day) {
             stage(day, {{"CLIENTCODE", QVariant()}});
         },
         {},
         "Blank Client Codes Exist!,Transfer is Cancelled"},
        {"a cross pair without a rate of the day",
         [this](const QString& day) {
             stage(day, {{"CLIENTCODE", "CL001"}, {"SYMBOL", "EURUSD"}});
         },
         {},
         "Ref Rate is not defined in Rate Master"},
        {"a cross pair whose rate is 0",
         [this](const QString& day) {
             stage(day, {{"CLIENTCODE", "CL001"}, {"SYMBOL", "GBPUSD"}});
             // A rate row alone is not enough: a rate of 0 is refused with the same message as a
             // missing one.
             insert(tables::RBIREFRATE, {{"TRDATE", kDay}, {"SYMB", "GBPUSD"}, {"REF_RATE", 0}});
         },
         {},
         "Ref Rate is not defined in Rate Master"},
        {"a locked date",
         [this](const QString& day) {
             stage(day, {{"CLIENTCODE", "CL001"}});
             // The lock date equals the trade date, so the lock covers its own day as well.
             db().execute(
                 QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {kDay});
         },
         {},
         kDataLockedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString day = prepareDay();
        // The cases share one database. Rows staged by the case before are removed and the lock
        // date is cleared, or an earlier reason could refuse the run in place of the one under
        // test.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(day)));
        db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = NULL").arg(table(tables::CUPARA)));
        if (c.arrange)
            c.arrange(day);
        ReverseTradeRequest r = request();
        if (c.ask)
            c.ask(r);
        const trades::ReverseTradeResult result = run(r);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.text, QString::fromLatin1(c.says));
        // No staged row may be marked as transferred, so the rows are still waiting once the cause
        // of the refusal is gone.
        EXPECT_EQ(count(day, QStringLiteral("IMP_FLAG IS NOT NULL")), 0);
    }
    EXPECT_EQ(bookRows(), 0);
    // The refusals of the table all come before the question, so the user is not asked to confirm
    // a run that cannot happen.
    EXPECT_EQ(confirmations, 0);
}

TEST_F(ReverseTradeRunTest, ASecondImportOfTheExchangeIsRefused) {
    stage(prepareDay(), {{"CLIENTCODE", "CL001"}});
    // A second connection plays the other workstation. It holds the lock inside a transaction that
    // stays open until the end of the test, so the run below meets it.
    std::unique_ptr<db::Connection> other = database.connect();
    db::Transaction holding(*other);
    if (testEngine() == db::Engine::Sqlite)  // its writer's lock: no need to wait the half minute
        db().execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    ASSERT_TRUE(other->dialect().tryLock(*other, QStringLiteral("trades:NSE")));
    const trades::ReverseTradeResult result = run(request());
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.text, QStringLiteral("Trade Import of NSE is in progress on another workstation!"));
}

TEST_F(ReverseTradeRunTest, BooksTheDayWithItsMirrorsOnce) {
    const QString day = prepareDay();
    stage(day, {{"CLIENTCODE", "CL001"}, {"UNIT", 2}, {"TRN_QTY", 2000}});
    stage(day, {{"CLIENTCODE", "CL002"}, {"UNIT", -1}, {"TRN_QTY", -1000}, {"BUYSELLIND", "2"}});
    // A blank client of another exchange in the same table stops nothing.
    stage(day, {{"CLIENTCODE", QVariant()}, {"EXCHANGE", "BSE"}});
    stage(day, {{"CLIENTCODE", "CL001"}, {"SYMBOL", "USDJPY"}});
    // A cross pair needs a rate of the day; without this row the whole run would be refused, the
    // other trades included.
    insert(tables::RBIREFRATE, {{"TRDATE", kDay}, {"SYMB", "USDJPY"}, {"REF_RATE", 63.4567}});

    // The cancelled run comes first, to show that the staged rows survive it unmarked and can be
    // booked by the next one.
    EXPECT_EQ(run(request(), false).outcome, Outcome::NotRun) << "Cancel";
    EXPECT_EQ(bookRows(), 0);
    EXPECT_EQ(count(day, QStringLiteral("IMP_FLAG IS NOT NULL")), 0);

    const trades::ReverseTradeResult booked = run(request());
    EXPECT_EQ(booked.outcome, Outcome::Done);
    EXPECT_TRUE(booked.message.text.isEmpty());
    // A mirror has the opposite quantity and the other side: CL001 has 2000 on side 1, so BROKER
    // gets -2000 on side 2, and the -1000 of CL002 on side 2 becomes 1000 on side 1. Three NSE
    // trades make six rows; the BSE trade is not among them.
    EXPECT_EQ(book(), (QStringList{"CL001|2000|1", "BROKER|-2000|2", "CL002|-1000|2", "BROKER|1000|1", "CL001|2|1",
                                   "BROKER|-2|2"}));
    // Running again is no error: the outcome is Done with 0 rows. The question is still asked,
    // which brings confirmations to 3: the cancel, the booking and this run.
    const trades::ReverseTradeResult again = run(request());
    EXPECT_EQ(again.outcome, Outcome::Done);
    EXPECT_EQ(again.rows, 0);
    EXPECT_EQ(bookRows(), 6);
    EXPECT_EQ(confirmations, 3);
}

TEST_F(ReverseTradeRunTest, TheScreenTakesTheParametersAndAsksBeforeItCommits) {
    session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
    session.currentExchange = QStringLiteral("NSE");
    stage(prepareDay(), {{"CLIENTCODE", "CL001"}});
    trades::TrfToMain w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Reverse Trade Generate"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("BROKER"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("12345"));
    EXPECT_FALSE(w.Check1->isChecked());
    // The box is read as day, month, year.
    w.Text2->setText(QStringLiteral("26-03-2012"));
    EXPECT_EQ(w.request().tradeDate, kDay);

    // The empty broker box is refused before the question, so no answer has to be queued for this
    // click.
    w.Text1->clear();
    w.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Broker Code is Missing!"));
    w.Text1->setText(QStringLiteral("BROKER"));
    // An answer is queued before the click that uses it. The text of the question already reads as
    // done, but the book stays empty until the answer is Ok.
    dialogs.answers.push_back(ui::Answer::Cancel);
    w.Command1->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirm"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Trade Transferred Successfully"));
    EXPECT_EQ(bookRows(), 0);
    dialogs.answers.push_back(ui::Answer::Ok);
    w.Command1->click();
    // The one staged trade gives two rows, itself and its mirror; the cancelled click added none.
    EXPECT_EQ(bookRows(), 2);
}

}  // namespace
}  // namespace velto::test
