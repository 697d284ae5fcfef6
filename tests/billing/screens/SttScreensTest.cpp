/*
 * Takes one commodity sale through the whole life of its transaction tax: calculated on one
 * screen, then posted, reposted and cancelled on the other. The screens share nothing but the
 * session and the database, so the calculation has to run first for the posting to find an amount.
 * The dialog list is emptied between stages because every check compares it as a whole.
 */
#include "TestDatabase.h"
#include "billing/screens/taxes/STTCAL.h"
#include "billing/screens/taxes/STT_Post.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace velto;
using namespace velto::billing;

namespace {

class SttScreensTest : public test::DatabaseTest {
protected:
    SttScreensTest() {
        session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NCDEX")};
        session.currentExchange = QStringLiteral("MCX");
        session.vars.loginUserId = QStringLiteral("CLERK");
        insert(tables::USERFILE, {{"USERID", "CLERK"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "BANK"}, {"PAR_NAME", "Clearing bank"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C001"}, {"PAR_NAME", "C001 name"}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C001"}, {"EXCHANGE", "MCX"}});
        // An UPDATE adds no row, so this relies on an MCX parameter row being present already. The
        // posting screen shows COMCLGBANK as its bank account and takes the name from the party
        // inserted above.
        db().execute(QStringLiteral("UPDATE %1 SET COMCLGBANK = 'BANK', MTMDAYS = 1 WHERE EXCHANGE = 'MCX'")
                         .arg(table(tables::CUPARA)));
        // A sale, hence the negative quantity. Its value of 100000 x 1 at the screen's rate of
        // 0.0170 percent gives a tax of 17, the amount posted below.
        insert(tables::COTRNMAST, {{"TRADE_DATE", day},
                                   {"EXCHANGE", "MCX"},
                                   {"CLIENTCODE", "C001"},
                                   {"INSTRUMENT_TYPE", "FUTCOM"},
                                   {"SYMBOL", "GOLD"},
                                   {"EXPIRYDATE", day.addMonths(1)},
                                   {"TRN_QTY", -100000},
                                   {"TRADEPRICE", 1},
                                   {"TRADESTATUS", "11"}});
    }

    // Member initialisers run before the constructor body, so the trade inserted there can use
    // this date although it is declared further down.
    const QDate day{2024, 1, 5};  // a Friday
};

TEST_F(SttScreensTest, CalculatedThenPostedAndPostedAgainOnYes) {
    STTCAL calculation(session);
    EXPECT_EQ(calculation.windowTitle(), QStringLiteral("STT Calculation"));
    EXPECT_EQ(calculation.Combo1->currentText(), QStringLiteral("MCX"));
    EXPECT_EQ(calculation.Text3->text(), QStringLiteral("0.0170"));
    calculation.Text1->setText(QStringLiteral("c001"));
    calculation.Text1_LostFocus();
    EXPECT_EQ(calculation.Text1->text(), QStringLiteral("C001")) << "upper-cased before the test";
    calculation.Text2->setText(QStringLiteral("nobody"));
    calculation.Text2_LostFocus();
    // Both client fields are emptied so that the calculation runs without a client choice, in
    // particular without the code just refused.
    calculation.Text1->clear();
    calculation.Text2->clear();
    calculation.Text4->setText(QStringLiteral("05-01-2024"));
    calculation.Command1_Click();
    // The complete list is compared, which also proves that C001 passed without a message.
    EXPECT_EQ(dialogs.texts(), (QStringList{"Invalid Client Code!", "STT Calculated Successfully for :05-Jan-2024"}));

    dialogs.messages.clear();
    STT_Post posting(session);
    EXPECT_EQ(posting.windowTitle(), QStringLiteral("CTT Posting"));
    EXPECT_EQ(posting.Text2->text(), QStringLiteral("BANK"));
    EXPECT_EQ(posting.Text3->text(), QStringLiteral("Clearing bank"));
    // Six digits are accepted and rewritten with dashes and a full year. Leaving the field also
    // fills the posting date, Friday plus one working day being Monday the 8th, and puts the trade
    // date into the narration.
    posting.Text4->setText(QStringLiteral("050124"));
    posting.Text4_LostFocus();
    EXPECT_EQ(posting.Text4->text(), QStringLiteral("05-01-2024"));
    EXPECT_EQ(posting.Text5->text(), QStringLiteral("08-01-2024")) << "a Friday with MTM days 1";
    EXPECT_EQ(posting.Text1->text(), QStringLiteral("Security Transaction Tax(F&O)-05-01-2024"));
    posting.Command1_Click();
    // The first posting asks nothing. The second finds it and asks, so the answer must be queued
    // before the click.
    dialogs.answers.push_back(ui::Answer::Yes);
    posting.Command1_Click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"STT Posted Successfully", "STT already Posted!,Do you Want to RePost?",
                                            "STT Posted Successfully"}));
    // Still one debit and one credit of 17 after two postings: the repost replaced the first pair
    // and did not add to it.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 WHERE BILLNO = 'FSTT' ORDER BY DEBIT DESC")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"C001|17|0", "BANK|0|17"}));

    dialogs.messages.clear();
    // With this box ticked the same button removes the posting, and it does so without asking.
    posting.Check1->setChecked(true);
    posting.Text2->clear();  // the bank account plays no part in a removal
    posting.Command1_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("STT Posting for 05-01-2024 Cancelled Successfully")});
    EXPECT_EQ(count(tables::PARTYTRN), 0);
}

}  // namespace
