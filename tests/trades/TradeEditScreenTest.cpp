/*
 * Drives the trade editing window through its buttons and handlers, then checks the grid, the
 * dialogs and the rows left in the day's table. The fixture prepares that table with two trades,
 * and a test opens the day before it lists any of them. Edits pass from the grid to the table only
 * after the save question, whose answer is queued before the click. stored() reads the table
 * itself, so it shows what was saved and not what the grid holds.
 */
#include "Modal.h"
#include "TradeFixture.h"

#include "common/screens/clienthelp.h"
#include "common/screens/conthelp.h"
#include "platform/grids/Grid.h"
#include "trades/screens/TradeEditBFNew.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::test {
namespace {

using trades::TradeEditBFNew;
using Col = TradeEditBFNew::Column;

const QString kOption = QStringLiteral("OPTCURUSDINR28MAR2012");

class TradeEditScreenTest : public TradeFixture {
protected:
    TradeEditScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        contract();
        listContract(kOption, "OPTCUR", "USDINR", 1000);
        day_ = prepareDay();
        // The order matters: the second trade staged, the one with a NULL client, is the row that
        // stored()[1] looks at.
        stage(day_, {{"CLIENTCODE", "CL001"}, {"TRADE_TIME", "10:00:01"}});
        stage(day_, {{"CLIENTCODE", QVariant()}, {"TRADE_TIME", "10:00:02"}});
    }

    // Opens the day as the staff do: the date typed and left.
    void openDay(TradeEditBFNew& w) {
        w.Text10->setText(QStringLiteral("26-03-2012"));
        w.Text10_LostFocus();
    }
    void leave(TradeEditBFNew& w, int row, int col) {
        bool cancel = false;
        w.Grid1_LeaveCell(row, col, cancel);
    }
    // Gives one string per row with the columns joined by a bar, such as
    // CL002|FUTCURUSDINR28MAR2012|2|2000|51.25. ROW_ID order puts a trade added later behind the
    // staged ones.
    QStringList stored() {
        return rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, UNIT, TRN_QTY, NETPRICE FROM %1 ORDER BY ROW_ID")
                        .arg(table(day_)));
    }

    QString day_;
};

TEST_F(TradeEditScreenTest, AStaffMemberMendsADayBeforeItsTransfer) {
    TradeEditBFNew w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Trade Edit Before Transfer"));
    EXPECT_EQ(w.Text14->text(), QStringLiteral("BROKER"));
    EXPECT_EQ(w.Grid1->rows() - 1, 10);
    openDay(w);

    // The trade without a client gets one.
    w.Check1->click();
    // With Check1 ticked only trades without a client are listed, one of the two staged.
    w.Command3->click();
    ASSERT_EQ(w.listing().lines.size(), 1);
    w.Grid1->setText(1, Col::ClientColumn, QStringLiteral("CL002"));
    leave(w, 1, Col::ClientColumn);
    EXPECT_EQ(w.Grid1->text(1, Col::NameColumn), QStringLiteral("Party CL002"));
    dialogs.answers.push_back(ui::Answer::Ok);
    w.Command6->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Save These Entries?"));
    EXPECT_EQ(stored()[1], QStringLiteral("CL002|FUTCURUSDINR28MAR2012|2|2000|51.25"));

    // A trade added with F3 and F4, one taken out; Cancel first, then OK.
    w.Check1->click();
    // Runs once for Cancel and once for OK. Two lines on the second run show that the cancelled
    // removal left the list whole.
    const auto edit = [&] {
        w.Command3->click();
        ASSERT_EQ(w.listing().lines.size(), 2);
        // The two loaded trades fill rows 1 and 2, so row 3 is the first free line.
        w.Grid1->setCurrent(3, Col::ClientColumn);
        {
            // The callback is set up before the key is pressed, since the dialog opens and closes
            // within Grid1_KeyDown and the cells are checked right after it.
            auto pick = onModal<clienthelp>([](clienthelp& help) {
                help.txtSearch->setText(QStringLiteral("Party CL001"));
                help.DataGrid1->setCurrent(1, clienthelp::PickColumn);
                help.DataGrid1_Click();
            });
            w.Grid1_KeyDown(Qt::Key_F3);
        }
        EXPECT_EQ(w.Grid1->text(3, Col::ClientColumn), QStringLiteral("CL001"));
        EXPECT_EQ(w.Grid1->text(3, Col::OptionColumn), QStringLiteral("FX"));
        EXPECT_EQ(w.Grid1->text(3, Col::FlagColumn), QStringLiteral("11"));
        w.Grid1->setCurrent(3, Col::ContractColumn);
        {
            auto pick =
                onModal<conthelp>([](conthelp& help) { Q_EMIT help.grid()->cellClicked(1, conthelp::NameColumn); });
            w.Grid1_KeyDown(Qt::Key_F4);
        }
        EXPECT_EQ(w.Grid1->text(3, Col::ContractColumn), kContract);
        w.Grid1->setText(3, Col::QtyColumn, QStringLiteral("-3"));
        w.Grid1->setText(3, Col::PriceColumn, QStringLiteral("51.5"));
        leave(w, 3, Col::PriceColumn);
        EXPECT_EQ(w.Grid1->text(3, Col::NetPriceColumn), QStringLiteral("51.5"));
        w.Grid1->setText(3, Col::BrokColumn, QStringLiteral("0"));
        leave(w, 3, Col::BrokColumn);
        // Bought and sold contracts are totalled apart: the loaded trades give 2 + 2 = 4, the new
        // line gives -3.
        EXPECT_EQ(w.Text7->text(), QStringLiteral("4"));
        EXPECT_EQ(w.Text8->text(), QStringLiteral("-3"));
        w.Grid1->setCurrent(1, Col::ClientColumn);
        w.Command7->click();
        EXPECT_EQ(w.pendingRemovals().size(), 1);
    };
    const QStringList before = stored();
    edit();
    dialogs.answers.push_back(ui::Answer::Cancel);
    w.Command6->click();
    EXPECT_EQ(stored(), before) << "Cancel leaves the table as it was, removals included";
    EXPECT_TRUE(w.pendingRemovals().isEmpty());
    edit();
    dialogs.answers.push_back(ui::Answer::Ok);
    w.Command6->click();
    // The quantity follows from the contracts, 1000 to each, so -3 is stored as -3000. The CL001
    // trade staged first is gone.
    EXPECT_EQ(stored(),
              (QStringList{"CL002|FUTCURUSDINR28MAR2012|2|2000|51.25", "CL001|FUTCURUSDINR28MAR2012|-3|-3000|51.5"}));

    // "&Update" gives every listed trade one client.
    w.Command3->click();
    w.Text1->setText(QStringLiteral("CL001"));
    w.Text1_Validate();
    EXPECT_EQ(w.Text11->text(), QStringLiteral("Party CL001"));
    // Writes to the table at once, with no save click after it. The trade that already had CL001
    // is counted too: 2 updated, though only one changes its client.
    w.Command8->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("2 Codes Updated!"));
    EXPECT_EQ(count(day_, QStringLiteral("CLIENTCODE = 'CL001'")), 2);
}

