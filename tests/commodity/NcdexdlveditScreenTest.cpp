/*
 * Tests the window that changes and removes allocations already made against an NCDEX delivery
 * obligation, and the way into it from the allocation screen. In the delivery table an obligation
 * has RECORDTYPE 1 and an allocation RECORDTYPE 2, and the obligation's BALQTY follows what its
 * allocations leave over. The tests create both kinds of row, work the window, and read the table
 * back after each change. The last test takes one obligation from import through allocation and
 * edit to its deletion.
 */
#include "DeliveryFixture.h"
#include "Modal.h"
#include "commodity/delivery/DeliveryAllocation.h"
#include "commodity/delivery/DeliveryObligationImport.h"
#include "commodity/screens/AllocationFields.h"
#include "commodity/screens/ncdexdlv.h"
#include "commodity/screens/ncdexdlvedit.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::commodity;

namespace {

class NcdexdlveditScreenTest : public test::DeliveryScreenTest {
protected:
    // The edit window on the delivering obligation `of` of 15 January.
    ncdexdlvedit* editOn(qint64 of) {
        // The cast gives null when the registry returns no window or one of another class, so
        // callers assert on the result before using it.
        return qobject_cast<ncdexdlvedit*>(registry.show(QStringLiteral("ncdexdlvedit"),
                                                         {{QStringLiteral("obligation"), of},
                                                          {QStringLiteral("received"), false},
                                                          {QStringLiteral("date"), "15-01-2024"}},
                                                         Modality::Modeless));
    }
    // The allocation screen listing 15 January's obligations for editing.
    ncdexdlv* allocationsOfTheDay() {
        auto* w = open<ncdexdlv>("ncdexdlv");
        if (w) {
            w->Text1->setText(QStringLiteral("15-01-2024"));
            // Spent obligations must be listed too, since one that is fully allocated has no
            // balance left but can still be edited.
            w->Check2->setChecked(true);
            w->Command8->click();
        }
        return w;
    }
};

TEST_F(NcdexdlveditScreenTest, EveryNumberBoxRefusesAText) {
    const qint64 of = obligation("1001", 10, 0, 1, 1000, 0);
    auto* w = editOn(of);
    ASSERT_NE(w, nullptr);
    // The window words its refusal in two ways, with one blank or two before "Value", and each box
    // is held to its own wording.
    const QString oneBlank = QStringLiteral("Not A Numeric Value"), twoBlanks = QStringLiteral("Not A Numeric  Value");
    expectNumberRefusals({{w->Frame2->Text3, twoBlanks},
                          {w->Frame2->Text7, twoBlanks},
                          {w->Frame2->Text11, oneBlank},
                          {w->Frame2->Text12, twoBlanks},
                          {w->Frame2->Text13, oneBlank}});
}

TEST_F(NcdexdlveditScreenTest, OpenedOnAnObligationItUpdatesAndRemovesItsAllocations) {
    clients();
    const qint64 of = obligation("1001", 10, 0, 1, 1000, 0);
    const qint64 spare = obligation("1002", 10, 0, 1, 1000, 0);
    // 6 and 4 use up the whole 10 of the first obligation, while the second stays without an
    // allocation for the check that follows.
    for (const auto& [client, quantity] : {std::pair{"C1", 6.0}, std::pair{"C2", 4.0}})
        ASSERT_EQ(allocate(of, QLatin1String(client), quantity).outcome, Outcome::Done);
    // The allocation screen's edit choice on an obligation nobody was given.
    auto* allocation = allocationsOfTheDay();
    ASSERT_NE(allocation, nullptr);
    // The row is found by its obligation number in column 2, so the test does not depend on the
    // list's order. Column 3 is the one that asks for editing.
    for (int row = 1; row < allocation->Grid1->rows(); ++row)
        if (allocation->Grid1->text(row, 2) == QLatin1String("1002"))
            allocation->Grid1_Click(row, 3);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("NO DELIVERY EXIST CORRESPONDING THIS DELIVERY"));
    // The click has still selected the obligation, although there was nothing to edit.
    EXPECT_EQ(allocation->rowid, spare);
    allocation->close();

