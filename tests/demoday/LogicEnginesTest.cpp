/*
 * Runs batch::DailyBatch with batch::LogicEngines on a test database and checks both what each
 * step reports and what it leaves in the tables. The fixture seeds the company; a test then calls
 * prepare to write a day's files and import the masters, takes a plan, ticks the steps it wants
 * and runs it. prepare has to come before the run, because the plan does not bring in the masters.
 * Repeat runs are judged by comparing row counts or the text of the books before and after.
 */
#include "TestDatabase.h"
#include "batch/BatchDayFiles.h"
#include "batch/DailyBatch.h"
#include "batch/LogicEngines.h"
#include "billing/advance/AdvancePostingRun.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"
#include "demo/files/ClearingTradeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// The daily batch over the real engines: a small generated NSE day of the
// demo company taken through each group of steps, its files in the
// exchanges' layouts, and run again to show a second run changes nothing.
namespace velto::test {
namespace {

using batch::BatchPlan;
using batch::BatchResult;
using batch::StepKind;

// Plays the person at the screen: every question gets the one answer fixed at construction, and
// questions and messages are kept in order for the test to read. An unattended run should leave
// `asked` empty, because the batch then decides by its own rule.
class ScriptedPrompts : public batch::BatchPrompts {
public:
    explicit ScriptedPrompts(bool attendedRun, bool answer = false) : attended_(attendedRun), answer_(answer) {}
    bool attended() const override { return attended_; }
    bool ask(const QString& question) override {
        asked << question;
        return answer_;
    }
    void tell(const QString& text) override { told << text; }
    QStringList asked, told;

private:
    bool attended_, answer_;
};

// The batch takes a progress object by reference, so a test that has no interest in progress still
// has to pass one.
class NoProgress : public batch::BatchProgress {
public:
    void stepStarted(const batch::BatchStep&) override {}
};

// Each test gets a fresh fixture, with its own folder and its own generated day. The helpers below
// share the session, so successive runs within one test build on the same books.
class LogicEnginesTest : public DatabaseTest {
protected:
    LogicEnginesTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.loginName = QStringLiteral("admin");
        // `first` is declared further down but has its initializer there, and members are built
        // before the constructor's body runs, so it can be used here.
        demo::seedCompany(session, first);
        // The demo company's financial year is its days'.
        db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ?").arg(table(tables::CUPARA)),
                     {QDate(2011, 4, 1), QDate(2012, 3, 31)});
    }

    // The day's files, and the masters the chain does not import: the
    // month's contracts and the bank's reference rates.
    demo::DayFiles prepare(const demo::DemoDay& day) {
        // The folder is named after the day, for instance 2012-03-27, so that a test working with
        // several days does not write one day's files over another's.
        const demo::DayFiles files = day.writeFiles(folder.filePath(day.day().toString(Qt::ISODate)));
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_EQ(demo::DayRoad(session, day, files, work()).importMasters().outcome, Outcome::Done);
        return files;
    }

    // The day's plan with nothing ticked.
    BatchPlan plan(const demo::DemoDay& day, const demo::DayFiles& files) {
        // Starts from the plan DayRoad proposes, which supplies the date, the exchange and the
        // file paths, and clears the steps listed below. A flag missing from the list keeps the
        // value it came with, so a step that batchPlan starts to tick has to be added here.
        BatchPlan p = demo::DayRoad(session, day, files, work()).batchPlan();
        p.trades = p.closingPrices = p.positions = p.margins = p.brokerage = p.schemeBrokerage = p.futuresBills =
            p.optionBills = p.contractNumbers = p.marginPosting = p.htmlNotes = p.optionMtm = false;
        return p;
    }

    BatchResult run(const BatchPlan& p, batch::BatchPrompts& prompts) {
        // Engines and batch are built anew for each run, so a second run can learn of the first
        // only from the database and the files, as on a later start of the program.
        batch::LogicEngines engines(work());
        NoProgress progress;
        return batch::DailyBatch(engines).run(session, p, prompts, progress);
    }
    BatchResult runUnattended(const BatchPlan& p) {
        ScriptedPrompts prompts(false);
        return run(p, prompts);
    }

