/*
 * Drives the two introducer commission screens as a user would: fills in the fields, clicks the
 * buttons and looks at the dialogs, files, print output and grid that result. File and message
 * dialogs are answered by the fixture's recorder, and printers are replaced by a list given in the
 * test, so nothing depends on the machine. Report output goes to a temporary directory set through
 * report::setSite before a screen is used.
 */
#include "DataCase.h"
#include "IntroducerTest.h"
#include "Modal.h"
#include "PrintPipe.h"
#include "TestFiles.h"
#include "billing/screens/IntroDucNew.h"
#include "billing/screens/intercommfo.h"
#include "common/screens/FrmMG13.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::billing;

namespace {

class IntroducerScreensTest : public test::IntroducerTest {
protected:
    IntroducerScreensTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
    }
    // The report site is set through a free function and outlives the test, so it is cleared here.
    // The body runs before the member directory is removed, and no later test is left pointing at
    // a deleted path.
    ~IntroducerScreensTest() override { report::setSite({}); }
    void dates(QLineEdit* from, QLineEdit* to, const QDate& first, const QDate& last) {
        from->setText(first.toString(QStringLiteral("dd-MM-yyyy")));
        to->setText(last.toString(QStringLiteral("dd-MM-yyyy")));
    }
    QTemporaryDir site;
};

TEST_F(IntroducerScreensTest, BothReportsExportedAsTheyPrint) {
    report::setSite({site.path(), site.path(), QString()});
    intercommfo w(session);
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_EQ(w.Combo1->itemText(w.Combo1->count() - 1), QStringLiteral("All"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_TRUE(w.Combo2->currentText().isEmpty()) << "no branch until one is chosen";
    w.printers = [] { return std::vector<report::PrinterInfo>{}; };
    dates(w.Text1, w.Text2, day, day);
    const QString file = site.filePath(QStringLiteral("commission.txt"));
    const test::DataCase expected("billing/introducers/commission");
    // Both passes export to the same file, so it is compared before the next pass overwrites it.
    // The answer to the file dialog must be queued before the click that asks for it.
    for (const auto& [option, name] : {std::pair{w.Option3, "detailed.txt"}, std::pair{w.Option2, "summary.txt"}}) {
        option->setChecked(true);
        dialogs.files.push_back(file);
        w.Command3_Click();
        EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Report Exported"));
        expected.expectText(QString::fromLatin1(name), QString::fromUtf8(test::read(file)));
    }
    // The screen keeps the last report it built, here the summary of the second pass.
    EXPECT_EQ(w.report()->name(), QStringLiteral("intcommco_summ"));
    w.Option1->setChecked(true);
    w.showintcomm();
    EXPECT_EQ(w.report()->name(), QStringLiteral("IntCommFO1")) << "Detailed and Client Summary list the trades alike";
}

TEST_F(IntroducerScreensTest, DosPrintHandsTheFreshReportToThePrintCommand) {
    const test::PrintPipe print(site.path());
    report::setSite({site.path(), site.path(), print.command});
    intercommfo w(session);
    w.printers = [] {
        return std::vector<report::PrinterInfo>{
            {QStringLiteral("Epson_LQ-2070"), QStringLiteral("Epson LQ-2070 ESC/P 2")},
            {QStringLiteral("Office"), QStringLiteral("Laser")}};
    };
    dates(w.Text1, w.Text2, day, day);
    // Limits the report to introducer I3, whose client is C4; a line for C1 would mean the filter
    // was not applied.
    w.Text3->setText(QStringLiteral("I3"));
    w.Option2->setChecked(true);
    w.Command2_Click();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    const QString printed = print.printed();
    EXPECT_TRUE(printed.contains(QStringLiteral("C4"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("C1 name")));
    // The command received the bytes of the report.txt written to the site.
    EXPECT_EQ(printed, QString::fromUtf8(test::read(site.filePath(QStringLiteral("report.txt")))));
    EXPECT_EQ(w.report()->printer(), QStringLiteral("Epson_LQ-2070"));
}

TEST_F(IntroducerScreensTest, ViewAndShowRefuseAReversedRange) {
    intercommfo w(session);
    w.printers = [] { return std::vector<report::PrinterInfo>{}; };
    dates(w.Text1, w.Text2, day, day.addDays(-1));
    w.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Invalid Date Range"));
    // The refusal comes before a report is built, so there is still none.
    EXPECT_FALSE(w.report());
    dates(w.Text1, w.Text2, day, day);
    int pages = 0;
    {
        // Set up before the click, since the click does not return until the modal viewer closes.
        // The handler reads the page count while the viewer exists and then accepts it.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& shown) {
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("Introducer Commission Report"));
            pages = shown.CRV->pageCount();
            shown.accept();
        });
        w.Command1_Click();
    }
    EXPECT_GE(pages, 1);

    IntroDucNew grid(session);
    dates(grid.Text1, grid.Text2, day, day.addDays(-1));
    grid.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Invalid Date Range"));
    dates(grid.Text1, grid.Text2, day, day);
    grid.Text3->setText(QStringLiteral("I1"));
    grid.Command1_Click();
    // The heading row and two clients of I1, C1 and C5.
    ASSERT_EQ(grid.Grid1->rows(), 3);
    EXPECT_EQ(grid.Grid1->text(0, 2), QStringLiteral("TRADE_DATE"));
    EXPECT_EQ(grid.Grid1->text(1, 2), QStringLiteral("05-01-2024"));
    // C1's share, 50 % of the 30 earned, shown with two decimals.
    EXPECT_EQ(grid.Grid1->displayText(1, 7), QStringLiteral("15.00"));
}

}  // namespace
