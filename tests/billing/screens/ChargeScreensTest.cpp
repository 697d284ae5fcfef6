/*
 * Runs the clearing charge, charge posting and expense screens against a test database, mostly by
 * calling their click and lost-focus handlers directly, then reads the widgets, the dialogs and
 * the tables. The session is shared by the screens of a test, and its exchanges, clearing password
 * and financial year are set before a screen is built. What one screen stores another uses: the
 * expense master supplies the defaults that the schedule fills in.
 */
#include "Modal.h"
#include "TestDatabase.h"
#include "billing/clearing/ClearingSlabs.h"
#include "billing/screens/AttachScreens.h"
#include "billing/screens/Exp_Mst.h"
#include "billing/screens/Exp_Posting.h"
#include "billing/screens/Exp_Sch.h"
#include "billing/screens/FrmClearingChargesEntry.h"
#include "billing/screens/PLEDGE_TXN_COM.h"
#include "common/DateText.h"
#include "platform/grids/Grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace velto;
using namespace velto::billing;

namespace {

class ChargeScreensTest : public test::DatabaseTest {
protected:
    ChargeScreensTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
        clearing::setClearingPassword(session, QStringLiteral("Right1"));
        const QDate today = GetServerDate(session);
        // The financial year is stretched six months to either side of the server's date, so
        // entries dated today fall inside it whenever the test runs.
        db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ?").arg(table(tables::CUPARA)),
                     {today.addMonths(-6), today.addMonths(6)});
    }
};

TEST_F(ChargeScreensTest, TheSlabMasterOpensOnlyToItsPassword) {
    FrmClearingChargesEntry w(session);
    EXPECT_EQ(dialogs.texts(), QStringList());
    EXPECT_EQ(w.windowTitle(), "Clearing Charges");
    EXPECT_EQ(w.txtfirmnumber->text(), "QUTAVNSE");
    // True when all six controls are enabled. One closed control is enough to make it false, so a
    // false result does not show that all of them are closed.
    const auto open = [&] {
        return w.Command1->isEnabled() && w.Command6->isEnabled() && w.Command7->isEnabled() &&
               w.txtexcd->isEnabled() && w.txtfirmnumber->isEnabled() && w.txtowncode->isEnabled();
    };
    EXPECT_FALSE(open());
    // The case of the letters counts: right1 is refused where Right1 opens. The wrong password
    // comes last, which shows that an opened screen closes again and leaves a bad password in the
    // box for the save below.
    for (const auto& [typed, opens] : {std::pair{"right1", false}, {"Right1", true}, {"Wrong", false}}) {
        w.txtpassword->setText(typed);
        w.txtpassword_LostFocus();
        EXPECT_EQ(open(), opens) << typed;
    }
    // Save checks the password again, whatever the buttons showed.
    w.txtowncode->setText("C1");
    // The handler is called directly because click() does nothing on a disabled button. The
    // password box still holds "Wrong", so no row may be written.
    w.Command1_Click();
    EXPECT_EQ(count(tables::TXNCHARGES), 0);
    w.txtpassword->setText("Right1");
    w.txtpassword_LostFocus();
    w.txtexcd->setCurrentText("BSE");
    // Leaving the exchange box rewrites the end of the firm number, from QUTAVNSE to QUTAVBSE.
    w.txtexcd_LostFocus();
    EXPECT_EQ(w.txtfirmnumber->text(), "QUTAVBSE");
    w.txtowncode->setText("C1");
    // The leading number is what counts: "12.5abc" is stored as 12.5.
    w.box("FUT")->setText("12.5abc");
    w.Command1_Click();
    EXPECT_EQ(dialogs.texts().back(), "Data Saved");
    EXPECT_EQ(value(QStringLiteral("SELECT FUT FROM %1").arg(table(tables::TXNCHARGES))).toDouble(), 12.5);
    EXPECT_EQ(w.txtowncode->text(), "") << "refreshed";
}

TEST_F(ChargeScreensTest, ChargesArePostedOnlyAsShown) {
    PLEDGE_TXN_COM w(session);
    EXPECT_EQ(w.Combo2->currentText(), "NSE");
    w.Text4->setText("CLGCHG");
    // Nothing has been shown yet, so posting is refused.
    w.Command4_Click();
    EXPECT_EQ(dialogs.texts().back(), "Show the charges again before posting.");
    // With Check2 ticked the same button deletes instead, and that does not require the charges to
    // have been shown.
    w.Check2->setChecked(true);
    w.Command4_Click();
    EXPECT_EQ(dialogs.texts().back(), "Deleted Successfully");
}

