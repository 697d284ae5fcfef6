#include "OrderLogFixture.h"
#include "PrintPipe.h"
#include "platform/db/Dialect.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"
#include "trades/screens/FrmOrdtrdper.h"
#include "trades/screens/OrderFileImp.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::test {
namespace {

class OrderScreensTest : public OrderLogFixture {};

// "Order File Import" and "Order Summary" as a new user meets them.
TEST_F(OrderScreensTest, TheScreensImportSaveDeleteShowExportAndPrint) {
    for (int i = 0; i < 10; ++i)
        trade("777", "111111111111", 500 + i);
    trades::OrderFileImp w(session);
    w.DTP1->setDate(kDay);
    w.Command4->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Import the Order File first!")});
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Order File is Missing"));
    w.Text1->setText(writeLines(dayLog(), QStringLiteral("orders.txt")));
    dialogs.messages.clear();
    w.Command2->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Order File Imported Successfully")});
    EXPECT_EQ(w.Text2->text(), QStringLiteral("502"));
    // The log is the 26th's: Save with the picker moved on files nothing.
    w.DTP1->setDate(kDay.addDays(1));
    w.Command4->click();
    EXPECT_TRUE(dialogs.last().text.startsWith(
        QStringLiteral("The order file was imported for 26-03-2012, and Trade Date shows 27-03-2012")))
        << dialogs.last().text.toStdString();
    EXPECT_FALSE(db().dialect().tableExists(db(), session.user, trades::savedOrderTable(kDay.addDays(1))));
    w.DTP1->setDate(kDay);
    w.Command4->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Order File Save Successfully"));

    trades::FrmOrdtrdper report(session);
    report.DTP1->setDate(kDay);
    report.Command1->click();
    ASSERT_EQ(report.Grid1->rows(), 4);
    EXPECT_EQ(report.Grid1->text(0, 4), QStringLiteral("Trade Per %"));
    EXPECT_EQ(report.Grid1->text(1, 4), QStringLiteral("0.50"));
    report.Text1->setText(QStringLiteral("half"));
    dialogs.messages.clear();
    report.Text1_LostFocus();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Not Valid Per (%)")});
    EXPECT_TRUE(report.Text1->text().isEmpty());
    report.Option3->setChecked(true);
    EXPECT_EQ(report.workingTable(), QStringLiteral("CUORDTR_26032012"));
    report.Command1->click();
    EXPECT_EQ(report.Grid1->rows(), 1) << "no modification in the day's log";

    // Export: the file, or the reason it could not be written.
    const QString path = folder.filePath(QStringLiteral("TradePer.xlsx"));
    report.Text2->setText(path);
    dialogs.messages.clear();
    report.Command2->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("File Exported As ") + QDir::toNativeSeparators(path)});
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(2) == "PK");
    report.Text2->setText(folder.filePath(QStringLiteral("no/such/folder/TradePer.xlsx")));
    dialogs.messages.clear();
    report.Command2->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_FALSE(dialogs.last().text.startsWith(QStringLiteral("File Exported As ")))
        << dialogs.last().text.toStdString();
    report.Text2->setText(QStringLiteral("  "));
    report.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Please Specify Name For Export File"));

    // Print: what the grid shows, to the site's print command.
    const test::PrintPipe print(folder.path());
    report::setSite({folder.path(), folder.filePath(QStringLiteral("clerk")), print.command});
    report.Option1->setChecked(true);
    report.Text1->setText(QStringLiteral("0"));
    report.Command1->click();
    dialogs.messages.clear();
    report.Command3->click();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    const QString printed = print.printed();
    report::setSite({});
    EXPECT_TRUE(printed.contains(QStringLiteral("No Of Orders"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("111111111111"))) << printed.toStdString();

    w.Command5->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Order File Delete Successfully"));
    report.Option3->setChecked(true);
    report.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Order File Not Imported"));
}

}  // namespace
}  // namespace velto::test
