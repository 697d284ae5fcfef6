/*
 * Drives the two payment control windows through their fields and buttons and checks what comes
 * out: messages, grid, spreadsheet, viewer, export file and print. The fixture sets up the session
 * and a temporary site folder before a window is made, since the windows read them. Dialogs are
 * answered from a queue, so a file name must be pushed before the button that asks for it is
 * clicked. select() enters the dates on which the seeded rows lie, and exported() and viewed()
 * each wrap one button and return its result.
 */
#include "PaymentReportTest.h"

#include "Modal.h"
#include "PrintPipe.h"
#include "TestFiles.h"
#include "common/DateText.h"
#include "common/screens/FrmMG13.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"
#include "reports/screens/PayCont1.h"
#include "reports/screens/Paycont.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;
using namespace velto::reports;

namespace {

// The report's three clients, and a fourth whose name sorts before his
// code does, as the dealing desk opens the windows on 12-03-2024.
class PaymentScreensTest : public test::PaymentReportTest {
protected:
    PaymentScreensTest() {
        // Placed in B1 beside C001, with a credit of 100 and neither margin nor MTM, so that
        // sorting by name and sorting by code give different orders.
        client("A900", "Zenith Forex", "B1", "G1");
        line("A900", test::kDay.addDays(-1), 100, {{"TRN_TYPE", "V"}});
        session.exchanges = {"NSE", "MCX"};
        // The exchange both windows are expected to open with.
        session.currentExchange = QStringLiteral("NSE");
        session.applicationFolder = site.path();
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    }
    // The site setting outlives the test object, so it is cleared here, before the members go and
    // the temporary folder is deleted.
    ~PaymentScreensTest() override { report::setSite({}); }

    void select(PaymentControlWindow& w) {
        w.DTP1->setText(QStringLiteral("12-03-2024"));
        w.DTP2->setText(QStringLiteral("31-03-2024"));
    }
    // The export writes the file asked for.
    QString exported(PaymentControlWindow& w) {
        const QString file = site.filePath(QStringLiteral("payments.txt"));
        // An earlier export in the same test used this name; removing it makes sure the text read
        // below comes from this click.
        QFile::remove(file);
        dialogs.files.push_back(file);
        w.Command5->click();
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
        EXPECT_EQ(dialogs.last().text, QStringLiteral("File Successfully Exported"));
        return QString::fromUtf8(test::read(file));
    }
    // The pages the viewer shows, modal.
    int viewed(PaymentControlWindow& w) {
        int pages = 0;
        // Set up before the click, because the click doesn't return while the modal viewer is
        // open; accept() closes it. The count stays 0 if no viewer appears.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& shown) {
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("Payment Control Report"));
            pages = shown.CRV->pageCount();
            shown.accept();
        });
        w.Command3->click();
        return pages;
    }

    // Declared before print, which takes its path: members are built in the order they are
    // declared.
    QTemporaryDir site;
    const test::PrintPipe print{site.path()};
};

