/*
 * Checks how trades become the rows of the confirmation grid, first as data and then in the window
 * and its CSV file. A request becomes a TradeConfirmationQuery, confirmationGridQuery turns that
 * into the grid's own query, and fillConfirmationGrid makes rows with headings, subtotals and
 * totals from its result. There are two layouts, chosen by one flag: groups with a grand total, or
 * a block for each run of the same client. Amounts are picked so that rounding before adding and
 * rounding after it give different totals.
 */
#include "ConfirmationFixture.h"
#include "TestFiles.h"
#include "common/DateText.h"
#include "contracts/ConfirmationGridFill.h"
#include "contracts/screens/Conf_Grid.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QTemporaryDir>

namespace velto::contracts {
namespace {

// Trades of D1 and D2 at ten rupees and four tenths of a paisa, a lot of one
// unit, in the first days of April.
class ConfirmationGridTest : public ConfirmationFixture {
protected:
    // Lies after the fixture's week, so none of the fixture's own trades reach the grid.
    static inline const QDate kDay{2024, 4, 1};

    ConfirmationGridTest() {
        client("D1", "Net", {}, {});
        client("D2", "Net", "G2", {});
        contract("NSE", "FUTCURGRID", 1);
    }

    // At 10.004 one unit shows as 10.00, but two make 20.008 and show as 20.01. The lost fraction
    // tells which totals add exact amounts.
    void gridTrade(int serial, const char* client, const QDate& day, const char* time, int qty) {
        trade(serial, client, "NSE", day, time, "FUTCURGRID", qty, 10.004, 0);
    }

    // The flag goes to the query as well as to the fill, and both must have the same value, since
    // the layouts differ in order and columns.
    ConfirmationGrid grid(bool clientRuns) {
        ConfirmationRequest r = week();
        r.from = kDay;
        r.to = kDay.addDays(1);
        r.withoutTaxes = true;
        auto rows = confirmationGridQuery(session, TradeConfirmationQuery(session, r), clientRuns).open(db());
        return fillConfirmationGrid(rows, clientRuns);
    }