    auto* w = editOn(of);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("NCDEX Delivery Edit"));
    ASSERT_EQ(w->Grid1->rows(), 3);
    // Row 1 is C1's allocation: 6 of the 10 units worth 1000 come to 600.00.
    w->Grid1_Click(1, 1);
    EXPECT_EQ(w->Frame2->Text5->text(), QStringLiteral("C1"));
    EXPECT_EQ(w->Frame2->Text3->text(), QStringLiteral("6"));
    EXPECT_EQ(w->Frame2->Text8->text(), QStringLiteral("600.00"));
    // 5 units at 100 are 500, and a premium of 2 on each adds 10, which makes the net 510.00.
    w->Frame2->Text5->setText(QStringLiteral("C2"));
    w->Frame2->Text3->setText(QStringLiteral("5"));
    w->Frame2->Text12->setText(QStringLiteral("2"));
    w->NETCAL();
    EXPECT_EQ(w->Frame2->Text18->text(), QStringLiteral("510.00"));
    // Queries the table anew at each call, so the states before and after a save can be compared.
    // Ordering by CONTROLNO keeps the two allocations in fixed places.
    const auto allocations = [this] {
        return rows(QStringLiteral("SELECT CLIENTCODE, DELVQTY, NETBILLAMT FROM %1 WHERE RECORDTYPE = '2' ORDER BY "
                                   "CONTROLNO")
                        .arg(table(tables::CODELIVERY)));
    };
    // A premium that is no number refuses the update by its caption.
    const QStringList before = allocations();
    w->Frame2->Text12->setText(QStringLiteral("2x"));
    w->Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Prem./Dis. Price Per Qty: \"2x\" is no number"));
    EXPECT_EQ(allocations(), before);
    w->Frame2->Text12->setText(QStringLiteral("2"));
    w->Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral(" Update Successfully Completed"));
    // The first allocation is changed in place, client included, and the second keeps its 4 units
    // and 400.
    EXPECT_EQ(allocations(), (QStringList{"C2|5|510", "C2|4|400"}));

    w->Grid1_Click(2, 1);
    // The answer is queued before the click because removing asks for confirmation while the click
    // is still running.
    dialogs.answers.push_back(ui::Answer::Yes);
    w->Command4->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Delivery Removed Successfully"));
    EXPECT_EQ(w->Grid1->rows(), 2);
    // Of the obligation's 10 units the edited allocation holds 5, so removing the one of 4 must
    // bring the balance to 5.
    EXPECT_EQ(value(QStringLiteral("SELECT BALQTY FROM %1 WHERE %2 = ?")
                        .arg(table(tables::CODELIVERY), QLatin1String(db::kRowIdColumn)),
                    {of})
                  .toDouble(),
              5);
    w->close();
}

// The exchange's file may leave an obligation's warehouse and ISIN empty,
// which the import stores as NULL: its allocation is found by every window
// that looks for it, and the obligation is taken back once it is removed.
TEST_F(NcdexdlveditScreenTest, AnObligationWithEmptyKeysIsAllocatedEditedAndTakenBack) {
    clients();
    // The two empty fields after GUARSEED are the warehouse and the ISIN. The variable hides the
    // fixture's method of the same name already in its own initializer, hence this->file.
    const DeliveryImportRequest file{
        "NCDEX", kReport, kExpiry,
        this->file("ncdex.csv", {"DELIVERY OBLIGATION,NCDEX,15012024,T,2024015", "1004,GUARSEED,,,10,0,90000,0"})};
    ASSERT_EQ(DeliveryObligationImport::run(session, file).outcome, Outcome::Done);
    // In SQL a comparison with = never matches NULL, so the row has to be looked for with IS NULL.
    const qint64 of = value(QStringLiteral("SELECT %1 FROM %2 WHERE RECORDTYPE = '1' AND WAREHOUSEID IS NULL AND "
                                           "ISIN IS NULL")
                                .arg(QLatin1String(db::kRowIdColumn), table(tables::CODELIVERY)))
                          .toLongLong();
    ASSERT_NE(of, 0);
    ASSERT_EQ(allocate(of, QStringLiteral("C1"), 4).outcome, Outcome::Done);

    auto* allocation = allocationsOfTheDay();
    ASSERT_NE(allocation, nullptr);
    ASSERT_EQ(allocation->Grid1->rows(), 2);
    // Cleared so that the check after the click proves that no message, such as the one about a
    // missing delivery, came up instead of the window.
    dialogs.messages.clear();
    {
        int listed = 0;
        // The handler has to be in place before the click, which does not return until the modal
        // window closes; the handler therefore counts the rows, less the heading, and closes it.
        auto edit = test::onModal<ncdexdlvedit>([&](ncdexdlvedit& w) {
            listed = w.Grid1->rows() - 1;
            w.close();
        });
        allocation->Grid1_Click(1, 3);
        EXPECT_EQ(listed, 1) << "the edit window opened on its allocation";
    }
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.last().text.toStdString();
    allocation->close();

    // Names the same exchange, report day and expiry as the import, without a file. It is called
    // twice: refused while the allocation exists, and carried out once that is removed.
    const auto takeBack = [&] { return DeliveryObligationImport::remove(session, {"NCDEX", kReport, kExpiry, {}}); };
    EXPECT_EQ(takeBack().message.text, QStringLiteral("Delivery Transfered To This Date ! Please Delete First"));
    auto* w = editOn(of);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Grid1->rows(), 2) << "the allocation of 4 is listed";
    w->Grid1_Click(1, 1);
    w->Frame2->Text3->setText(QStringLiteral("3"));
    w->Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral(" Update Successfully Completed"));
    // The row is picked again after the update, so that the removal has a selected allocation to
    // act on.
    w->Grid1_Click(1, 1);
    dialogs.answers.push_back(ui::Answer::Yes);
    w->Command4->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Delivery Removed Successfully"));
    w->close();
    EXPECT_EQ(takeBack().message.text, QStringLiteral("Delivery Deleted"));
    // Counts rows of both record types, so neither the obligation nor an allocation may be left
    // behind.
    EXPECT_EQ(count(tables::CODELIVERY), 0);
}

}  // namespace
