/*
 * Drives two margin screens as their users do and checks both what they show and what reaches the
 * database. Text goes straight into the widgets and the click handlers are called directly. The
 * fixture's `dialogs` object feeds answers to file dialogs through `files` and keeps the messages
 * shown, so a check on `dialogs.last()` concerns the latest message only. The steps within a test
 * build on each other: fields, counters and rows left by one step are the starting point of the
 * next.
 */
#include "SpanFixtures.h"
#include "TestDatabase.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/screens/FrmRiskParamFile.h"
#include "margin/screens/Secdeposentry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace velto;
using namespace velto::margin;
namespace span = velto::test::span;

namespace {

class RiskScreensTest : public test::DatabaseTest {
protected:
    RiskScreensTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                             QStringLiteral("USE")};
        session.currentExchange = QStringLiteral("NSE");
    }
    // Writes a file with a single USDINR future into the temporary folder and returns its path.
    // The exchange code goes into the exchange, its portfolio and its clearing house alike, so the
    // three agree.
    QString spanFile(const QString& exch, const QString& name) {
        const QString path = folder.filePath(name);
        span::write(path, span::file(span::exchange(exch, span::futuresPortfolio(exch, "USDINR",
                                                                                 span::future("84.5", "20241227", 1))),
                                     span::clearingHouseOf(exch)));
        return path;
    }
    QTemporaryDir folder;
};

TEST_F(RiskScreensTest, TheRiskParameterScreenImportsAsTheUserMeetsIt) {
    FrmRiskParamFile w(session);
    EXPECT_EQ(w.windowTitle(), "Risk Parameter File Import");
    EXPECT_EQ(w.Combo1->currentText(), "NSE");
    EXPECT_EQ(w.MaskEdBox1->text(), QDate::currentDate().toString("dd-MM-yyyy"));
    EXPECT_TRUE(w.CmdImport->isEnabled());
    EXPECT_TRUE(w.Label4->text().isEmpty());

    // A day the calendar lacks disables the button; F9 still runs and is refused.
    w.MaskEdBox1->setText("31-02-2024");
    EXPECT_FALSE(w.CmdImport->isEnabled());
    w.Text1->setText(spanFile("NSE", "nse.xml"));
    w.CmdImport_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Invalid Date"});

    // Cancelling the file dialog before any file was chosen empties the name.
    dialogs.files.push_back(QString());
    // The empty string queued above is the dialog's answer, and it clears the path of nse.xml that
    // the field still held.
    w.Picture1->click();
    EXPECT_TRUE(w.Text1->text().isEmpty());
    w.CmdImport_Click();
    EXPECT_EQ(dialogs.last().text, "File Name is Missing!");

    dialogs.files.push_back(spanFile("USE", "use.xml"));
    w.Picture1->click();
    w.MaskEdBox1->setText("24-12-2024");
    w.Combo1->setCurrentText("USE");
    w.CmdImport_Click();
    w.CmdImport_Click();
    // USE's count goes on from what the screen shows.
    EXPECT_EQ(w.Label4->text(), "4");
    EXPECT_EQ(dialogs.last().text, "Risk Parameter File Successfully Imported");
    EXPECT_EQ(dialogs.last().title, "Message");
    // One future gives two rows. Two runs bring the label to 2 + 2 = 4 while the table still holds
    // 2, so a repeated import replaces the exchange's rows instead of adding to them.
    EXPECT_EQ(count(tables::CUREPCAT_PARAM_FILE, "EXCHANGE = 'USE'"), 2);
    // A name that matches no file writes nothing and says so on two lines.
    w.Text1->setText(folder.filePath("none.xml"));
    w.CmdImport_Click();
    EXPECT_EQ(dialogs.last().text, "Invalid File Name or Path.\nFile does not exist.");
    // A failed import leaves the running count as it was.
    EXPECT_EQ(w.Label4->text(), "4");
}

TEST_F(RiskScreensTest, TheDepositEntryRecordsAMovementAndStartsAfresh) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "FIRST CLIENT"}});
    insert(tables::SHAREMST, {{"SH_CODE", "S1"}, {"SH_NAME", "ABB INDIA"}, {"SH_SYMBOL", "ABB"}});
    Secdeposentry w(session);
    EXPECT_EQ(w.cboExchange->currentText(), " ");
    EXPECT_TRUE(w.optFo->isChecked());
    EXPECT_TRUE(w.optReceived->isChecked());
    w.txtClient->setText("C1");
    w.txtScrip->setText("S1");
    // A quantity that is no number is named, not saved by its first digits.
    w.txtQuantity->setText("1x00");
    w.Save_Click();
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_EQ(dialogs.last().text, "Iss/Rec. Qty: \"1x00\" is no number");
    EXPECT_EQ(count(tables::SECURITYDEPOSIT), 0);
    w.txtQuantity->setText("100");
    w.Save_Click();
    EXPECT_EQ(dialogs.last().text, "Scrip Successfully Created");
    EXPECT_TRUE(w.txtClient->text().isEmpty());
    // The row carries the untouched defaults: F&O is stored as CDS, a receipt goes to the credit
    // column, and the blank exchange becomes NULL, not a space.
    EXPECT_EQ(
        count(tables::SECURITYDEPOSIT, "CLIENTCD = 'C1' AND DQTYCREDIT = 100 AND MKTTYPE = 'CDS' AND EXCH IS NULL"), 1);
    // The figure shown for an issue is the pool's holding.
    w.txtClient->setText("C1");
    w.txtScrip->setText("S1");
    w.optIssued->setChecked(true);
    w.showStock();
    EXPECT_EQ(w.lblStock->text(), "100");
    // One more than the 100 received above, the smallest quantity that must be refused.
    w.txtQuantity->setText("101");
    w.Save_Click();
    EXPECT_EQ(dialogs.last().text, "Qty Can't Be Greater then Stock Qty");
}

}  // namespace
