/*
 * Drives the custodial brokerage screen and the custodial client screen and checks what they show,
 * say and store. Handlers are called directly, because setting a box's text moves no focus and
 * presses no button. Messages and file choosers go through the fixture's dialogs object: the tests
 * read from it what was said and queue in it the path a chooser returns. The brokerage screen
 * turns its boxes into a CustodialRequest; the last test runs such requests itself first and then
 * uses the screen to list and export the stored result.
 */
#include "CsvRows.h"
#include "CustodialTest.h"
#include "billing/screens/AttachScreens.h"
#include "billing/screens/BrokPost_Cust.h"
#include "billing/screens/CLNTMST_CUST.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::billing;

namespace {

class CustodialScreensTest : public test::CustodialTest {
protected:
    // Two exchanges are offered so that rows of one can be told from rows of the other. NSE is
    // current, so a screen opens on it.
    CustodialScreensTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
    }
};

TEST_F(CustodialScreensTest, ProceedPostsTheDayTheBoxesAsk) {
    // The session is filled before the screen is built, since the checks right after construction
    // look at what the constructor made of it.
    session.vars.companyName = QStringLiteral("KUVO CAPITAL");
    // Declared before the screen, which is given its address, so that it is destroyed after it.
    ScreenRegistry registry;
    attachScreens(registry);
    // The menu's "Brokerage A/C Posting (Custodial)" opens this window by name.
    EXPECT_TRUE(registry.hasWindow(QStringLiteral("BrokPost_Cust")));
    BrokPost_Cust screen(session, &registry);
    EXPECT_EQ(screen.Combo1->currentText(), QStringLiteral("NSE"));
    EXPECT_TRUE(screen.Check5->isChecked()) << "the firm numbers its GST bills in the register";
    EXPECT_TRUE(screen.Parameter->isEnabled());

    // No date has been entered yet, so Proceed stops with a message.
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Trade Date is Missing!"));

    customer("K1");
    custodialTrade({.qty = 1000, .price = 100, .brokround = 1, .brok = 1000});
    registerLine("K1", QStringLiteral("FUTCURUSDINR26JAN2024"), "BUY");
    screen.Text1->setText(QStringLiteral("05-01-2024"));
    screen.Text2->setText(QStringLiteral("06-01-2024"));
    // Text1 is the trade date and Text2 the posting date. They are a day apart, so a mix-up of the
    // two would show.
    const CustodialRequest r = screen.request();
    EXPECT_EQ(r.tradeDate, day);
    EXPECT_EQ(r.postingDate, day.addDays(1));
    EXPECT_FALSE(r.slabMode);
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Brokerage Posting Completed"));
    EXPECT_EQ(ledgerLines().size(), 4);

    // Check1 turns Proceed into a cancellation. The same dates now take away the four lines just
    // posted, so this step depends on the one above.
    screen.Check1->setChecked(true);
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Brokerage A/c Posting Cancelled Successfully!"));
    EXPECT_TRUE(ledgerLines().isEmpty());
}

TEST_F(CustodialScreensTest, ParametersLoadAndSaveAClient) {
    customer("K1", {{"CPCODE", "CP-0001"}, {"STPDECIMAL_FO", 0}});
    CLNTMST_CUST screen(session);
    // K9 was never entered, so leaving the code box reports it. The same window then loads K1.
    screen.PAR_CODE->setText(QStringLiteral("K9"));
    screen.PAR_CODE_LostFocus();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Client Code does not exist"));

    screen.PAR_CODE->setText(QStringLiteral("K1"));
    screen.PAR_CODE_LostFocus();
    EXPECT_EQ(screen.CPCODE->text(), QStringLiteral("CP-0001"));
    // An empty rounding switch truncates in the run, so it shows "N"; a
    // stored 0 decimals no list offers is shown and kept.
    EXPECT_EQ(screen.STPDECIMAL_FO->currentText(), QStringLiteral("0"));
    EXPECT_EQ(screen.STP_BROKROUND_FO->currentText(), QStringLiteral("N"));
    EXPECT_EQ(screen.MRATEDEC_FO->currentText(), QStringLiteral("4"));
    EXPECT_EQ(screen.Cust_Trxn->currentText(), QStringLiteral("N"));
    EXPECT_EQ(screen.CPCODE->maxLength(), 35);
    EXPECT_EQ(screen.SEBI_REGNO->maxLength(), 15);

    // Save writes what the boxes show, not just what was changed: the emptied CPCODE reads back as
    // "~", and the rounding switch that was empty is now stored as "N".
    screen.CPCODE->clear();
    screen.Cust_Trxn->setCurrentText(QStringLiteral("Y"));
    screen.Command1_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Custodial Detail Saved Successfully"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CPCODE, STPDECIMAL_FO, STP_BROKROUND_FO, MRATEDEC_FO, CUST_TRXN_CHRG, "
                                  "INCLUDE_STAX FROM %1 WHERE PAR_CODE = 'K1'")
                       .arg(table(tables::CUPARTYMST))),
              QStringList{"~|0|N|4|Y|N"});
}