    // Returns the first record of that kind. The reference points into `result`, so the caller
    // must keep the result in a variable and not pass a temporary.
    static const batch::StepOutcome& outcomeOf(const BatchResult& result, StepKind kind) {
        for (const batch::StepRecord& record : result.steps)
            if (record.step.kind == kind)
                return record.outcome;
        // Static, since a reference to it is returned. The failure is recorded without ending the
        // test, and the caller goes on to compare an empty outcome.
        static const batch::StepOutcome none;
        ADD_FAILURE() << "the step did not run";
        return none;
    }

    // What the day's books hold, without the moments they were written.
    QStringList books(const QDate& day) {
        // Joins four queries into one list of text rows. Each is sorted, so two snapshots compare
        // equal whatever order the rows are stored in. Ledger lines count when either of their two
        // dates is the day, which is why the day is passed twice there.
        return rows(
                   QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, TRADESTATUS, TRN_QTY, TRADEPRICE, TRN_BROK FROM %1 "
                                  "WHERE TRADE_DATE = ? ORDER BY 1, 2, 3, 4, 5, 6")
                       .arg(table(tables::CUTRNMAST)),
                   {day}) +
               rows(QStringLiteral("SELECT BILLNO, GROSSAMT, BROK, NETAMT FROM %1 WHERE BDATE = ? ORDER BY BILLNO")
                        .arg(table(tables::CUBILL)),
                    {day}) +
               rows(QStringLiteral(
                        "SELECT PARTY_CD, BILLNO, CHQNO, DEBIT, CREDIT FROM %1 WHERE TR_DATE = ? OR WDATE = ? "
                        "ORDER BY 1, 2, 3, 4, 5")
                        .arg(table(tables::PARTYTRN)),
                    {day, day}) +
               rows(QStringLiteral("SELECT PARTY_CD, CONTNO FROM %1 WHERE PDATE = ? ORDER BY 1")
                        .arg(table(tables::CUPARTYCONT)),
                    {day});
    }

    // One work folder for all runs of a test, so a second run also meets whatever files the first
    // left in it.
    QString work() const { return folder.filePath(QStringLiteral("work")); }

    // QTemporaryDir deletes the folder along with the fixture, so no test sees another's files.
    QTemporaryDir folder;
    const demo::DemoDay first{21, 80};
};

// Covers the chain from the trade import to the contract numbers in one run, then repeats the same
// plan and compares the books.
TEST_F(LogicEnginesTest, ADayThroughImportsBrokerageBillsAndNotesAndAgainChangesNothing) {
    const demo::DayFiles files = prepare(first);
    BatchPlan p = plan(first, files);
    p.trades = p.closingPrices = p.brokerage = p.schemeBrokerage = p.futuresBills = p.optionBills = p.contractNumbers =
        true;
    const BatchResult result = runUnattended(p);
    ASSERT_TRUE(result.completed) << result.message.text.toStdString();
    EXPECT_EQ(result.message.text, QStringLiteral("Successfully Completed Process"));

    const batch::StepOutcome& trades = outcomeOf(result, StepKind::Trades);
    EXPECT_EQ(trades.status, Outcome::Done);
    // The import has to count every generated trade, the house's own among them; the pricing check
    // further down leaves those out by client code.
    EXPECT_EQ(trades.rows, first.size());
    EXPECT_EQ(trades.file, files.trades);
    const batch::StepOutcome& prices = outcomeOf(result, StepKind::ClosingPrices);
    EXPECT_EQ(prices.status, Outcome::Done);
    EXPECT_GT(prices.rows, 0);
    EXPECT_EQ(outcomeOf(result, StepKind::Brokerage).status, Outcome::Done);
    EXPECT_TRUE(outcomeOf(result, StepKind::SchemeBrokerage)
                    .notes.contains(QStringLiteral("Successfully Calculated Brokerage")));
    // Done alone would also fit a run that found nothing to bill, so the number of rows is checked
    // as well.
    for (const StepKind kind : {StepKind::FuturesBills, StepKind::OptionBills}) {
        EXPECT_EQ(outcomeOf(result, kind).status, Outcome::Done) << outcomeOf(result, kind).message.toStdString();
        EXPECT_GT(outcomeOf(result, kind).rows, 0);
    }
    // The day before the March expiry: no expiry bills.
    EXPECT_EQ(outcomeOf(result, StepKind::FuturesExpiryBills).status, Outcome::NotRun);
    const batch::StepOutcome& numbers = outcomeOf(result, StepKind::ContractNumbers);
    EXPECT_EQ(numbers.status, Outcome::Done);
    EXPECT_TRUE(numbers.notes.contains(QStringLiteral("Contract Note Generated Successfully")));
    // Every trade of the day priced; the bills' carried positions are no trades.
    EXPECT_EQ(count(tables::CUTRNMAST,
                    QStringLiteral("TRADE_DATE = ? AND BROKRECAL IS NULL AND CLIENTCODE NOT IN (?, ?) AND "
                                   "COALESCE(TRADESTATUS, ' ') NOT IN ('BF', 'CF')"),
                    {first.day(), demo::DemoDay::kProCode, demo::DemoDay::kBroker}),
              0);
    EXPECT_GT(count(tables::CUBILL, QStringLiteral("BDATE = ?"), {first.day()}), 0);

    // Taken before the second run. A trade, bill or ledger line booked twice would show as an
    // extra row, and a changed amount as a different one.
    const QStringList once = books(first.day());
    const BatchResult again = runUnattended(p);
    ASSERT_TRUE(again.completed) << again.message.text.toStdString();
    // The notes already have their numbers, so the step reports AlreadyDone. That does not stop
    // the chain: the run is still expected to complete.
    EXPECT_EQ(outcomeOf(again, StepKind::ContractNumbers).status, Outcome::AlreadyDone);
    EXPECT_EQ(books(first.day()), once);
}

