/*
 * Drives the option MTM posting window the way a batch does, by filling boxes and calling their
 * handlers in turn, and checks the messages and the posted lines. The fixture supplies the
 * parties, a control account for each of two exchanges, one short option position and its closing
 * price. Order matters: leaving the exchange box reloads the control account and resets the
 * position date, so the exchange comes first, the date second and Command1 last.
 */
#include "TestDatabase.h"
#include "billing/screens/OPTMTM_Post.h"
#include "common/DateText.h"
#include "masters/ContractName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace velto;
using namespace velto::billing;

namespace {

class OptionMtmScreenTest : public test::DatabaseTest {
protected:
    OptionMtmScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.loginName = QStringLiteral("clerk");
        // The control accounts are entered as parties too. NOSUCH, used below, is not among them.
        for (const char* code : {"C001", "OPTCTRL", "BSECTRL"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code}});
        // Each exchange has its own account, so the account box shows which exchange's parameters
        // were read.
        for (const auto& [exchange, account] : {std::pair{"NSE", "OPTCTRL"}, std::pair{"BSE", "BSECTRL"}})
            db().execute(
                QStringLiteral("UPDATE %1 SET OPTMTMCONTROLAC = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                {account, exchange});
        const QString name = masters::contractName("OPTCUR", "USDINR", expiry);
        // Short 3,000 of the 83.50 call. At the close of 0.12 entered below that comes to 3000 x
        // 0.12 = 360, though the tests count lines and check no amount.
        insert(tables::CUTRNMAST, {{"TRADE_DATE", day},
                                   {"INSTRUMENT_TYPE", "OPTCUR"},
                                   {"SYMBOL", "USDINR"},
                                   {"EXPIRYDATE", expiry},
                                   {"STRIKEPRICE", 83.5},
                                   {"OPTIONTYPE", "CE"},
                                   {"SECURITYNAME", name},
                                   {"TRN_QTY", -3000},
                                   {"MULTIPLIER", 1},
                                   {"CLIENTCODE", "C001"},
                                   {"EXCHANGE", "NSE"},
                                   {"TRADESTATUS", "11"}});
        // Repeats the trade's day, exchange, contract name, strike and option type. Change them on
        // both sides together, or the price no longer belongs to the position.
        insert(tables::CUDAILYPRICE, {{"WDATE", day},
                                      {"EXCHANGE", "NSE"},
                                      {"CONTNAME", name},
                                      {"STRIKEPRICE", 83.5},
                                      {"OPTIONTYPE", "CE"},
                                      {"CLOSPRICE", 0.12}});
    }

    // Set by their initialisers before the constructor body uses them.
    const QDate day{2024, 1, 5};
    const QDate expiry{2024, 1, 29};
};

TEST_F(OptionMtmScreenTest, OpensOnTheServerDateAndPostsAsTheBatchDrivesIt) {
    OPTMTM_Post w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Option MTM Posting"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(readDateText(w.Text1->text()), GetServerDate(session));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("OPTCTRL"));
    EXPECT_TRUE(w.Text5->text().isEmpty()) << "nothing posted yet";
    EXPECT_FALSE(w.Check1->isChecked());

    // The batch: the exchange, the position date, Proceed.
    w.Combo1->setCurrentText(QStringLiteral("BSE"));
    w.Combo1_LostFocus();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("BSECTRL"));
    // Back to NSE before the date is typed, because leaving this box would overwrite the date.
    w.Combo1->setCurrentText(QStringLiteral("NSE"));
    w.Combo1_LostFocus();
    // Six digits are read as day, month and two-digit year and written out in full.
    w.Text1->setText(QStringLiteral("050124"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("05-01-2024"));
    w.Command1_Click();
    // Compares the whole list, so an extra message from an earlier step would fail here too.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Option MTM Posted Successfully")});
    // The bill number holds the client and the position's day and month: C001 on 05-01 gives
    // C001(0501).
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'OPTMTM/C001(0501)'")), 2);

    // The next position date offers it for reversal.
    w.Text1->setText(QStringLiteral("08-01-2024"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text5->text(), QStringLiteral("05-01-2024"));
    // Leaving the exchange box puts the server date back.
    w.Combo1_LostFocus();
    EXPECT_EQ(readDateText(w.Text1->text()), GetServerDate(session));
}

TEST_F(OptionMtmScreenTest, BadDatesAndAccountsAreRefusedInTheirBox) {
    OPTMTM_Post w(session);
    w.Text1->setText(QStringLiteral("31-02-2024"));
    w.Text1_LostFocus();
    w.Text2->setText(QStringLiteral("NOSUCH"));
    w.Text2_LostFocus();
    w.Text2->clear();
    // A good date again, so that the empty account is what stops the posting.
    w.Text1->setText(QStringLiteral("05-01-2024"));
    w.Command1_Click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Invalid Date!", "Invalid Code", "Control A/c is missing"}));
    for (const ui::Message& m : dialogs.messages)
        EXPECT_EQ(m.title, QStringLiteral("Validate"));
    EXPECT_EQ(count(tables::PARTYTRN), 0);
}

}  // namespace