// The posting's menu opens the slab master as the main menu does: not for a
// user shut out of "&Utilities", where the main menu holds it.
TEST_F(ChargeScreensTest, TheSlabMasterOpensFromThePostingOnlyWhereTheMenuWould) {
    ScreenRegistry registry;
    attachScreens(registry);
    registry.bind(session, nullptr, nullptr);
    // The place in the menu matters to the refusal below, as the user's right is looked up under
    // the parent menu "&Utilities".
    registry.placeInMenu(QStringLiteral("FrmClearingChargesEntry"),
                         {QStringLiteral("Clearing Charges Entry"), QStringLiteral("&Utilities")});
    session.vars.loginUserId = QStringLiteral("CLERK");
    // This row is what shuts CLERK out; deleting it further down is enough to let him in.
    insert(tables::CUMNUFILE, {{"MNUID", "J"}, {"MNUNAME", "&Utilities"}, {"USERID", "CLERK"}, {"SECTYPE", "10000"}});
    PLEDGE_TXN_COM w(session, &registry);
    bool opened = false;
    // A modal window would hold mnucEntry_Click until it closed. Should one open, the timer fires
    // inside its event loop, notes it and closes it, so the test fails instead of hanging.
    QTimer closing;
    closing.setSingleShot(true);
    QObject::connect(&closing, &QTimer::timeout, [&] {
        opened = QApplication::activeModalWidget() != nullptr;
        test::closeModalWindows();
    });
    closing.start(500);
    w.mnucEntry_Click();
    EXPECT_FALSE(opened);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("You are not Authorised to use Clearing Charges Entry!")});
    db().execute("DELETE FROM " + table(tables::CUMNUFILE));
    // Set up before the click, which does not return while the modal window is open.
    auto entry = test::onModal<FrmClearingChargesEntry>([](FrmClearingChargesEntry&) {});
    w.mnucEntry_Click();
    EXPECT_TRUE(entry.shown());
}

TEST_F(ChargeScreensTest, ARepledgeChargeShownAndPosted) {
    const QDate today = GetServerDate(session);
    db().execute(QStringLiteral("UPDATE %1 SET DEF_STCODE = '27'").arg(table(tables::CUPARA)));
    insert(tables::CUPARTYMST, {{"PAR_CODE", "R1"}, {"PAR_NAME", "R1"}, {"GSTSTATECODE", "27"}});
    // Two rows alike but for their kind, M and R. Together they show as one client line with a
    // charge of 4.
    for (const char* kind : {"M", "R"})
        insert(tables::DEMATLGR_COMM, {{"CLIENTTO", "R1"}, {"DDATE", today}, {"TRXTYPE", kind}, {"EXCHANGE", "NSE"}});
    PLEDGE_TXN_COM w(session);
    w.Combo1->setCurrentText("P-RPLG");
    w.Text4->setText("PLGCHG");
    // The charges must be shown before Command4_Click, which otherwise refuses to post.
    w.showdata_QUT();
    EXPECT_EQ(w.Grid1->text(1, 2), "R1");
    EXPECT_EQ(w.Grid1->text(1, 3), "4");
    w.Command4_Click();
    EXPECT_EQ(dialogs.texts().back(), "Posted Successfully");
    // MAX brings the client's posted rows down to one value, so the check depends neither on their
    // number nor on their order. It must equal the 4 shown in the grid.
    EXPECT_EQ(
        value(QStringLiteral("SELECT MAX(GST_TAXABLE_AMT) FROM %1 WHERE PARTY_CD = 'R1' AND BILLNO LIKE 'PRPLG-%'")
                  .arg(table(tables::PARTYTRN)))
            .toDouble(),
        4);
}

