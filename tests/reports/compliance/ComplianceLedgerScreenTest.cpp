/*
 * Drives the compliance ledger window as a user would: fill the boxes, click, then read the grid
 * and the dialogs. The fixture seeds opening balances and margins, the calculate button turns them
 * into stored rows, and the show button reads those rows back in the view the check boxes choose.
 * Calculating has to come before showing, which the first test proves by showing too early.
 */
#include "ComplianceFixture.h"
#include "platform/grids/Grid.h"
#include "reports/screens/Compliance_ledger.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::test {
namespace {

using reports::Compliance_ledger;

class ComplianceLedgerScreenTest : public ComplianceFixture {
protected:
    ComplianceLedgerScreenTest() {
        // The session is filled in before a test builds its window, because the window opens with
        // the current exchange already chosen in Combo1.
        session.exchanges = QStringList{QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
        // Dated before the range, these two lines make the balances that stand unchanged on the
        // days shown: 1000.00 for A and -50.00 for B.
        ledger("A", kBefore, 1000, 0);
        ledger("B", kBefore, 0, 50);
        margin("A", kDay1, 300);
        margin("A", kDay2, 400);
        margin("B", kDay2, 100);
        margin("B", kDay2, 100, "MG13", "MCX");  // never shown under NSE
        margin("GHOST", kDay1, 1);               // not in the client master: never shown
    }
    // The grid's data rows, their cells joined by "|".
    static QStringList shown(const Compliance_ledger& w) {
        QStringList lines;
        // Row 0 holds the headings. The grid keeps blank rows below its data, so the loop stops at
        // the first empty balance in column 5; columns 1 to 4 would not do, since some views leave
        // them blank on real rows.
        for (int row = 1; row < w.Grid1->rows() && !w.Grid1->text(row, 5).isEmpty(); ++row) {
            QStringList cells;
            for (int col = 1; col <= 8; ++col)
                cells << w.Grid1->text(row, col);
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }
};

TEST_F(ComplianceLedgerScreenTest, CalculateThenShowEachViewWithItsShortfall) {
    Compliance_ledger w(session);
    EXPECT_EQ(w.windowTitle(), "Compliance Ledger");
    EXPECT_EQ(w.Combo1->currentText(), "NSE");
    w.Text1->setText("03-06-2024");
    w.Text2->setText("05-06-2024");
    w.Command1->click();
    // Nothing has been calculated yet, so Show reports that and leaves the 15 blank rows alone.
    EXPECT_EQ(dialogs.last().text, "Data is not calculated for this date");
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_EQ(w.Grid1->rows(), 15);
    EXPECT_TRUE(shown(w).isEmpty());

    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, "Data Calculated Successfully");
    w.Command1->click();
    // The last column is balance less margin: 1000 - 300 = 700 for A, and -50 - 100 = -150 for B.
    // B has no margin on 3 June and therefore no row for that day.
    EXPECT_EQ(shown(w), (QStringList{"A|03-06-2024|Client A||1000.00|300.00|0.00|700.00",
                                     "A|04-06-2024|Client A||1000.00|400.00|0.00|600.00",
                                     "B|04-06-2024|Client B||-50.00|100.00|0.00|-150.00"}));
    // Both ticked: the client-wise view; its sums add the days.
    w.Check2->setChecked(true);
    w.Check4->setChecked(true);
    w.Command1->click();
    // A's balance counts once for each of his days, 1000 + 1000 = 2000, and his margins add to 300
    // + 400 = 700, which leaves 1300.
    EXPECT_EQ(shown(w),
              (QStringList{"A||Client A||2000.00|700.00|0.00|1300.00", "B||Client B||-50.00|100.00|0.00|-150.00"}));
    w.Check4->setChecked(false);
    w.Command1->click();
    // With Check2 alone the rows are day by day over the clients: on 4 June 1000 - 50 = 950
    // against 400 + 100 = 500, which leaves 450.
    EXPECT_EQ(shown(w),
              (QStringList{"|03-06-2024|||1000.00|300.00|0.00|700.00", "|04-06-2024|||950.00|500.00|0.00|450.00"}));
    // Ticked at Show with rows calculated without it: the empty capital-market
    // balance counts nothing and the rows are all shown.
    w.Check1->setChecked(true);
    w.Command1->click();
    EXPECT_EQ(shown(w).size(), 2);
    EXPECT_EQ(w.Grid1->text(2, 8), "450.00");
}

TEST_F(ComplianceLedgerScreenTest, TheBoxesAreCheckedAsTheUserLeavesThem) {
    Compliance_ledger w(session);
    w.show();
    // The client box is checked when the focus leaves it, so each attempt sets the focus, types,
    // moves the focus away and lets the events run. The window was shown first because a hidden
    // one does not take the focus.
    w.Text3->setFocus();
    w.Text3->setText("A,B");
    w.Text1->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.messages.empty());
    w.Text3->setFocus();
    // One known code does not carry the list: A exists, Z does not, and the whole entry is
    // refused.
    w.Text3->setText("A,Z");
    w.Text1->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.last().text, "Invalid Client Code");
    w.Text3->clear();
    w.Text1->setFocus();
    QApplication::processEvents();
    // Six digits without separators are read as day, month and two-digit year, and rewritten in
    // full once the box is left.
    w.Text1->setText("011226");
    w.Text2->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.Text1->text(), "01-12-2026");
}

}  // namespace
}  // namespace velto::test
