/*
 * Compares the stock detail and delivery ledger reports with stored text pages, first by calling
 * the report functions and then by working the two windows. SetUp books a few days of GOLD and
 * SILVER movements, including rows that a report must leave out. The windows are checked against
 * pages the direct calls also use, so both routes must give the same text. Export and print are
 * then compared with the report the window holds.
 */
#include "DataCase.h"
#include "DeskFixture.h"
#include "PrintPipe.h"
#include "commodity/delivery/StockReports.h"
#include "commodity/screens/DelvLedgerFrm.h"
#include "commodity/screens/stkpos.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using commodity::DelvLedgerFrm;
using commodity::stkpos;
using commodity::StockView;

namespace {

class StockReportsTest : public test::DeliveryDeskTest {
protected:
    void SetUp() override {
        parameters("MCX", {{"COMPANY", "KAVERI COMMODITIES LTD"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C001"}, {"PAR_NAME", "ASHA TRADERS"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C002"}, {"PAR_NAME", "BHARAT AGRO"}});
        // GOLD balances in value over the days, not in quantity; SILVER is out on the 3rd.
        stock("C001", day, "GOLD", "Delv", 100000, 0, 10, 0);
        // Up to the third day GOLD has 102500 on both the debit and the credit side, but 11
        // received against 9 delivered. SILVER has 50000 against 57500.5 and 30 against 35. The
        // type is stored both as Delv and as DELV, so the reports meet both spellings.
        stock("C001", day.addDays(1), "GOLD", "DELV", 2500, 0, 1, 0);
        stock("CM01", day, "GOLD", "Delv", 0, 100000, 0, 8);
        stock("C002", day.addDays(1), "SILVER", "DELV", 0, 50000, 0, 30);
        stock("CM01", day.addDays(1), "SILVER", "DELV", 50000, 0, 30, 0);
        stock("C001", day.addDays(2), "SILVER", "DELV", 0, 7500.5, 0, 5);
        stock("C001", day.addDays(2), "GOLD", "DELV", 0, 2500, 0, 1);
        // The stock views stop at the third day and miss this row, but it lies inside the second
        // ledger case, which runs to the fourth.
        stock("C002", day.addDays(3), "SILVER", "DELV", 100, 0, 1, 0);  // after the as-on day
        stock("C001", day, "SILVER", "DELV", 999, 0, 9, 0, "NCDEX");    // another exchange
        stock("C009", day, "SILVER", "DELV", 999, 0, 9, 0);             // no such client
    }
    // Debit and credit are money, received and delivered are quantities. Both date columns get the
    // same day, so these tests cannot tell which of them a report reads.
    void stock(const char* client, const QDate& date, const char* symbol, const char* type, double debit, double credit,
               double received, double delivered, const char* exchange = "MCX") {
        insert(tables::CUSTOCKTRN, {{"CLIENTCODE", client},
                                    {"WDATE", date},
                                    {"VALUE_DATE", date},
                                    {"EXCHANGE", exchange},
                                    {"SYMBOL", symbol},
                                    {"TRXTYPE", type},
                                    {"DEBIT", debit},
                                    {"CREDIT", credit},
                                    {"RECVD", received},
                                    {"DELVRD", delivered}});
    }
    // One page layout serves the comparisons with the stored pages and with the exported and
    // printed output, so a change here affects them together.
    static QString text(const report::Report& r) { return r.text({60, 12}); }

