#include "DeliveryGainFixture.h"
#include "Modal.h"
#include "TestFiles.h"
#include "common/DateText.h"
#include "platform/grids/Grid.h"
#include "reports/fifo/ReportFiles.h"
#include "reports/screens/JD_DETAIL.h"
#include "reports/screens/JD_Flag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace velto::test {
namespace {

using reports::JD_Flag;

class DeliveryGainScreenTest : public DeliveryGainFixture {
protected:
    DeliveryGainScreenTest() {
        session.exchanges = {"NSE", "MCX"};
        session.currentExchange = QStringLiteral("NSE");
        session.applicationFolder = folder.path();
        trade("C1", kDay1, 10, 100, "10:00:00");
        trade("C1", kDay2, 10, 110, "10:00:00");
        trade("C1", kDay2, -10, 120, "11:00:00");
        closing(kDay3, kFuture, 111);
    }
    QTemporaryDir folder;
};

TEST_F(DeliveryGainScreenTest, TheWindowOpensWithItsDefaults) {
    JD_Flag w(session);
    EXPECT_EQ(w.windowTitle(), "Delivery Gain(FIFO Basis)");
    EXPECT_EQ(w.Combo3->currentText(), "NSE");
    EXPECT_EQ(w.Text7->text(), "05-06-2024");
    EXPECT_TRUE(w.Option9->isChecked() && w.Option1->isChecked() && w.Option11->isChecked());
    EXPECT_TRUE(w.Check1->isChecked() && w.Check2->isChecked());
    EXPECT_FALSE(w.Text5->isEnabled());
    EXPECT_EQ(w.Grid1->text(0, 5), "Jobbing Qty");
    EXPECT_EQ(w.grid2->text(0, 5), "TAX1");
    EXPECT_EQ(w.grid2->text(0, 12), "Net Amount");
}

TEST_F(DeliveryGainScreenTest, ProceedThenShowFillsTheGridFromTheWork) {
    JD_Flag w(session);
    w.Text1->setText("03-06-2024");
    w.Command1->click();
    EXPECT_EQ(dialogs.last().text, "Missing or Invalid Date Range!");
    EXPECT_EQ(dialogs.last().title, "Validate");

    w.Text2->setText("05-06-2024");
    w.Option2->setChecked(true);  // "FIFO-2": the day-2 sale against the day-2 buy
    w.Command1->click();
    EXPECT_EQ(dialogs.last().text, "Brokerage Flag Successfully Updated");
    EXPECT_EQ(w.Text5->text(), "C1");
    EXPECT_EQ(w.Text8->text(), "02-06-2024");  // no closing price before the range: the day before it
    w.Option10->setChecked(true);
    w.Command3->click();
    EXPECT_EQ(w.Grid1->text(1, 1), "C1");
    EXPECT_EQ(w.Grid1->text(1, 5), "10.00");
    EXPECT_EQ(w.Grid1->text(1, 8), "100000.00");   // 10 lots of 1,000 sold 10 above their buy
    EXPECT_EQ(w.Grid1->text(1, 13), "110000.00");  // the day-1 lot of 10 bought at 100, closing at 111
    EXPECT_EQ(w.Grid1->text(19, 8), "100000");
    EXPECT_EQ(w.Grid1->text(21, 1), "Brok");

    // The client of a line with an unrealised result: his open lots, valued
    // with the multiplier.
    QStringList lots;
    dialogs.files.push_back(folder.filePath("FIFO.xlsx"));
    {
        auto detail = onModal<reports::JD_DETAIL>([&](reports::JD_DETAIL& shown) {
            EXPECT_EQ(shown.windowTitle(), "FIFO Detail");
            for (int row = reports::JD_DETAIL::kFirstLotRow; row < shown.Grid1->rows(); ++row) {
                QStringList cells;
                for (int col = 1; col < shown.Grid1->cols(); ++col)
                    cells << shown.Grid1->text(row, col);
                lots << cells.join(u'|');
            }
            shown.Command8->click();
            shown.reject();
        });
        Q_EMIT w.Grid1->cellClicked(1, 1);
    }
    EXPECT_EQ(lots, (QStringList{"10:00:00|03-06-2024|C1|" + QString::fromLatin1(kFuture) + "|FX|0|10|100|1000000",
                                 "||||||||", "Stock Total :||||||10||1000000"}));
    EXPECT_TRUE(QFile::exists(folder.filePath("FIFO.xlsx")));
    EXPECT_TRUE(dialogs.last().text.startsWith("File Successfully Exported : "));

    w.Check3->setChecked(true);  // "All Client With Taxes": the detail
    w.Command3->click();
    EXPECT_EQ(w.Grid1->text(0, 6), "BF qty");
    EXPECT_EQ(w.Grid1->text(1, 2), "C1-C1");
    w.Check4->setChecked(true);  // both ticked: still the detail
    w.Command3->click();
    EXPECT_EQ(w.Grid1->text(0, 6), "BF qty");
    w.Check3->setChecked(false);
    db().execute(QStringLiteral("UPDATE %1 SET STAXPER = 18 WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    w.Command3->click();
    EXPECT_EQ(w.Grid1->text(0, 1), "Trade Date");
    EXPECT_EQ(w.Grid1->text(1, 3), "C1-C1");
    // Only the summary's lines open the detail.
    bool opened = false;
    QTimer::singleShot(0, &w, [&] {
        for (auto* shown : w.findChildren<reports::JD_DETAIL*>()) {
            opened = true;
            shown->reject();
        }
    });
    Q_EMIT w.Grid1->cellClicked(1, 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);

    dialogs.messages.clear();
    dialogs.files.push_back(folder.filePath("FIFO_Summary"));
    w.Picture2->click();
    // As a spreadsheet program reads it: the headings, then the detail the grid shows.
    const QJsonArray sheet = spreadsheetRows(folder.filePath("FIFO_Summary.xlsx"));
    ASSERT_GE(sheet.size(), 2);
    EXPECT_EQ(sheet[0].toArray().first().toString(), "Trade Date");
    EXPECT_EQ(sheet[1].toArray().at(2).toString(), "C1-C1");
    EXPECT_EQ(dialogs.last().text, "File Exported Successfully");
}

// "Export Clientwise" writes the files of the clients the Part lists: those
// with jobbing rows in the range, narrowed to the "Client" box. It used to
// clear the box and write every client's file, and the detail's too for
// clients with delivery rows alone.
TEST_F(DeliveryGainScreenTest, ClientwiseFilesAreOfTheClientBoxsJobbingClients) {
    trade("C3", kDay2, 2, 100);
    trade("C3", kDay2, -2, 102);
    trade("C2", kDay2, 3, 100);  // bought and held: delivery rows alone
    db().execute(QStringLiteral("UPDATE %1 SET STAXPER = 18 WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    JD_Flag w(session);
    w.Text1->setText("03-06-2024");
    w.Text2->setText("05-06-2024");
    w.Option2->setChecked(true);
    w.Option10->setChecked(true);
    w.Command1->click();
    const QString day = reports::fifo::reportFolder(folder.path(), GetServerDate(session));
    const auto written = [&] {
        QStringList files = QDir(day).entryList(QDir::Files, QDir::Name);
        for (const QString& file : files)
            QFile::remove(QDir(day).filePath(file));
        return files;
    };
    w.Option13->setChecked(true);
    for (QCheckBox* report : {w.Check3, w.Check4}) {
        SCOPED_TRACE(report->text().toStdString());
        w.Check3->setChecked(report == w.Check3);
        w.Check4->setChecked(report == w.Check4);
        const QString kind = report == w.Check3 ? "AllClient_Tax" : "Intraday";
        w.Text3->clear();
        w.Command7->click();
        EXPECT_EQ(dialogs.last().text, "Export Success");
        EXPECT_EQ(written(), (QStringList{"FIFOReport_" + kind + "_C1.csv", "FIFOReport_" + kind + "_C3.csv"}));
        w.Text3->setText("C3");
        w.Command7->click();
        EXPECT_EQ(written(), QStringList{"FIFOReport_" + kind + "_C3.csv"});
    }
}

TEST_F(DeliveryGainScreenTest, EachClientsReportGoesToHisOwnFileOfTheDay) {
    client("A/B");  // a code that would name a file in another folder
    trade("A/B", kDay2, 1, 100);
    trade("A/B", kDay2, -1, 101);
    db().execute(QStringLiteral("UPDATE %1 SET STAXPER = 18 WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    JD_Flag w(session);
    w.Text1->setText("03-06-2024");
    w.Text2->setText("05-06-2024");
    w.Option2->setChecked(true);
    w.Option10->setChecked(true);
    w.Command1->click();
    w.Check4->setChecked(true);
    w.Command3->click();
    w.Option13->setChecked(true);
    w.Command7->click();
    EXPECT_EQ(dialogs.last().title, "Alert");
    EXPECT_TRUE(dialogs.last().text.contains("A/B: ")) << dialogs.last().text.toStdString();
    const QString day = reports::fifo::reportFolder(folder.path(), GetServerDate(session));
    QFile file(reports::fifo::reportFile(day, true, "C1"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 20);  // the headings, 18 rows, and nothing after the last line's end
    EXPECT_EQ(lines[0],
              "Trade Date,Branch Code,Client Code ,Index ,Symbol,Exp.Date,STK. Price,Opt. Type,Buy Qty.,"
              "Buy Value,Sale Qty,Sale Value,Jobb. Value,Turnover,Turnover Sale,Total Exp.,Net Jobb. P/L\r");
    // STT 120, transaction charges 43.70 and their tax 7.87, SEBI 4.60, stamp 46.
    EXPECT_EQ(lines[1],
              "04-06-2024,B1,C1-C1,F,USDINR,26-06-2024,0,FX,10,1100000.00,10,1200000.00,100000.00,"
              "2300000.00,1200000.00,222.17,99777.83\r");
    EXPECT_EQ(lines[2], ",,,,,,,,,,,,,,,,\r");
    EXPECT_EQ(lines[3], "Total :,,,,,,,,10,1100000,10,1200000,100000,2300000,1200000,222.17,99777.83\r");
    EXPECT_FALSE(QFile::exists(reports::fifo::reportFile(day, true, "A/B")));

    w.Command8->click();  // nobody here has an address: nobody to mail
    EXPECT_EQ(dialogs.last().text, "Report Emailed to Client Successfully");

    w.Option12->setChecked(true);
    w.Command7->click();
    EXPECT_EQ(dialogs.last().text, "File Exported Successfully");
    w.Check4->setChecked(false);
    const size_t shownBefore = dialogs.messages.size();
    w.Command8->click();  // neither report: nothing to mail, nothing said
    EXPECT_EQ(dialogs.messages.size(), shownBefore);
    EXPECT_TRUE(QFile::exists(reports::fifo::reportFile(day, true, "ALL")));
}

}  // namespace
}  // namespace velto::test
