/*
 * Drives the import window by calling its handlers directly, in a user's order: exchange, date,
 * file, import. The defaults it fills in are checked before the import, the booked rows after it.
 */
#include "DemoBillsTest.h"
#include "brokerage/ImportBrokerage.h"
#include "commodity/screens/tradeimp.h"
#include <QFileInfo>

#include <QComboBox>
#include <QLineEdit>

// The demo's commodity desk: its MCX trade file of a day through "Daily
// Trade Import" as the commodity page walks it.
namespace velto::test {
namespace {

class CommodityDeskDayTest : public DemoBillsTest {};

TEST_F(CommodityDeskDayTest, TheDemosMcxFileImportsByTheWindowsDefaults) {
    const demo::DemoDay day(21, kTrades);
    // The folder's name spells the same day as the date typed into the window below.
    const QString file = day.writeCommodityFile(folder.filePath(QStringLiteral("MCX/27032012")));
    session.exchanges = {QStringLiteral("BSE"), QStringLiteral("MCX"), QStringLiteral("NSE"), QStringLiteral("USE")};
    session.currentExchange = QStringLiteral("NSE");
    session.vars.batchMode = false;
    // Priced as the program prices its imports.
    commodity::tradeimp window(session, brokerage::importPricing());
    window.Combo1->setCurrentText(QStringLiteral("MCX"));
    window.Text1->setText(QStringLiteral("27-03-2012"));
    // Setting the text in code moves no focus, so the handler that follows leaving the date field
    // is called by hand.
    window.Text1_LostFocus();
    EXPECT_EQ(window.Text2->text().section(u'/', -1), QFileInfo(file).fileName()) << "the day's file is proposed";
    // Only the proposed file's name was compared; the full path now points the import at the
    // test's own folder.
    window.Text2->setText(file);
    EXPECT_EQ(window.Text4->text(), demo::DemoDay::kProCode);
    EXPECT_EQ(window.Text5->text(), demo::DemoDay::kBroker);
    window.Command2_Click();
    EXPECT_TRUE(window.ImportOk) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("Trade Imported Successfully")))
        << dialogs.texts().join(u'\n').toStdString();
    EXPECT_GT(count(tables::COTRNMAST), 100);
    EXPECT_EQ(count(tables::COTRNMAST, QStringLiteral("CLIENTCODE IS NULL")), 0);
}

}  // namespace
}  // namespace velto::test