TEST_F(ChargeScreensTest, TheExpensePostingPresetsTheCommodityDesk) {
    Exp_Posting w(session);
    // MCX is preset because it is among the session's exchanges, even though the current exchange
    // is NSE.
    EXPECT_EQ(w.Combo8->currentText(), "MCX");
    session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
    // The preset is made on construction, so the changed exchange list needs a second window.
    // Without MCX it falls to NSE.
    Exp_Posting other(session);
    EXPECT_EQ(other.Combo8->currentText(), "NSE");
    other.Text1->setText("31-02-2020");
    other.Command1_Click();
    EXPECT_EQ(dialogs.texts().back(), "Invalid Date");
}

// Older versions reset a stored row's range, amount and flag to the
// master's whenever the cursor left its type cell.
TEST_F(ChargeScreensTest, TheMastersDefaultsComeOnlyWithAChangedType) {
    Exp_Mst master(session);
    master.Combo1->setCurrentText("EXP-01");
    master.Text1->setText("SMS CHARGES");
    master.Text2->setText("SMSAC");
    master.Text3->setText("SMS CHARGES");
    master.Text4->setText("25");
    master.Command2_Click();
    EXPECT_EQ(dialogs.texts().back(), "Successfully Updated");
    master.Combo1->setCurrentText("EXP-02");
    // Only the amount is emptied, and the save is refused with a critical message.
    master.Text4->clear();
    master.Command2_Click();
    EXPECT_EQ(dialogs.last().text, "Exp Amount is Mising");
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Critical);
    master.Text4->setText("40");
    // No dialog is checked here; the 40 that the schedule picks up below shows that this save went
    // through.
    master.Command2_Click();

    insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "Client one"}});
    // The stored row differs from its master on purpose: 10 against 25, and flag N where the
    // master gives Y. A reset to the defaults would therefore be seen.
    insert(tables::EXPENSES_SCHEDULE, {{"CLIENTCD", "C1"},
                                       {"EXPTYPE", "EXP-01"},
                                       {"EXPNO", 1},
                                       {"DATEFROM", QDate(2020, 4, 1)},
                                       {"DATETO", QDate(2050, 12, 31)},
                                       {"CHARGES", 10},
                                       {"STAXFLAG", "N"}});
    Exp_Sch w(session);
    w.Text1->setText("C1");
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text2->text(), "Client one");
    // The type is unchanged, so the row keeps its own start date and its 10.
    w.leaveCell(1, Exp_Sch::TypeColumn);  // passing the stored type
    EXPECT_EQ(w.Grid1->text(1, Exp_Sch::FromColumn), "01-04-2020");
    EXPECT_EQ(w.Grid1->text(1, Exp_Sch::AmountColumn), "10");
    // A changed type does bring the defaults: number 2 and amount 40, both from EXP-02.
    w.Grid1->setText(1, Exp_Sch::TypeColumn, "EXP-02");  // changing it
    w.leaveCell(1, Exp_Sch::TypeColumn);
    EXPECT_EQ(w.Grid1->text(1, Exp_Sch::NumberColumn), "2");
    EXPECT_EQ(w.Grid1->text(1, Exp_Sch::AmountColumn), "40");
    w.Grid1->setText(2, Exp_Sch::ClientColumn, "C1");  // a second type typed in
    // EXP-01 is free again, since the first row has become EXP-02. As a newly typed row it takes
    // the master's 25.
    w.Grid1->setText(2, Exp_Sch::TypeColumn, "EXP-01");
    w.leaveCell(2, Exp_Sch::TypeColumn);
    w.Command2_Click();
    EXPECT_EQ(dialogs.texts().back(), "Successfully Inserted");
    // Sorted by type, so the order of the grid rows does not matter. The old 10 with flag N is
    // gone, and both rows carry the values of their masters.
    EXPECT_EQ(rows(QStringLiteral("SELECT EXPTYPE, CHARGES, STAXFLAG FROM %1 ORDER BY EXPTYPE")
                       .arg(table(tables::EXPENSES_SCHEDULE))),
              QStringList({"EXP-01|25|Y", "EXP-02|40|Y"}));
    w.Text3->setText("C2");  // no rows: the whole range is listed, and is no range of his
    w.showdata_1();
    EXPECT_EQ(w.Combo5->currentText(), "01-01-2000-31-12-2050");
    // The catch-all range from 2000 to 2050 is on display but is refused as a choice.
    w.Command7_Click();
    EXPECT_EQ(dialogs.texts().back(), "Latest Date Range Must Be Selected");
}

}  // namespace
