/*
 * Runs the GST register over two bills and checks its grid, totals and spreadsheet export, then
 * the correction buttons and the menu item that opens the register. The fixture fills the session,
 * parameters, clients and bills before a window exists, and Command8 rebuilds the grid from the
 * boxes as they stand. The row numbers carry the checks: rows 0 to 9 are the header, data starts
 * at row 10, and after it come two blank rows and the totals.
 */
#include "Modal.h"
#include "OpenedFiles.h"
#include "TestFiles.h"
#include "../BillingTest.h"
#include "billing/screens/taxes/ServiceTaxRegNewGST.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::billing;

namespace {

class GstRegisterScreenTest : public test::BillingTest {
protected:
    GstRegisterScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        // site is a member, so the folder already exists when this body runs.
        session.applicationFolder = site.path();
        session.vars.companyName = QStringLiteral("Velto Test Brokers Ltd");
        // compAdd2 stays unset, which gives the two commas in a row that the address line is
        // checked for.
        session.vars.compAdd1 = QStringLiteral("1 Dalal Street");
        session.vars.compAdd3 = QStringLiteral("Mumbai");
        session.vars.defaultExchange = QStringLiteral("NSE");
        parameters({{"COMP_OFF_NAME", "A. Officer"}, {"CINNO", "U67120MH2000PTC000001"}, {"TAX1NARR", "SEBI Fees"}});
        // There is no WHERE, so each parameter row gets this financial year. Its first day is what
        // Text3 opens with.
        db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ?").arg(table(tables::CUPARA)),
                     {QDate(2023, 4, 1), QDate(2024, 3, 31)});
        client(QStringLiteral("C001"));
        client(QStringLiteral("C002"));
        // 1.234 has more places than the grid shows and the second bill is negative, so the totals
        // meet both rounding and signs.
        bill(QStringLiteral("C001"), BillType::DlyMtm, {{"BROK", 100}, {"NSETAX", 1.234}, {"IGST", 18}});
        bill(QStringLiteral("C002"), BillType::DlyMtm, {{"BROK", -12.5}, {"NSETAX", 1.234}, {"CGST", -1.13}});
    }
    // Columns 1 to `last` of a grid row, "|" between them.
    static QString line(const grid::Grid& g, int row, int last = 13) {
        // Column 0 is skipped, so the first field is column 1 and empty leading columns appear as
        // leading bars.
        QStringList cells;
        for (int c = 1; c <= last; ++c)
            cells << g.text(row, c);
        return cells.join(QLatin1Char('|'));
    }
    QTemporaryDir site;
};

