/*
 * Drives the interest screen through its buttons and fields, from picking a cycle to calculating,
 * viewing, printing, posting and deleting its entries. The steps depend on each other: a cycle has
 * to be created and picked before the calculation, and the posting follows the calculation.
 * Handlers set up beforehand answer the windows that open modally, a print pipe catches the
 * printed report, and the posted lines are checked by SQL in the ledger table. A second test
 * covers look-ups closed without a pick and the date field.
 */
#include "InterestFixture.h"
#include "Modal.h"
#include "PrintPipe.h"
#include "accounts/InterestCycles.h"
#include "accounts/screens/FrmBillingHelp.h"
#include "accounts/screens/FrmIntCalc.h"
#include "common/screens/FrmMG13.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;

namespace {

// A year's book of six clients on NSE and BSE, their MCX balances beside,
// and the interest screen tried as a new user would.
class FrmIntCalcTest : public test::InterestFixture {
protected:
    FrmIntCalcTest() {
        seedChart();
        postYear();
        // Both exchanges that the test posts on get a financial year that holds the cycle and the
        // posting date of 31 December.
        for (const char* exchange : {"NSE", "MCX"})
            db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ? WHERE EXCHANGE = ?")
                             .arg(session.table(tables::CUPARA)),
                         {QDate(2024, 4, 1), QDate(2025, 3, 31), QString::fromLatin1(exchange)});
        account("INTT", "INTEREST RECEIVED", "Revenue", "Interest");
        // Dated the day before the cycle starts on 1 October, so the debit is already owed when
        // the cycle opens and MCX has interest to post.
        move("C001", QDate(2024, 9, 30), -100000, {}, QStringLiteral("MCX"));
        report::setSite({site.path(), site.filePath("clerk"), pipe.command});
    }
    // Runs before the members are destroyed, so the report site no longer names the temporary
    // folder when that folder is removed.
    ~FrmIntCalcTest() override { report::setSite({}); }

    // Declared before pipe, which is built from its path; members are initialised in the order
    // they are declared.
    QTemporaryDir site;
    test::PrintPipe pipe{site.path()};
};

