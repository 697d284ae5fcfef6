/*
 * Checks that a query result is copied into a grid with headings, formats and alignment chosen by
 * the kind of each field. A small table is created for every test, rows are added, and the result
 * set is handed to the function under test together with the fixture's grid.
 */
#include "TestDatabase.h"
#include "common/screens/FillGridFromRs.h"
#include "platform/db/Dialect.h"

using namespace velto;

namespace {

// Each test gets a new fixture and with it an untouched grid.
class FillGrid : public test::DatabaseTest {
protected:
    // One column each for a date, a number with two decimals and two texts covers the kinds that
    // are formatted differently.
    void SetUp() override {
        db().dialect().createTable(db(), owner(), QStringLiteral("BROKTEST"),
                                   db::parseColumnList(QStringLiteral(
                                       "(WDATE DATE, AMOUNT NUMBER(15,2), CLIENT VARCHAR2(10), NOTE VARCHAR2(20))")));
    }
    void addRow(const QVariant& date, const QVariant& amount, const QString& client, const QString& note) {
        insert("BROKTEST", {{"WDATE", date}, {"AMOUNT", amount}, {"CLIENT", client}, {"NOTE", note}});
    }
    grid::Grid grid;
};

}  // namespace

TEST_F(FillGrid, OneColumnPerFieldFormattedByItsKind) {
    addRow(QDate(2024, 4, 5), 1234.5, QStringLiteral("C1"), QStringLiteral("a\tb"));
    // The first field is the empty one, since an empty cell at the start of a row would show
    // whether the later values slip to the left.
    addRow(QVariant(), 7, QStringLiteral("C2"), QString());
    grid.setCols(9);  // whatever the grid held before goes
    grid.addItem(QStringLiteral("old"));
    // The names are written in small letters and the headings are expected in capitals. The
    // computed field has no column of its own in the table, yet must be treated as a number like
    // AMOUNT. Sorting by client fixes which row is which.
    auto rs =
        db().query(QStringLiteral("SELECT wdate, amount, client, note, amount * 2 AS twice FROM %1 ORDER BY client")
                       .arg(table("BROKTEST")));
    FillGridFromRs(rs, grid);

    // Column 0 and row 0 are not data: five fields make six columns, and two records make three
    // rows.
    ASSERT_EQ(grid.cols(), 6);
    ASSERT_EQ(grid.rows(), 3);
    const QStringList headings{QStringLiteral("WDATE"), QStringLiteral("AMOUNT"), QStringLiteral("CLIENT"),
                               QStringLiteral("NOTE"), QStringLiteral("TWICE")};
    for (int col = 1; col <= 5; ++col)
        EXPECT_EQ(grid.text(0, col), headings[col - 1]);
    EXPECT_EQ(grid.colFormat(1), QStringLiteral("dd-MM-yyyy"));
    EXPECT_EQ(grid.colAlignment(1), Qt::Alignment());
    for (int col : {2, 5}) {
        EXPECT_EQ(grid.colFormat(col), QStringLiteral("0.00"));
        EXPECT_EQ(grid.colKind(col), grid::CellKind::Number);
        EXPECT_EQ(grid.colAlignment(col), Qt::AlignRight | Qt::AlignVCenter);
    }
    EXPECT_EQ(grid.colAlignment(3), Qt::AlignLeft | Qt::AlignVCenter);

    // displayText gives the formatted value and text the plain one, so the formats are checked
    // through the former: 1234.5 shows as 1234.50 and its double as 2469.00.
    EXPECT_EQ(grid.displayText(1, 1), QStringLiteral("05-04-2024"));
    EXPECT_EQ(grid.displayText(1, 2), QStringLiteral("1234.50"));
    EXPECT_EQ(grid.displayText(1, 5), QStringLiteral("2469.00"));
    EXPECT_EQ(grid.text(1, 4), QStringLiteral("a\tb"));  // a tab inside a value stays in its cell
    // A NULL first field leaves its cell empty and the rest in their columns.
    EXPECT_EQ(grid.text(2, 1), QString());
    EXPECT_EQ(grid.displayText(2, 2), QStringLiteral("7.00"));
    EXPECT_EQ(grid.text(2, 3), QStringLiteral("C2"));
    // The fill reads the result set to its end, leaving nothing for the caller to read.
    EXPECT_FALSE(rs.next());
}

// Headings and formats come from the description of the result and not from its values, so AMOUNT
// has its number format even without a row.
TEST_F(FillGrid, AnEmptyResultLeavesTheHeadingRowOnly) {
    auto rs = db().query(QStringLiteral("SELECT client, amount FROM %1").arg(table("BROKTEST")));
    FillGridFromRs(rs, grid);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid.text(0, 2), QStringLiteral("AMOUNT"));
    EXPECT_EQ(grid.colFormat(2), QStringLiteral("0.00"));
}