// The stored charges of a period: the summary of the exchange's rows with
// its total, the detail of each trade against its own exchange's row, and
// the export read back by a real CSV reader as the grid holds it.
TEST_F(CustodialScreensTest, ShowListsTheChargesAndTheExportReadsBack) {
    // The comma in the name forces the export to quote this cell; unquoted, it would read back as
    // two cells.
    customer("K1", {{"PAR_NAME", "Fund, Mumbai"}});
    custodialTrade({.qty = 1000, .price = 100, .brokround = 1, .brok = 1000});
    // Option turnover counts the premium alone: 100 x 2 = 200.00, as checked below. With the
    // strike added it would be 100 x 85 = 8500.00.
    custodialTrade({.qty = 100,
                    .price = 2,
                    .contract = "OPTCURUSDINR26JAN2024CE83",
                    .instrument = "OPTCUR",
                    .brokround = 1,
                    .brok = 100,
                    .optionType = "CE",
                    .strike = 83});
    billing::CustodialRequest r = request();
    r.slabMode = false;
    // With noPosting set the run still stores the charges that the screen lists.
    r.noPosting = true;
    ASSERT_EQ(run(r).outcome, Outcome::Done);
    // The same line on another exchange, which the detail must not list twice.
    exchange = QStringLiteral("MCX");
    custodialTrade({.qty = 1000, .price = 100, .brokround = 1, .brok = 1000});
    // The request was built while the fixture stood on NSE, so it has to be moved to the other
    // exchange as well.
    r.exchange = exchange;
    ASSERT_EQ(run(r).outcome, Outcome::Done);

    // Declared before the screen, so the folder, which is deleted along with this object, outlasts
    // it.
    QTemporaryDir folder;
    session.applicationFolder = folder.path();
    BrokPost_Cust screen(session, nullptr);
    screen.Text3->setText(QStringLiteral("05-01-2024"));
    // Leaving the from-date copies it into Text5, which makes the period a single day.
    screen.Text3_LostFocus();
    EXPECT_EQ(screen.Text5->text(), QStringLiteral("05-01-2024"));
    screen.Command8_Click();
    grid::Grid& g = *screen.Grid3;
    // Four heading rows (0 to 3), two data rows (4 and 5), three more rows and the total, which is
    // therefore row 9. The MCX charges add no row here, because the screen stands on NSE.
    ASSERT_EQ(g.rows(), 4 + 2 + 3 + 1);
    EXPECT_EQ(g.text(3, 17), QStringLiteral("Total Charges with GST"));
    EXPECT_EQ(g.text(4, 4), QStringLiteral("Fund, Mumbai"));
    EXPECT_EQ(g.text(4, 13), QStringLiteral("100000.00")) << "futures turnover";
    EXPECT_EQ(g.text(5, 14), QStringLiteral("200.00")) << "option turnover";
    EXPECT_EQ(g.text(9, 1), QStringLiteral("TOTAL : -"));
    // Brokerage adds up to 1000 + 100 = 1100.00, and the 99.00 in column 9 is 9% of that.
    EXPECT_EQ(g.text(9, 5), QStringLiteral("1100.00"));
    EXPECT_EQ(g.text(9, 9), QStringLiteral("99.00"));

    const QString csv = folder.filePath(QStringLiteral("Com_Cust_Charges_Report.csv"));
    // Queued before the click, because the export asks for its file while the handler is running.
    dialogs.files.push_back(csv);
    screen.Picture2_Click();
    EXPECT_TRUE(dialogs.chooserStarts.value(0).endsWith(QStringLiteral("/Com_Cust_Charges_Report 05-01-2024.csv")))
        << "proposed under the report's name and day: " << dialogs.chooserStarts.value(0).toStdString();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("File Export to ") + csv);
    QStringList read;
    for (const QStringList& row : test::csvRows(csv))
        read << row.join(u'|');
    QStringList held;
    for (int row = 0; row < g.rows(); ++row) {
        QStringList cells;
        for (int col = 1; col < g.cols(); ++col)  // column 0 holds the row headings
            cells << g.text(row, col);
        held << cells.join(u'|');
    }
    // Each grid row must turn up in the file, but the file may hold further lines.
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [&](const QString& row) { return read.contains(row); }))
        << read.join(u'\n').toStdString();

    screen.Check7->setChecked(true);
    // The same grid widget is refilled, so the reference g stays good.
    screen.Command8_Click();
    ASSERT_EQ(g.rows(), 1 + 3) << "each trade once, against its own exchange's row";
    EXPECT_EQ(g.text(0, 1), QStringLiteral("CLIENTCODE"));
    EXPECT_EQ(g.text(1, 8), QStringLiteral("BUY"));
    // Brokerage of 1000 plus 18% tax, 180, on the futures trade.
    EXPECT_EQ(g.text(1, 18), QStringLiteral("1180.00"));
}

}  // namespace
