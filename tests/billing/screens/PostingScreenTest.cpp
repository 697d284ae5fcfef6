/*
 * Drives the posting window and its prompt windows through their widgets and public methods, then
 * checks fields, stored rows and recorded dialogs. The session is prepared before a window is
 * built, because the window shows its exchange and switches as soon as it is constructed. Windows
 * that open modally get their handler before the call that opens them, while plain message boxes
 * take answers from a queue in dialogs. Dates and exchange feed one another through the LostFocus
 * handlers, which the tests call by hand.
 */
#include "FuturesBillRunTest.h"
#include "Modal.h"
#include "billing/screens/DETAIL.h"
#include "billing/screens/MessageFrm.h"
#include "billing/screens/Postingcheck.h"
#include "billing/screens/posting.h"
#include "brokerage/screens/brokcheck.h"
#include "masters/screens/GSTStatecode.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velto;
using namespace velto::billing;

namespace {

class PostingScreenTest : public test::FuturesBillRunTest {
protected:
    // The exchanges must be in the session before a test constructs its window, as Combo1 is
    // expected to show NSE straight away.
    PostingScreenTest() {
        session.exchanges = {"NSE", "BSE", "MCX"};
        session.currentExchange = QStringLiteral("NSE");
    }
};

TEST_F(PostingScreenTest, OpensOnTodayWithTheCompanysSwitches) {
    session.vars.newBillSys = QStringLiteral("Y");
    session.vars.companyName = QStringLiteral("ZIRFU CAPITAL");
    posting w(session, nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Bill Posting ( MTM+Expiry )"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(w.billType, QStringLiteral("DLYMTM"));
    EXPECT_EQ(w.DTP1->date(), QDate::currentDate());
    EXPECT_EQ(w.DTP2->date(), QDate::currentDate());
    EXPECT_TRUE(w.Check4->isChecked() && !w.Check4->isEnabled()) << "one way of billing, shown as such";
    EXPECT_FALSE(w.Check2->isChecked());
    EXPECT_EQ(w.capLinkOwner, QStringLiteral("SYSADM"));
    EXPECT_TRUE(w.capLinkName.isEmpty());
    EXPECT_FALSE(w.mnuOption->isEnabled()) << "nothing attached under the option screen's name";

    // The second window differs in both the billing switch and the company name. Check4 stays
    // ticked either way, while Check2 turns from off to on.
    session.vars.newBillSys = QStringLiteral("N");
    session.vars.companyName = QStringLiteral("ACME");
    posting plain(session, nullptr);
    EXPECT_TRUE(plain.Check4->isChecked()) << "whatever the company's old choice";
    EXPECT_TRUE(plain.Check2->isChecked());
    // Opened twice, the cross-currency symbols stand once each.
    for (const char* symbol : {"EURUSD", "GBPUSD", "USDJPY"})
        EXPECT_EQ(count(tables::TRNX_SYMB, "SYMBOL = ?", {symbol}), 1) << symbol;
}

// One rule for the posting date and the previous day, whichever way the
// dates are reached.
TEST_F(PostingScreenTest, DatesOfTheDayTheBillTypeAndTheExchange) {
    // One MTM day counts in working days: Thursday 6 June 2024 posts on Friday 7 June, and an
    // expiry on that Thursday posts on Monday 10 June, past the weekend.
    parameters({{"MTMDAYS", 1}});
    posting w(session, nullptr);
    struct Case {
        QDate trade;
        bool expiry;
        QDate postingDate, previousDay;
    } cases[] = {
        {{2024, 6, 6}, false, {2024, 6, 7}, {2024, 6, 5}},        // Thursday: Friday
        {{2024, 6, 6}, true, {2024, 6, 10}, {2024, 6, 5}},        // expiry: the working day after
        {{2023, 11, 13}, false, {2023, 11, 14}, {2023, 11, 12}},  // after the Sunday session
    };
    // The bill type is clicked before the date is left, since the handler works out the posting
    // date from both. setDate moves no focus, so DTP1_LostFocus has to be called explicitly; it
    // also copies the trade date into DTP2.
    for (const Case& c : cases) {
        (c.expiry ? w.Option2 : w.Option1)->click();
        w.DTP1->setDate(c.trade);
        w.DTP1_LostFocus();
        EXPECT_EQ(w.DTP2->date(), c.trade);
        EXPECT_EQ(w.DTP3->date(), c.postingDate) << c.trade.toString().toStdString() << c.expiry;
        EXPECT_EQ(w.DTP9->date(), c.previousDay) << c.trade.toString().toStdString();
    }
    w.Option2->click();
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Expiry Date"));
    // The window is not shown in this test, so isVisible() would be false for any child.
    // isVisibleTo() asks whether the field would appear together with its window.
    EXPECT_FALSE(w.DTP2->isVisibleTo(&w));
    w.Option1->click();
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Trade Date From"));
    EXPECT_TRUE(w.DTP2->isVisibleTo(&w));

    // Another exchange's MTM days, and the expiry day kept.
    parameters({{"MTMDAYS", 0}}, QStringLiteral("BSE"));
    // The exchange changes last, so that leaving Combo1 has to redo the posting date by itself.
    // With BSE's zero MTM days the expiry of 6 June posts on 6 June, where NSE's one day gave 10
    // June.
    w.Option2->click();
    w.DTP1->setDate(QDate(2024, 6, 6));
    w.Combo1->setCurrentText(QStringLiteral("BSE"));
    w.Combo1_LostFocus();
    EXPECT_EQ(w.mtmDays, 0);
    EXPECT_EQ(w.DTP3->date(), QDate(2024, 6, 6));
}

// The daily batch's way: load, choose, fill, set Post_Range, Proceed.
TEST_F(PostingScreenTest, TheBatchDrivesOneDayThroughProceed) {
    session.vars.batchMode = true;
    futures("C001", 1000, 83.0);
    closing(83.1);
    posting w(session, nullptr);
    // No LostFocus handler is called on this path, so the posting date in DTP3 and the previous
    // day in DTP9 are given outright instead of being derived.
    w.Option1->click();
    w.Combo1->setCurrentText(exchange);
    w.DTP1->setDate(day);
    w.DTP2->setDate(day);
    w.DTP3->setDate(day.addDays(1));
    w.DTP9->setDate(previous);
    w.Check1->setChecked(false);
    // Must be set before Proceed, which clears it again when both ends of the range are the same
    // day.
    w.Post_Range = true;
    w.Command4_Click();
    EXPECT_FALSE(w.Post_Range) << "one day is no range";
    EXPECT_TRUE(w.runOk);
    // ASSERT ends the test here on a wrong count, so that first() is not called on an empty list.
    ASSERT_EQ(w.rangeResult().days.size(), 1);
    EXPECT_TRUE(w.rangeResult().days.first().posted());
    // The gross amount is quantity times price move: 1000 bought at 83.0 and closed at 83.1 gives
    // 1000 x 0.1 = 100.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTID, GROSSAMT FROM %1").arg(table(tables::CUBILL))),
              QStringList({"C001|100"}));
    for (const ui::Message& m : dialogs.messages)
        EXPECT_NE(m.title, QStringLiteral("Message")) << m.text.toStdString();
}

TEST_F(PostingScreenTest, ValidateListsTheCodesAndMissingPostingOpens) {
    // The client is created without a state and then given a trade, so that validating the day
    // comes across him.
    client(QStringLiteral("NOSTATE"), {}, {}, QStringLiteral("HO"));
    futures("NOSTATE", 1000, 83.0);
    posting w(session, nullptr);
    w.DTP1->setDate(day);
    QStringList listed;
    // The handler has to stand ready before Validate(), because a modal window holds its caller
    // until it closes. Reading starts at row 1, with the client code in column 1.
    auto list = test::onModal<masters::GSTStatecode>([&](masters::GSTStatecode& g) {
        for (int row = 1; row < g.fpSpread1->rows(); ++row)
            listed << g.fpSpread1->text(row, 1);
    });
    // The result is true although a client was listed: a missing GST state is reported but does
    // not fail the validation.
    EXPECT_TRUE(w.Validate());
    EXPECT_EQ(dialogs.last().text, QStringLiteral("GST State Code not Defined in Client Master"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(listed, QStringList({"NOSTATE"}));

    auto check = test::onModal<Postingcheck>([](Postingcheck& p) { p.Command2->click(); });
    w.mnuMissing->trigger();
    EXPECT_TRUE(check.shown());
}

TEST_F(PostingScreenTest, TheRunsQuestionsInTheirWindows) {
    // The prompts are called without a posting window or a run, so each check ties one button to
    // the bool that the run would receive.
    PostingPrompts prompts(session, nullptr);
    auto confirm = test::onModal<MessageFrm>([](MessageFrm& m) {
        EXPECT_EQ(m.Text1->text(), QStringLiteral("-0.50"));
        m.Command2->click();  // "CANCEL"
    });
    // The difference reaches the window as text with two decimals, -0.5 as -0.50, and CANCEL comes
    // back as false.
    EXPECT_FALSE(prompts.confirmTrialDifference(-0.5));
    auto check = test::onModal<brokerage::brokcheck>([](brokerage::brokcheck& b) {
        EXPECT_EQ(b.MSHFlexGrid1->text(0, 2), QStringLiteral("Reason"));
        EXPECT_EQ(b.MSHFlexGrid1->text(1, 1), QStringLiteral("C009"));
        EXPECT_EQ(b.MSHFlexGrid1->text(1, 2), QStringLiteral("Brokerage Not Defined/Calculated"));
        b.Command1->click();  // "Continue"
    });
    EXPECT_TRUE(prompts.continueWithoutBrokerage({QStringLiteral("C009")}));
    auto taxes = test::onModal<DETAIL>([](DETAIL& d) { d.Command1->click(); });  // "&Exit"
    // Leaving the tax window by its exit button counts as a refusal.
    EXPECT_FALSE(prompts.confirmTaxExemptions(day, exchange, {}));
    // This question is a message box and not a window of its own, so its answer is queued before
    // the call.
    dialogs.answers.push_back(ui::Answer::Yes);
    EXPECT_TRUE(prompts.continueWithoutReferenceRate());
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirm"));
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::YesNo);
}

// The members the older batch protocol names, each a call into the logic.
TEST_F(PostingScreenTest, PublicMembersCallTheRunsPhases) {
    futures("C001", -3000, 83.2, 0, "CF", previous);
    closing(83.35);
    posting w(session, nullptr);
    // PCF takes no previous day as an argument, so DTP9 must hold it before the call; the carried
    // position lies on that date.
    w.DTP9->setDate(previous);
    w.PCF(day, exchange, QStringLiteral("DLYMTM"));
    // The one CF row of the previous day leads to two rows on the new day, one brought forward and
    // one carried forward.
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADE_DATE = ? AND TRADESTATUS IN ('BF', 'CF')", {day}), 2);

    futures("C001", 1000, 83.3);
    offlineOrders();
    // Dates go in as dd-MM-yyyy text. The bill number ends in day and month of the first date, so
    // 05-06-2024 gives 0506.
    w.Call_Tr(exchange, QStringLiteral("05-06-2024"), QStringLiteral("06-06-2024"), {});
    EXPECT_EQ(count(tables::PARTYTRN, "BILLNO = 'CNT- 0506' AND PARTY_CD = 'CLTR' AND CREDIT = 25"), 1);
    w.DEL_CallTR(exchange, QStringLiteral("05-06-2024"), QStringLiteral("06-06-2024"), QStringLiteral("C001"));
    // Counted without the account filter used above, so that a leftover line on any account under
    // this bill number would show.
    EXPECT_EQ(count(tables::PARTYTRN, "BILLNO = 'CNT- 0506'"), 0);
}

}  // namespace
