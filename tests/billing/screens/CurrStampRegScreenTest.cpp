/*
 * Checks the stamp duty register from opening to printing: the layout of its grid, the rows and
 * totals it shows, and the spreadsheet, viewer, text export and print made from them. The fixture
 * stores two trades and two ledger entries for one day, and period() sets both date boxes to that
 * day. The outputs are checked in turn on one window, and the dialogs keep the file choosers in
 * the order they were asked, so moving a step shifts the later indexes.
 */
#include "Modal.h"
#include "OpenedFiles.h"
#include "PrintPipe.h"
#include "TestFiles.h"
#include "../BillingTest.h"
#include "billing/screens/taxes/CurrStampReg.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace velto;
using namespace velto::billing;

namespace {

class CurrStampRegScreenTest : public test::BillingTest {
protected:
    CurrStampRegScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.companyName = QStringLiteral("Velto Test Brokers Ltd");
        session.applicationFolder = site.path();
        // The parameter names the ledger account that holds the duty. The entries below are booked
        // to that account, with the client in ETAX_CLIENT.
        parameters({{"STAMPDUTYCONTROL", "STAMPNSE"}});
        client(QStringLiteral("C001"), {}, QStringLiteral("MH"), QStringLiteral("B1"));
        // C002 is given no branch, and the register lists him under HO.
        client(QStringLiteral("C002"), {}, {}, {});
        // The turnovers expected below follow from these: 2 x 1000 x 83 = 166000 for C001 and 1000
        // x 80 = 80000 for C002, together 246000.
        trade({.qty = 2});
        trade({.client = QStringLiteral("C002"), .price = 80});
        // Equal and opposite amounts, so each branch has duty of its own while the grand total
        // comes to 0.00.
        for (const auto& [who, stamp] : {std::pair{"C001", 12.5}, {"C002", -12.5}})
            insert(tables::PARTYTRN, {{"PARTY_CD", "STAMPNSE"},
                                      {"ETAX_CLIENT", who},
                                      {"CREDIT", stamp},
                                      {"VALUE_DATE", day},
                                      {"TRN_TYPE", "F"},
                                      {"EXCHANGE", "NSE"}});
    }
    void period(CurrStampReg& w) {
        for (QLineEdit* box : {w.Text1, w.Text2})
            box->setText(day.toString(QStringLiteral("dd-MM-yyyy")));
    }
    QTemporaryDir site;
};

// Every column of the grid inside its view, with no scroll bar to reach the
// last: the stamp duty and its tax are what the clerk opens it for.
::testing::AssertionResult showsEveryColumn(const grid::Grid& g) {
    const QTableWidget* view = g.view();
    if (view->horizontalScrollBar()->isVisible())
        return ::testing::AssertionFailure() << "the grid scrolls sideways";
    // The grid counts these columns from 1 and the view from 0, hence c - 1 for the position but c
    // for the width. A column that starts at 540 and is 80 wide ends at 620, and fails in a
    // viewport of 600.
    for (int c = 1; c < g.cols(); ++c) {
        const int right = view->columnViewportPosition(c - 1) + g.colWidth(c);
        if (right > view->viewport()->width())
            return ::testing::AssertionFailure()
                   << "column " << c << " ends at " << right << " of " << view->viewport()->width();
    }
    return ::testing::AssertionSuccess();
}

TEST_F(CurrStampRegScreenTest, ShowsEveryColumnWithoutScrollingOpenedAndFilled) {
    CurrStampReg w(session);
    // As the menu opens it.
    ui::openAtItsSize(w);
    w.show();
    ui::keepInside(w, ui::workArea(nullptr));
    // Layout and scroll bars settle in the event loop, so it must run before they are measured,
    // and again after the grid is filled.
    QApplication::processEvents();
    EXPECT_TRUE(showsEveryColumn(*w.Grid2)) << "opened";
    period(w);
    w.Command7->click();
    QApplication::processEvents();
    EXPECT_TRUE(showsEveryColumn(*w.Grid2)) << "filled";
}

