/*
 * Drives the two penalty posting screens through their own widgets and checks the database rows
 * and dialog texts that result. A test opens a screen from an action of MarginEditNew, which is
 * given the registry that the fixture fills, then sets texts and clicks buttons as a user would.
 * Dialogs are kept in the order they appeared, so a check on the last one must directly follow the
 * click that raised it.
 */
#include "PenaltyFixture.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/screens/AttachScreens.h"
#include "margin/screens/MarginEditNew.h"
#include "margin/screens/Prov_Penality.h"
#include "margin/screens/ShortPenal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

using namespace velto;
using namespace velto::margin;

namespace {

class PenaltyScreensTest : public test::PenaltyTest {
protected:
    PenaltyScreensTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
        registry.bind(session, nullptr, nullptr);
        attachScreens(registry);
    }

    // Chooses the item of the margin editing screen and answers the window it opened.
    template <typename Window>
    Window* openFrom(MarginEditNew& edit, const char* item) {
        for (QAction* a : edit.findChildren<QAction*>())
            if (a->text() == QLatin1String(item)) {
                // trigger() does nothing on a disabled action, so a greyed item is reported here
                // and not just as a missing window later.
                EXPECT_TRUE(a->isEnabled()) << item;
                a->trigger();
            }
        // trigger() hands back no window, so it is searched among the application's top-level
        // widgets; the first of the wanted type is taken, and null means there is none.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<Window*>(w))
                return found;
        return nullptr;
    }

    ScreenRegistry registry;
};

TEST_F(PenaltyScreensTest, TheProvisionalScreenPostsADayAndDeletesIt) {
    insert(tables::CUMARGIN, {{"WDATE", kTrade},
                              {"EXCHANGE", "NSE"},
                              {"FILETYPE", "MG13"},
                              {"CLIENTCD", "C01"},
                              {"DEPOSITMARGIN", 0},
                              {"MARGIN", 12345}});
    MarginEditNew edit(session, &registry);
    Prov_Penality* w = openFrom<Prov_Penality>(edit, "Prov Penality Posting");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("PENCTRL"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("1"));
    // The six digits have no separators, and the focus handler is called by hand: it rewrites the
    // date and fills Text3. Counting from Thursday the 16th and passing the weekend, the sixth
    // working day is the 23rd.
    w->Text1->setText(QStringLiteral("150125"));
    w->Text1_LostFocus();
    EXPECT_EQ(w->Text1->text(), QStringLiteral("15-01-2025"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("23-01-2025")) << "the sixth working day";
    w->Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("SuccessFully Posted Penalty On ShortFall Margin"));
    EXPECT_EQ(count(tables::PARTYTRN, "SCRIPCD = 'CURPNL' AND DEBIT = 123.45"), 1);
    w->Check1->setChecked(true);
    w->Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully  Deleted Posting"));
    EXPECT_EQ(count(tables::PARTYTRN, "SCRIPCD = 'CURPNL'"), 0);
    // Check1 is still ticked, so the next click asks for a deletion, and that too is refused
    // without a control code.
    w->Text2->clear();
    w->Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Penalty Control Code Not defined: set \"ShortFall Control Code\" in "
                                                  "\"Master\" > \"Parameters\", \"Parameter Group3\"."));
    w->close();
}

TEST_F(PenaltyScreensTest, TheFinalScreenPostsShowsCorrectsAndReverses) {
    MarginEditNew edit(session, &registry);
    ShortPenal* w = openFrom<ShortPenal>(edit, "Penality Posting on the Basis of File(NSE)");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_EQ(w->Grid1->rowCount(), 14);
    w->Text1->setText(QStringLiteral("15-01-2025"));
    w->Text1_LostFocus();
    EXPECT_EQ(w->Text3->text(), QStringLiteral("16-01-2025"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("23-01-2025"));
    w->Text2->setText(penaltyFile({nse("C01", "100", "10"), nse("NOBODY", "100", "99")}));
    w->Command13->click();
    // One posting raises two dialogs: the success message is the last but one, the unpaid record
    // the last.
    EXPECT_EQ(dialogs.texts().mid(dialogs.texts().size() - 2, 1),
              QStringList{"SuccessFully Posted Penalty On ShortFall Margin"});
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("Line 3: NOBODY 99.00"))) << "the record nobody pays";

    w->Command4->click();
    EXPECT_EQ(w->Grid1->item(0, 0)->text(), QStringLiteral("EXC01"));
    EXPECT_EQ(w->Grid1->item(0, 3)->text(), QStringLiteral("10.00"));
    // Just the client cell is overwritten, so the saved row names C04 while its amounts 100 and 10
    // stay.
    w->Grid1->item(0, 0)->setText(QStringLiteral("C04"));
    w->Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Updated Successfully"));
    EXPECT_EQ(penaltyRows(), QStringList{"C04|100|10|1"});

    w->Check2->setChecked(true);
    w->Text2->clear();
    w->Command13->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("SuccessFully Posted ")) << "the reversal alone, no file read";
    w->close();
}

}  // namespace
