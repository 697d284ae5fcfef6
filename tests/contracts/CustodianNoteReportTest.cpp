/*
 * Checks what is drawn from a numbered custodial day: the report's rows and printed text, the
 * charges file in CSV form, and the window that offers both. The first two tests number the day
 * through the fixture and call the report and export functions directly. The window test leaves
 * the numbering to the window's own button, then compares what was printed and exported with the
 * report made directly from the same data. Its steps build on one another, so their order matters.
 */
#include "CustodianFixture.h"
#include "DataCase.h"
#include "Modal.h"
#include "PrintPipe.h"
#include "common/screens/FrmMG13.h"
#include "contracts/custodian/CustodianChargesExport.h"
#include "contracts/screens/Contfo_Cust.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace velto::contracts::custodian {
namespace {

class CustodianNoteReportTest : public CustodianFixture {
protected:
    // The report site is set for the whole process, not for one test. Clearing it here keeps a
    // later test from using a temporary folder that is already gone.
    ~CustodianNoteReportTest() override { report::setSite({}); }

    // The report's rows: client, contract, settlement, quantity text, order
    // number; serial, quantities, trade number, rate and brokerage ("~" where
    // the line has no charges).
    QStringList reported(const CustodianDay& d) {
        // Columns are found by name, so their order in the report may change. A name the report
        // does not have gives index -1, which row.at() does not accept.
        const report::ReportData data = noteReportData(session, d);
        QStringList out;
        for (const QVariantList& row : data.rows) {
            QStringList fields;
            for (const char* name : {"CLIENTCODE", "CONTRACT", "SETTNO", "QTY", "ORDERNO"})
                fields << row.at(data.fields.indexOf(QLatin1String(name))).toString();
            for (const char* name : {"CONTSLNO", "BUYQTY", "SALEQTY", "TRADENO", "MKTRATE", "BROK_STAX"}) {
                const QVariant v = row.at(data.fields.indexOf(QLatin1String(name)));
                // A null is kept apart from 0: the future without charges shows "~", while a
                // charge of nothing would show "0".
                fields << (v.isNull() ? QStringLiteral("~") : format::plainForm(v.toDouble()));
            }
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }
    const test::DataCase files{QStringLiteral("contracts/custodian")};
};

TEST_F(CustodianNoteReportTest, ReportsEachNumberedLineByTradeQuantityWithItsCharges) {
    EXPECT_TRUE(reported(day()).isEmpty()) << "nothing numbered yet";
    numberTheDay();
    // The folded row keeps the order and trade number of its first trade, 90123456 and 101. Rate
    // and brokerage belong to the contract line and are repeated on both of its rows: 11.8 is 10
    // of brokerage and 1.8 of STAX for all 20, so the rows must not be added up. The sale has no
    // STAX and shows its brokerage of 12 alone.
    const QStringList rows = reported(day());
    // The two trades of 5 fold into one row, the trade of 10 gives its own;
    // the closed-out trade is numbered with its line but not reported; the
    // future has no charges yet; order numbers by their last eight digits.
    EXPECT_EQ(rows, (QStringList{"A01|EURINR23AUGFUT|082023|2   Buy|90120003|1|2|0|105|~|~",
                                 "A01|USDINR23AUGOPT|082023|10   Buy|90123456|2|10|0|101|0.2631|11.8",
                                 "A01|USDINR23AUGOPT|082023|10   Buy|90120001|2|10|0|103|0.2631|11.8",
                                 "A01|USDINR23AUGOPT|082023|20   Sale|90120002|3|0|20|104|0.3|12",
                                 "B02|USDINR23AUGFUT|082023|4   Sale|90120005|4|0|4|107|82.9075|47.2"}))
        << rows.join('\n').toStdString();
    EXPECT_EQ(reported(day("B02")).size(), 1);
    files.expectText(QStringLiteral("report.txt"), noteReport(session, day())->text(kNotePageFile));
}

TEST_F(CustodianNoteReportTest, ChargesFileHoldsEveryGstPartAndQuotesWhatNeedsIt) {
    numberTheDay();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("NSE12082023.csv"));
    // The result is the number of charge rows written, without the heading: A01's buy and his
    // sale. The future has no charge row and so no line.
    EXPECT_EQ(writeChargesFile(session, day("A01"), path), 2);
    const QByteArray written = test::read(path);
    files.expectText(QStringLiteral("charges-A01.csv"), QString::fromLatin1(written));
    EXPECT_TRUE(written.contains("\r\n"));
    // Read back as a spreadsheet's reader would: the name with its comma in
    // one field, seventeen fields on every line.
    const QByteArray fields = test::python(QStringLiteral(R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='cp1252') as f:
    print('|'.join(str(len(r)) + ':' + r[1] for r in csv.reader(f)))
)"),
                                           {path});
    EXPECT_EQ(fields.trimmed(), "17:Client name|17:A & B <Traders>, Pune|17:A & B <Traders>, Pune");

    EXPECT_EQ(writeChargesFile(session, day("B02"), path), 1);
    const QStringList b02 = QString::fromLatin1(test::read(path)).split(QStringLiteral("\r\n"));
    // A quote inside a field is doubled and the field quoted, even without a comma. The GST is all
    // five parts, 7.20 + 0.23 + 0.01 + 0.06 + 0.02 = 7.52, and the total is 40 + 1.25 + 0.33 +
    // 7.52 + 0.66 = 49.76. Amounts below one lose their leading zero.
    EXPECT_EQ(b02.value(1),
              "B02,\"SHAH \"\"SONS\"\"\",12-AUG-23,USDINR29AUG2023XX,0,XX,SELL,4,82.9075,331630,40,"
              "1.25,.33,7.52,49.76,NSE/4,.66");

