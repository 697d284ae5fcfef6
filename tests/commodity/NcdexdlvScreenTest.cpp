/*
 * Drives the NCDEX delivery screen as a clerk would: list the day's obligations, pick one, fill in
 * client and charges, and save the allocation. The fixture stores the clients, a brokerage slab
 * and three obligations, and the tests then work the window's own widgets and handlers. Order
 * matters in the long test, because each step relies on the row, boxes and balance left by the
 * step before.
 */
#include "DeliveryFixture.h"
#include "commodity/screens/AllocationFields.h"
#include "commodity/screens/ncdexdlv.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velto;
using namespace velto::commodity;

namespace {

class NcdexdlvScreenTest : public test::DeliveryScreenTest {
protected:
    // 1001 delivers 10, 1002 receives 20, and 1003 delivers 5 but has its last argument at 0,
    // which makes it the spent one. The slab's 0.25 for C1 is the brokerage the screen later fills
    // in by itself.
    NcdexdlvScreenTest() {
        clients();
        insert(tables::CUBROKSLAB,
               {{"SLB_CLIENTCD", "C1"}, {"EXCHANGE", "NCDEX"}, {"SLB_BROKTYPE", "DL"}, {"FIXEDBROK", 0.25}});
        obligation("1001", 10, 0, 1, 1000, 0);
        obligation("1002", 0, 20, 1, 0, 2000);
        obligation("1003", 5, 0, 1, 500, 0, 0);
    }
};

TEST_F(NcdexdlvScreenTest, EveryNumberBoxRefusesAText) {
    auto* w = open<ncdexdlv>("ncdexdlv");
    ASSERT_NE(w, nullptr);
    // The two blanks before "Value" belong to the screen's text and are compared as they stand.
    const QString refusal = QStringLiteral("Not A Numeric  Value");
    expectNumberRefusals(
        {{w->Text3, refusal}, {w->Text7, refusal}, {w->Text11, refusal}, {w->Text12, refusal}, {w->Text13, refusal}});
}

TEST_F(NcdexdlvScreenTest, OpenedByNameItAllocatesAndShowsTheFiguresItStores) {
    auto* w = open<ncdexdlv>("ncdexdlv");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("NCDEX Delivery "));
    EXPECT_FALSE(w->Command2->isEnabled()) << "no obligation chosen";
    w->Text1->setText(QStringLiteral("15-01-2024"));
    w->Command8->click();
    // The heading is row 0 and is counted by rows(), so 2 means a single obligation.
    ASSERT_EQ(w->Grid1->rows(), 2) << "the delivering obligation with a balance";
    EXPECT_EQ(w->Grid1->text(1, 2), QStringLiteral("1001"));
    w->Check2->setChecked(true);
    w->Command8->click();
    EXPECT_EQ(w->Grid1->rows(), 3) << "the spent obligation too";
    w->Check2->setChecked(false);
    // Switching the side lists again without Command8: the heading of column 8 has changed by the
    // next check.
    w->Option2->click();
    ASSERT_EQ(w->Grid1->rows(), 2);
    EXPECT_EQ(w->Grid1->text(0, 8), QStringLiteral("RECV. QTY"));
    w->Option1->click();

    // Picking the row enables the entry frame and offers the whole balance of 10 as the quantity.
    w->Grid1_Click(1, 1);
    EXPECT_TRUE(w->Frame2->isEnabled());
    EXPECT_EQ(w->Text3->text(), QStringLiteral("10"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("15-01-2024"));
    w->Text5->setText(QStringLiteral("C1"));
    // Setting the text moves no focus, so the handler is called directly; it looks up the client's
    // name and brokerage rate.
    w->Text5_LostFocus();
    EXPECT_EQ(w->Text6->text(), QStringLiteral("Client C1"));
    EXPECT_EQ(w->Text13->text(), QStringLiteral("0.25"));
    w->Text11->setText(QStringLiteral("4"));
    w->Combo2->setCurrentText(QStringLiteral("LST"));
    w->Text12->setText(QStringLiteral("1"));
    w->Check1->setChecked(true);
    // 11 exceeds the balance of 10, so the box goes back to 10, and the amounts below are worked
    // out for that quantity.
    w->Text3->setText(QStringLiteral("11"));
    w->Text3_LostFocus();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Qty Can't Greater Then Balance Qty "));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("10"));
    w->NETCAL();
    EXPECT_EQ(w->Text8->text(), QStringLiteral("1000.00"));
    EXPECT_EQ(w->Text18->text(), QStringLiteral("967.25"));
    ASSERT_TRUE(w->Command2->isEnabled());
    // A box that is no number refuses the save by its caption, whether or
    // not it was left: older versions saved the digits it began with.
    for (const auto& [box, text, says] : {std::tuple{w->Text11, "4x", "Sales Tax %: \"4x\" is no number"},
                                          std::tuple{w->Text3, "1-0", "Delivered Qty: \"1-0\" is no number"},
                                          std::tuple{w->Text13, "0.2.5", "Brokerage %: \"0.2.5\" is no number"}}) {
        // The good value is put back after each refusal, so the next case has one bad box and the
        // final save has none.
        const QString kept = box->text();
        box->setText(QLatin1String(text));
        w->Command2->click();
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
        EXPECT_EQ(dialogs.last().text, QLatin1String(says));
        EXPECT_EQ(count(tables::CODELIVERY, "RECORDTYPE = '2'"), 0);
        box->setText(kept);
    }
    // The stored net equals the one NETCAL showed. With Check2 off the spent obligation drops out
    // of the list, leaving the heading alone and nothing to save.
    w->Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Delivery Transfered"));
    EXPECT_EQ(value(QStringLiteral("SELECT NETBILLAMT FROM %1 WHERE RECORDTYPE = '2'").arg(table(tables::CODELIVERY)))
                  .toDouble(),
              967.25);
    EXPECT_EQ(w->Grid1->rows(), 1) << "the obligation is spent";
    EXPECT_FALSE(w->Command2->isEnabled());
    w->close();
}

}  // namespace
