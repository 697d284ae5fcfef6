/*
 * Runs the exposure margin grid and its save function against a test database and compares the
 * table's contents afterwards. The fixture stores four rows, three of them for one instrument, and
 * the tests read the table back as sorted text. Two tests work through the screen, editing cells
 * and pressing its buttons. The last one calls saveExposureMargins directly, so that it can check
 * the outcome and the wording of a refusal. Grid row numbers in the tests follow the order in
 * which the fixture inserts its rows.
 */
#include "TestDatabase.h"
#include "margin/risk/ExposureMargins.h"
#include "margin/screens/ExpoMgnPer.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::margin;

namespace {

// The three USDINR rows differ in type and percentage but share instrument and lot size, so a save
// that found its row by instrument alone would show up as a change to the other two.
class ExposureMarginsTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        row("USDINR", QVariant(), 1000, 3);
        row("USDINR", "FUTCUR", 1000, 2);
        row("USDINR", "OPTCUR", 1000, 2.5);
        row("EURINR", QVariant(), 1000, 3);
    }
    // An empty QVariant as the type stores NULL, which the expected lists show as "~".
    void row(const char* instrument, const QVariant& type, int lot, double percent) {
        insert(tables::CUMTMPER,
               {{"INSTRUMENT", instrument}, {"TYPE", type}, {"LOTSIZE", lot}, {"MTMVALPER", percent}});
    }
    // Gives one string per row with its columns joined by "|". The query has no ORDER BY, so
    // sorting here makes the comparison independent of the order the database returns. "~" sorts
    // after letters, which puts "USDINR|~|1000|3" behind "USDINR|OPTCUR|1000|2.5".
    QStringList stored() {
        QStringList all =
            rows(QStringLiteral("SELECT INSTRUMENT, TYPE, LOTSIZE, MTMVALPER FROM %1").arg(table(tables::CUMTMPER)));
        all.sort();
        return all;
    }
};