// Two margin days in a row: the second day's posting also reverses the first, so the first has to
// be imported and posted beforehand.
TEST_F(LogicEnginesTest, MarginFilesAreImportedAndPostedDayAfterDayAndAgainChangeNothing) {
    const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
    const demo::DemoDay second(21, 80, days[1]);
    BatchPlan p = plan(first, prepare(first));
    p.margins = p.marginPosting = true;
    // The company's first margin day: the day before has nothing to reverse.
    const BatchResult firstDay = runUnattended(p);
    ASSERT_TRUE(firstDay.completed) << firstDay.message.text.toStdString();

    const demo::DayFiles files = prepare(second);
    p = plan(second, files);
    p.margins = p.marginPosting = true;
    // Names the day whose margin is to be taken back. It has to be a day already posted, or the
    // posting raises a question, as the test of the questions shows.
    p.reversalDate = days[0];
    const BatchResult result = runUnattended(p);
    ASSERT_TRUE(result.completed) << result.message.text.toStdString();
    const batch::StepOutcome& imported = outcomeOf(result, StepKind::Margins);
    EXPECT_EQ(imported.status, Outcome::Done);
    EXPECT_EQ(imported.rows, second.clients().size() + 1);
    EXPECT_EQ(imported.file, files.margin.mg13);
    EXPECT_EQ(outcomeOf(result, StepKind::MarginPosting).status, Outcome::Done);
    // With the earlier day posted there is nothing to ask, so no answer is logged with the step.
    EXPECT_TRUE(outcomeOf(result, StepKind::MarginPosting).answers.isEmpty());
    EXPECT_GT(count(tables::PARTYTRN, QStringLiteral("WDATE = ? AND BILLNO = 'CDSMarg'"), {days[1]}), 0);

    // books does not read the margin table, so its rows are added here to catch an import that
    // doubles or alters them.
    const QStringList once = books(days[1]) + rows(QStringLiteral("SELECT CLIENTCD, FILETYPE, MARGIN FROM %1 WHERE "
                                                                  "WDATE = ? ORDER BY 1, 2")
                                                       .arg(table(tables::CUMARGIN)),
                                                   {days[1]});
    // The plan still names the same reversal date. A reversal posted a second time would add
    // ledger lines and break the comparison below.
    ASSERT_TRUE(runUnattended(p).completed);
    EXPECT_EQ(books(days[1]) + rows(QStringLiteral("SELECT CLIENTCD, FILETYPE, MARGIN FROM %1 WHERE WDATE = ? "
                                                   "ORDER BY 1, 2")
                                        .arg(table(tables::CUMARGIN)),
                                    {days[1]}),
              once);
}