    const QString none = folder.filePath(QStringLiteral("none.csv"));
    // A day without charges gives 0 and leaves no file, not even one with the heading alone.
    EXPECT_EQ(writeChargesFile(session, {QStringLiteral("NSE"), kDay.addDays(1), QStringLiteral("A01")}, none), 0);
    EXPECT_FALSE(QFile::exists(none));
    EXPECT_EQ(noCharges(day("A01")).text, "No custodial charges of A01 on 12-08-2023.");
}

TEST_F(CustodianNoteReportTest, ThePrintingWindowNumbersViewsPrintsListsAndExports) {
    QTemporaryDir site;
    const test::PrintPipe print(site.path(), QStringLiteral("printcont.bat"));
    // The site and the application folder are set before the window is made, so that its files and
    // its print command stay in the temporary folder.
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), site.filePath(QStringLiteral("print.bat"))});
    session.applicationFolder = site.path();
    session.exchanges = {QStringLiteral("BSE"), QStringLiteral("NSE")};
    Contfo_Cust w(session);
    EXPECT_EQ(w.Text3->text(), "1");
    w.Text2->setText(QStringLiteral("120823"));
    // Setting the text from code moves no focus, so the handler is called by hand. It turns the
    // six digits into the full date.
    w.Text2_LostFocus();
    EXPECT_EQ(w.Text2->text(), "12-08-2023");
    EXPECT_EQ(w.Text3->text(), "1");

    // "Show(F8)" lists only what is numbered: nothing yet.
    w.Command6->click();
    EXPECT_EQ(w.Grid1->text(1, 1), "");
    {
        // The handler must be in place before the click, because a modal window holds the click
        // until it is closed.
        auto viewer = test::onModal<FrmMG13>([&](FrmMG13& v) {
            EXPECT_EQ(v.windowTitle(), "Custodian Charges Report(F&O) ");
            v.accept();
        });
        w.Command2->click();
    }
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    // Text3 holds the next free number: the view has numbered the day and used 1 to 4.
    EXPECT_EQ(w.Text3->text(), "5");
    w.Command6->click();
    EXPECT_EQ(w.Grid1->text(1, 1), "A01");
    EXPECT_EQ(w.Grid1->text(1, 8), "") << "a line without charges has no rate";
    EXPECT_EQ(w.Grid1->text(5, 1), "B02");
    EXPECT_EQ(w.Grid1->text(5, 7), "-4");
    // A sale keeps its sign in quantity and value: -4 x 82.9075 = -331.63.
    EXPECT_EQ(w.Grid1->text(5, 9), "-331.63");
    EXPECT_EQ(w.Grid1->text(5, 10), "47.20");

    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, "Client Code is missing");
    w.Text1->setText(QStringLiteral("B02"));
    w.Text1_LostFocus();
    EXPECT_EQ(w.Text4->text(), site.filePath(QStringLiteral("NSE12082023.csv")));
    w.Command3->click();
    const QString printed = print.printed();
    EXPECT_TRUE(printed.contains(QStringLiteral("SHAH \"SONS\""))) << printed.toStdString();
    EXPECT_EQ(printed, noteReport(session, day("B02"))->text(kNotePageFile));
    const QString exported = site.filePath(QStringLiteral("charges.txt"));
    // The file name is queued before the click, as the window asks for it while the click is still
    // being handled.
    dialogs.files.push_back(exported);
    w.Command4->click();
    EXPECT_EQ(dialogs.last().text, "Custodian Charges Report Exported Successfully");
    EXPECT_EQ(QString::fromUtf8(test::read(exported)), printed);

    w.Command7->click();
    EXPECT_EQ(dialogs.last().text, " File Successfully Exported ");
    EXPECT_EQ(dialogs.last().icon, ui::Icon::None);
    EXPECT_TRUE(QFile::exists(site.filePath(QStringLiteral("NSE12082023.csv"))));
    // The box still names the day's file: it is replaced only when the user says so.
    w.Text2->setText(QStringLiteral("13-08-2023"));
    dialogs.answers.push_back(ui::Answer::No);
    w.Command7->click();
    EXPECT_EQ(dialogs.last().text, QDir::toNativeSeparators(site.filePath(QStringLiteral("NSE12082023.csv"))) +
                                       " already exists.\nDo you want to replace it?");
    // Yes lets the export go on, and it then finds no charges for B02 on the 13th. After No the
    // question had stayed the last message.
    dialogs.answers.push_back(ui::Answer::Yes);
    w.Command7->click();
    EXPECT_EQ(dialogs.last().text, "No custodial charges of B02 on 13-08-2023.");
    w.Text2->clear();
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, "Trade Date is Missing!");

    // A line's value on a half paisa rounds up as the note's own sums do,
    // though 10 x 82.0015 is held a little below 820.015.
    db().execute(QStringLiteral("UPDATE %1 SET MKTRATE = 82.0015 WHERE CLIENTCD = 'A01' AND BSFLAG = 'BUY' AND "
                                "OPTIONTYPE = 'CE'")
                     .arg(table(tables::CUST_CUCHARGES)));
    w.Text2->setText(QStringLiteral("12-08-2023"));
    // With B02 still in the box the list would leave out A01, whose first USDINR row is row 2,
    // after his future.
    w.Text1->clear();
    w.Command6->click();
    EXPECT_EQ(w.Grid1->text(2, 7), "10");
    EXPECT_EQ(w.Grid1->text(2, 9), "820.02");
}

}  // namespace
}  // namespace velto::contracts::custodian
