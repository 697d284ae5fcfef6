/*
 * Covers the report of a day's trades booked without a client code, first as text, then in its
 * choice of printer, and last through the window that views, exports and prints it. The fixture
 * books a few trades directly in the trade table, and stored text files hold the expected pages.
 * The window test takes the text of the report on view as its yardstick and holds the exported
 * file and the printed output to it.
 */
#include "CommodityFixture.h"
#include "DataCase.h"
#include "Modal.h"
#include "PrintPipe.h"
#include "commodity/screens/nullclient.h"
#include "commodity/trades/NullClientTrades.h"
#include "common/screens/FrmMG13.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>

namespace velto::test {
namespace {

using commodity::nullclient;

// A day of MCX trades, two of them without a client code, beside trades of
// a client, of another day and of another exchange.
class NullClientReportTest : public CommodityFixture {
protected:
    // The day's two trades without a client are inserted with 1002 before 1001, so insertion order
    // and number order differ. Their ORGCLIENTID is filled although CLIENTCODE is empty, so it is
    // the latter that decides.
    NullClientReportTest() {
        session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NCDEX")};
        session.currentExchange = QStringLiteral("MCX");
        trade(1002, kDay, "MCX", {}, "777", "CLX9", 2, 13500.5);
        trade(1001, kDay, "MCX", {}, "778", "12345", -3, 13490);
        trade(1003, kDay, "MCX", QStringLiteral("CL001"), "777", "CL001", 1, 13500);
        trade(1004, kDay.addDays(1), "MCX", {}, "777", "CLX9", 1, 13510);
        trade(1005, kDay, "NCDEX", {}, "555", "CLX9", 1, 2450);
    }
    void trade(qint64 tradeNo, const QDate& date, const char* exchange, const QVariant& client, const char* user,
               const char* orgClient, double qty, double price) {
        insert(tables::COTRNMAST, {{"TRN_SLNO", tradeNo},
                                   {"TRADENO", tradeNo},
                                   {"TRADE_DATE", date},
                                   {"EXCHANGE", QString::fromLatin1(exchange)},
                                   {"CLIENTCODE", client},
                                   {"USERID", QString::fromLatin1(user)},
                                   {"ORGCLIENTID", QString::fromLatin1(orgClient)},
                                   {"SECURITYNAME", kGold},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", price},
                                   {"TRADE_TIME", QStringLiteral("10:15:20")}});
    }
    // One page size for all comparisons, so that the stored, viewed, exported and printed texts
    // can be compared whole.
    static QString text(const report::Report& r) { return r.text({60, 12}); }
    const DataCase reports{QStringLiteral("commodity/null-client")};
};

TEST_F(NullClientReportTest, ListsTheDaysTradesWithoutAClient) {
    const struct {
        const char* file;
        // The last trade is a day after kDay, so three days after it the list is empty; a report
        // is still returned, with a page of its own to match.
        QDate day;
    } cases[] = {
        {"report.txt", kDay},
        {"no-trades.txt", kDay.addDays(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        reports.expectText(QString::fromLatin1(c.file),
                           text(*commodity::nullClientReport(session, QStringLiteral("MCX"), c.day, {})));
    }
}

// The offices' dot-matrix printers by their exact names: the last one
// installed takes the report.
TEST_F(NullClientReportTest, GoesToTheLastInstalledDotMatrixPrinter) {
    // An empty name means that no printer was chosen. Names are compared with letter case, and in
    // the last case the third printer wins over the first although another kind stands between
    // them.
    const struct {
        const char* name;
        std::vector<report::PrinterInfo> installed;
        const char* chosen;
    } cases[] = {
        {"none", {{QStringLiteral("HP_LaserJet"), {}}}, ""},
        {"letter case differs", {{QStringLiteral("epson lq-2070 esc/p 2"), {}}}, ""},
        {"two, the later",
         {{QStringLiteral("Epson LQ-2070 ESC/P 2"), {}},
          {QStringLiteral("HP_LaserJet"), {}},
          {QStringLiteral("Epson LQ-1070 ESC/P 2"), {}}},
         "Epson LQ-1070 ESC/P 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(commodity::nullClientReport(session, QStringLiteral("MCX"), kDay, c.installed)->printer(),
                  QLatin1String(c.chosen));
    }
}

TEST_F(NullClientReportTest, TheWindowViewsExportsAndPrintsThroughTheSitesCommand) {
    QTemporaryDir site;
    // The site settings outlive the test, so the present ones are kept here and put back at the
    // end.
    const report::Site before = report::site();
    // The pipe supplies the command that the site is given next, so it has to be made first.
    const PrintPipe pipe(site.path());
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), pipe.command});

    nullclient w(session);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("MCX"));
    w.DTPicker1->setDate(kDay);
    {
        // The handler waits for the modal viewer and must be set up before the click that opens
        // it; shown() then tells whether it ever came up.
        auto viewer = onModal<FrmMG13>(
            [](FrmMG13& shown) { EXPECT_EQ(shown.windowTitle(), QStringLiteral("Trade Confirmation")); });
        w.Command1->click();
        EXPECT_TRUE(viewer.shown());
    }
    ASSERT_TRUE(w.shown());
    const QString expected = text(*w.shown());
    reports.expectText(QStringLiteral("report.txt"), expected);

    // The export asks for its own file and leaves the page file alone.
    const QString exported = site.filePath(QStringLiteral("null clients.txt"));
    // The file name is queued as the answer to the dialog that the export opens during the click.
    dialogs.files.push_back(exported);
    w.Command3->click();
    EXPECT_EQ(QString::fromLatin1(read(exported)), expected);
    EXPECT_FALSE(QFile::exists(site.filePath(QStringLiteral("clerk/report.txt"))));
    EXPECT_EQ(dialogs.last().title + QStringLiteral(": ") + dialogs.last().text,
              QStringLiteral("Message: File Exported Successfully"));

    // The count is taken after the export, so the check below allows printing exactly one message
    // of its own.
    const size_t said = dialogs.messages.size();
    w.Command2->click();
    EXPECT_EQ(pipe.printed(), expected) << "Dos Print hands the file to the site's command";
    EXPECT_EQ(dialogs.messages.size(), said + 1) << "after the export's own message";
    report::setSite(before);
}

}  // namespace
}  // namespace velto::test
