#include "DeliveryFixture.h"
#include "commodity/delivery/DeliveryAllocation.h"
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
        return qobject_cast<ncdexdlvedit*>(registry.show(QStringLiteral("ncdexdlvedit"),
                                                         {{QStringLiteral("obligation"), of},
                                                          {QStringLiteral("received"), false},
                                                          {QStringLiteral("date"), "15-01-2024"}},
                                                         Modality::Modeless));
    }
};

TEST_F(NcdexdlveditScreenTest, EveryNumberBoxRefusesAText) {
    const qint64 of = obligation("1001", 10, 0, 1, 1000, 0);
    auto* w = editOn(of);
    ASSERT_NE(w, nullptr);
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
    for (const auto& [client, quantity] : {std::pair{"C1", 6.0}, std::pair{"C2", 4.0}}) {
        AllocationRequest r;
        r.obligation = of;
        r.client = QLatin1String(client);
        r.deliveryDate = kReport;
        r.quantity = quantity;
        ASSERT_EQ(DeliveryAllocation::save(session, r).outcome, Outcome::Done);
    }
    // The allocation screen's edit choice on an obligation nobody was given.
    auto* allocation = open<ncdexdlv>("ncdexdlv");
    ASSERT_NE(allocation, nullptr);
    allocation->Text1->setText(QStringLiteral("15-01-2024"));
    allocation->Check2->setChecked(true);
    allocation->Command8->click();
    for (int row = 1; row < allocation->Grid1->rows(); ++row)
        if (allocation->Grid1->text(row, 2) == QLatin1String("1002"))
            allocation->Grid1_Click(row, 3);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("NO DELIVERY EXIST CORRESPONDING THIS DELIVERY"));
    EXPECT_EQ(allocation->rowid, spare);
    allocation->close();

    auto* w = editOn(of);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("NCDEX Delivery Edit"));
    ASSERT_EQ(w->Grid1->rows(), 3);
    w->Grid1_Click(1, 1);
    EXPECT_EQ(w->Frame2->Text5->text(), QStringLiteral("C1"));
    EXPECT_EQ(w->Frame2->Text3->text(), QStringLiteral("6"));
    EXPECT_EQ(w->Frame2->Text8->text(), QStringLiteral("600.00"));
    w->Frame2->Text5->setText(QStringLiteral("C2"));
    w->Frame2->Text3->setText(QStringLiteral("5"));
    w->Frame2->Text12->setText(QStringLiteral("2"));
    w->NETCAL();
    EXPECT_EQ(w->Frame2->Text18->text(), QStringLiteral("510.00"));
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
    EXPECT_EQ(allocations(), (QStringList{"C2|5|510", "C2|4|400"}));

    w->Grid1_Click(2, 1);
    dialogs.answers.push_back(ui::Answer::Yes);
    w->Command4->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Delivery Removed Successfully"));
    EXPECT_EQ(w->Grid1->rows(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT BALQTY FROM %1 WHERE %2 = ?")
                        .arg(table(tables::CODELIVERY), QLatin1String(db::kRowIdColumn)),
                    {of})
                  .toDouble(),
              5);
    w->close();
}

}  // namespace