TEST_F(CurrStampRegScreenTest, ShowsViewsExportsAndPrints) {
    CurrStampReg w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stampduty Register"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Combo2->itemText(w.Combo2->count() - 1), QStringLiteral("All"));
    EXPECT_TRUE(w.Option1->isChecked() && w.Option6->isChecked());
    EXPECT_EQ(w.Picture1->text(), QStringLiteral("Export to Excel")) << "the workbook's button has a caption";
    EXPECT_NE(w.Picture1->toolButtonStyle(), Qt::ToolButtonIconOnly);

    period(w);
    w.Command7->click();
    QStringList shown;
    // Cells 1 to 6 are joined by bars, so an empty cell still leaves its bar and a value in the
    // wrong column is noticed.
    for (int r = 0; r < w.Grid2->rows(); ++r) {
        QStringList cells;
        for (int c = 1; c <= 6; ++c)
            cells << w.Grid2->text(r, c);
        shown << cells.join(QLatin1Char('|'));
    }
    // Three title rows and the captions come first, then the clients of a branch followed by its
    // net, and the grand total last.
    EXPECT_EQ(shown,
              (QStringList{"Velto Test Brokers Ltd|||||", "Date From - 05-01-2024 To 05-01-2024|||||",
                           "Branch/Client wise|||||", "Branch|Client|Client Name|Turnover|StampDuty|Stax StampDuty",
                           "B1|C001|C001 name|166000.00|12.50|0.00", "B1|BranchNet:-||166000.00|12.50|0.00",
                           "HO|C002|C002 name|80000.00|-12.50|0.00", "HO|BranchNet:-||80000.00|-12.50|0.00",
                           "|Grand Total:-||246000.00|0.00|0.00"}));
    // Row 8 is the grand total and row 5 the net of B1; the two kinds of total have different
    // colours.
    EXPECT_EQ(w.Grid2->cellBackColor(8, 2), QColor(192, 192, 255));
    EXPECT_EQ(w.Grid2->cellBackColor(5, 2), QColor(255, 192, 192));
    // The caption row is a heading, not a data row the user could type over.
    EXPECT_EQ(w.Grid2->fixedRows(), 4);
    EXPECT_TRUE(w.Grid2->cellReadOnly(3, 1));

    // The spreadsheet of the grid as shown, opened for the user.
    {
        test::OpenedFiles opened;
        const QString path = QDir(site.path()).filePath(QStringLiteral("Rir_StampDuty_Register.xlsx"));
        // The name suggested to the user carries the date. The answer given here does not, and the
        // message and the opened file must follow the answer.
        dialogs.files.push_back(path);
        w.Picture1_Click();
        EXPECT_TRUE(dialogs.chooserStarts.value(0).endsWith(QStringLiteral("Rir_StampDuty_Register 05-01-2024.xlsx")));
        EXPECT_EQ(dialogs.last().text, QStringLiteral("File Export to ") + QDir::toNativeSeparators(path));
        EXPECT_EQ(opened.paths, QStringList{path});
        const QJsonArray cells = test::spreadsheetRows(path);
        // Guards the index 8 below. The spreadsheet's cells count from 0, so cell 1 is the grid's
        // column 2.
        ASSERT_GE(cells.size(), 9);
        EXPECT_EQ(cells[8].toArray()[1].toString(), QStringLiteral("Grand Total:-"));
    }

    int pages = 0;
    {
        // The handler is in place before the click, since the viewer is modal and the click waits
        // for accept(). If no viewer came, pages would stay 0 and the check after the block would
        // fail.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& v) {
            EXPECT_EQ(v.windowTitle(), QStringLiteral("Stampduty Register"));
            pages = v.CRV->pageCount();
            v.accept();
        });
        w.Command1->click();
    }
    EXPECT_EQ(pages, 1);

    const test::PrintPipe print(site.path());
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    // The export asks for its own file: it no longer replaces the page file
    // every other report's export wrote.
    const QString file = site.filePath(QStringLiteral("Stampduty Register 05-01-2024.txt"));
    dialogs.files.push_back(file);
    w.Command3->click();
    // Index 1, because the spreadsheet's chooser came first.
    EXPECT_TRUE(dialogs.chooserStarts.value(1).endsWith(QStringLiteral("/Stampduty Register 05-01-2024.txt")));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Trade Report Exported Successfully"));
    const QString exported = QString::fromUtf8(test::read(file));
    EXPECT_TRUE(exported.contains(QStringLiteral("From:05-01-2024 To:05-01-2024"))) << exported.toStdString();
    EXPECT_FALSE(QFile::exists(site.filePath(QStringLiteral("clerk/report.txt"))));
    w.Command2->click();
    // The printer gets the same text as the exported file.
    EXPECT_EQ(print.printed(), exported);

    // One empty end of the period is enough for a refusal; Text2 still holds its date.
    w.Text1->clear();
    w.Command3->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Trade Date is Missing!"));
    // Taken back at the end, as the print pipe and the folder it names go with this test.
    report::setSite({});
}

}  // namespace
