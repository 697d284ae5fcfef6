/*
 * Checks the window that lists, day by day, the task marks stored for an exchange. The fixture
 * stores three DAYTASK rows and sets the session's current exchange; a test then sets the exchange
 * and both dates, calls Command1_Click and reads the grid back as text. Headings stand in row 0
 * and column 0 is hidden, so the data begin at row 1, column 1.
 */
#include "TestDatabase.h"
#include "batch/screens/dlytask.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::batch;

namespace {

class DailyTaskListTest : public test::DatabaseTest {
protected:
    DailyTaskListTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("BSE");
        const QString sql =
            QStringLiteral(
                "INSERT INTO %1 (EXCHANGE, DDATE, TRDIMP, RATEIMP, DLYMTM, MARGIMP, MARGPOST, CONTNOTE) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(table(tables::DAYTASK));
        // The second value is a null of string type: it is stored as an empty mark and must show
        // as an empty cell.
        const QVariant ok = QStringLiteral("OK"), none = QVariant(QMetaType(QMetaType::QString));
        // Stored out of date order, one day missing, a mark left empty.
        db().execute(sql, {QStringLiteral("NSE"), QDate(2026, 3, 4), ok, ok, none, ok, ok, ok});
        db().execute(sql, {QStringLiteral("NSE"), QDate(2026, 3, 2), ok, ok, ok, ok, ok, ok});
        db().execute(sql, {QStringLiteral("BSE"), QDate(2026, 3, 3), ok, ok, ok, ok, ok, ok});
    }

    static QStringList row(const grid::Grid& g, int r) {
        QStringList cells;
        for (int c = 1; c < g.cols(); ++c)
            cells << g.displayText(r, c);
        return cells;
    }
};

TEST_F(DailyTaskListTest, OpensOnTheCurrentExchangeAndTodayAndTheLastDayFollowsTheFirst) {
    dlytask w(session);
    EXPECT_EQ(w.windowTitle(), "Daily Task Check List");
    EXPECT_EQ(w.Command1->text(), "&Show");
    EXPECT_EQ(w.Command2->text(), "&Exit");
    EXPECT_EQ(w.Combo1->currentText(), "BSE");
    EXPECT_EQ(w.DTP1->date(), w.DTP2->date());
    EXPECT_EQ(w.Grid1->rows(), 1) << "empty until the first Show";
    w.DTP2->setDate(QDate(2026, 3, 31));
    w.DTP1->setDate(QDate(2026, 3, 2));
    // Leaving the first date moves the last date to it, here from 31-03 back to 02-03, even though
    // the range was valid as it stood.
    w.DTP1_LostFocus();
    EXPECT_EQ(w.DTP2->date(), QDate(2026, 3, 2));
}

TEST_F(DailyTaskListTest, ShowsOneRowPerMarkedDayOfTheChosenExchangeInDateOrder) {
    const QStringList headings{"Date", "TRDIMP", "RATEIMP", "DLYMTM", "MARGIMP", "MARGPOST", "CONTNOTE"};
    const QStringList second{"02-03-2026", "OK", "OK", "OK", "OK", "OK", "OK"};
    const QStringList fourth{"04-03-2026", "OK", "OK", "", "OK", "OK", "OK"};
    struct Case {
        const char* exchange;
        QDate from, to;
        QList<QStringList> rows;
    };
    // Both ends of the range are inclusive, as 04-03 to 04-03 shows. NSE has no row for 03-03, so
    // BSE's row of that day must not appear, and a reversed range gives an empty list.
    const Case cases[] = {
        {"NSE", QDate(2026, 3, 1), QDate(2026, 3, 5), {second, fourth}},
        {"NSE", QDate(2026, 3, 4), QDate(2026, 3, 4), {fourth}},
        {"NSE", QDate(2026, 3, 3), QDate(2026, 3, 3), {}},
        {"NSE", QDate(2026, 3, 5), QDate(2026, 3, 1), {}},
        {"BSE", QDate(2026, 3, 1), QDate(2026, 3, 2), {}},
    };
    // One window serves all the cases, so each Show must also clear the rows of the one before.
    dlytask w(session);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exchange) + " " + c.from.toString().toStdString());
        w.Combo1->setCurrentText(QString::fromLatin1(c.exchange));
        w.DTP1->setDate(c.from);
        w.DTP2->setDate(c.to);
        w.Command1_Click();
        // Stops the test on a wrong row count, before the loop reads rows that may not exist.
        ASSERT_EQ(w.Grid1->rows(), 1 + c.rows.size());
        EXPECT_EQ(row(*w.Grid1, 0), headings);
        for (int r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(row(*w.Grid1, r + 1), c.rows[r]);
        EXPECT_EQ(w.Grid1->colWidth(0), 0);
    }
}

}  // namespace
