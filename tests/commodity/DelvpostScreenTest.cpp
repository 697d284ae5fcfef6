/*
 * Posts one day's allocated delivery obligation to the ledger through the posting window and then
 * cancels it. The allocation has to succeed first, as it supplies the amount of 60 that the
 * posting debits. Command1 posts or, with Check1 ticked, deletes for the dates in the two boxes.
 */
#include "DeliveryFixture.h"
#include "commodity/delivery/DeliveryAllocation.h"
#include "commodity/screens/delvpost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::commodity;

namespace {

using DelvpostScreenTest = test::DeliveryScreenTest;

TEST_F(DelvpostScreenTest, OpenedByNameItPostsAndCancelsADaysPayout) {
    clients();
    ASSERT_EQ(allocate(obligation("5", 3, 0, 0.2, 60, 0), QStringLiteral("C1"), 3).outcome, Outcome::Done);

    auto* w = open<delvpost>("delvpost");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Delivery Obligation Posting "));
    w->Command1->click();
    EXPECT_TRUE(dialogs.messages.empty()) << "both dates empty: nothing";
    w->Text1->setText(QStringLiteral("15-01-2024"));
    w->Text2->setText(QStringLiteral("18-01-2024"));
    w->Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Posting completed Successfully"));
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'DELVOBIL' AND DEBIT = 60")), 1);
    w->Check1->setChecked(true);
    w->Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Delivery Posting Successfully Deleted"));
    // Counted without the amount this time, so every line of the posting must be gone, not just
    // the debit of 60.
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'DELVOBIL'")), 0);
    w->close();
}

}  // namespace
