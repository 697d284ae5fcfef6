/*
 * Takes the delivery import window through one round: a refused click without a report date, an
 * import of a small NCDEX file, and its removal again. Command1 does both jobs, and Check1 decides
 * which. The steps build on each other, since the removal works on the rows and the boxes that the
 * import left.
 */
#include "DeliveryFixture.h"
#include "commodity/screens/delvimp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace velto;
using namespace velto::commodity;

namespace {

using DelvimpScreenTest = test::DeliveryScreenTest;

TEST_F(DelvimpScreenTest, OpenedByNameItImportsAFileAndTakesItBack) {
    auto* w = open<delvimp>("delvimp");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Delivery Import"));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("NCDEX"));
    EXPECT_TRUE(w->Text2->isEnabled());

    w->Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Report Date Missing!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));

    w->Text1->setText(QStringLiteral("15-01-2024"));
    w->Text2->setText(QStringLiteral("19-01-2024"));
    // The file has to be queued before Command3 asks for one. Its first line is a heading, so
    // three lines give a count of 2.
    dialogs.files.push_back(file("ncdex.csv", {QStringLiteral("DO,NCDEX,15012024,T,2024015"),
                                               QStringLiteral("1001,GUARSEED,WH01,INE1,10,0,90000,0"),
                                               QStringLiteral("1002,CHANA,WH02,INE2,0,150,0,52500")}));
    w->Command3->click();
    w->Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Import Successfully Completed"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("2"));
    EXPECT_EQ(count(tables::CODELIVERY), 2);

    w->Check1->setChecked(true);
    w->Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Delivery Deleted"));
    // The tick clears itself after a removal, so the next click would import again instead of
    // deleting.
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_TRUE(w->Text4->text().isEmpty());
    EXPECT_EQ(count(tables::CODELIVERY), 0);

    w->Combo1->setCurrentText(QStringLiteral("MCX"));
    EXPECT_FALSE(w->Text2->isEnabled()) << "MCX's file carries its own expiries";
    w->close();
}

}  // namespace