// Unattended, nothing waits: a re-import of the day replaces it, any other
// question is answered No and its step refused with the question. Staff at
// the screen answer themselves. Every answer is logged with its step.
TEST_F(LogicEnginesTest, QuestionsAreAnsweredByStaffOrByTheUnattendedRule) {
    const demo::DayFiles files = prepare(first);  // the day's rates are in already
    // prepare has already brought in the reference rates, so even the first run of this plan is a
    // re-import and meets the question.
    BatchPlan rates = plan(first, files);
    rates.variant = batch::BatchVariant::Customer;
    rates.referenceRates = true;
    // A posted margin day, then one imported and left unposted: the third
    // day's posting, which reverses the second, asks.
    const QList<QDate> days = demo::tradingDays(3, demo::DemoDay::kFirstDay);
    BatchPlan margins = plan(first, files);
    margins.margins = margins.marginPosting = true;
    ASSERT_TRUE(runUnattended(margins).completed);
    const demo::DemoDay second(21, 80, days[1]), third(21, 80, days[2]);
    margins = plan(second, prepare(second));
    margins.margins = true;
    ASSERT_TRUE(runUnattended(margins).completed);
    margins = plan(third, prepare(third));
    margins.margins = margins.marginPosting = true;
    margins.reversalDate = days[1];
    const QString reimport = QStringLiteral("RBI Rate  File Already Imported for this Date!");
    const QString previous = QStringLiteral("Margin Not Posted Previous Date! Do U Want to Proceed");

    // The plans are held by reference, so a case sees a plan as it stands when the loop runs.
    // `margins` has been rebuilt twice by then and means the third day.
    struct Case {
        const char* what;
        const BatchPlan& plan;
        bool attended, answer;
        StepKind step;
        Outcome outcome;
        QString answers;
    };
    // The cases share one database and run in this order. The refused posting comes before the
    // accepted one and leaves the second day unposted, so the last case meets the same question
    // again.
    const Case cases[] = {
        {"unattended re-import", rates, false, false, StepKind::ReferenceRates, Outcome::Done,
         reimport + QStringLiteral(" - Yes")},
        {"staff keep the day", rates, true, false, StepKind::ReferenceRates, Outcome::AlreadyDone,
         reimport + QStringLiteral(" - No")},
        {"unattended posting over an unposted day", margins, false, false, StepKind::MarginPosting, Outcome::Refused,
         previous + QStringLiteral(" - No")},
        {"staff post over it", margins, true, true, StepKind::MarginPosting, Outcome::Done,
         previous + QStringLiteral(" - Yes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompts prompts(c.attended, c.answer);
        // Counted before the run, so that a refused posting can be shown to have written no ledger
        // line.
        const qint64 lines = count(tables::PARTYTRN);
        const BatchResult result = run(c.plan, prompts);
        const batch::StepOutcome& step = outcomeOf(result, c.step);
        EXPECT_EQ(step.status, c.outcome) << step.message.toStdString();
        EXPECT_EQ(step.answers, QStringList{c.answers});
        // An unattended run never reaches ask, yet its rule's answer is logged with the step just
        // like one given by staff.
        EXPECT_EQ(prompts.asked.size(), c.attended ? 1 : 0);
        if (c.outcome == Outcome::Refused) {
            // The refused step carries the question itself as its message, and the batch puts the
            // step's name in front of it for the message of the whole run.
            EXPECT_EQ(step.message, previous);
            EXPECT_EQ(result.message.text, QStringLiteral("Batch stopped at Margin Posting: ") + previous);
            EXPECT_EQ(count(tables::PARTYTRN), lines);
        }
    }
}

// Four plans that each fail at a different step. They share one database, so the counts at the end
// speak for all four runs together.
TEST_F(LogicEnginesTest, AStepWithoutItsEngineOrAFailedImportStopsTheChain) {
    const demo::DayFiles files = prepare(first);
    BatchPlan positions = plan(first, files);
    positions.positions = positions.brokerage = true;
    // A position line whose quantity does not read stops the run there.
    positions.positionFile = folder.filePath(QStringLiteral("X_PS03_bad.CSV"));
    {
        // Both files close at the end of this block, which flushes the bad file to disk before the
        // batch reads it.
        QFile bad(positions.positionFile);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        QFile good(files.positions);
        ASSERT_TRUE(good.open(QIODevice::ReadOnly));
        // Takes a good line and spoils a single field, so the quantity is the only thing the
        // import can object to. Index 18 is the nineteenth field, and "1x" does not read as a
        // number.
        QList<QByteArray> fields = good.readLine().trimmed().split(',');
        fields[18] = "1x";
        bad.write(fields.join(',') + "\r\n");
    }
    // Copied from the positions plan, so brokerage stays ticked while the position import is
    // switched off again.
    BatchPlan stamp = positions;
    stamp.variant = batch::BatchVariant::Customer;
    stamp.positions = false;
    stamp.stampDuty = true;
    // No control code is put among the batch settings in this test, and that is the reason the
    // step gives for refusing.
    BatchPlan advance = plan(first, files);
    advance.advanceBrokerage = advance.optionMtm = true;
    // The trades are good and only the price file is missing. Brokerage and bills are ticked to
    // show that they do not run after the refusal.
    BatchPlan noPrices = plan(first, files);
    noPrices.trades = noPrices.closingPrices = noPrices.brokerage = noPrices.futuresBills = true;
    noPrices.closingFile = folder.filePath(QStringLiteral("missing.csv"));

    struct Case {
        const BatchPlan& plan;
        QString stopStep;
        QString reason;  // its beginning
        int steps;       // logged, the refused one last
    };
    // Steps that are not ticked are logged too, so the counts depend on the chain's order: the
    // position import comes third although nothing before it is ticked. A step added to a chain or
    // moved within it changes these numbers.
    const Case cases[] = {
        {positions, QStringLiteral("Importing Position"), QStringLiteral("Nothing was imported: "), 3},
        {stamp, QStringLiteral("Stamp Importing"), QStringLiteral("Stamp Importing: not available in this version"), 8},
        {advance, QStringLiteral("Advance Brok Process"), QStringLiteral("Advance Control Code Not Defined"), 14},
        {noPrices, QStringLiteral("Importing Closing Rates"), {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopStep.toStdString());
        const BatchResult result = runUnattended(c.plan);
        EXPECT_FALSE(result.completed);
        EXPECT_EQ(result.stopStep, c.stopStep);
        // Fatal on purpose: the next lines call last(), which must not be called on an empty list.
        ASSERT_EQ(result.steps.size(), c.steps);
        EXPECT_TRUE(result.steps.last().outcome.stops());
        EXPECT_TRUE(result.steps.last().outcome.message.startsWith(c.reason))
            << result.steps.last().outcome.message.toStdString();
        EXPECT_EQ(result.message.icon, ui::Icon::Critical);
    }
    // The trades went in; no bill followed the refused prices, and the bad
    // position file left no row.
    EXPECT_GT(count(tables::CUTRNMAST), 0);
    // The futures bills were ticked only in the last plan, which stopped at the prices before
    // reaching them.
    EXPECT_EQ(count(tables::CUBILL), 0);
    EXPECT_EQ(count(tables::CUPOSITION), 0);
}

// The day's PS03 file goes in under the name the batch proposes and the run
// goes on to the margins; again, it replaces the day unattended, or stops
// where staff answer No. A locked date stops the run at the step.
TEST_F(LogicEnginesTest, TheDaysPositionFileIsImportedBeforeTheMargins) {
    const demo::DayFiles files = prepare(first);
    // The batch proposes a file name made of the member's code and the date as day, month and
    // year, here 27 March 2012. The generated file must match it to be found.
    EXPECT_EQ(QFileInfo(files.positions).fileName(),
              QStringLiteral("X_PS03_%1_27032012.CSV").arg(demo::DemoDay::kMember));
    QFile file(files.positions);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Counts line ends, so it relies on the last line being closed by one. Each line is expected
    // to give one position row.
    const qint64 lines = file.readAll().count('\n');
    ASSERT_GT(lines, 0);
    BatchPlan p = plan(first, files);
    p.positions = p.margins = true;
    // The loop variable hides the fixture's run method inside this block; runUnattended is called
    // here and is not affected.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const BatchResult result = runUnattended(p);
        ASSERT_TRUE(result.completed) << result.message.text.toStdString();
        EXPECT_EQ(outcomeOf(result, StepKind::Positions).status, Outcome::Done);
        EXPECT_EQ(outcomeOf(result, StepKind::Positions).rows, lines);
        EXPECT_EQ(outcomeOf(result, StepKind::Margins).status, Outcome::Done);
        // The same total after both passes shows that the second import replaced the day's rows;
        // adding to them would give twice the number.
        EXPECT_EQ(count(tables::CUPOSITION), lines);
    }

    // Attended, and answering No to everything. The import then has to leave the rows as they are
    // and end the run at this step.
    ScriptedPrompts keep(true, false);
    const BatchResult kept = run(p, keep);
    EXPECT_EQ(kept.stopStep, QStringLiteral("Importing Position"));
    EXPECT_EQ(keep.asked, QStringList{QStringLiteral("Position File Already Imported for this Date!")});
    EXPECT_EQ(count(tables::CUPOSITION), lines);

    // The lock date is set to the day after, which closes the batch's own day.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {first.day().addDays(1)});
    const BatchResult locked = runUnattended(p);
    EXPECT_EQ(locked.stopStep, QStringLiteral("Importing Position"));
    EXPECT_EQ(outcomeOf(locked, StepKind::Positions).message,
              QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
    // The old rows are still there, so the refusal came before the re-import removed any of them.
    EXPECT_EQ(count(tables::CUPOSITION), lines);
}

// With the exchange's control code among the batch settings, the advance
// brokerage step posts every calendar day since the previous working day,
// so that a scheme closed early on the weekend is forfeited.
TEST_F(LogicEnginesTest, TheAdvanceBrokerageStepPostsEveryDaySinceThePreviousWorkingDay) {
    const demo::DayFiles files = prepare(first);
    BatchPlan p = plan(first, files);
    p.advanceBrokerage = true;
    // With the batch on 27 March 2012, the previous working day is the 24th and the scheme below
    // closes early on the 25th, a Sunday. A step posting only the batch's own day would miss it.
    p.previousDay = p.date.addDays(-3);
    // Without this row the step is refused for want of a control code, as in the test of the
    // stopped chains.
    insert(tables::CUBATCH_PATH, {{"EXCH", p.exchange}, {"ADVCONTROLCODE", "ADVCTRL"}});
    insert(tables::CUPARTYMST, {{"PAR_CODE", "ADV1"}, {"PAR_NAME", "Advance client"}, {"FDMARGINCODE", "LADV1"}});
    // The scheme would run for another thirty days, so only the early closure date can bring about
    // the forfeit. LADV1 links it to the client's margin code above and to the ledger line below.
    insert(tables::ADVANCEBROKMST, {{"EXCHANGE", p.exchange},
                                    {"ADVCLIENTCD", "ADV1"},
                                    {"ADVLINKCD", "LADV1"},
                                    {"ADVBROKSTARTDATE", p.date.addDays(-30)},
                                    {"ADVBROKENDDATE", p.date.addDays(30)},
                                    {"ADVBROKAMT", 500},
                                    {"PRECLOSUREDATE", p.date.addDays(-2)}});
    // Puts the advance of 500 on the linked account as a credit, the same amount as the scheme's.
    insert(tables::PARTYTRN, {{"PARTY_CD", "LADV1"},
                              {"WDATE", p.date.addDays(-30)},
                              {"VALUE_DATE", p.date.addDays(-30)},
                              {"CREDIT", 500},
                              {"POSTED", "A"},
                              {"EXCHANGE", p.exchange}});
    const BatchResult result = runUnattended(p);
    ASSERT_TRUE(result.completed) << result.message.text.toStdString();
    EXPECT_EQ(outcomeOf(result, StepKind::AdvanceBrokerage).status, Outcome::Done);
    // The forfeit must carry the closure day and not the day of the run, and there must be exactly
    // one, although several days are posted in one go.
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("PARTY_CD = 'LADV1' AND SBILLNO = 'FORFEIT' AND VALUE_DATE = ?"),
                    {p.date.addDays(-2)}),
              1);
    // The recorded posting date has to reach the batch's day, past the day of the forfeit.
    EXPECT_EQ(billing::AdvancePostingRun::lastPostingDate(session), p.date);
}

// The customer chain takes the day from the clearing corporation's TR02
// files of NSE and BSE, under the names it proposes; the chain goes on, and
// a second run books nothing twice.
TEST_F(LogicEnginesTest, TheCustomerChainImportsTheDaysTr02FilesOfNseAndBse) {
    const demo::DayFiles files = prepare(first);
    BatchPlan p = plan(first, files);
    p.variant = batch::BatchVariant::Customer;
    // Both exchanges are ticked in one plan, so the run also shows that the chain goes on from the
    // NSE import to the BSE one.
    p.trades = p.bseTrades = true;
    // The member clears on BSE as he does on NSE.
    ASSERT_EQ(db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = ?, COMCMID = ?, NSETRDID = ? "
                                          "WHERE EXCHANGE = 'BSE'")
                               .arg(table(tables::CUPARA)),
                           {demo::DemoDay::kProCode, demo::DemoDay::kBroker, demo::DemoDay::kMember}),
              1);
    // The names come from the function that proposes them for the customer chain, so the files are
    // written exactly where it would look.
    const batch::VariantDayFiles named = batch::variantDayFiles(folder.path(), first.day(), demo::DemoDay::kMember);
    // Creates the folder in which the clearing files are written just below.
    QDir().mkpath(QFileInfo(named.trades).path());
    // Hands the generated trades one by one to whoever writes them. Both files are fed from it, so
    // they hold the same trades and the two exchanges must end with equal counts.
    const auto day = [&](const std::function<void(const demo::NseTradeLine&)>& take) { first.forEachTrade(take); };
    demo::writeClearingFile(named.trades, day);
    demo::writeClearingFile(named.bseTrades, day);
    p.tradeFile = named.trades;
    p.bseTradeFile = named.bseTrades;
    const BatchResult result = runUnattended(p);
    ASSERT_TRUE(result.completed) << result.message.text.toStdString();
    EXPECT_EQ(outcomeOf(result, StepKind::Trades).status, Outcome::Done);
    EXPECT_EQ(outcomeOf(result, StepKind::BseTrades).status, Outcome::Done) << "the chain went on";
    const qint64 nse = count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'NSE'"));
    const qint64 bse = count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'BSE'"));
    EXPECT_GT(nse, 0);
    EXPECT_EQ(bse, nse);

    // The counts above were taken after the first run, so equal ones now mean that neither file
    // was booked twice.
    ASSERT_TRUE(runUnattended(p).completed);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'NSE'")), nse);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("EXCHANGE = 'BSE'")), bse);
}

