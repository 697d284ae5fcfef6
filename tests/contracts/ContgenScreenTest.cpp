/*
 * Walks through the contract numbering window once, from opening it to a mistyped date, on a
 * database with one client and one trade. The test calls the handlers itself after setting the
 * fields, then looks at the request they yield, the note written to the register and the messages
 * shown. The steps build on each other, so the message counts include earlier ones.
 */
#include "TestDatabase.h"
#include "contracts/screens/contgen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace velto::contracts {
namespace {

class ContgenScreenTest : public test::DatabaseTest {};

TEST_F(ContgenScreenTest, NumbersTheDayItsFieldsNameAndShowsWhereTheRegisterStands) {
    session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
    // The window opens on the session's current exchange, MCX, while the trade is on NSE, so the
    // test has to switch it.
    session.currentExchange = QStringLiteral("MCX");
    // The initialization date comes before the day of the trade, so the day to be numbered falls
    // within the register's period.
    db().execute(QStringLiteral("UPDATE %1 SET COCONTINITDATE = ?").arg(table(tables::CUPARA)), {QDate(2015, 4, 1)});
    insert(tables::CUPARTYMST, {{"PAR_CODE", "A01"}, {"BRANCHIND", "BR1"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "A01"}, {"EXCHANGE", "NSE"}, {"CONTRACTGENERATE", "Y"}});
    insert(tables::CUTRNMAST, {{"CLIENTCODE", "A01"},
                               {"TRADE_DATE", QDate(2015, 4, 10)},
                               {"EXCHANGE", "NSE"},
                               {"TRADESTATUS", "11"},
                               {"TRADEPRICE", 62.5},
                               {"TRN_QTY", 1000}});

    contgen screen(session);
    EXPECT_EQ(screen.Combo2->currentText(), "MCX");
    // No note has been numbered yet, so there is no last day to show. After the run the same field
    // holds 10-04-2015.
    EXPECT_EQ(screen.Text5->text(), "");
    screen.Combo2->setCurrentText(QStringLiteral("NSE"));
    // A date typed without dashes is normalised, and the last day follows the first.
    screen.Text1->setText(QStringLiteral("100415"));
    // Setting the text from code moves no focus, so the handler is called by hand; it corrects the
    // date and fills the last day.
    screen.Text1_LostFocus();
    EXPECT_EQ(screen.Text1->text(), "10-04-2015");
    EXPECT_EQ(screen.Text4->text(), "10-04-2015");
    const NumberingRequest r = screen.request();
    EXPECT_EQ(r.exchange, "NSE");
    EXPECT_EQ(r.from, QDate(2015, 4, 10));
    EXPECT_EQ(r.to, QDate(2015, 4, 10));
    EXPECT_FALSE(r.custodial);

    screen.Command2_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Message");
    EXPECT_EQ(dialogs.messages[0].text, "Contract Note Generated Successfully");
    EXPECT_EQ(screen.Text5->text(), "10-04-2015");
    // The register was empty, so the first serial is 1, written after the exchange it was numbered
    // for.
    EXPECT_EQ(value(QStringLiteral("SELECT CONTNO FROM %1").arg(table(tables::CUPARTYCONT))), "NSE/1");

    // The form of the date is right but February has no 31st, so this tests the calendar and not
    // the pattern.
    screen.Text4->setText(QStringLiteral("31-02-2015"));
    screen.Text4_LostFocus();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, "Invalid Date");
    EXPECT_EQ(dialogs.messages[1].title, "Validate");
}

}  // namespace
}  // namespace velto::contracts
