/*
 * Drives the brokerage recalculation window without a user: tests fill its boxes, call its click
 * handlers and look at the recorded messages and the stored trades. Slabs and trades have to be
 * stored before the run that prices them. Windows opened on top are handled by callbacks set up in
 * advance, and the last test reaches the same pricing through the trade import without opening the
 * window itself.
 */
#include "BrokerageFixture.h"
#include "Modal.h"
#include "brokerage/ImportBrokerage.h"
#include "brokerage/screens/Lotbrokcal.h"
#include "brokerage/screens/brokcal.h"
#include "brokerage/screens/brokcheck.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::brokerage;

namespace {

class brokcalTest : public test::BrokerageFixture {
protected:
    brokcalTest() {
        session.exchanges = {"NSE", "BSE"};
        session.currentExchange = QStringLiteral("NSE");
    }
};

TEST_F(brokcalTest, OpensOnTodayAndReadsItsFieldsIntoTheRun) {
    // Set before the window is made; the request read from the fields further down must carry it
    // as newSystem1.
    session.vars.newBillSys = QStringLiteral("Y");
    brokcal w(session);
    EXPECT_EQ(w.windowTitle(), "Brokerage Recalculation");
    EXPECT_EQ(w.Combo1->currentText(), "NSE");
    EXPECT_EQ(w.Combo2->currentText(), "NORMAL");
    EXPECT_TRUE(w.Check4->isChecked());
    EXPECT_FALSE(w.Check2->isChecked());
    EXPECT_EQ(w.Text1->text(), db().serverDate().toString("dd-MM-yyyy"));
    EXPECT_EQ(w.Text3->maxLength(), 10);

    // A date typed without separators is read as well: "150424" and "15-04-2024" both give kDay.
    w.Text1->setText(QStringLiteral("150424"));
    w.Text2->setText(QStringLiteral("15-04-2024"));
    w.Text3->setText(QStringLiteral("C1"));
    w.Combo2->setCurrentText(QStringLiteral("SAME DAY"));
    // request() turns the text of the boxes into typed values, so the choice "SAME DAY" becomes
    // RecalcPass::SameDay.
    const RecalcRequest r = w.request();
    EXPECT_EQ(r.from, kDay);
    EXPECT_EQ(r.to, kDay);
    EXPECT_EQ(r.client, "C1");
    EXPECT_EQ(r.pass, RecalcPass::SameDay);
    EXPECT_TRUE(r.newSystem1);
}

TEST_F(brokcalTest, ProceedPricesTheDayAndSaysSo) {
    // The slab belongs to C1 and the trade names no client, so the fixture's default trade has to
    // be one this slab applies to.
    slab({.owner = "C1", .fixedBrok = 0.01, .fixMin = 0});
    const qint64 serial = trade({.price = 100});
    brokcal w(session);
    w.Text1->setText(kDay.toString("dd-MM-yyyy"));
    w.Text2->setText(kDay.toString("dd-MM-yyyy"));
    w.Check4->setChecked(true);
    // The handler is called directly and returns when the run is over, so the messages and the
    // price can be checked at once.
    w.Command4_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Brokerage Calculated Successfully"});
    EXPECT_DOUBLE_EQ(priced(serial).brok, 10);

    // With both passes: the message once per pass, ending on "SAME DAY".
    dialogs.messages.clear();
    // Check4 is still ticked from the first run, so this one makes two passes. The messages were
    // cleared before it, or the first run's would be counted too.
    w.Check3->setChecked(true);
    w.Command4_Click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Brokerage Calculated Successfully", "Brokerage Calculated Successfully"}));
    EXPECT_EQ(w.Combo2->currentText(), "SAME DAY");

    // Igmsg silences the completion message alone.
    dialogs.messages.clear();
    // Both boxes are still ticked, so the two passes run again, now without a message from either.
    w.Igmsg = true;
    w.Command4_Click();
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(brokcalTest, OpensTheSchemeBrokerageAndShowsItsListsInTheCheckWindow) {
    brokcal w(session);
    // A disabled action ignores trigger(), so the test stops here and does not go on to blame the
    // window.
    ASSERT_TRUE(w.mnuAdhoc->isEnabled());
    bool opened = false;
    // The callback has to be in place before the trigger, because a modal window holds the caller
    // until it is closed. The click on Command2 closes it, and opened shows that the callback ran
    // at all.
    auto scheme = test::onModal<Lotbrokcal>([&](Lotbrokcal& window) {
        opened = true;
        window.Command2->click();
    });
    w.mnuAdhoc->trigger();
    EXPECT_TRUE(opened);

    CheckList list;
    // The list is plain SQL with its values bound apart: params fills the one question mark. The
    // constant columns make the expected cell known whatever else the exchange's row holds.
    list.sql = QStringLiteral("SELECT 'C1', 'No Brokerage' FROM %1 WHERE EXCHANGE = ?").arg(table(tables::CUPARA));
    list.params = {QStringLiteral("NSE")};
    bool shown = false;
    auto check = test::onModal<brokcheck>([&](brokcheck& window) {
        // The first selected column is expected in cell (1, 1), as row 0 and column 0 of the grid
        // do not hold the data.
        shown = window.MSHFlexGrid1->text(1, 1) == QStringLiteral("C1");
        window.Command1->click();
    });
    w.showCheckList(list);
    EXPECT_TRUE(shown);
}

TEST_F(brokcalTest, FutirtConversionSaysSoEvenWithNothingToConvert) {
    const qint64 serial = trade({.price = 92.5, .instrument = "FUTIRT"});
    brokcal w(session);
    w.Text1->setText(kDay.toString("dd-MM-yyyy"));
    w.Text2->setText(kDay.toString("dd-MM-yyyy"));
    w.Command3_Click();
    // The second run finds the trade already converted. It must give the same message and leave
    // the price at 98.125, the result of converting 92.5 once; converting again would move it.
    w.Command3_Click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Successfully Updated Tradeprice", "Successfully Updated Tradeprice"}));
    EXPECT_EQ(
        value(QStringLiteral("SELECT TRADEPRICE FROM %1 WHERE TRN_SLNO = ?").arg(table(tables::CUTRNMAST)), {serial})
            .toDouble(),
        98.125);
}

// The recalculation the trade import asks for prices the imported day on the
// range path.
TEST_F(brokcalTest, TheImportsRecalculationPricesTheDay) {
    slab({.owner = "C1", .fixedBrok = 0.01, .fixMin = 0});
    const qint64 serial = trade({.price = 100});
    // The slab and trade equal those of the test for the window's own button, so the same
    // brokerage of 10 and the same single message are expected here.
    importPricing().recalculation(session, {QStringLiteral("NSE"), kDay, kDay});
    EXPECT_DOUBLE_EQ(priced(serial).brok, 10);
    EXPECT_EQ(dialogs.texts(), QStringList{"Brokerage Calculated Successfully"});
}

}  // namespace
