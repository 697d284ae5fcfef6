/*
 * Shows the bill summary for one day and follows its rows into the grid, the spreadsheet and the
 * text file. The fixture supplies one bill posted by the real futures run and one written straight
 * into the table with several amounts left out, so that full and sparse bills meet in one list.
 * The test works through one window in order: date, list, both exports, then a narrower account
 * group. The report site is shared beyond the fixture, so it is set at the start and reset at the
 * end.
 */
#include "FuturesBillRunTest.h"
#include "OpenedFiles.h"
#include "TestFiles.h"
#include "billing/screens/fosumm.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::billing;

namespace {

// C001's daily bill of 05-06-2024 as the futures run posted it, and an
// older installation's bill of C002 without a gross amount, brokerage or
// service tax.
class BillSummaryScreenTest : public test::FuturesBillRunTest {
protected:
    BillSummaryScreenTest() {
        session.exchanges = {"NSE", "BSE"};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.compPrefix = QStringLiteral("VEL");
        session.applicationFolder = site.path();
        // Points the report site at the temporary folder.
        report::setSite({site.path(), site.path(), QString(), site.path()});
        // Bought at 83.0 and closed at 83.1, 1000 units gain 1000 x 0.1 = 100, the gross amount
        // the grid must show for C001.
        futures("C001", 1000, 83.0);
        closing(83.1);
        // EXPECT is used because the fatal ASSERT macros return from the function, which
        // GoogleTest does not allow in a constructor.
        EXPECT_EQ(post().end, BillRunEnd::Committed);
        member(QStringLiteral("C002"));
        insert(tables::CUBILL, {{"BDATE", day},
                                {"CLIENTID", "C002"},
                                {"BILLNO", "DLYMTM/C002-0506"},
                                {"EXCHANGE", exchange},
                                {"BILLTYPE", "DLYMTM"},
                                {"BILLDATE", day},
                                {"NETAMT", -40}});
    }
    // This body runs before the member folder is deleted, so the site does not keep pointing at a
    // folder that is gone.
    ~BillSummaryScreenTest() override { report::setSite({}); }
    QTemporaryDir site;
};

TEST_F(BillSummaryScreenTest, ShowFillsTheGridWithItsTotalAndXlsSavesIt) {
    fosumm w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Bill Summary"));
    EXPECT_EQ(w.Combo2->itemText(w.Combo2->count() - 1), QStringLiteral("All"));
    EXPECT_TRUE(w.Option2->isChecked());
    // Preset to "Sundry Debtors/Creditors", the box used to leave out the
    // bills of every other account group, here of both clients.
    EXPECT_EQ(w.Combo1->currentText(), QString()) << "every account group";
    // Leaving the first date box also fills the second with the same day, which limits the list to
    // that day.
    w.Text1->setText(QStringLiteral("050624"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text3->text(), QStringLiteral("05-06-2024"));
    w.Command5->click();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();

    grid::Grid* g = w.Grid1;
    EXPECT_EQ(g->text(1, 1), QStringLiteral("VEL"));
    EXPECT_EQ(g->text(2, 1), QStringLiteral("Bill Summary Report - NSE - From 05-06-2024 To 05-06-2024"));
    EXPECT_EQ(g->text(0, 11), QStringLiteral("TAX1"));
    // The rows ahead of the bills, the two bills and five more. The last of those five holds the
    // total, and the one before it is blank.
    ASSERT_EQ(g->rows(), fosumm::kFirstDataRow + 2 + 5);
    EXPECT_EQ(g->text(3, 1), QStringLiteral("C001"));
    EXPECT_EQ(g->text(3, 5), QStringLiteral("DLYMTM/C001-0506"));
    EXPECT_EQ(g->text(3, 6), QStringLiteral("100.00"));
    // A bill without a gross amount, brokerage or service tax shows 0.00
    // and the grid goes on to its total.
    EXPECT_EQ(g->text(4, 1), QStringLiteral("C002"));
    for (int c : {6, 7, 8})
        EXPECT_EQ(g->text(4, c), QStringLiteral("0.00")) << c;
    // C002's net amount of -40 stands in this column without its sign. C001 adds nothing here, as
    // the total is 40.00 too.
    EXPECT_EQ(g->text(4, 22), QStringLiteral("40.00"));
    const int total = g->rows() - 1;
    EXPECT_EQ(g->text(total, 1), QStringLiteral("TOTAL : -"));
    EXPECT_EQ(g->text(total, 6), QStringLiteral("100.00"));
    EXPECT_EQ(g->text(total, 22), QStringLiteral("40.00"));
    EXPECT_TRUE(g->text(total - 1, 6).isEmpty());
    // The client, name, branch, group and bill number stay in view sideways.
    ASSERT_NE(g->frozenView(), nullptr);
    // The view counts columns from 0, the grid's texts from 1: view column 4 is the bill number,
    // the last to stay, and 5 is the gross amount, which scrolls.
    EXPECT_FALSE(g->frozenView()->isColumnHidden(4));
    EXPECT_TRUE(g->frozenView()->isColumnHidden(5));

    // Has to exist before the export, so that it can record which file the window opens
    // afterwards.
    test::OpenedFiles opened;
    const QString xls = site.filePath(QStringLiteral("BillSummary_Curr 05-06-2024.xlsx"));
    dialogs.files.push_back(xls);
    w.Command9->click();
    EXPECT_EQ(dialogs.chooserStarts.value(0), xls);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Exported in ") + xls);
    EXPECT_EQ(opened.paths, QStringList{xls});
    const QJsonArray rows = test::spreadsheetRows(xls);
    // Stops the test on a short sheet, as the lines below index into its rows.
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[0].toArray()[0].toString(), QStringLiteral("Client"));
    EXPECT_EQ(rows[3].toArray()[0].toString(), QStringLiteral("C001"));
    EXPECT_EQ(rows.last().toArray()[0].toString(), QStringLiteral("TOTAL : -"));

    const QString text = site.filePath(QStringLiteral("Bill Summary 05-06-2024.txt"));
    // The second path queued, for the second export; chooserStarts counts along with it, hence the
    // index 1.
    dialogs.files.push_back(text);
    w.Command3->click();
    EXPECT_EQ(dialogs.chooserStarts.value(1), text);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("F&O Bill Summary Exported to ") + text);
    EXPECT_TRUE(QString::fromUtf8(test::read(text)).contains(QStringLiteral("DLYMTM/C001-0506")));

    // A group chosen narrows the bills to its clients.
    db().execute(QStringLiteral("UPDATE %1 SET GROUPLEVEL1 = 'Sundry Debtors/Creditors' WHERE PAR_CODE = 'C002'")
                     .arg(table(tables::CUPARTYMST)));
    // Only C002 was moved into this group, so its bill takes the first row and the next one must
    // be blank, with nothing left over from the longer list.
    w.Combo1->setCurrentText(QStringLiteral("Sundry Debtors/Creditors"));
    w.Command5->click();
    EXPECT_EQ(g->text(3, 1), QStringLiteral("C002"));
    EXPECT_EQ(g->text(4, 1), QString());

    // June has no 32nd day; the second date box is checked on leaving it, as the first one is.
    w.Text3->setText(QStringLiteral("32-06-2024"));
    w.Text3_LostFocus();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date"));
}

}  // namespace