    // Takes row numbers as the full grid counts them. The rows held in the data begin below the
    // fixed ones, so grid row 8 is rows[2] with six fixed rows.
    static QString cells(const ConfirmationGrid& g, int row, std::initializer_list<int> columns) {
        QStringList out;
        for (int c : columns)
            out << g.rows.at(size_t(row - ConfirmationGrid::kFixedRows)).cells.at(c);
        return out.join(QLatin1Char('|'));
    }
};

TEST_F(ConfirmationGridTest, OneTradeMakesAGroupASubtotalAndATotal) {
    EXPECT_EQ(grid(false).rowCount(), 7) << "no trades: the empty row below the headings";
    gridTrade(31, "D1", kDay, "09:00:00", 1);
    const ConfirmationGrid g = grid(false);
    // Six fixed rows, then rows 6 to 13: client line, headings, the trade, its subtotal, an empty
    // row and the total at 11, with two more rows after it.
    ASSERT_EQ(g.rowCount(), 14);
    EXPECT_EQ(g.headings.first(), "Trade Date");
    EXPECT_EQ(g.headings.last(), "Exchange");
    EXPECT_EQ(cells(g, 6, {1}), "Client:  D1   CLIENT D1");
    EXPECT_TRUE(g.rows[0].clientLine && g.rows[0].blue);
    EXPECT_EQ(cells(g, 7, {1, 12, 16}), "Trade Date|Credit|Exchange");
    // The price shows four decimals and the amount two, so 10.004 appears as 10.0040 and as 10.00.
    // The expiry is the fixture's date in March although the trade is in April.
    EXPECT_EQ(cells(g, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
              "01-04-2024|09:00:00|GRID|0.0000||26-03-2024|11|1|10.0040|0.00|10.00|0.00|U1|7031|9031|NSE");
    EXPECT_EQ(cells(g, 9, {3, 8, 11, 12}), "** G Client Totals|1|10.00|0.00");
    EXPECT_EQ(cells(g, 11, {3, 8, 11, 12}), "* Totals|1|10.00|0.00");
    // Row 10 between the subtotal and the total is empty, yet bold like its neighbours.
    for (int row = 9; row <= 11; ++row)
        EXPECT_TRUE(g.rows[size_t(row - 6)].bold) << row;
    EXPECT_EQ(cells(g, 10, {3}), "");
}

// Order numbers run to sixteen digits, one more than an amount shows.
TEST_F(ConfirmationGridTest, AnOrderNumberShowsInAllItsDigits) {
    // Cut to fifteen significant digits, the order number set below would end in 20 and not in 19.
    gridTrade(31, "D1", kDay, "09:00:00", 1);
    db().execute(QStringLiteral("UPDATE %1 SET ORDERNO = ? WHERE TRN_SLNO = 31").arg(table(tables::CUTRNMAST)),
                 {qint64(1100000000000019)});
    EXPECT_EQ(cells(grid(false), 8, {15}), "1100000000000019");
}

TEST_F(ConfirmationGridTest, DatesMakeGroupsAndTheCreditAddsWhatItShows) {
    gridTrade(31, "D1", kDay, "09:00:00", 1);
    gridTrade(32, "D1", kDay, "09:01:00", 1);
    gridTrade(33, "D1", kDay, "09:02:00", -1);
    gridTrade(34, "D1", kDay, "09:03:00", -1);
    gridTrade(35, "D2", kDay.addDays(1), "09:04:00", 2);
    // D1 buys two units and sells two. His debit adds the exact amounts, 20.008, and shows 20.01;
    // his credit adds the two amounts as shown, 10.00 each, and gives 20.00.
    const ConfirmationGrid g = grid(false);
    // Rows 6-7 open the first group, 8-11 its trades, 12 its subtotal, two
    // empty rows, then the second group.
    EXPECT_EQ(cells(g, 12, {3, 8, 11, 12}), "** G Client Totals|0|20.01|20.00");
    EXPECT_TRUE(g.rows[12 - 6].bold && g.rows[13 - 6].bold);
    EXPECT_EQ(cells(g, 15, {1}), "Client:  D2   CLIENT D2");
    EXPECT_EQ(cells(g, 17, {1, 11}), "02-04-2024|20.01");
    EXPECT_EQ(cells(g, 18, {3, 8, 11, 12}), "** G Client Totals|2|20.01|0.00");
    // The quantity is the net of both groups, 0 + 2. The debit is for four units bought: 4 x
    // 10.004 = 40.016, shown as 40.02.
    EXPECT_EQ(cells(g, 20, {3, 8, 11, 12}), "* Totals|2|40.02|20.00");
    EXPECT_EQ(g.rowCount(), 23);
}

// D1, D2 and D1 again in order of time make three runs, so D1 has two blocks and two nets. Each
// run takes three rows, and one empty row closes the grid.
TEST_F(ConfirmationGridTest, TheClientRunLayoutNetsEachRunWithoutAGrandTotal) {
    gridTrade(31, "D1", kDay, "09:00:00", 1);
    gridTrade(32, "D2", kDay, "09:01:00", -1);
    gridTrade(33, "D1", kDay, "09:02:00", 2);
    // The name is compared with its case: in capitals it selects this layout, in mixed case it
    // does not.
    EXPECT_TRUE(clientRunLayout(QStringLiteral("VUDRA SECURITIES")));
    EXPECT_FALSE(clientRunLayout(QStringLiteral("Vudra Securities")));
    const ConfirmationGrid g = grid(true);
    QStringList firstCells;
    for (const ConfirmationGridRow& row : g.rows)
        firstCells << row.cells[1];
    EXPECT_EQ(firstCells,
              QStringList({"Client:  D1   CLIENT D1", "01/04/2024", "Client Net", "Client:  D2   CLIENT D2",
                           "01/04/2024", "Client Net", "Client:  D1   CLIENT D1", "01/04/2024", "Client Net", ""}));
    EXPECT_EQ(g.headings[10], "Brok Flag");
    // This layout has no headings line inside a block, so the first trade is at row 7, directly
    // below the client line. Its dates are written with slashes.
    EXPECT_EQ(cells(g, 7, {2, 3, 5, 6, 8, 11, 12, 13}), "FUTCURGRID|26/03/2024|1|0.00|10.0040||10.00|0.00");
    // D2's sale of one unit goes to column 13, while the purchases of D1 go to column 12.
    EXPECT_EQ(cells(g, 11, {12, 13}), "0.00|10.00");
    EXPECT_EQ(cells(g, 14, {12, 13}), "20.01|0.00");
}

TEST_F(ConfirmationGridTest, TheWindowShowsTheGridAndWritesItsCsv) {
    QTemporaryDir folder;
    session.applicationFolder = folder.path();
    session.vars.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
    gridTrade(31, "D1", kDay, "09:00:00", 1);
    ConfirmationRequest r = week();
    r.from = kDay;
    r.to = kDay;
    Conf_Grid w(session, QStringLiteral("NSE"));
    w.str = TradeConfirmationQuery(session, r);
    w.Command5_Click();
    w.Command5_Click();  // "Show(F8)" again leaves nothing of the first fill
    // One row more than the fourteen of the same trade in the data: the window shows everything
    // one row lower, so the subtotal of data row 9 is at row 10.
    EXPECT_EQ(w.Grid1->rows(), 15);
    EXPECT_EQ(w.Grid1->text(1, 1), "TEST CURRENCY BROKING LTD");
    EXPECT_EQ(w.Grid1->text(5, 1), "Exchange :-NSE");
    EXPECT_EQ(w.Grid1->text(10, 3), "** G Client Totals");
    // The file is asked for under the confirmation's own day, not the day
    // of the export, in the user's export folder.
    w.day = kDay;
    // The fourth value is the user's export folder, and the file chooser is expected to open there
    // and not in the application folder.
    report::setSite({folder.path(), folder.filePath("print"), QString(), folder.filePath("my exports")});
    const QString file =
        QDir(folder.filePath("my exports"))
            .filePath(QStringLiteral("RIR_Trade_Confirmation%1.csv").arg(kDay.toString(QStringLiteral("ddMMyyyy"))));
    dialogs.files.push_back(QString());
    w.Command8_Click();
    EXPECT_EQ(dialogs.chooserStarts, QStringList{file});
    EXPECT_TRUE(dialogs.messages.empty()) << "cancelled: nothing written, nothing said";
    dialogs.files.push_back(file);
    w.Command8_Click();
    // Put back before the ASSERT lines, which leave the test at once when they fail; this class
    // has no destructor to do it.
    report::setSite({});
    ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(dialogs.last().text, "File Successfully Exported : " + QDir::toNativeSeparators(file));
    const QStringList lines = QString::fromUtf8(test::read(file)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 14);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("TEST CURRENCY BROKING LTD"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral(",,** G Client Totals,"))) << lines[9].toStdString();
}

}  // namespace
}  // namespace velto::contracts