// The customer chain hands the margin import its MG12 file alone; an
// exchange whose import reads no MG12 file refuses the step.
TEST_F(LogicEnginesTest, TheCustomerChainImportsTheMarginFileAsMg12) {
    const demo::DayFiles files = prepare(first);
    // Guards the rest of the test: without an MG12 file for the day the plan would carry an empty
    // path.
    ASSERT_FALSE(files.margin.mg12.isEmpty());
    BatchPlan p = plan(first, files);
    p.variant = batch::BatchVariant::Customer;
    p.margins = true;
    p.marginFile = files.margin.mg12;
    const BatchResult result = runUnattended(p);
    ASSERT_TRUE(result.completed) << result.message.text.toStdString();
    EXPECT_GT(outcomeOf(result, StepKind::Margins).rows, 0);
    // Compares all margin rows with those of the MG12 kind. Equal counts mean that no row of
    // another kind came in.
    EXPECT_EQ(count(tables::CUMARGIN), count(tables::CUMARGIN, QStringLiteral("FILETYPE = 'MG12'")));

    // Posted as the kind it was imported: every client's margin, none of
    // the day's rows left aside.
    p.marginPosting = true;
    // The margin step is still ticked, so this run imports the file again and then posts it.
    const BatchResult posted = runUnattended(p);
    ASSERT_TRUE(posted.completed) << posted.message.text.toStdString();
    EXPECT_EQ(outcomeOf(posted, StepKind::MarginPosting).status, Outcome::Done);
    EXPECT_GT(outcomeOf(posted, StepKind::MarginPosting).rows, 0);
    // The two counts belong together: the lines exist under the imported kind, and none were
    // posted as MG13, the kind the standard chain uses.
    EXPECT_GT(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'CDSMarg' AND MARGINFLAG = 'MG12'")), 0);
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'CDSMarg' AND MARGINFLAG = 'MG13'")), 0);

    // Posting is switched off so that the BSE run is about the import alone. The file stays the
    // same and only the exchange changes.
    p.marginPosting = false;
    p.exchange = QStringLiteral("BSE");
    const BatchResult bse = runUnattended(p);
    EXPECT_EQ(bse.stopStep, QStringLiteral("MG12 Importing"));
    EXPECT_EQ(outcomeOf(bse, StepKind::Margins).message,
              QStringLiteral("The margin import of BSE reads no MG12 file."));
}

// A company's first margin day: nothing posted before it, so nothing to
// reverse; the posting goes on and says so.
TEST_F(LogicEnginesTest, AFirstMarginDayIsPostedWithoutAReversal) {
    BatchPlan p = plan(first, prepare(first));
    p.margins = p.marginPosting = true;
    // A null date means that no reversal day is given. Whether that is acceptable depends on what
    // the ledger holds, as the two halves of this test show.
    p.reversalDate = QDate();
    const BatchResult result = runUnattended(p);
    ASSERT_TRUE(result.completed) << result.message.text.toStdString();
    const batch::StepOutcome& posting = outcomeOf(result, StepKind::MarginPosting);
    EXPECT_EQ(posting.status, Outcome::Done);
    EXPECT_TRUE(
        posting.notes.contains(QStringLiteral("No earlier MG13 margin of NSE is posted: nothing was reversed.")))
        << posting.notes.join(u';').toStdString();
    EXPECT_GT(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'CDSMarg'")), 0);
    // Reversal lines are told by the start of their narration. There must be none, since there was
    // no earlier margin to take back.
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("NARR LIKE 'CDS Rev%'")), 0);

    // With a day posted before, a missing reversal date still stops the run.
    const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
    const demo::DemoDay second(21, 80, days[1]);
    // Built anew for the second day. The first day's posting is still in the ledger, and that
    // alone turns the missing date into an error.
    p = plan(second, prepare(second));
    p.margins = p.marginPosting = true;
    p.reversalDate = QDate();
    const BatchResult later = runUnattended(p);
    EXPECT_FALSE(later.completed);
    EXPECT_EQ(outcomeOf(later, StepKind::MarginPosting).message, QStringLiteral("Reverse Margin Date is Missing!"));
}

