/*
 * Tests three windows around the billing run: the list of clients exempt from taxes, with its
 * answer to continue or exit, the reminder box, and the check for missing postings. Each test
 * enters its own clients and trades, works the real buttons and keys, and reads the grids through
 * gridRows(). The reminder holds up its caller until it is answered, so its checks run inside a
 * handler set up beforehand.
 */
#include "BillingTest.h"
#include "Modal.h"
#include "billing/screens/DETAIL.h"
#include "billing/screens/FrmMsgBox.h"
#include "billing/screens/Postingcheck.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;
using namespace velto::billing;

namespace {

class BillListsTest : public test::BillingTest {
protected:
    // Starts below the heading and leaves out rows whose first cols cells are all blank. This
    // matters because a grid may keep spare empty rows, so its row count alone doesn't tell how
    // many entries it has.
    QStringList gridRows(const grid::Grid& g, int cols) {
        QStringList out;
        for (int row = 1; row < g.rows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= cols; ++col)
                cells << g.text(row, col);
            if (!cells.join(QString()).isEmpty())
                out << cells.join(u'|');
        }
        return out;
    }
};

TEST_F(BillListsTest, TaxesDetailListsTheExemptAndAnswersContinueOrExit) {
    // One client for each kind of exemption, and a trade for both.
    client("STAX", {{"STAXMETHOD", "N"}});
    client("TAX1", {{"TAX1APPLIED", "N"}});
    trade({.client = "STAX"});
    trade({.client = "TAX1"});

    DETAIL w(session, day, exchange, {});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Client Taxes Detail "));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("05-01-2024"));
    EXPECT_EQ(w.grid->text(0, 1), QStringLiteral("Code"));
    EXPECT_EQ(w.grid->text(0, 4), QStringLiteral("Stamp Duty"));
    // TAX1 is missing for now and its column has width 0; ticking Check1 brings in both the client
    // and the column.
    EXPECT_EQ(gridRows(*w.grid, 6), QStringList({"STAX|N|C|C|C|C"}));
    EXPECT_EQ(w.grid->colWidth(5), 0);
    w.Check1->click();
    EXPECT_EQ(gridRows(*w.grid, 6), QStringList({"STAX|N|C|C|C|C", "TAX1||C|C|N|C"}));
    EXPECT_GT(w.grid->colWidth(5), 0);
    EXPECT_FALSE(w.cont);
    w.Command2->click();
    EXPECT_TRUE(w.cont);

    DETAIL again(session, day, exchange, QStringLiteral("TAX1"));
    EXPECT_FALSE(again.cont) << "each showing starts unanswered";
    // STAX is gone because this window was opened for TAX1, and TAX1's own row needs the tick in
    // Check1, which is off again.
    EXPECT_TRUE(gridRows(*again.grid, 6).isEmpty());
    // Sets the answer to continue first, so that the reject() after it has something to take back.
    again.Command2->click();
    again.reject();  // the close box answers as "&Exit"
    EXPECT_FALSE(again.cont);
}

TEST_F(BillListsTest, ExpiryReminderBox) {
    // Must be in place before remind() is called, since that call returns only after the handler
    // has answered the box with Enter.
    auto watch = test::onModal<FrmMsgBox>([](FrmMsgBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Opeartion Status"));
        EXPECT_EQ(box.Label1->text(), QStringLiteral("INFORMATION"));
        EXPECT_EQ(box.Label2->text(), QStringLiteral("Expiry Trades also Exists for this Date. "));
        EXPECT_TRUE(box.Pic_Warn->isVisibleTo(&box));
        // The warning picture takes the place of the OK picture, so the two must share one
        // position.
        EXPECT_EQ(box.Pic_Warn->pos(), box.Pic_OK->pos());
        EXPECT_FALSE(box.Command2->isVisibleTo(&box));
        // Enter answers it.
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Accepted);
    });
    FrmMsgBox::remind(QStringLiteral("Expiry Trades also Exists for this Date. "));
    // Without this the test would pass even if the box had not appeared, because the checks in the
    // handler would not have run.
    EXPECT_TRUE(watch.shown());
    FrmMsgBox fresh;
    EXPECT_EQ(fresh.Label1->text(), QStringLiteral("SUCCESSFUL"));
    EXPECT_FALSE(fresh.Pic_Warn->isVisibleTo(&fresh));
}

TEST_F(BillListsTest, MissingPostingShowsBothChecksInTheirGrids) {
    session.vars.finYrFrom = QDate(2023, 4, 1);
    session.vars.finYrTo = QDate(2024, 3, 31);
    // Clients C00 to C29. With BF they make 31 entries, and with the heading the 32 rows expected
    // below, which is more than the 25 the grid keeps when it is empty.
    for (int i = 0; i < 30; ++i)
        trade({.client = QStringLiteral("C%1").arg(i, 2, 10, QChar(u'0')), .status = "11"});
    trade({.client = "BF", .qty = 1000, .status = "BF", .contract = "FUTCURUSDINR05FEB2024"});

    Postingcheck w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Missing Posting"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("01-04-2023"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("31-03-2024"));
    EXPECT_EQ(w.Grid1->text(0, 4), QStringLiteral("Bill Type"));
    EXPECT_EQ(w.Grid2->text(0, 6), QStringLiteral("Diff Qty."));
    w.mnuShow->trigger();  // F8
    EXPECT_EQ(w.Grid1->rows(), 32);
    // BF is entered last but listed first, as it sorts before C00.
    EXPECT_EQ(w.Grid1->text(1, 1) + " " + w.Grid1->text(1, 2) + " " + w.Grid1->text(1, 4),
              QStringLiteral("05-01-2024 BF FUT"));
    // One day after all the trades, so nothing may be found and the 24 rows under the heading must
    // be blank.
    w.Text1->setText(QStringLiteral("06-01-2024"));
    w.Command1->click();
    EXPECT_EQ(w.Grid1->rows(), 25) << "a second run clears the first";
    EXPECT_TRUE(gridRows(*w.Grid1, 4).isEmpty());

    w.Text3->setText(QStringLiteral("05-01-2024"));
    w.Command3->click();
    // The last figure is the second quantity less the first: 0 - 1000 = -1000.
    EXPECT_EQ(gridRows(*w.Grid2, 6), QStringList({"NSE|BF|FUTCURUSDINR05FEB2024|1000|0|-1000"}));
}

}  // namespace
