#include "CustodialTest.h"
#include "billing/screens/AttachScreens.h"
#include "billing/screens/BrokPost_Cust.h"
#include "billing/screens/CLNTMST_CUST.h"
#include "common/screens/ScreenRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::billing;

namespace {

class CustodialScreensTest : public test::CustodialTest {
protected:
    CustodialScreensTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
    }
};

TEST_F(CustodialScreensTest, ProceedPostsTheDayTheBoxesAsk) {
    session.vars.companyName = QStringLiteral("KUVO CAPITAL");
    ScreenRegistry registry;
    attachScreens(registry);
    BrokPost_Cust screen(session, &registry);
    EXPECT_EQ(screen.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_TRUE(screen.Check5->isChecked()) << "the firm numbers its GST bills in the register";
    EXPECT_TRUE(screen.Parameter->isEnabled());

    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Trade Date is Missing!"));

    customer("K1");
    custodialTrade({.qty = 1000, .price = 100, .brokround = 1, .brok = 1000});
    registerLine("K1", QStringLiteral("FUTCURUSDINR26JAN2024"), "BUY");
    screen.Text1->setText(QStringLiteral("05-01-2024"));
    screen.Text2->setText(QStringLiteral("06-01-2024"));
    const CustodialRequest r = screen.request();
    EXPECT_EQ(r.tradeDate, day);
    EXPECT_EQ(r.postingDate, day.addDays(1));
    EXPECT_FALSE(r.slabMode);
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Brokerage Posting Completed"));
    EXPECT_EQ(ledgerLines().size(), 4);

    screen.Check1->setChecked(true);
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Brokerage A/c Posting Cancelled Successfully!"));
    EXPECT_TRUE(ledgerLines().isEmpty());
}

TEST_F(CustodialScreensTest, ParametersLoadAndSaveAClient) {
    customer("K1", {{"CPCODE", "CP-0001"}, {"STPDECIMAL_FO", 0}});
    CLNTMST_CUST screen(session);
    screen.PAR_CODE->setText(QStringLiteral("K9"));
    screen.PAR_CODE_LostFocus();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Client Code does not exist"));

    screen.PAR_CODE->setText(QStringLiteral("K1"));
    screen.PAR_CODE_LostFocus();
    EXPECT_EQ(screen.CPCODE->text(), QStringLiteral("CP-0001"));
    // An empty rounding switch truncates in the run, so it shows "N"; a
    // stored 0 decimals no list offers is shown and kept.
    EXPECT_EQ(screen.STPDECIMAL_FO->currentText(), QStringLiteral("0"));
    EXPECT_EQ(screen.STP_BROKROUND_FO->currentText(), QStringLiteral("N"));
    EXPECT_EQ(screen.MRATEDEC_FO->currentText(), QStringLiteral("4"));
    EXPECT_EQ(screen.Cust_Trxn->currentText(), QStringLiteral("N"));
    EXPECT_EQ(screen.CPCODE->maxLength(), 35);
    EXPECT_EQ(screen.SEBI_REGNO->maxLength(), 15);

    screen.CPCODE->clear();
    screen.Cust_Trxn->setCurrentText(QStringLiteral("Y"));
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Custodial Detail Saved Successfully"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CPCODE, STPDECIMAL_FO, STP_BROKROUND_FO, MRATEDEC_FO, CUST_TRXN_CHRG, "
                                  "INCLUDE_STAX FROM %1 WHERE PAR_CODE = 'K1'")
                       .arg(table(tables::CUPARTYMST))),
              QStringList{"~|0|N|4|Y|N"});
}

}  // namespace
