/*
 * Checks the scrip look-up window: typing narrows its list by the beginning of the name, and a
 * pick closes it and fills the answer. Three scrips are inserted for each test, and the grid's
 * rows are read or picked by their place in the sorted list.
 */
#include "GridCells.h"
#include "TestDatabase.h"
#include "common/screens/frmscriphelp.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace {

class frmscriphelpTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        // Inserted out of order on purpose of the first check: S3, S1, S2 must be listed by name
        // as ABB INDIA, ABC_LTD, BHEL.
        scrip("S3", "ABC_LTD", "ABC", "EQ", "INE000A01010");
        scrip("S1", "ABB INDIA", "ABB", "EQ", "INE117A01022");
        scrip("S2", "BHEL", "BHEL", "BE", "INE257A01026");
    }
    void scrip(const char* code, const char* name, const char* symbol, const char* series, const char* isin) {
        insert(tables::SHAREMST, {{"SH_CODE", code},
                                  {"SH_NAME", name},
                                  {"SH_SYMBOL", symbol},
                                  {"SH_SERIES", series},
                                  {"ISINCODE", isin},
                                  {"SH_NODFROM", QDate(2024, 12, 2)}});
    }
};

TEST_F(frmscriphelpTest, TypingNarrowsTheListByTheNamesBeginningAndAPickHandsTheScripBack) {
    frmscriphelp help(session);
    help.show();
    EXPECT_EQ(help.windowTitle(), "scrip help1");
    EXPECT_EQ(test::gridColumn(help.grid(), frmscriphelp::PickColumn), (QStringList{"ABB INDIA", "ABC_LTD", "BHEL"}));
    // Row 1 is the first scrip below the headings. The date of 2 December is shown with the day
    // first.
    EXPECT_EQ(help.grid()->text(1, frmscriphelp::NoDeliveryFromColumn), "02-12-2024");
    QTest::keyClicks(help.Text1, "ab");
    EXPECT_EQ(help.Text1->text(), "AB");
    EXPECT_EQ(test::gridColumn(help.grid(), frmscriphelp::PickColumn), (QStringList{"ABB INDIA", "ABC_LTD"}));
    // An underscore is a letter of the name, not a wildcard.
    QTest::keyClicks(help.Text1, "c_");
    EXPECT_EQ(test::gridColumn(help.grid(), frmscriphelp::PickColumn), QStringList{"ABC_LTD"});
    help.Text1->clear();
    EXPECT_EQ(test::gridColumn(help.grid(), frmscriphelp::PickColumn).size(), 3);
    // With the text cleared, row 3 is BHEL again. The pick is made from the code column, yet the
    // answer carries the name, series and ISIN of the whole row.
    help.grid()->setCurrent(3, frmscriphelp::CodeColumn);
    QTest::keyClick(help.grid()->view(), Qt::Key_Return);
    EXPECT_TRUE(help.picked());
    EXPECT_FALSE(help.isVisible());
    const ScreenAnswer answer = help.answer();
    EXPECT_EQ(answer.results.value("s_code").toString(), "S2");
    EXPECT_EQ(answer.results.value("Scrip").toString(), "BHEL");
    EXPECT_EQ(answer.results.value("v_series").toString(), "BE");
    EXPECT_EQ(answer.results.value("v_ISIN").toString(), "INE257A01026");
}

TEST_F(frmscriphelpTest, ExitLeavesTheResultsEmpty) {
    frmscriphelp help(session);
    help.show();
    // Emits the grid's signal directly, as a click on the symbol of row 1, which is ABB INDIA with
    // code S1.
    Q_EMIT help.grid()->cellClicked(1, frmscriphelp::SymbolColumn);
    EXPECT_EQ(help.s_code, "S1");
    frmscriphelp next(session);
    next.show();
    // The first window's pick must not show in a second one that is left without picking.
    next.Command1->click();
    EXPECT_FALSE(next.picked());
    EXPECT_TRUE(next.s_code.isEmpty());
    EXPECT_TRUE(next.Scrip.isEmpty());
}

}  // namespace