// Each edits the first stored row (USDINR, no type) in the grid and saves;
// only that row may change.
TEST_F(ExposureMarginsTest, ASaveChangesOnlyTheEditedRow) {
    const struct {
        const char* name;
        int column;
        QString text;
        // Compared with stored() as it stands, so it has to be written in sorted order. Two cases
        // end in rows that agree in instrument and type, such as USDINR FUTCUR at 2 and at 3; both
        // must survive, not be merged.
        QStringList after;
    } cases[] = {
        {"a new lot size on a row without a type",
         ExpoMgnPer::LotSizeColumn,
         "2000",
         {"EURINR|~|1000|3", "USDINR|FUTCUR|1000|2", "USDINR|OPTCUR|1000|2.5", "USDINR|~|2000|3"}},
        {"a type chosen for a row",
         ExpoMgnPer::TypeColumn,
         "FUTCUR",
         {"EURINR|~|1000|3", "USDINR|FUTCUR|1000|2", "USDINR|FUTCUR|1000|3", "USDINR|OPTCUR|1000|2.5"}},
        {"the instrument renamed",
         ExpoMgnPer::InstrumentColumn,
         "EURINR",
         {"EURINR|~|1000|3", "EURINR|~|1000|3", "USDINR|FUTCUR|1000|2", "USDINR|OPTCUR|1000|2.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once for this test. Emptying the table before
        // calling it again keeps the rows from doubling and drops the previous case's edit. The
        // screen is built only after that, so its grid shows the fresh rows.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUMTMPER)));
        SetUp();
        ExpoMgnPer w(session);
        // The edit below goes to row 1 whatever it holds, so stop here if that is not the untyped
        // USDINR row.
        ASSERT_EQ(w.Grid1->text(1, ExpoMgnPer::InstrumentColumn), "USDINR");
        ASSERT_TRUE(w.Grid1->text(1, ExpoMgnPer::TypeColumn).isEmpty());
        w.Grid1->setText(1, c.column, c.text);
        w.Save_Click();
        EXPECT_EQ(dialogs.last().text, "Exposure Margin % Successfully Saved");
        EXPECT_EQ(stored(), c.after);
    }
}

TEST_F(ExposureMarginsTest, NewRowsAreSavedOnceAndDeletionsOutliveTheFilter) {
    ExpoMgnPer w(session);
    EXPECT_EQ(w.windowTitle(), "Exposure Margin Percentage  Entry/Edit");
    EXPECT_EQ(w.Grid1->rows(), 11);
    // DeleteRow_Click works on the current row, so the selection has to come first.
    w.Grid1->setCurrent(4, ExpoMgnPer::InstrumentColumn);
    w.DeleteRow_Click();  // EURINR
    // The filter turns its text to capitals and leaves the three USDINR rows in rows 1 to 3, with
    // row 4 free for a new entry. The deletion made before it is still unsaved at this point.
    w.Text1->setText("usd");
    EXPECT_EQ(w.Text1->text(), "USD");
    EXPECT_EQ(w.Grid1->text(3, ExpoMgnPer::InstrumentColumn), "USDINR");
    EXPECT_TRUE(w.Grid1->text(4, ExpoMgnPer::InstrumentColumn).isEmpty());
    // Lot size and type stay untouched, so the new row is stored as "GBPINR|~|0|4.5": a blank lot
    // becomes 0 and a blank type NULL.
    w.Grid1->setText(4, ExpoMgnPer::InstrumentColumn, "GBPINR");
    w.Grid1->setText(4, ExpoMgnPer::PercentColumn, "4.5");
    // A row blanked is neither changed nor deleted.
    w.Grid1->setText(3, ExpoMgnPer::InstrumentColumn, " ");
    w.Save_Click();
    // The second save must not insert GBPINR again.
    w.Save_Click();
    EXPECT_EQ(stored(),
              (QStringList{"GBPINR|~|0|4.5", "USDINR|FUTCUR|1000|2", "USDINR|OPTCUR|1000|2.5", "USDINR|~|1000|3"}));
}

// The good CHFINR row comes first in the list, so a save that wrote rows before checking them all
// would leave it behind and stored() would differ.
TEST_F(ExposureMarginsTest, AValueItsColumnCannotHoldRefusesTheWholeSave) {
    const QStringList before = stored();
    // One value too large per row: an instrument of 13 characters, a lot of seven digits, a
    // percentage with five digits before the point.
    for (const ExposureMarginRow& bad : {ExposureMarginRow{std::nullopt, "USDINRUSDINRX", "1", "1", ""},
                                         ExposureMarginRow{std::nullopt, "JPYINR", "1000000", "1", ""},
                                         ExposureMarginRow{std::nullopt, "JPYINR", "1", "12345.5", ""}}) {
        const RunResult result =
            saveExposureMargins(session, {ExposureMarginRow{std::nullopt, "CHFINR", "1", "1", ""}, bad}, {});
        EXPECT_EQ(result.outcome, Outcome::Refused);
        // Rows are counted from 1 in the order passed, so the bad row is row 2.
        EXPECT_TRUE(result.message.text.startsWith("Row 2")) << result.message.text.toStdString();
        EXPECT_EQ(stored(), before);
    }
    // A cell that is no number is named by its column: older versions saved
    // the number it began with, or 0.
    for (const auto& [bad, says] : {std::pair{ExposureMarginRow{std::nullopt, "JPYINR", "1x000", "1", ""},
                                              "Row 2 (JPYINR): Lotsize: \"1x000\" is no number"},
                                    std::pair{ExposureMarginRow{std::nullopt, "JPYINR", "1", "--5", ""},
                                              "Row 2 (JPYINR): MTM(%): \"--5\" is no number"},
                                    // A percentage outside 0 to 100 turns the exposure margin negative or
                                    // above the position's value.
                                    std::pair{ExposureMarginRow{std::nullopt, "JPYINR", "1", "150", ""},
                                              "Row 2 (JPYINR): MTM(%): a percentage outside 0 to 100 (150)"},
                                    std::pair{ExposureMarginRow{std::nullopt, "JPYINR", "1", "-5", ""},
                                              "Row 2 (JPYINR): MTM(%): a percentage outside 0 to 100 (-5)"}}) {
        const RunResult result =
            saveExposureMargins(session, {ExposureMarginRow{std::nullopt, "CHFINR", "1", "1", ""}, bad}, {});
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.text, QLatin1String(says));
        EXPECT_EQ(stored(), before);
    }
}

}  // namespace
