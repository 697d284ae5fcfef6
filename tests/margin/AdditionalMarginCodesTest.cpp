/*
 * Checks how client codes are filled in on imported ADDMARGIN rows, through the AddMgnUpd window
 * and through the two functions called directly. The fixture seeds clients and rows for each test.
 * The first test goes the clerk's way: show a day, correct cells, leave a cell, save, then compare
 * the table. The second covers an empty day, and passes the row ids from additionalMarginRows back
 * to updateAdditionalMarginCodes.
 */
#include "GridCells.h"
#include "TestDatabase.h"
#include "margin/AdditionalMarginCodes.h"
#include "margin/screens/AddMgnUpd.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

using namespace velto;
using namespace velto::margin;

namespace {

const QDate kDay(2008, 3, 12);

// MCX's day: a row the import mapped to C1, one it found no client for,
// one whose code is no client's; and NCDEX's row of the same day.
class AdditionalMarginCodesTest : public test::DatabaseTest {
protected:
    AdditionalMarginCodesTest() {
        for (const char* code : {"C1", "C2"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("NAME ") + code}});
        row("MCX", "C1", "A01", 100);
        row("MCX", nullptr, "A02", QVariant());
        row("MCX", "ZZ", "A03", 50.5);
        row("NCDEX", nullptr, "N01", 10);
        session.exchanges = {"MCX", "NCDEX", "NSE"};
        session.currentExchange = "MCX";
    }
    // A null `client` is stored as NULL, the state of a row still waiting for its client.
    void row(const char* exchange, const char* client, const char* fileCode, const QVariant& margin) {
        insert(tables::ADDMARGIN, {{"EXCHANGE", exchange},
                                   {"WDATE", kDay},
                                   {"CLIENTCD", client ? QVariant(client) : QVariant()},
                                   {"ACTUALCODE", fileCode},
                                   {"INSTRUMENT_TYPE", "FUTCOM"},
                                   {"SYMBOL", "GOLD"},
                                   {"MARGIN", margin}});
    }
    // Sorted by the file's own code, which the update leaves alone, so a row keeps its place when
    // its client changes. A row with no client ends in a blank: "NCDEX N01 ".
    QStringList stored() {
        QStringList out;
        auto q =
            db().query(QStringLiteral("SELECT EXCHANGE, ACTUALCODE, CLIENTCD FROM %1 ORDER BY EXCHANGE, ACTUALCODE")
                           .arg(table(tables::ADDMARGIN)));
        while (q.next())
            out << q.text(0) + ' ' + q.text(1) + ' ' + q.text(2);
        return out;
    }
};

TEST_F(AdditionalMarginCodesTest, TheShownRowsAreWrittenForTheExchangeTheyWereShownFor) {
    AddMgnUpd window(session);
    EXPECT_FALSE(window.cmdsave->isEnabled());
    window.DTP1->setDate(kDay);
    window.CmdShowContent_Click();
    EXPECT_EQ(test::gridColumn(window.MSF, 1), (QStringList{"C1", "", "ZZ"}));
    EXPECT_EQ(test::gridColumn(window.MSF, 2), (QStringList{"NAME C1", "", ""}));
    EXPECT_EQ(test::gridColumn(window.MSF, 6), (QStringList{"100", "", "50.5"}));
    EXPECT_TRUE(window.MSF->colHidden(7));
    EXPECT_EQ(window.LBLTOTALMARGIN->text(), QStringLiteral("150.50 ")) << "a missing margin counts 0";

    bool cancel = false;
    // Grid row 0 is the heading, so row 3 is A03 with its unknown code ZZ; setting `cancel` keeps
    // the user in the cell.
    window.MSF_LeaveCell(3, 1, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Client Code!"));
    // The blanks around the code must not reach the table: A02 is expected below as plain C2.
    window.MSF->setText(2, 1, QStringLiteral(" C2 "));
    window.MSF->setText(3, 1, QStringLiteral("C2"));
    cancel = false;
    window.MSF_LeaveCell(2, 1, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(window.MSF->text(2, 2), QStringLiteral("NAME C2"));

    // Another exchange chosen after the display: the rows shown are still MCX's.
    window.Combo1->setCurrentText(QStringLiteral("NCDEX"));
    // Had the save followed the combo box, the MCX edits would be lost or filed under NCDEX; N01
    // still has no client afterwards.
    window.cmdsave_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Updation complete."));
    EXPECT_EQ(stored(), (QStringList{"MCX A01 C1", "MCX A02 C2", "MCX A03 C2", "NCDEX N01 "}));
}

TEST_F(AdditionalMarginCodesTest, NothingToWrite) {
    AddMgnUpd window(session);
    window.DTP1->setDate(kDay.addDays(1));
    window.CmdShowContent_Click();
    EXPECT_EQ(window.MSF->rows(), 1);
    EXPECT_EQ(window.LBLTOTALMARGIN->text(), QStringLiteral(" "));
    window.cmdsave_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("No record for updation."));
    const QList<AdditionalMarginRow> rows = additionalMarginRows(session, "MCX", kDay);
    ASSERT_EQ(rows.size(), 3);
    // The id is that of a real MCX row, so the 0 comes from the exchange passed in.
    EXPECT_EQ(updateAdditionalMarginCodes(session, "NSE", {{rows[1].id, "C2"}}), 0) << "not a commodity exchange";
    EXPECT_EQ(updateAdditionalMarginCodes(session, "MCX", {{rows[0].id, "  "}}), 1);
    EXPECT_EQ(stored().first(), QStringLiteral("MCX A01 ")) << "an empty code is stored as none";
}

}  // namespace
