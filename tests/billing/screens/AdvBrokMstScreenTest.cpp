/*
 * Enters an advance brokerage scheme in the window, saves it and calls it up again by its client.
 * The leave handlers must run in the order in which a clerk would fill the boxes, since each one
 * derives values from what stands there already: the client gives the scheme, the start gives the
 * voucher date and number, and the period gives the end.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "billing/screens/AdvBrokMst.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

using namespace velto;
using namespace velto::billing;

namespace {

class AdvBrokMstScreenTest : public test::DatabaseTest {
protected:
    // The party's own SCHEMECODE is what the window is expected to preset once K01 is entered.
    AdvBrokMstScreenTest() {
        session.exchanges = {QStringLiteral("NSE")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.loginName = QStringLiteral("clerk");
        insert(tables::CUPARTYMST, {{"PAR_CODE", "K01"}, {"PAR_NAME", "Kamal"}, {"SCHEMECODE", "Scheme2"}});
    }
    test::ScriptedDialogs dialogs;
};

TEST_F(AdvBrokMstScreenTest, ASchemeTypedSavedAndShownAgain) {
    AdvBrokMst screen(session, nullptr);
    screen.txtClient->setText(QStringLiteral("K01"));
    screen.clientLeft();
    EXPECT_EQ(screen.cboScheme->currentText(), QStringLiteral("Scheme2")) << "from the party master";
    screen.txtLink->setText(QStringLiteral("LK01"));
    // The start date settles two more boxes: the voucher date is the same day, and the JV number
    // ends in its day and month, 0104.
    screen.txtStart->setText(QStringLiteral("01042024"));
    screen.startDateLeft();
    EXPECT_EQ(screen.txtVoucherDate->text(), QStringLiteral("01-04-2024"));
    EXPECT_EQ(screen.txtJvNo->text(), QStringLiteral("JV1-0104"));
    // The unit has to be chosen before the period is left, because the end date is worked out from
    // both.
    screen.cboUnit->setCurrentText(QStringLiteral("M"));
    screen.txtPeriod->setText(QStringLiteral("3A"));
    screen.periodLeft();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Enter Numeric Value"));
    EXPECT_TRUE(screen.txtEnd->text().isEmpty());
    // Three months from 01-04-2024 would reach 01-07-2024; the scheme ends on the day before,
    // 30-06-2024.
    screen.txtPeriod->setText(QStringLiteral("3"));
    screen.periodLeft();
    EXPECT_EQ(screen.txtEnd->text(), QStringLiteral("30-06-2024"));
    screen.txtAmount->setText(QStringLiteral("5000"));
    screen.cboRenew->setCurrentText(QStringLiteral("Y"));
    screen.cboType->setCurrentText(QStringLiteral("END-OF-SCHEME"));
    screen.Save_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Successfully Saved"));
    // The form is empty after the save, so what appears below for K01 was read back from the
    // database.
    EXPECT_TRUE(screen.txtClient->text().isEmpty());

    screen.txtClient->setText(QStringLiteral("K01"));
    screen.clientLeft();
    EXPECT_EQ(screen.txtStart->text(), QStringLiteral("01-04-2024"));
    EXPECT_EQ(screen.txtJvNo->text(), QStringLiteral("JV1-0104"));
    EXPECT_EQ(screen.txtAmount->text(), QStringLiteral("5000.00"));
    // A QTableWidget counts its rows without the heading, so row 0 is the first scheme.
    EXPECT_EQ(screen.grdSchemes->item(0, 1)->text(), QStringLiteral("30-06-2024"));
}

}  // namespace