TEST_F(FrmIntCalcTest, ACycleIsCalculatedViewedPrintedPostedPerExchangeAndDeleted) {
    ASSERT_EQ(accounts::createInterestCycle(session, QDate(2024, 10, 1), QDate(2024, 12, 31)).text,
              "Interest Cycle is created successfully.");
    accounts::FrmIntCalc window(session);
    {
        // The handler has to be in place before the click, because the help opens modally and the
        // click returns only once it is closed. The inner block ends the handler's life before the
        // next one is set up.
        auto picked =
            test::onModal<accounts::FrmBillingHelp>([](accounts::FrmBillingHelp& help) { help.grid_Click(1); });
        window.mnuintcycleselection_Click();
    }
    EXPECT_EQ(window.Text1->text(), "01-10-2024");
    EXPECT_EQ(window.Text2->text(), "31-12-2024");
    EXPECT_EQ(window.cycleNo, "0001");
    {
        auto closed = test::onModal<accounts::FrmBillingHelp>([](accounts::FrmBillingHelp& help) { help.reject(); });
        window.mnuintcycleselection_Click();
    }
    EXPECT_EQ(window.cycleNo, "0001") << "closed without a pick: the selection stays";
    window.Text5->setText(QStringLiteral("18"));
    window.Command2->click();
    EXPECT_EQ(dialogs.last().text, "Interest Calculated.");
    // The three options are viewed in turn from the one calculation above, without calculating
    // again.
    for (QRadioButton* option : {window.Option1, window.Option2, window.Option3}) {
        option->setChecked(true);
        auto viewed = test::onModal<FrmMG13>(
            [](FrmMG13& viewer) { EXPECT_TRUE(viewer.windowTitle().startsWith(QStringLiteral("Interest Report"))); });
        window.Command1->click();
    }
    window.Option1->setChecked(true);
    window.Command4->click();
    EXPECT_TRUE(pipe.printed().contains(QStringLiteral("Interest From 01-10-2024 To 31-12-2024")));

    window.Text7->setText(QStringLiteral("31-12-2024"));
    window.Text8->setText(QStringLiteral("Interest on debit balance"));
    window.Text6->setText(QStringLiteral("INTT"));
    // The exchange is read from Combo1 at the click, so one calculation is posted exchange by
    // exchange.
    const auto postOn = [&](const char* exchange) {
        window.Combo1->setCurrentText(QString::fromLatin1(exchange));
        window.Command7->click();
        EXPECT_EQ(dialogs.last().text, "Interest Posted Successfully.") << exchange;
    };
    postOn("NSE");
    postOn("MCX");
    // NSE is posted a second time on purpose: the query below would find doubled lines if the new
    // posting were added to the first.
    postOn("NSE");
    const QString ledger = table(tables::PARTYTRN);
    EXPECT_GT(count(tables::PARTYTRN, QStringLiteral("BILLNO LIKE 'PEN/0001/%' AND EXCHANGE = 'MCX'")), 0);
    // Selects the groups that break the rule, so an empty result passes. The prefix PEN/0001/ has
    // nine characters, so SUBSTR from 10 gives the rest of the bill number, the client. Two lines
    // numbered 1 and 2 satisfy the last condition, 3 = 2 * 2 - 1; a doubled pair would give 6
    // against 7. With no lines posted the result would be empty too, which is why the count above
    // is needed.
    EXPECT_TRUE(rows(QStringLiteral("SELECT EXCHANGE, SUBSTR(BILLNO, 10) FROM %1 WHERE BILLNO LIKE 'PEN/0001/%' "
                                    "GROUP BY EXCHANGE, SUBSTR(BILLNO, 10) HAVING COUNT(DISTINCT CONTROLNO) <> 1 "
                                    "OR SUM(DEBIT) <> SUM(CREDIT) OR SUM(TRNSLNO) <> 2 * COUNT(*) - 1")
                         .arg(ledger))
                    .isEmpty())
        << "one balanced set of lines per client and exchange";
    // Combo1 still holds NSE from the last posting. The second round finds nothing left to delete
    // and reports the same success, and the MCX lines stay.
    for (int i = 0; i < 2; ++i) {
        window.Command9->click();
        EXPECT_EQ(dialogs.last().text, "Entry Deleted Successfully.");
    }
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO LIKE 'PEN/0001/%' AND EXCHANGE = 'NSE'")), 0);
    EXPECT_GT(count(tables::PARTYTRN, QStringLiteral("BILLNO LIKE 'PEN/0001/%' AND EXCHANGE = 'MCX'")), 0);

    // The work tables are this session's: another workstation on the same
    // company has none of them.
    std::unique_ptr<db::Connection> other = database.connect();
    EXPECT_THROW(other->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(accounts::interest::kDetail)),
                 db::DbError);
}

TEST_F(FrmIntCalcTest, LookUpsClosedWithoutAPickLeaveTheFields) {
    accounts::FrmIntCalc window(session);
    window.Text3->setText(QStringLiteral("C001"));
    window.Text10->setText(QStringLiteral("C003"));
    {
        auto closed = test::onModal<QDialog>([](QDialog& help) { help.reject(); });
        window.Command3_Click();
    }
    EXPECT_EQ(window.Text10->text(), "C003");
    window.Command2->click();
    EXPECT_EQ(dialogs.last().text, "No Interest Cycle Selected.");
    // Six digits are read as day, month and two-digit year, so 150724 becomes 15-07-2024. The
    // handler is called directly because setting the text moves no focus.
    window.Text7->setText(QStringLiteral("150724"));
    window.Text7_LostFocus();
    EXPECT_EQ(window.Text7->text(), "15-07-2024");
    // Day 32 of month 13 is no date, so the field is refused with a message.
    window.Text7->setText(QStringLiteral("321324"));
    window.Text7_LostFocus();
    EXPECT_EQ(dialogs.last().text, "Invalid Date");
}

}  // namespace
