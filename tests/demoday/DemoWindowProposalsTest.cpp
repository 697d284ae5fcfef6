#include "DemoBillsTest.h"
#include "batch/BatchDayFiles.h"
#include "contracts/screens/FrmCuContractNoteHtml.h"
#include "demo/CompanyMasters.h"
#include "masters/screens/clos_imp.h"
#include "trades/ImportPricing.h"
#include "trades/screens/FrmFAndOTradeImport.h"

#include <QDir>
#include <QLineEdit>

// The windows of the demo day propose the day's files where the demo writes
// them, one folder a day under NSE's import folder, as the manual says.
namespace velto::test {
namespace {

class DemoWindowProposalsTest : public DemoBillsTest {
protected:
    DemoWindowProposalsTest() {
        session.exchanges = {QStringLiteral("BSE"), QStringLiteral("NSE")};
        session.currentExchange = QStringLiteral("NSE");
        demo::setImportFolder(session, folder.path());
    }
};

TEST_F(DemoWindowProposalsTest, EachWindowProposesTheDaysFileOfItsExchange) {
    const demo::DemoDay day(21, kTrades, demo::DemoDay::kFirstDay.addDays(1));
    const QString nse = folder.filePath(QStringLiteral("NSE"));
    const demo::DayFiles files = day.writeFiles(batch::dayFolder(folder.path(), QStringLiteral("NSE"), day.day()));
    const QString date = day.day().toString(QStringLiteral("dd-MM-yyyy"));

    trades::FrmFAndOTradeImport tradeImport(session, trades::ImportPricing::none());
    tradeImport.Text1->setText(date);
    tradeImport.Text1_LostFocus();
    EXPECT_EQ(tradeImport.TxtFileName->text(), QDir::toNativeSeparators(files.trades));

    masters::clos_imp prices(session);
    prices.Text4->setText(date);
    prices.Text4_LostFocus();
    EXPECT_EQ(prices.Text2->text(), QDir::toNativeSeparators(files.prices));

    // NSE's folder, though BSE's row, which has none, comes first by name.
    const contracts::FrmCuContractNoteHtml notes(session);
    EXPECT_EQ(notes.Text4->text(), QDir::toNativeSeparators(nse));
}

// A company that names its folder keeps it.
TEST_F(DemoWindowProposalsTest, AFolderTheCompanyNamesStays) {
    db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {QStringLiteral("/srv/imports")});
    demo::setImportFolder(session, folder.path());
    const contracts::FrmCuContractNoteHtml notes(session);
    EXPECT_EQ(notes.Text4->text(), QStringLiteral("/srv/imports"));
}

}  // namespace
}  // namespace velto::test