    const QDate day{2026, 12, 1};
    const test::DataCase reports{QStringLiteral("commodity/stock-reports")};
};

TEST_F(StockReportsTest, TheStockDetailViewsMatchTheirPrintedPages) {
    const struct {
        const char* file;
        QString client, symbol;
        StockView view;
        bool differenceOnly;
    } cases[] = {
        {"position.txt", {}, {}, StockView::Position, false},
        {"position-difference.txt", {}, {}, StockView::Position, true},
        {"mismatch.txt", {}, {}, StockView::Mismatch, false},
        {"mismatch-difference.txt", {}, {}, StockView::Mismatch, true},
        // A symbol shows its days whatever the choice, every one.
        {"symbol.txt", {}, QStringLiteral("SILVER"), StockView::Mismatch, true},
        {"client.txt", QStringLiteral("C001"), {}, StockView::Position, false},
    };
    for (const auto& c : cases) {
        // The fields are filled by position. Client and symbol are both strings, so swapping them
        // would compile and quietly ask for another report.
        const commodity::StockDetailRequest request{QStringLiteral("MCX"), day.addDays(2), c.client, c.symbol, c.view,
                                                    c.differenceOnly};
        reports.expectText(QString::fromLatin1(c.file), text(*commodity::stockDetailReport(session, request)));
    }
}

TEST_F(StockReportsTest, TheDeliveryLedgerListsTheRangesDeliveries) {
    // The second case starts a day late and names a symbol, so it drops the first day's rows and
    // the GOLD ones, and reaches SILVER on the 2nd, 3rd and 4th.
    const struct {
        const char* file;
        QDate from, to;
        QString symbol;
    } cases[] = {
        {"ledger.txt", day, day.addDays(2), {}},
        {"ledger-silver-from-2nd.txt", day.addDays(1), day.addDays(3), QStringLiteral("SILVER")},
    };
    for (const auto& c : cases)
        reports.expectText(QString::fromLatin1(c.file), text(*commodity::deliveryLedgerReport(
                                                            session, {QStringLiteral("MCX"), c.from, c.to, c.symbol})));
}

TEST_F(StockReportsTest, TheWindowsViewExportAndPrintThroughTheSitesCommand) {
    // Declared first and therefore destroyed last, so the folder outlives the pipe and the windows
    // that use it.
    QTemporaryDir site;
    const report::Site before = report::site();
    const test::PrintPipe pipe(site.path());
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), pipe.command});

    stkpos w(session);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("MCX"));
    EXPECT_TRUE(w.Option1->isChecked());
    // With the date empty the View button must leave shown() null instead of building a report for
    // some default day.
    w.Text1->clear();
    w.Command2->click();
    EXPECT_FALSE(w.shown()) << "no date, no report";
    // This is day.addDays(2) as typed, the same as-on day the stored pages were asked for.
    w.Text1->setText(QStringLiteral("03-12-2026"));
    // C009 has stock movements but no party record, so the code must be refused. The lost-focus
    // handler is called by hand because the test never moves the focus.
    w.Text2->setText(QStringLiteral("C009"));
    w.Text2_LostFocus();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Client Code Doesn't Exist"));
    w.Text2->setText(QStringLiteral("C001"));
    w.Text2_LostFocus();
    EXPECT_EQ(w.Text3->text(), QStringLiteral("ASHA TRADERS"));
    // No handler is called here: clearing the code must by itself clear the name.
    w.Text2->clear();
    EXPECT_EQ(w.Text3->text(), QString()) << "emptied with the code";
    // Mismatch with differences only, the same choice as the fourth case of the direct test, hence
    // the same stored page.
    w.Option2->setChecked(true);
    w.Check1->setChecked(true);
    w.Command2->click();
    ASSERT_TRUE(w.shown());
    reports.expectText(QStringLiteral("mismatch-difference.txt"), text(*w.shown()));
    // Counted after the earlier refusals, so the later comparison shows that export and print
    // raised no message of their own.
    const size_t said = dialogs.messages.size();
    const QString exported = site.filePath(QStringLiteral("stock.txt"));
    // The answer to the file dialog has to be queued before the click that opens it.
    dialogs.files.push_back(exported);
    w.Command4->click();
    EXPECT_EQ(QString::fromLatin1(test::read(exported)), text(*w.shown())) << "Export writes the file asked for";
    w.Command3->click();
    EXPECT_EQ(pipe.printed(), text(*w.shown())) << "Dos Print hands it to the site's command";
    EXPECT_EQ(dialogs.messages.size(), said) << "both without a word";

    DelvLedgerFrm ledger(session);
    ledger.Text1->setText(QStringLiteral("01-12-2026"));
    ledger.Text2->setText(QStringLiteral("03-12-2026"));
    dialogs.files.push_back(site.filePath(QStringLiteral("ledger.txt")));
    // Export is triggered without a separate view step, and shown() holds the report afterwards.
    // Unlike the stock window, this one confirms the export with a message.
    ledger.m_export->trigger();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Report Exported Successfully"));
    reports.expectText(QStringLiteral("ledger.txt"), text(*ledger.shown()));
    ledger.m_print->trigger();
    EXPECT_EQ(pipe.printed(), text(*ledger.shown()));
    report::setSite(before);
}

}  // namespace
