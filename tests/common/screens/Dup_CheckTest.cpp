/*
 * Drives the duplicate checking window through its public widgets: how it opens, how the chosen
 * check sets the date box, what Show lists, and how it follows an error message. Show reads the
 * exchange, the chosen check and the date at the moment it runs, so the tests set these first and
 * then look at the grid. Messages are collected in dialogs, where a test can count them.
 */
#include "GridCells.h"
#include "Modal.h"
#include "TestDatabase.h"
#include "common/ErrorReporter.h"
#include "common/screens/Dup_Check.h"
#include "platform/db/DbError.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

using namespace velto;

namespace {

class Dup_CheckTest : public test::DatabaseTest {
protected:
    // Runs before any window is built, because the window takes its exchange list and its
    // selection from the session. The current exchange is the second of three, so merely selecting
    // the first would be noticed.
    void SetUp() override {
        session.exchanges = QStringList{QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("BSE");
    }
    // The expiry date is the same for every contract, so rows with one name and exchange are
    // duplicates of each other.
    void contract(const char* exchange, const char* name) {
        insert(tables::CUCONTRACTS, {{"EXCHANGE", QString::fromLatin1(exchange)},
                                     {"CONTNAME", QString::fromLatin1(name)},
                                     {"EXPIRYDATE", QDate(2024, 6, 26)}});
    }
};

TEST_F(Dup_CheckTest, OpensOnTheCurrentExchangeWithContractChosen) {
    Dup_Check window(session);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Duplicate Checking"));
    ASSERT_EQ(window.cboExchange->count(), 3);
    EXPECT_EQ(window.cboExchange->currentText(), QStringLiteral("BSE"));
    EXPECT_TRUE(window.optContract->isChecked());
    EXPECT_TRUE(window.txtDate->text().isEmpty());
    EXPECT_EQ(window.txtDate->maxLength(), 10);
    EXPECT_EQ(window.Grid1->rowCount(), 0);
    EXPECT_EQ(window.cmdShow->text(), QStringLiteral("Show(F8)"));
    EXPECT_EQ(window.cmdExit->text(), QStringLiteral("Exit(Esc)"));
    EXPECT_EQ(window.mnuShow->shortcut(), QKeySequence(Qt::Key_F8));
}

// Closing rate and user id work on a date and fill in today; the other checks empty the box.
TEST_F(Dup_CheckTest, ChoosingACheckSetsTheDate) {
    Dup_Check window(session);
    // Today is taken from the database server, whose clock may differ from this machine's.
    const QString today = db().serverDate().toString(QStringLiteral("dd-MM-yyyy"));
    const struct {
        QRadioButton* option;
        QString date;
    } steps[] = {
        {window.optClosingRate, today},  {window.optUserId, today},        {window.optContract, QString()},
        {window.optClosingRate, today},  {window.optShortCode, QString()}, {window.optClosingRate, today},
        {window.optSettings, QString()},
    };
    for (const auto& step : steps) {
        step.option->click();
        EXPECT_EQ(window.txtDate->text(), step.date) << step.option->text().toStdString();
    }
}

// One window is used for three checks in a row, so each Show must also replace the columns and
// rows of the one before.
TEST_F(Dup_CheckTest, ShowListsTheDuplicatesOfTheChosenExchange) {
    for (int i = 0; i < 3; ++i)
        contract("NSE", "USDINR24JUN");
    // One copy on BSE is no duplicate, although NSE holds three of the same name. The window opens
    // on BSE, so the first Show finds nothing.
    contract("BSE", "USDINR24JUN");
    Dup_Check window(session);
    window.cmdShow_Click();
    EXPECT_EQ(window.Grid1->rowCount(), 0);
    EXPECT_EQ(window.Grid1->columnCount(), 2) << "headings only";

    window.cboExchange->setCurrentText(QStringLiteral("NSE"));
    // The menu action must do the same as the Show button.
    window.mnuShow->trigger();
    EXPECT_EQ(window.Grid1->horizontalHeaderItem(0)->text(), QStringLiteral("CONTNAME"));
    EXPECT_EQ(window.Grid1->horizontalHeaderItem(1)->text(), QStringLiteral("EXPIRYDATE"));
    // Three equal contracts give two rows: the grid lists the copies beyond the first, not the
    // whole group.
    EXPECT_EQ(test::gridColumn(window.Grid1, 0), (QStringList{"USDINR24JUN", "USDINR24JUN"}));
    EXPECT_EQ(test::gridColumn(window.Grid1, 1), (QStringList{"26-06-2024", "26-06-2024"}));
    EXPECT_EQ(window.Grid1->columnWidth(0), 100);

    window.optClosingRate->click();
    window.cmdShow_Click();
    EXPECT_EQ(window.Grid1->columnCount(), 1);
    EXPECT_EQ(window.Grid1->rowCount(), 0);
    EXPECT_EQ(window.Grid1->columnWidth(0), 233) << "room for contract names";

    // The unique key on client and exchange would refuse the second insert, so it is dropped
    // first.
    withoutSettingsKey();  // as older versions left the company
    for (const char* method : {"Charge", "Pay"})
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", "NSE"}, {"BROKERAGEMETHOD", method}});
    window.optSettings->click();
    window.cmdShow_Click();
    EXPECT_EQ(test::gridColumn(window.Grid1, 0), QStringList{"C1"}) << "a client with twin settings rows";
    // For settings the second column counts the client's rows, so both twins appear as one line
    // with a 2.
    EXPECT_EQ(test::gridColumn(window.Grid1, 1), QStringList{"2"});
    EXPECT_EQ(test::gridColumn(window.Grid1, 2), QStringList{"BROKERAGEMETHOD"}) << "what the twins differ in";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Dup_CheckTest, ABadDateIsReportedNotListed) {
    Dup_Check window(session);
    // Choosing the check writes today into the box, so the bad date has to be set after it.
    window.optClosingRate->click();
    window.txtDate->setText(QStringLiteral("31-02-2024"));
    window.cmdShow_Click();
    // Stops the test here if there is no message, as the next check reads the last one.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("A date is not in its form")))
        << dialogs.last().text.toStdString();
}

// ShowError gives its message and then calls the function registered here, which opens the window
// and waits in exec() until it is closed.
TEST_F(Dup_CheckTest, FollowsTheDuplicateEntryMessage) {
    QWidget main;
    setDuplicateWindow([&] {
        Dup_Check window(session, &main);
        window.exec();
    });
    {
        // Set up before ShowError, because that call does not return until something closes the
        // window.
        auto duplicates = test::onModal<Dup_Check>([](Dup_Check& window) { window.cmdExit->click(); });
        ShowError(
            db::DbError(db::ora::SubqueryManyRows, QStringLiteral("single-row subquery returns more than one row")));
    }
    // The registered function refers to this test's local main widget, so it must be taken out
    // before the test ends.
    setDuplicateWindow({});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Duplicate Entry Exist in Data!"));
}

}  // namespace