// The defaults of a line typed in never reach a loaded trade: older versions
// turned a loaded put into a call at F3, and the next save billed it so.
TEST_F(TradeEditScreenTest, F3SetsUpNewLinesOnly) {
    stage(day_, {{"CLIENTCODE", "CL002"},
                 {"SECURITYNAME", kOption},
                 {"INSTRUMENT_TYPE", "OPTCUR"},
                 {"OPTIONTYPE", "PE"},
                 {"STRIKEPRICE", 52}});
    TradeEditBFNew w(session);
    openDay(w);
    w.Combo3->setCurrentText(QStringLiteral("OPTCUR"));
    w.Command3->click();
    // Combo3 narrows the list to the staged option, which is row 1; row 2 is then the first line
    // to type in.
    ASSERT_EQ(w.listing().lines.size(), 1);
    struct Case {
        int row;
        const char* option;
        const char* flag;
    };
    const Case cases[] = {{1, "PE", "11"}, {2, "CE", "11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        w.Grid1->setCurrent(c.row, Col::ClientColumn);
        {
            // The dialog is closed without a choice, so the defaults CE and 11 in row 2 do not
            // depend on a client being picked.
            auto close = onModal<clienthelp>([](clienthelp& help) { help.cmdClose->click(); });
            w.Grid1_KeyDown(Qt::Key_F3);
        }
        EXPECT_EQ(w.Grid1->text(c.row, Col::OptionColumn), QLatin1String(c.option));
        EXPECT_EQ(w.Grid1->text(c.row, Col::FlagColumn), QLatin1String(c.flag));
    }
}

TEST_F(TradeEditScreenTest, TheTotalsAndAPostedDay) {
    TradeEditBFNew w(session);
    const char* const quantities[] = {"5", "-2", "3", "-4"};
    // The sign decides the total: 5 + 3 = 8 goes to Text7 and -2 - 4 = -6 to Text8.
    for (int row = 1; row <= 4; ++row)
        w.Grid1->setText(row, Col::QtyColumn, QLatin1String(quantities[row - 1]));
    w.ShowQty();
    EXPECT_EQ(w.Text7->text(), QStringLiteral("8"));
    EXPECT_EQ(w.Text8->text(), QStringLiteral("-6"));
    w.ref();
    // The recount works from the grid, so zeros here mean that ref() emptied the quantities and
    // not merely the two boxes.
    w.ShowQty();
    EXPECT_EQ(w.Text7->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Text8->text(), QStringLiteral("0"));

    // A day the bills posted is refused when the date box is left.
    insert(tables::CUTRNMAST, {{"TRADE_DATE", kDay}, {"EXCHANGE", "NSE"}, {"POSTINGFLAG", "Y"}});
    openDay(w);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Trades Posted for this Date! Posting to be cancelled for Editing!"));
    EXPECT_NE(w.Text10->text(), QStringLiteral("26-03-2012"));
}

}  // namespace
}  // namespace velto::test
