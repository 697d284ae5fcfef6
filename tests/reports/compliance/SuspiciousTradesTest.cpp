/*
 * Checks the run that compares each client's turnover on a day with his turnover over a period
 * before it, and flags the days that stand out. The tests insert trades, run a request over
 * several days, and read both the stored details and the returned result, which holds the last
 * day's clients and the dates to continue from. The last test does the same through the window,
 * whose date boxes must move on so that a repeated click does not process the same days again.
 */
#include "TestDatabase.h"
#include "platform/db/Dialect.h"
#include "platform/grids/Grid.h"
#include "reports/compliance/SuspiciousTrades.h"
#include "reports/screens/Suspicious.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::test {
namespace {

using reports::compliance::SuspiciousRequest;
using reports::compliance::SuspiciousResult;
using reports::compliance::SuspiciousTrades;

// Lakhs of turnover: a quantity at a price of 1,000 and a multiplier of 1.
class SuspiciousTradesTest : public DatabaseTest {
protected:
    SuspiciousTradesTest() {
        for (const char* code : {"A", "B", "C"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Client %1").arg(code)}});
        // At 30 characters this name is longer than the 20 that the stored details keep, so the
        // test can tell the stored name from the one in the result.
        insert(tables::CUPARTYMST, {{"PAR_CODE", "D"}, {"PAR_NAME", "Dinesh Kumar Venkataraman Iyer"}});
    }
    // A lakh is 100,000, so 100 units at 1,000 make one: 200.01 lakhs become 20,001 units. The
    // product is rounded because 200.01 has no exact binary form and plain truncation could lose a
    // unit.
    void trade(const char* client, const QDate& day, double lakhs, const QVariant& status = "11") {
        insert(tables::CUTRNMAST, {{"EXCHANGE", "NSE"},
                                   {"CLIENTCODE", client},
                                   {"TRADE_DATE", day},
                                   {"TRN_SLNO", ++serial_},
                                   {"TRN_QTY", qRound64(lakhs * 100)},
                                   {"TRADEPRICE", 1000},
                                   {"MULTIPLIER", 1},
                                   {"TRADESTATUS", status}});
    }
    static SuspiciousRequest decemberRun() {
        SuspiciousRequest r;
        r.exchange = QStringLiteral("NSE");
        r.periodFrom = QDate(2026, 11, 1);
        r.periodTo = QDate(2026, 11, 30);
        r.today = QDate(2026, 12, 10);
        // The end is not itself processed: from 10 to 13 December the run covers the 10th, 11th
        // and 12th.
        r.upto = QDate(2026, 12, 13);
        return r;
    }
    QStringList details() {
        QStringList lines = rows(QStringLiteral("SELECT TDATE, DATEFROM, DATETO, CODE, NAME, TOTALTURNOVER, AVGTURN, "
                                                "TODAYTURN, F FROM %1 ORDER BY TDATE, CODE")
                                     .arg(table(tables::CUDETAILS)));
        for (QString& line : lines)
            line.remove(QStringLiteral(" 00:00:00"));
        return lines;
    }
    // Numbers the trades of a test 1, 2, 3 and so on, so that no two share a TRN_SLNO.
    int serial_ = 0;
};

TEST_F(SuspiciousTradesTest, EachDayIsWeighedAgainstItsOwnPeriodAndFlaggedAboveTheMultiple) {
    trade("A", QDate(2026, 11, 15), 10);
    trade("B", QDate(2026, 11, 20), 10);
    trade("B", QDate(2026, 11, 20), 50, "BF");  // brought forward: not the period's turnover
    trade("X", QDate(2026, 11, 21), 5);         // no such client, but a trading day
    trade("A", QDate(2026, 12, 10), 200);       // exactly twenty times: not flagged
    trade("B", QDate(2026, 12, 10), 200.01);
    trade("C", QDate(2026, 12, 11), 1, "CF");  // nothing in his period: any day's turnover is flagged
    trade("D", QDate(2026, 12, 1), 4);         // in the second and third periods
    // A row left by an earlier run; it is missing from the details below because a run replaces
    // the table's contents.
    insert(tables::CUDETAILS, {{"CODE", "OLD"}, {"TDATE", QDate(2026, 1, 1)}});
    const SuspiciousResult result = SuspiciousTrades(session).run(decemberRun());
    ASSERT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(result.message.text, "Successfully Update");
    EXPECT_EQ(result.message.title, "Message");
    // Three trading days in November (the unknown client's counts), for every day.
    EXPECT_EQ(details(), (QStringList{
                             "2026-12-10|2026-11-01|2026-11-30|A|Client A|10|3.33|200|N",
                             "2026-12-10|2026-11-01|2026-11-30|B|Client B|10|3.33|200.01|Y",
                             "2026-12-11|2026-11-02|2026-12-01|A|Client A|10|3.33|0|N",
                             "2026-12-11|2026-11-02|2026-12-01|B|Client B|10|3.33|0|N",
                             "2026-12-11|2026-11-02|2026-12-01|C|Client C|0|0|1|Y",
                             "2026-12-11|2026-11-02|2026-12-01|D|Dinesh Kumar Venkata|4|1.33|0|N",
                             "2026-12-12|2026-11-03|2026-12-02|A|Client A|10|3.33|0|N",
                             "2026-12-12|2026-11-03|2026-12-02|B|Client B|10|3.33|0|N",
                             "2026-12-12|2026-11-03|2026-12-02|D|Dinesh Kumar Venkata|4|1.33|0|N",
                         }));
    // The last day's clients, with the whole name, and the dates moved on.
    ASSERT_EQ(result.lastDay.size(), 3);
    EXPECT_EQ(result.lastDay.at(2).name, "Dinesh Kumar Venkataraman Iyer");
    // Three days were processed, so everything moves by three: the next day is the old end, 13
    // December, and the period becomes 4 November to 3 December.
    EXPECT_EQ(result.nextDay, QDate(2026, 12, 13));
    EXPECT_EQ(result.nextFrom, QDate(2026, 11, 4));
    EXPECT_EQ(result.nextTo, QDate(2026, 12, 3));

    // Run again from where it stopped: no day, the table emptied.
    SuspiciousRequest again = decemberRun();
    // A start equal to the end is accepted as a run of no days, unlike an end before the start,
    // which is refused.
    again.today = again.upto;
    EXPECT_EQ(SuspiciousTrades(session).run(again).message.text, "Successfully Update");
    EXPECT_EQ(count(tables::CUDETAILS), 0);
}

TEST_F(SuspiciousTradesTest, ARunIsRefusedBeforeItChangesAnything) {
    // This row shows whether a refused run touched the table: it has to be there still after every
    // attempt in the test.
    insert(tables::CUDETAILS, {{"CODE", "KEPT"}, {"TDATE", QDate(2026, 1, 1)}});
    SuspiciousRequest backwards = decemberRun();
    backwards.upto = QDate(2026, 12, 9);
    SuspiciousRequest undated = decemberRun();
    undated.periodTo = {};
    for (const auto& [request, text] :
         {std::pair{backwards, "Date Upto is before Today!"}, std::pair{undated, "Please Specify The Date"}}) {
        const SuspiciousResult result = SuspiciousTrades(session).run(request);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.text, text);
        EXPECT_EQ(result.message.title, "Validate");
    }
    // The second connection takes the run's lock inside a transaction that stays open for the rest
    // of this block, so the run finds the lock taken and is refused instead of waiting. It must be
    // a separate connection, since the lock has to belong to someone other than the run.
    if (db().engine() == db::Engine::Postgres) {
        auto other = database.connect();
        db::Transaction running(*other);
        ASSERT_TRUE(other->dialect().tryLock(*other, QStringLiteral("suspicious")));
        EXPECT_EQ(SuspiciousTrades(session).run(decemberRun()).outcome, Outcome::Refused);
    }
    EXPECT_EQ(count(tables::CUDETAILS), 1);
}

TEST_F(SuspiciousTradesTest, TheWindowRunsTheDaysAndMovesItsDatesOn) {
    trade("A", QDate(2026, 11, 15), 10);
    trade("A", QDate(2026, 12, 11), 300);
    reports::Suspicious w(session);
    EXPECT_EQ(w.Combo1->currentText(), "USE");
    EXPECT_EQ(w.Text3->text(), "20");
    w.Combo1->setCurrentText("NSE");
    w.Text1->setText("01-11-2026");
    w.Text2->setText("30-11-2026");
    w.Text4->setText("10-12-2026");
    // Typing the start date also fills in the end date, so the end has to be typed after it.
    EXPECT_EQ(w.Text5->text(), "10-12-2026");
    w.Text5->setText("12-12-2026");
    // The second character is the letter O, not a zero, so the multiple is no number and the run
    // is refused.
    w.Text3->setText("2O");
    w.Command1->click();
    EXPECT_EQ(dialogs.last().text, "Invalid value!");
    w.Text3->setText("20");
    w.Command1->click();
    EXPECT_EQ(dialogs.last().text, "Successfully Update");
    // The heading and one client: the grid shows the last day processed, 11 December, where A's
    // 300 lakhs exceed 20 x 10 = 200.
    EXPECT_EQ(w.fp1->rows(), 2);
    EXPECT_EQ(w.fp1->text(1, 1), "A");
    EXPECT_EQ(w.fp1->text(1, 5), "300.00");
    EXPECT_EQ(w.fp1->text(1, 6), "Y");
    // Two days were processed, so the start and both ends of the period move by two and are
    // written with slashes. The end date box is not rewritten and keeps its dashes.
    EXPECT_EQ(w.Text4->text(), "12/12/2026");
    EXPECT_EQ(w.Text1->text(), "03/11/2026");
    EXPECT_EQ(w.Text2->text(), "02/12/2026");
    EXPECT_EQ(w.Text5->text(), "12-12-2026");
    // A second Show processes nothing and keeps the grid.
    w.Command1->click();
    EXPECT_EQ(w.fp1->text(1, 1), "A");
    // The start now equals the end, so the second run empties the table and adds nothing; the
    // first run's result remains in the grid alone.
    EXPECT_EQ(count(tables::CUDETAILS), 0);
}

}  // namespace
}  // namespace velto::test