TEST_F(GstRegisterScreenTest, TheRegisterAsShownAndExported) {
    ServiceTaxRegNewGST w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("GST Tax Register"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("01-04-2023"));
    // Column 0 plus 66 columns of data, the last of them UTT.
    EXPECT_EQ(w.Grid3->cols(), 67);
    EXPECT_EQ(w.Grid3->rows(), 11) << "the header and one empty row";
    EXPECT_EQ(w.Grid3->text(1, 1), QStringLiteral("1 Dalal Street,,Mumbai,"))
        << "empty address lines keep their commas";
    EXPECT_EQ(w.Grid3->text(4, 2), QStringLiteral("A. Officer"));
    EXPECT_EQ(w.Grid3->text(8, 2), QStringLiteral("U67120MH2000PTC000001"));
    EXPECT_EQ(w.Grid3->text(5, 5), QString()) << "no registration number per segment";
    // TAX1NARR lands behind a fixed caption, both here and in the UTT_ column. No text was given
    // for TAX4, so it keeps a default caption.
    EXPECT_EQ(w.Grid3->text(9, 18), QStringLiteral("Clearing Charges/SEBI Fees"));
    EXPECT_EQ(w.Grid3->text(9, 22), QStringLiteral("UTT_Clearing Charges/SEBI Fees"));
    EXPECT_EQ(w.Grid3->text(9, 33), QStringLiteral("TAX4 Charges"));
    EXPECT_EQ(w.Grid3->text(9, 12), QStringLiteral("UTT_BROK"));
    EXPECT_EQ(w.Grid3->text(9, 66), QStringLiteral("UTT"));
    // The caption row is a heading, not a data row the user could type over.
    EXPECT_EQ(w.Grid3->fixedRows(), 10);
    EXPECT_TRUE(w.Grid3->cellReadOnly(9, 1));

    // Nothing in the period: the header, two blank rows and the totals.
    w.Text3->setText(QStringLiteral("01-04-2017"));
    w.Text4->setText(QStringLiteral("31-03-2018"));
    w.Command8_Click();
    // 10 header rows + 2 blank rows + 1 for the totals = 13. The totals are row 12 and read 0.00,
    // not blank.
    EXPECT_EQ(w.Grid3->rows(), 13);
    EXPECT_EQ(w.Grid3->text(12, 1), QStringLiteral("TOTAL : -"));
    EXPECT_EQ(w.Grid3->text(12, 8), QStringLiteral("0.00"));
    EXPECT_EQ(w.Grid3->text(12, 66), QStringLiteral("0.00"));

    // Client-wise over the day, "All" in the title.
    w.Text3->setText(day.toString(QStringLiteral("dd-MM-yyyy")));
    w.Text4->setText(day.toString(QStringLiteral("dd-MM-yyyy")));
    w.Combo1->setCurrentText(QStringLiteral("All"));
    w.Option2->setChecked(true);
    w.Command8_Click();
    EXPECT_EQ(w.Grid3->text(2, 1), QStringLiteral("GST Tax Register Exchange:- All"));
    // The totals move down with the data: 10 + 2 + 2 puts them in row 14.
    EXPECT_EQ(w.Grid3->rows(), 15) << "two rows, two blank rows, the totals";
    EXPECT_EQ(line(*w.Grid3, 10), QStringLiteral("|||C001|C001 name|||100.00|0.00|0.00|18.00|0.00|1.23"));
    EXPECT_EQ(line(*w.Grid3, 11), QStringLiteral("|||C002|C002 name|||-12.50|-1.13|0.00|0.00|0.00|1.23"));
    // Rounding comes before adding: 1.23 + 1.23 = 2.46, where the stored 1.234 + 1.234 = 2.468
    // would show as 2.47. Brokerage nets to 100 - 12.50 = 87.50.
    EXPECT_EQ(line(*w.Grid3, 14), QStringLiteral("TOTAL : -|||||||87.50|-1.13|0.00|18.00|0.00|2.46"))
        << "the shown values added: 1.23 twice";
    EXPECT_EQ(w.Grid3->text(14, 63), QStringLiteral("-1.13"));

    // Date-wise: one row for the day, its party columns empty.
    w.Option1->setChecked(true);
    w.Command8_Click();
    // Both bills share the day and fold into one row, so the grid is one row shorter than
    // client-wise.
    EXPECT_EQ(w.Grid3->rows(), 14);
    EXPECT_EQ(w.Grid3->text(10, 4), QString());
    EXPECT_FALSE(w.Grid3->text(10, 6).isEmpty());
    EXPECT_EQ(w.Grid3->text(10, 8), QStringLiteral("87.50"));
    // With Check5 on, column 6 names the month.
    w.Check5->setChecked(true);
    w.Command8_Click();
    EXPECT_EQ(w.Grid3->text(10, 6), QStringLiteral("JAN-2024"));

    // Has to exist before the click, since it records the paths the export opens.
    test::OpenedFiles opened;
    const QString path = QDir(site.path()).filePath(QStringLiteral("GSTRegister.xlsx"));
    dialogs.files.push_back(path);
    w.Picture2_Click();
    EXPECT_TRUE(dialogs.chooserStarts.value(0).endsWith(QStringLiteral("GSTRegister 05-01-2024.xlsx")))
        << dialogs.chooserStarts.value(0).toStdString();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Export to ") + QDir::toNativeSeparators(path));
    EXPECT_EQ(opened.paths, QStringList{path});
    const QJsonArray sheet = test::spreadsheetRows(path);
    ASSERT_EQ(sheet.size(), 14);
    EXPECT_EQ(sheet[0].toArray()[0].toString(), QStringLiteral("Velto Test Brokers Ltd"));
    // The sheet leaves out grid column 0, so column indexes are one lower: grid column 8 is
    // element 7. Row numbers stay the same, which puts the totals at 13.
    EXPECT_EQ(sheet[9].toArray()[7].toString(), QStringLiteral("Brok."));
    const QJsonArray totals = sheet[13].toArray();  // column 0 is not written
    EXPECT_EQ(totals[0].toString(), QStringLiteral("TOTAL : -"));
    EXPECT_DOUBLE_EQ(totals[7].toVariant().toDouble(), 87.5);
}

TEST_F(GstRegisterScreenTest, TheCorrectionsSayWhenTheyAreDone) {
    ServiceTaxRegNewGST w(session);
    w.Command2_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Update Completed"));
    EXPECT_EQ(dialogs.last().title, QString());
    EXPECT_EQ(dialogs.last().icon, ui::Icon::None);
    // Silence has to be checked by count, because the last message would still be the one from
    // Command2.
    const std::size_t said = dialogs.messages.size();
    w.Command3_Click();
    EXPECT_EQ(dialogs.messages.size(), said) << "without a separate NSE database: nothing, and no message";

    // The service-tax register's menu is the register's door.
    ServiceTaxRegNew door(session);
    // Found by its object name. The assertion stops the test before a null item could be used.
    auto* item = door.findChild<QAction*>(QStringLiteral("m_gstreg"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), QStringLiteral("GST Tax Register"));
    bool shown = false;
    {
        // Set up before the trigger, because a modal window holds trigger() until it is closed,
        // which the callback does with reject(). The braces end the hook's life straight
        // afterwards.
        auto modal = test::onModal<ServiceTaxRegNewGST>([&](ServiceTaxRegNewGST& g) {
            shown = true;
            g.reject();
        });
        item->trigger();
    }
    // Without this flag a menu item that opened nothing would pass.
    EXPECT_TRUE(shown);
}

}  // namespace
