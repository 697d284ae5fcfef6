/*
 * Creates, lists and deletes interest cycles against a test database and compares the messages and
 * the rows left behind. Most tests call the functions on the session directly; the last drives the
 * creation window and its modal look-up. Rows with chosen numbers, such as 9999, are planted
 * straight in the table, and `numbers` reads the list back, highest first.
 */
#include "Modal.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "accounts/InterestCycles.h"
#include "accounts/screens/FrmBillingCycleCreationQuery.h"
#include "accounts/screens/FrmBillingHelp.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::accounts;

namespace {

class InterestCyclesTest : public test::DatabaseTest {
protected:
    // Writes the row without createInterestCycle, so neither the overlap check nor the numbering
    // runs: the caller has to keep the periods apart himself.
    void cycle(const char* number, QDate from, QDate to) {
        insert(tables::INTCYCLE, {{"CYCLENO", QString::fromLatin1(number)}, {"PERIODFROM", from}, {"PERIODTO", to}});
    }
    QString create(QDate from, QDate to) { return createInterestCycle(session, from, to).text; }
    QStringList numbers() {
        QStringList out;
        for (const InterestCycle& c : interestCycles(session))
            out << c.number;
        return out;
    }
    // The bill number ties the line to its cycle, as PEN/cycle/client. The fixed date, 30 June
    // 2020, falls inside cycle 1000 of the deletion test, which can still be deleted: the date
    // plays no part.
    void interestPosting(const QString& billNo, const char* exchange) {
        insert(tables::PARTYTRN, {{"PARTY_CD", "C001"},
                                  {"WDATE", QDate(2020, 6, 30)},
                                  {"EXCHANGE", QString::fromLatin1(exchange)},
                                  {"BILLNO", billNo},
                                  {"DEBIT", 12.5}});
    }
};

const QString kCreated = QStringLiteral("Interest Cycle is created successfully.");
const QString kOverlap = QStringLiteral("This cycle is already created.");

TEST_F(InterestCyclesTest, ANewCycleMeetsNoExistingOneAndTakesTheNextNumber) {
    EXPECT_EQ(create(QDate(2020, 4, 1), QDate(2020, 6, 30)), kCreated);
    EXPECT_EQ(numbers(), QStringList{"0001"});
    struct Case {
        QDate from, to;
        QString says;
    } cases[] = {
        {QDate(2020, 6, 30), QDate(2020, 9, 30), kOverlap},  // the last day counts
        {QDate(2020, 3, 1), QDate(2020, 4, 15), kOverlap},   // its last day lies inside
        {QDate(2020, 3, 1), QDate(2020, 12, 31), kOverlap},  // it encloses the cycle
        {QDate(2020, 5, 1), QDate(2020, 5, 31), kOverlap},   // it lies inside
        {QDate(2020, 9, 30), QDate(2020, 7, 1), QStringLiteral("Invalid Date")},
        {QDate(), QDate(2020, 7, 1), QStringLiteral("Invalid Date")},
        {QDate(2020, 7, 1), QDate(2020, 9, 30), kCreated},
        {QDate(2020, 3, 1), QDate(2020, 3, 31), kCreated},
    };
    // The cases share one table and run in order. The two that are created just clear cycle 0001,
    // one starting on 1 July, the other ending on 31 March.
    for (const Case& c : cases)
        EXPECT_EQ(create(c.from, c.to), c.says)
            << c.from.toString().toStdString() << " " << c.to.toString().toStdString();
    // Numbers follow the order of creation, not of the periods: March came last and is 0003. The
    // refused cases used up no number.
    EXPECT_EQ(numbers(), (QStringList{"0003", "0002", "0001"}));
    EXPECT_EQ(
        value(QStringLiteral("SELECT PERIODTO FROM %1 WHERE CYCLENO = '0003'").arg(table(tables::INTCYCLE))).toDate(),
        QDate(2020, 3, 31));
}

TEST_F(InterestCyclesTest, NumbersGoByTheirValueUpToFiveDigits) {
    for (int n = 1; n <= 9; ++n)
        cycle(QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')).toLatin1().constData(), QDate(2019, n, 1),
              QDate(2019, n, 10));
    EXPECT_EQ(create(QDate(2020, 1, 1), QDate(2020, 1, 31)), kCreated);
    EXPECT_EQ(numbers().mid(0, 2), (QStringList{"0010", "0009"})) << "the look-up lists by value, not by text";
    // The number after 9999 is one digit wider. Compared as text, 9999 would rank above 10000, so
    // the first place in the list shows the order by value.
    cycle("9999", QDate(2018, 1, 1), QDate(2018, 1, 31));
    EXPECT_EQ(create(QDate(2020, 2, 1), QDate(2020, 2, 29)), kCreated);
    EXPECT_EQ(numbers().value(0), QStringLiteral("10000"));
    cycle("99999", QDate(2017, 1, 1), QDate(2017, 1, 31));
    // Counted after 99999 is planted, so the comparison covers the refused creation alone.
    const qint64 before = count(tables::INTCYCLE);
    EXPECT_NE(create(QDate(2020, 3, 1), QDate(2020, 3, 31)), kCreated);
    EXPECT_EQ(count(tables::INTCYCLE), before) << "past 99999 nothing is inserted";
}

TEST_F(InterestCyclesTest, ACycleWithPostedInterestStaysWhateverTheExchange) {
    // 1000 is the beginning of 10000, so the number in a bill has to be matched up to its closing
    // slash.
    cycle("1000", QDate(2020, 4, 1), QDate(2020, 6, 30));
    cycle("10000", QDate(2020, 7, 1), QDate(2020, 9, 30));
    interestPosting(QStringLiteral("PEN/10000/C001"), "NSE");
    EXPECT_EQ(deleteInterestCycle(session, QStringLiteral("1000")).text,
              QStringLiteral("Interest Cycle Deleted Successfully."))
        << "cycle 10000's postings do not hold cycle 1000";
    interestPosting(QStringLiteral("PEN/10000/C002"), "BSE");
    EXPECT_EQ(deleteInterestCycle(session, QStringLiteral("10000")).text,
              QStringLiteral("Interest Cycle Can Not Deleted Because Some Posting Found."));
    EXPECT_EQ(numbers(), QStringList{"10000"});
    EXPECT_EQ(deleteInterestCycle(session, QString()).text, QStringLiteral("No Interest Cycle Selected."));
    // Taken as one value the text matches no cycle, and a deletion that finds no row still reports
    // success; the list afterwards shows that cycle 10000 stayed.
    EXPECT_EQ(deleteInterestCycle(session, QStringLiteral("1000' OR '1'='1")).text,
              QStringLiteral("Interest Cycle Deleted Successfully."));
    EXPECT_EQ(numbers(), QStringList{"10000"}) << "the number is bound, never spliced";
}

TEST_F(InterestCyclesTest, TheCreationWindowPicksThroughTheLookUpAndKeepsItsBoxesWithoutAPick) {
    cycle("0001", QDate(2020, 4, 1), QDate(2020, 6, 30));
    cycle("0002", QDate(2020, 7, 1), QDate(2020, 9, 30));
    FrmBillingCycleCreationQuery window(session);
    window.Text1->setText(QStringLiteral("01-10-2020"));
    {
        // The handler has to be in place before the click that opens the look-up.
        auto closed = test::onModal<FrmBillingHelp>([](FrmBillingHelp& help) { help.reject(); });
        window.CmdHelp->click();
    }
    EXPECT_EQ(window.Text1->text(), QStringLiteral("01-10-2020"));
    EXPECT_TRUE(window.selectedCycle().isEmpty());
    // The date still standing in the box selects nothing: deletion goes by the picked cycle.
    window.cmddelete->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("No Interest Cycle Selected."));
    {
        auto picked = test::onModal<FrmBillingHelp>([](FrmBillingHelp& help) {
            // Row 1 holds the highest number, so the click on row 2 picks 0001.
            EXPECT_EQ(help.grid->text(1, 3), QStringLiteral("0002"));
            help.grid_Click(2);
        });
        window.CmdHelp->click();
    }
    EXPECT_EQ(window.Text1->text(), QStringLiteral("01-04-2020"));
    EXPECT_EQ(window.Text2->text(), QStringLiteral("30-06-2020"));
    EXPECT_EQ(window.selectedCycle(), QStringLiteral("0001"));
    window.cmddelete->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Interest Cycle Deleted Successfully."));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::None);
    EXPECT_EQ(numbers(), QStringList{"0002"});
}

}  // namespace