// Unattended, codes the import could not map stop the run before the
// posting, named in its message.
TEST_F(LogicEnginesTest, UnmappedMarginCodesStopTheRunBeforeThePosting) {
    const demo::DayFiles files = prepare(first);
    QFile file(files.margin.mg13);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting and joining on the same character keeps carriage returns and the final line end,
    // so the rest of the file is written back unchanged.
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // The added line is a copy of the first with another client code. Everything else in it is
    // valid, so the unknown code is the only cause of the refusal.
    QList<QByteArray> fields = lines.first().split(',');
    fields[1] = "ZZ901";
    lines.insert(1, fields.join(','));
    // The same QFile is opened again, now for writing. Truncating drops the old content before the
    // longer text goes in.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n'));
    // Closing flushes the text, which has to be on disk before the batch opens the file by its
    // path.
    file.close();

    BatchPlan p = plan(first, files);
    p.margins = p.marginPosting = true;
    const BatchResult result = runUnattended(p);
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(result.stopStep, QStringLiteral("MG13 Importing"));
    const batch::StepOutcome& imported = outcomeOf(result, StepKind::Margins);
    EXPECT_EQ(imported.status, Outcome::Refused);
    EXPECT_EQ(imported.message, QStringLiteral("Blank Client Codes Exists!\nZZ901"));
    // Posting was ticked as well, so an empty result shows that the chain ended at the import and
    // did not post the clients it could map.
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'CDSMarg'")), 0);
}

}  // namespace
}  // namespace velto::test
