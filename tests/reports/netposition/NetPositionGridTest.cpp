/*
 * Checks the net position grid in three steps, from the bare layout up to the exported
 * spreadsheet. The first tests feed hand-made records through records() and laidOut() and need no
 * trades; the company's name given there selects the layout. The fixture tests then put trades in
 * the database and take the grid from netPositionGrid(), or open it from the screen's menu and
 * read the export back. Expected positions are absolute: five title rows, 0 to 4, come first, so
 * the first block has its client line in row 5, its headings in row 6 and its first record in row
 * 7.
 */
#include "Modal.h"
#include "NetPositionFixture.h"
#include "TestFiles.h"
#include "common/Session.h"
#include "platform/grids/Grid.h"
#include "reports/netposition/NetPositionGrid.h"
#include "reports/screens/Comb_Netpos.h"
#include "reports/screens/Conetpos_ActQty.h"

#include <QAction>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::reports::netposition;

namespace {

// One record of the grid's statement, as the query names its columns.
struct Position {
    // The fields are independent, and nothing derives one from another. A test that changes netQty
    // still has a net value of 83000, so two records total 166000 whatever their lots.
    const char* code;
    // "*" is what the statement gives for a client without a group client, as C2 shows in the
    // database test below.
    QVariant grp = "*";
    const char* instrument = "FUTCUR";
    // Quantities are in lots, values in rupees.
    QVariant netQty = 1;
    QVariant mtm = 0;
    QVariant purQty = 1, purValue = 83000, saleQty = 0, saleValue = 0;
    QVariant strike = 0, avgRate = 83, closeRate = 83.5, multiplier = 1, lot = 1000;
    QVariant netValue = 83000;
};

// The order must be that of the values in records(), which are matched to these names by position.
const QStringList kFields{"CODE",       "NAME",        "GRP",        "INSTRUMENT_TYPE", "symbol",
                          "EXPIRYDATE", "STRIKEPRICE", "optiontype", "purqty",          "pur_value",
                          "saleqty",    "sale_value",  "net_qty",    "net_value",       "avgrate",
                          "close_rate", "mtm",         "MULTIPLIER", "MKTLOT",          "ex1"};

report::RowSource records(const std::vector<Position>& positions) {
    std::vector<QVariantList> rows;
    // Name, symbol, expiry and exchange are fixed or follow from the code, and the option type
    // follows from the instrument, so a test states only what it is about.
    for (const Position& p : positions)
        rows.push_back({p.code,    QStringLiteral("Name %1").arg(p.code),
                        p.grp,     p.instrument,
                        "USDINR",  QDate(2024, 3, 27),
                        p.strike,  QString::fromLatin1(p.instrument).startsWith("OPT") ? "CE" : "FX",
                        p.purQty,  p.purValue,
                        p.saleQty, p.saleValue,
                        p.netQty,  p.netValue,
                        p.avgRate, p.closeRate,
                        p.mtm,     p.multiplier,
                        p.lot,     "NSE"});
    return report::RowSource::held(kFields, rows);
}

// The name goes in twice: through vars it selects the layout, and in the title it becomes the text
// of row 0.
NetPositionGrid laidOut(const char* company, const std::vector<Position>& positions) {
    ProgramVars vars;
    vars.companyName = QString::fromLatin1(company);
    return layOutNetPositionGrid(vars, {company, "Fort", "Mumbai", "period", "Exchange :-NSE"}, records(positions));
}

// The texts of a row from column 1 on, "|" between them, trailing empties cut.
QString line(const NetPositionGrid& g, int row) {
    QStringList cells;
    // Column 0 is skipped. In the standard layout column 1 is the hidden one, so its heading, data
    // and total rows start with "|".
    for (int c = 1; c < g.cols(); ++c)
        cells << g.text(row, c);
    // With the trailing empties gone, a blank row compares equal to an empty string.
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells.join(u'|');
}

// One cell that isn't bold is enough for false; column 0 isn't looked at.
bool rowBold(const NetPositionGrid& g, int row) {
    for (int c = 1; c < g.cols(); ++c)
        if (!g.cells[row][c].bold)
            return false;
    return true;
}

TEST(NetPositionGrid, TitleLinesNameThePeriodAndTheExchange) {
    ProgramVars vars;
    vars.companyName = QStringLiteral("Kaveri Forex");
    vars.compAdd1 = QStringLiteral("Fort");
    vars.compAdd3 = QStringLiteral("Mumbai");
    NetPositionSelection s = NetPositionSelection::openingDefaults(vars, QStringLiteral("All"), QDate(2024, 1, 15));
    s.dateFrom = QDate(2024, 1, 15);
    // As on a date, the period shows dateFrom alone.
    GridTitle t = gridTitle(vars, s);
    EXPECT_EQ(t.period, QStringLiteral("Net Position As on Date :15-01-2024"));
    EXPECT_EQ(t.exchange, QStringLiteral("Exchange :-All"));
    // The second address part is empty here, and the space that joins the two remains.
    EXPECT_EQ(t.address1, QStringLiteral("Fort "));
    s.setDateRange();
    s.dateFrom = QDate(2024, 1, 1);
    s.dateTo = QDate(2024, 1, 31);
    EXPECT_EQ(gridTitle(vars, s).period, QStringLiteral("Net Position Date Range From :01-01-2024 TO 31-01-2024"));
}

// Where the standard layout puts its blocks, subtotals and grand total.
TEST(NetPositionGrid, StandardLayoutRows) {
    // Without records there are the five title rows and one more, but the columns are already set
    // up: widths, formats and alignment don't depend on data.
    const NetPositionGrid empty = laidOut("Kaveri Forex", {});
    EXPECT_EQ(empty.rows(), 6);
    EXPECT_EQ(empty.cols(), 18);
    EXPECT_EQ(empty.text(0, 1), QStringLiteral("Kaveri Forex"));
    EXPECT_EQ(empty.text(3, 1), QStringLiteral("period"));
    EXPECT_EQ(empty.widths[1], 0);
    EXPECT_EQ(empty.formats[16], QStringLiteral("0.00"));
    // Column 8 is Buy Qty, the first of the figures.
    EXPECT_EQ(empty.rightAlignedFrom, 8);

    // Two records of 10.004 each show 10.00. Their exact sum, 20.008, would show as 20.01, so the
    // 20.00 expected below proves that rounding comes before adding.
    const NetPositionGrid one =
        laidOut("Kaveri Forex", {{"C1", QVariant(), "FUTCUR", 2, 10.004}, {"C1", QVariant(), "FUTCUR", -2, 10.004}});
    EXPECT_EQ(one.text(5, 1), QStringLiteral("Client:  C1   Name C1"));
    EXPECT_TRUE(one.cells[5][1].blue);
    EXPECT_EQ(line(one, 6),
              QStringLiteral("|Group|Contract|Symbol|Expiry Date|StrikePrice|Opt Type|Buy Qty|Buy "
                             "Value|Sale Qty|Sale Value|Net Qty|Net Value|Avg Rate|Clos Rate|MTM|Exchange"));
    EXPECT_EQ(line(one, 7),
              QStringLiteral("||FUTCUR|USDINR|27-03-2024|0|FX|1|83000.00|0|0.00|2|83000.00|83.0000|83.5000|"
                             "10.00|NSE"));
    // MTM adds the shown paise; net lots net to nothing.
    EXPECT_EQ(line(one, 9), QStringLiteral("||** G Client Totals|||||||||0.00|166000.00|||20.00"));
    EXPECT_EQ(line(one, 10), QString());
    // The grand total leaves Net Qty blank in this layout, though the subtotal has it. The net
    // value is 2 x 83000.
    EXPECT_EQ(line(one, 11), QStringLiteral("||* Totals||||||||||166000.00|||20.00"));
    EXPECT_EQ(one.rows(), 14);
    // The blank row between the subtotal and the grand total is bold as well.
    for (int r : {9, 10, 11})
        EXPECT_TRUE(rowBold(one, r)) << r;
    EXPECT_FALSE(rowBold(one, 12));

    // Two blank rows part the blocks: the subtotal is in row 8, the next client line in row 11.
    // Before the grand total there is one, row 15.
    const NetPositionGrid two = laidOut("Kaveri Forex", {{"C1"}, {"C2", "G1"}});
    EXPECT_TRUE(line(two, 8).startsWith(QStringLiteral("||** G Client Totals")));
    EXPECT_TRUE(rowBold(two, 9));
    EXPECT_EQ(line(two, 9) + line(two, 10), QString());
    EXPECT_EQ(two.text(11, 1), QStringLiteral("Client:  C2   Name C2"));
    EXPECT_EQ(two.text(13, 2), QStringLiteral("G1"));
    EXPECT_EQ(line(two, 16), QStringLiteral("||* Totals||||||||||166000.00|||0.00"));
}

// Column 16 and the null rule, row by row.
TEST(NetPositionGrid, DataRowCells) {
    struct Case {
        const char* company;
        Position position;
        int col;
        const char* shown;
    };
    // Two lots at 0.5 with a lot of 1000 are worth 1000.00, far from the stored MTM of 55, so the
    // cell shows which of the two figures a layout took.
    Position call{"C1", "*", "OPTCUR", 2, 55};
    call.closeRate = 0.5;
    // Null numbers show as zero in their column's format, while a null group stays empty.
    Position nulls{"C1", QVariant()};
    nulls.strike = nulls.avgRate = nulls.purValue = QVariant();
    const std::vector<Case> cases{
        // An option's value at the closing rate, in rupees: lots times the lot.
        {"Kaveri Forex", call, 16, "1000.00"},
        {"VEKODA Forex", call, 16, "55.00"},
        {"Kaveri Forex", {"C1", "*", "FUTCUR", 2, 55}, 16, "55.00"},
        {"Kaveri Forex", nulls, 6, "0"},
        {"Kaveri Forex", nulls, 14, "0.0000"},
        {"Kaveri Forex", nulls, 9, "0.00"},
        {"Kaveri Forex", nulls, 2, ""},
    };
    // Row 7 holds the single record of each case.
    for (const Case& c : cases)
        EXPECT_EQ(laidOut(c.company, {c.position}).text(7, c.col), QString::fromLatin1(c.shown))
            << c.company << " column " << c.col;
}

// Blocks of one group client, adjacent in code order, with buy and sell
// averages; the net lots layout of two firms; a name in lower case gets the
// standard one.
TEST(NetPositionGrid, CustomerLayouts) {
    // A value of 1000 over 3 lots gives the buy average 333.33.
    Position third{"C1", "G1"};
    third.purQty = 3;
    third.purValue = 1000;
    // With no quantity to divide by, the buy average has to come out as 0.00.
    Position none{"C3", "G1", "FUTCUR", 1, 10.004};
    none.purQty = QVariant();
    // C4 stands between C2 and C3 so that G1 is interrupted. A record is joined to the block just
    // before it, not to an earlier one of the same group. The blocks start in rows 5, 12 and 18,
    // and the grand total is in row 23.
    const NetPositionGrid byGroup =
        laidOut("PAVRU Forex", {third, {"C2", "G1", "FUTCUR", 1, 10.004}, {"C4", "*"}, none});
    EXPECT_EQ(byGroup.cols(), 17);
    EXPECT_TRUE(byGroup.fitToContent);
    EXPECT_EQ(byGroup.formats[14], QStringLiteral("0.0000"));
    EXPECT_EQ(byGroup.text(5, 1), QStringLiteral("Client:  C1   Name C1"));
    EXPECT_EQ(byGroup.text(6, 8), QStringLiteral("Buy AvgRate"));
    EXPECT_EQ(byGroup.text(7, 8), QStringLiteral("333.33"));
    EXPECT_EQ(byGroup.text(8, 1), QStringLiteral("FUTCUR"));  // C2 joins C1's block
    EXPECT_EQ(line(byGroup, 9), QStringLiteral("||** G Client Totals|||||||||2.00|166000.00|||10.00"));
    EXPECT_EQ(byGroup.text(12, 1), QStringLiteral("Client:  C4   Name C4"));
    EXPECT_EQ(byGroup.text(18, 1), QStringLiteral("Client:  C3   Name C3"));  // G1 again, a block of its own
    EXPECT_EQ(byGroup.text(20, 8), QStringLiteral("0.00"));
    // Four records of 83000 make 332000. The MTM is 10.00 from C2 and 10.00 from C3.
    EXPECT_EQ(line(byGroup, 23), QStringLiteral("||* Totals||||||||||332000.00|||20.00"));

    // C1's lots net to 2 - 2 = 0 and C2 adds its default 1, so this layout's grand total, unlike
    // the standard one's, shows net lots: 1.00.
    const NetPositionGrid lots = laidOut("HWKE Forex", {{"C1", "*", "FUTCUR", 2}, {"C1", "*", "FUTCUR", -2}, {"C2"}});
    EXPECT_EQ(lots.cols(), 9);
    EXPECT_TRUE(lots.fitToContent);
    EXPECT_EQ(lots.text(0, 1), QStringLiteral("HWKE Forex"));
    EXPECT_EQ(line(lots, 6), QStringLiteral("Contract Type|Symbol|Expiry Date|StrikePrice|Opt Type|Net Qty "
                                            "(Lot)|Clos Rate|Exchange"));
    EXPECT_EQ(line(lots, 9), QStringLiteral("** G Client Totals|||||0.00"));
    EXPECT_EQ(line(lots, 17), QStringLiteral("* Totals|||||1.00"));
    // Merged cells must end at the last column of this narrower layout.
    for (const GridMerge& m : lots.merges)
        EXPECT_EQ(m.col2, 8);

    // The firm's name is matched with regard to case.
    EXPECT_EQ(laidOut("pavru Forex", {{"C1"}}).layout, GridLayout::Standard);
    EXPECT_EQ(laidOut("VYKAMI", {{"C1"}}).layout, GridLayout::NetLotsOnly);
}

class NetPositionGridTest : public test::NetPositionFixture {
protected:
    NetPositionGridTest() {
        session.vars.companyName = QStringLiteral("Kaveri Forex");
        session.exchanges = {"NSE"};
        session.currentExchange = QStringLiteral("NSE");
        session.applicationFolder = site.path();
        // C1 gets a group client and C2 stays without, so both forms of the Group column appear.
        db().execute(
            QStringLiteral("UPDATE %1 SET GROUPCLIENT = 'G1' WHERE PAR_CODE = 'C1'").arg(table(tables::CUPARTYMST)));
        // C9 has no row in the party master; the statement must drop its trade.
        add({"C1", test::kFut, 3000, 83.25, 30});
        add({"C1", test::kCall83, 2000, 0.4});
        add({"C2", test::kFut, -1000, 83.4, 10});
        add({"C9", test::kFut, 1000, 83.4});  // no account
    }
    // Serves as the application folder and takes the exported file; it is removed with the
    // fixture.
    QTemporaryDir site;
};

// The statement's rows with each client's group client, those without an
// account left out, in client and contract order.
TEST_F(NetPositionGridTest, GroupClientsJoinAndStrangersDrop) {
    const NetPositionGrid g = netPositionGrid(session, selection());
    QStringList rows;
    // Blank rows are passed over, so this compares order and content, not spacing.
    for (int r = NetPositionGrid::kTitleRows; r < g.rows(); ++r)
        if (!line(g, r).isEmpty()) {
            // Sections 0 to 7 are columns 1 to 8, up to Buy Qty. Cutting there can leave
            // separators at the end, as on total rows, and the loop removes them.
            QString cells = line(g, r).section(u'|', 0, 7);
            while (cells.endsWith(u'|'))
                cells.chop(1);
            rows << cells;
        }
    EXPECT_EQ(rows.join(u'\n'), QStringLiteral("Client:  C1   Name C1\n"
                                               "|Group|Contract|Symbol|Expiry Date|StrikePrice|Opt Type|Buy Qty\n"
                                               "|G1|FUTCUR|USDINR|27-03-2024|0|FX|3\n"
                                               "|G1|OPTCUR|USDINR|27-03-2024|83|CE|2\n"
                                               "||** G Client Totals\n"
                                               "Client:  C2   Name C2\n"
                                               "|Group|Contract|Symbol|Expiry Date|StrikePrice|Opt Type|Buy Qty\n"
                                               "|*|FUTCUR|USDINR|27-03-2024|0|FX|0\n"
                                               "||** G Client Totals\n"
                                               "||* Totals"));
    // The call's two lots at 0.45 a unit, in rupees.
    EXPECT_EQ(g.text(8, 16), QStringLiteral("900.00"));
}

// "Grid Report" from the screen in each company's layout; its export read
// back as a spreadsheet.
TEST_F(NetPositionGridTest, GridReportShowsAndExportsEachLayout) {
    struct Case {
        const char* company;
        const char* heading;  // the sheet's first column: the hidden one is left out
        int symbolCol;
    };
    for (const Case& c : {Case{"Kaveri Forex", "Group", 2}, Case{"PAVRU Forex", "Contract", 1},
                          Case{"HWKE Forex", "Contract Type", 1}}) {
        // Set before the screen is opened, as the layout follows from the session's company.
        session.vars.companyName = QString::fromLatin1(c.company);
        reports::Conetpos_ActQty screen(session);
        screen.Text1->setText(QStringLiteral("15-03-2024"));
        screen.Text3->setText(QStringLiteral("15-03-2024"));
        auto* menuItem = screen.findChild<QAction*>(QStringLiteral("grrep"));
        ASSERT_TRUE(menuItem && menuItem->isEnabled());
        QJsonArray sheet;
        // The handler has to be in place before trigger(), which opens the window modally and
        // returns only after accept().
        auto watch = test::onModal<reports::Comb_Netpos>([&](reports::Comb_Netpos& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Net Position"));
            grid::Grid& g = *w.Grid1;
            // The widget has one row more than the layout, so the period is in row 4 rather than
            // 3. Columns 1 and 2 are read together, as the text may be in either.
            EXPECT_EQ(g.text(4, 1) + g.text(4, 2), QStringLiteral("Net Position As on Date :15-03-2024"));
            w.Command5->click();  // Show again: the same grid
            // The layout has 20 rows: two blocks, with the grand total in row 17 and two rows
            // after it. A second click must not append to them.
            EXPECT_EQ(g.rows(), 20 + 1);
            const QString path = site.filePath(QStringLiteral("RIR_NETPOS 15-03-2024.xlsx"));
            // Queued before the click, which takes its answer from here. The path is the same in
            // each round, so a later export replaces the earlier file.
            dialogs.files.push_back(path);
            w.Command8->click();
            EXPECT_TRUE(dialogs.chooserStarts.last().endsWith(QStringLiteral("/RIR_NETPOS 15-03-2024.xlsx")))
                << "proposed under the report's name and Date From";
            EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
            EXPECT_EQ(dialogs.last().text, QStringLiteral("File Successfully Exported : ") + path);
            sheet = test::spreadsheetRows(path);
            w.accept();
        });
        menuItem->trigger();
        // Stays empty if the window never opened, which fails here before the indexing below.
        // Eighteen rows reach down to the grand total.
        ASSERT_GE(sheet.size(), 18) << c.company;
        EXPECT_EQ(sheet[0].toArray()[0].toString(), QString::fromLatin1(c.company));
        EXPECT_EQ(sheet[4].toArray()[0].toString(), QStringLiteral("Exchange :-NSE"));
        EXPECT_EQ(sheet[5].toArray()[0].toString(), QStringLiteral("Client:  C1   Name C1"));
        EXPECT_EQ(sheet[6].toArray()[0].toString(), QString::fromLatin1(c.heading)) << c.company;
        // Counted from 0 in the sheet: with the hidden column left out, Symbol follows Group and
        // Contract in the standard layout, but Contract alone in the others.
        EXPECT_EQ(sheet[7].toArray()[c.symbolCol].toString(), QStringLiteral("USDINR")) << c.company;
    }
}

}  // namespace