TEST_F(PaymentScreensTest, TheFieldsAsTheWindowsOpen) {
    // The prefix is read when the window is built, so each value needs a new Paycont: "VEL" leaves
    // Check3 off and "JUV01" turns it on.
    session.vars.compPrefix = QStringLiteral("VEL");
    Paycont w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Payment Control Report"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(w.Combo1->itemText(w.Combo1->count() - 1), QStringLiteral("All"));
    EXPECT_EQ(w.DTP1->text(), GetServerDate(session).toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_FALSE(w.Check3->isChecked());
    EXPECT_FALSE(w.Grid1->isVisible());
    w.m_full->trigger();
    EXPECT_TRUE(w.m_full->isChecked());
    session.vars.compPrefix = QStringLiteral("JUV01");
    EXPECT_TRUE(Paycont(session).Check3->isChecked());

    PayCont1 ii(session);
    EXPECT_EQ(ii.windowTitle(), QStringLiteral("Payment Control Report-II"));
    EXPECT_EQ(ii.Combo3->currentText(), QStringLiteral("Name"));
    EXPECT_EQ(ii.Combo1->currentText(), QStringLiteral("NSE"));
}

// A bad date stops every output with "Invalid Date"; a client code is
// taken in capitals, a known one names the client, an unknown one is
// refused on leaving the box; both windows alike.
TEST_F(PaymentScreensTest, BadDatesAndClientCodesAreRefused) {
    Paycont first(session);
    PayCont1 second(session);
    for (PaymentControlWindow* w :
         {static_cast<PaymentControlWindow*>(&first), static_cast<PaymentControlWindow*>(&second)}) {
        select(*w);
        // February has no 31st. DTP1 keeps its good date, so one bad date is enough to stop an
        // output.
        w->DTP2->setText(QStringLiteral("31-02-2024"));
        for (QPushButton* output : {w->Command3, w->Command4, w->Command5}) {
            const std::size_t before = dialogs.messages.size();
            output->click();
            // An ASSERT, because without a new message last() would show the one from the button
            // before, and the checks below would pass on it.
            ASSERT_EQ(dialogs.messages.size(), before + 1) << output->text().toStdString();
            EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
            EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date"));
        }
        // The date is checked before anything is written, so even the print button leaves no file.
        EXPECT_FALSE(QFile::exists(site.filePath(QStringLiteral("clerk/report.txt"))));

        w->Text2->clear();
        // Typed key by key, as the capitals are expected while the user types.
        QTest::keyClicks(w->Text2, QStringLiteral("zz9"));
        EXPECT_EQ(w->Text2->text(), QStringLiteral("ZZ9"));
        // Called directly, so the test doesn't depend on the window being shown or having the
        // focus.
        w->Text2_LostFocus();
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Client Code!"));
        // Neither a known code nor an empty box may bring a message; empty means no client was
        // chosen.
        const std::size_t before = dialogs.messages.size();
        w->Text2->setText(QStringLiteral("C001"));
        w->Text2_LostFocus();
        w->Text2->clear();
        w->Text2_LostFocus();
        EXPECT_EQ(dialogs.messages.size(), before);
    }
    first.Text2->setText(QStringLiteral("C001"));
    first.Text2_LostFocus();
    EXPECT_EQ(first.Text3->text(), QStringLiteral("Alpha Traders"));
}

// "Show Grid": the title, the headings, each branch's rows and total and
// the grand total, styled; "X&LS" saves them as "PCR.xls".
TEST_F(PaymentScreensTest, TheGridAndItsSpreadsheet) {
    // Follows one window through a full grid, its export and then an empty grid, so the later
    // steps depend on the rows the first click loaded.
    Paycont w(session);
    select(w);
    w.Command7->click();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    // The test never shows the window itself, and isVisible() is false for a child of a hidden
    // window; isVisibleTo() asks about the grid alone.
    EXPECT_TRUE(w.Grid1->isVisibleTo(&w));
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    grid::Grid* g = w.Grid1;
    EXPECT_EQ(g->text(0, 1), QStringLiteral("Payment Control Report    NSE"));
    EXPECT_EQ(g->text(1, 5), QStringLiteral("Op. Bal"));
    EXPECT_EQ(g->text(1, 17), QStringLiteral("Uncleared Cheque"));
    EXPECT_TRUE(g->cellFont(1, 1).bold());
    // B1: A900 and C001, then Not Def: C003 and C002 (the engine's order).
    const int first = Paycont::kFirstDataRow;
    // Four clients, two branch totals and the grand total. An ASSERT, since the cells read below
    // need these rows.
    ASSERT_EQ(g->rows(), first + 4 + 2 + 1);
    QStringList codes;
    for (int row = first; row < g->rows(); ++row)
        codes << g->text(row, 1) + u'/' + g->text(row, 2) + u'/' + g->text(row, 3);
    EXPECT_EQ(codes.join(u' '),
              QStringLiteral("B1/G1/A900 B1/G1/C001 B1/BranchNet:-/ Not Def/G1/C003 Not Def/Not Def/C002 "
                             "Not Def/BranchNet:-/ /Grand Total:-/"));
    // A900 takes the first row of B1, so C001 is in the second.
    const int c001 = first + 1;
    // The balance of 12500.50 from the day before plus the day's MTM of 250.
    EXPECT_EQ(g->text(c001, 8), QStringLiteral("12750.50"));
    EXPECT_EQ(g->text(c001, 9), QStringLiteral("4000"));
    // The balance as a percentage of the margin: 12750.50 / 4000 = 318.7625, shown with two
    // decimals.
    EXPECT_EQ(g->text(c001, 11), QStringLiteral("318.76"));
    EXPECT_TRUE(g->cellFont(c001, 3).bold());
    EXPECT_FALSE(g->cellFont(c001, 4).bold());
    const int total = g->rows() - 1;
    // 100 + 12750.50 + 800 - 3275.75, where C002 is its debit of 3200.25 plus an MTM loss of
    // 75.50.
    EXPECT_EQ(g->text(total, 8), QStringLiteral("10374.75"));
    EXPECT_TRUE(g->cellFont(total, 8).bold());
    EXPECT_EQ(g->cellBackColor(total, 8), QColor(192, 192, 255));
    EXPECT_EQ(g->frozenCols(), 4);  // branch, group, code and name

    const QString xls = site.filePath(QStringLiteral("PCR.xlsx"));
    dialogs.files.push_back(xls);
    w.Command9->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Exported in ") + xls);
    const QJsonArray rows = test::spreadsheetRows(xls);
    ASSERT_EQ(rows.size(), g->rows());
    // The spreadsheet counts its columns from 0 where the grid's text starts at 1, so the code in
    // grid column 3 is at index 2 here. Row numbers are the same in both.
    EXPECT_EQ(rows[0].toArray()[0].toString(), QStringLiteral("Payment Control Report    NSE"));
    EXPECT_EQ(rows[1].toArray()[2].toString(), QStringLiteral("Code"));
    EXPECT_EQ(rows[c001].toArray()[2].toString(), QStringLiteral("C001"));
    EXPECT_EQ(rows.last().toArray()[1].toString(), QStringLiteral("Grand Total:-"));

    // An empty selection: the title and headings only.
    w.Combo1->setCurrentText(QStringLiteral("All"));
    // No client has this branch. The same grid is filled again, so the row count also shows that
    // the old rows and totals are gone.
    w.Text1->setText(QStringLiteral("NOBRANCH"));
    w.Command7->click();
    EXPECT_EQ(g->rows(), first);
    EXPECT_EQ(g->text(0, 1), QStringLiteral("Payment Control Report    All"));
}

// View, Export and Dos Print of both windows: the layout each report type
// gives, "report.txt" in the user's print folder and the site's print
// command, with no message after the print.
TEST_F(PaymentScreensTest, TheReportsViewedExportedAndPrinted) {
    Paycont w(session);
    select(w);
    EXPECT_EQ(viewed(w), 1);
    QString text = exported(w);
    EXPECT_TRUE(text.contains(QStringLiteral("Report Date: 12-Mar-2024  Financial Date: 31-Mar-2024")));
    EXPECT_TRUE(text.contains(QStringLiteral("Branch B1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zenith Forex")));
    // Another report type changes the layout, and the export and the print that follow both use
    // it.
    w.Option5->setChecked(true);
    EXPECT_TRUE(exported(w).contains(QStringLiteral("Group      Net Bal")));
    // Counted after the exports, which each add a message of their own, so that only the print is
    // measured.
    const std::size_t before = dialogs.messages.size();
    w.Command4->click();
    EXPECT_TRUE(print.printed().contains(QStringLiteral("Group      Net Bal")));
    EXPECT_EQ(dialogs.messages.size(), before);

    // Report II in the order chosen: by name Zenith comes last, by code first.
    PayCont1 ii(session);
    select(ii);
    EXPECT_EQ(viewed(ii), 1);
    text = exported(ii);
    // The window opens with the order by name, so Zenith Forex follows Gamma Metals although A900
    // is the lowest code.
    EXPECT_GT(text.indexOf(QStringLiteral("A900")), text.indexOf(QStringLiteral("C003")));
    // Changing the box is enough: the next export takes the new order from the same open window.
    ii.Combo3->setCurrentText(QStringLiteral("Code"));
    text = exported(ii);
    EXPECT_LT(text.indexOf(QStringLiteral("A900")), text.indexOf(QStringLiteral("C001")));
    EXPECT_TRUE(text.contains(QStringLiteral("Add. Mgn")));
    ii.Command4->click();
    EXPECT_TRUE(print.printed().contains(QStringLiteral("A900")));
}

}  // namespace
