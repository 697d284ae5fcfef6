/*
 * Checks the cheque window from the day's list to the printer and the bank transfer file, against
 * a test database and a temporary site folder. Show fills the grid, the ticks in column 5 choose
 * the payments, and then either the print button or the export button works on the ticked rows.
 * Printing marks vouchers in the database and exporting does not, so the tests read the marks back
 * from the table. Dialog answers and file names are queued before the click that uses them.
 */
#include "DataCase.h"
#include "PrintPipe.h"
#include "TestDatabase.h"
#include "accounts/cheques/ChequePrint.h"
#include "accounts/screens/FrmChqPrint.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::accounts;

namespace {

// Three bank payments of 05-04-2024 from two banks, and one of another day.
class ChequePrintTest : public test::DatabaseTest {
protected:
    // With all banks listed, grid rows 1, 2 and 3 are cheques 101, 102 and 201; the tests tick by
    // these numbers. Cheque 103 is a day later and must not appear. C002 has a comma in its name
    // and no bank name.
    ChequePrintTest() {
        client("C001", "Client One", "001", "X Bank");
        client("C002", "Client, Two", "002", {});
        payment("C001", "HDFC", 1500, 101);
        payment("C002", "HDFC", 87654321.9, 102);
        payment("C001", "ICICI", 200000, 201);
        payment("C002", "HDFC", 10, 103, QDate(2024, 4, 6));
        // The site gives the folder for the layout files, the clerk's folder where the page file
        // is kept, and the print command, here a pipe whose output the test can read.
        report::setSite({site.path(), site.filePath("clerk"), pipe.command});
        session.exchanges = QStringList{"NSE"};
        session.currentExchange = QStringLiteral("NSE");
    }
    // The site is set through a free function and outlives the fixture, so it is cleared here; the
    // next test would otherwise point at a deleted folder.
    ~ChequePrintTest() override { report::setSite({}); }
    void client(const char* code, const char* name, const char* account, const QString& bank) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)},
                                    {"PAR_NAME", QString::fromLatin1(name)},
                                    {"BANKACNO1", QString::fromLatin1(account)},
                                    {"BANKNAME1", bank},
                                    {"IFSC", "HDFC0000123"},
                                    {"BRANCHIND", "MUM"}});
    }
    // The cheque number also serves as CONTROLNO, which tells the payments apart, since all of
    // them share one VOUNO.
    void payment(const char* code, const char* bank, double amount, int cheque, QDate day = QDate(2024, 4, 5)) {
        insert(tables::VOUFILE, {{"CONTROLNO", cheque},
                                 {"VOUTYPE", "BPV"},
                                 {"VOUDATE", day},
                                 {"VOUNO", "BPV1-0504"},
                                 {"EXCHANGE", "NSE"},
                                 {"CLIENTCODE", QString::fromLatin1(code)},
                                 {"CHQNO", cheque},
                                 {"DEBIT", amount},
                                 {"BANKCASHCD", QString::fromLatin1(bank)}});
    }
    QStringList printedCheques() {
        return rows(
            QStringLiteral("SELECT CHQNO FROM %1 WHERE CHQPRINT = 'Y' ORDER BY CHQNO").arg(table(tables::VOUFILE)));
    }
    // Show must come before the ticks, because it fills the rows that are ticked. Rows count from
    // 1.
    void showAndTick(FrmChqPrint& window, std::initializer_list<int> rows) {
        window.Text2->setText(QStringLiteral("05-04-2024"));
        window.Command1->click();
        for (int row : rows)
            window.Grid1->setText(row, 5, QStringLiteral("1"));
    }
    // The pipe takes the folder's path when it is built, so the folder has to be declared before
    // it.
    QTemporaryDir site;
    test::PrintPipe pipe{site.path()};
};

TEST_F(ChequePrintTest, TheDaysPaymentsAndTheirPayees) {
    ChequeListRequest r{QStringLiteral("NSE"), QDate(2024, 4, 5), {}, {}, {}, {}};
    QStringList listed;
    for (const ChequeRow& row : chequesOfDay(session, r))
        listed << row.client + ' ' + row.amount + ' ' + row.cheque;
    EXPECT_EQ(listed, (QStringList{"C001 1500.00 101", "C002 87654321.90 102", "C001 200000.00 201"}))
        << "without a bank code, every bank of the day";
    r.bankCode = QStringLiteral("HDFC");
    r.chequeFrom = QStringLiteral("102");
    // Spliced into the query, the quote would end the value and the OR would hold for every row.
    // Bound, it is just a text that no cheque number matches.
    r.chequeTo = QStringLiteral("102' OR '1'='1");
    EXPECT_TRUE(chequesOfDay(session, r).isEmpty()) << "the typed numbers are bound, never spliced";
    r.chequeFrom = QStringLiteral("101");
    r.chequeTo = QStringLiteral("102");
    EXPECT_EQ(chequesOfDay(session, r).size(), 2);
    r.chequeTo.clear();
    EXPECT_EQ(chequesOfDay(session, r).size(), 2) << "one box alone filters nothing";
    ChequeRow row{{}, "C001", "NAME", "10.00", "1", "001", "X", {}, {}, {}};
    ChequeRow noBank = row, noAccount = row;
    noBank.bankName = QStringLiteral(" ");
    noAccount.accountNo = QStringLiteral(" ");
    // The account flag decides whether there are brackets at all, and a blank account number drops
    // them even when it is set. A bank name is shown whenever there is one; the last flag matters
    // only for a blank name, which then still prints as "/ ".
    struct Case {
        const ChequeRow& row;
        bool withAccount, withBankName;
        const char* payee;
    } cases[] = {
        {row, true, false, "NAME(001/X)"},   {row, true, true, "NAME(001/X)"}, {noBank, true, false, "NAME(001)"},
        {noBank, true, true, "NAME(001/ )"}, {noAccount, true, true, "NAME"},  {row, false, true, "NAME"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(payeeText(c.row, c.withAccount, c.withBankName), QString::fromLatin1(c.payee));
}

TEST_F(ChequePrintTest, OnlyWhatWasPrintedIsMarked) {
    FrmChqPrint window(session);
    showAndTick(window, {1, 2});
    // Three settings, each with its own missing file: Check2 on, Check2 off, and Option4. Each
    // click must stop at its message before any voucher is marked.
    window.Check2->setChecked(true);
    window.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Cheque File Not Found."));
    window.Check2->setChecked(false);
    window.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Cheque configuration file not found."));
    window.Option4->setChecked(true);
    window.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("NEFT File Not Found."));
    EXPECT_TRUE(printedCheques().isEmpty()) << "nothing printed, nothing marked";

    // The file is written while the window is open, and the next click finds it, so the layout is
    // looked up at print time and not when the window opens.
    test::write(site.filePath("CHEQUE.SET"), QByteArrayLiteral("HDFC{\r\nDT\r\nLF\r\nNA\r\nWO\r\n}\r\n"));
    window.Option3->setChecked(true);
    // The bank is chosen after the list was filled, without another Show, so the grid and its
    // ticks stay as they were.
    window.Combo1->setCurrentText(QStringLiteral("HDFC"));
    window.Check1->setChecked(true);
    // The same two ticks are tried with both answers: after No nothing is marked, after Yes 101
    // and 102 are.
    dialogs.answers.push_back(ui::Answer::No);
    window.Command2->click();
    EXPECT_TRUE(printedCheques().isEmpty());
    dialogs.answers.push_back(ui::Answer::Yes);
    window.Command2->click();
    test::DataCase("accounts/cheques/print").expectText("cheque-set.txt", pipe.printed());
    EXPECT_EQ(printedCheques(), (QStringList{"101", "102"})) << "the ticked rows, whatever the bank box said at Show";

    // The site's own layout takes the place of CHEQUE.SET.
    test::write(site.filePath("cheque.json"),
                QByteArrayLiteral(R"({"name": "cheque", "page": {"width": 210, "height": 90, "margin": 5},
                  "detail": {"lines": [[{"field": "NAME", "left": 0, "width": 80},
                                        {"field": "AMT", "left": 100, "width": 40}],
                                       [{"field": "WORD", "left": 0, "width": 200}]]}})"));
    // Row 1 stays ticked, row 2 is dropped and row 3 added. The page therefore has 200000.00 but
    // not 87654321.90, while the mark that row 2 got earlier remains: 101, 102 and 201.
    window.Grid1->setText(2, 5, QStringLiteral("0"));
    window.Grid1->setText(3, 5, QStringLiteral("1"));
    dialogs.answers.push_back(ui::Answer::Yes);
    window.Command2->click();
    const QString printed = pipe.printed();
    EXPECT_TRUE(printed.contains(QStringLiteral("***200000.00***"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("TWO LAKH ONLY"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("87654321"))) << "an unticked row is not printed";
    EXPECT_EQ(printedCheques(), (QStringList{"101", "102", "201"}));

    // Nothing ticked: no question, and the last page stays to print again.
    for (int row = 1; row <= 3; ++row)
        window.Grid1->setText(row, 5, QStringLiteral("0"));
    // No answer is queued, as no question is expected. The page file must still equal the last
    // print, so an empty run may not overwrite it.
    window.Command2->click();
    const QString page = site.filePath("clerk/report.txt");
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("Nothing was printed: no payment is ticked. The page file is kept: ") + page);
    EXPECT_EQ(QString::fromUtf8(test::read(page)), printed);
}

TEST_F(ChequePrintTest, TheTransferFileOfTheTickedPayments) {
    FrmChqPrint window(session);
    // The three ticks cover both kinds: 1500.00 goes by NEFT, 87654321.90 and 200000.00 by RTGS.
    showAndTick(window, {1, 2, 3});
    // The code becomes part of a file name, so it is refused before the file chooser opens.
    window.Text7->setText(QStringLiteral("../X"));
    window.Command4->click();
    EXPECT_EQ(dialogs.texts().first(), QStringLiteral("NEFT User Code takes letters and digits only."));
    EXPECT_TRUE(dialogs.chooserStarts.isEmpty()) << "nothing asked, nothing written";
    window.Text7->clear();
    // The export starts from the cheque option, which is no kind of transfer, so the window has to
    // change it itself.
    window.Option3->setChecked(true);
    // With the code box empty the default AG64 is used, followed by 0504 for the day shown.
    const QString bankName = site.filePath("AG640504.001");
    dialogs.files.push_back(bankName);
    window.Command4->click();
    EXPECT_EQ(dialogs.chooserStarts.value(0), bankName) << "the bank's name is proposed";
    EXPECT_TRUE(window.Option4->isChecked()) << "Cheque switches to NEFT";
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("NEFT/RTGS Exported Successfully\n") + QDir::toNativeSeparators(bankName));
    const QByteArray neft = test::read(bankName);
    EXPECT_TRUE(neft.startsWith("N,,001,1500.00,Client One,")) << neft.toStdString();
    EXPECT_EQ(neft.count("\r\n"), 1) << "the payments of 2,00,000 and more go by RTGS";

    // The day's RTGS file has the same name: asked, the user keeps both.
    window.Option5->click();
    // The name holds only code and date, so both kinds get the same proposal. Choosing another
    // name must leave the first file untouched, byte for byte.
    const QString kept = site.filePath("AG640504-RTGS.001");
    dialogs.files.push_back(kept);
    window.Command4->click();
    EXPECT_EQ(dialogs.chooserStarts.value(1), bankName);
    EXPECT_EQ(test::read(bankName), neft) << "the NEFT file stays as it was";
    const QByteArray rtgs = test::read(kept);
    EXPECT_EQ(rtgs.count("\r\n"), 2);
    EXPECT_TRUE(rtgs.startsWith("R,,")) << rtgs.toStdString();
    EXPECT_TRUE(rtgs.contains(",\"Client, Two\",")) << "the comma of a name is kept, the field quoted";
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("NEFT/RTGS Exported Successfully\n") + QDir::toNativeSeparators(kept));
    EXPECT_EQ(window.Text8->text(), QDir::toNativeSeparators(kept)) << "the box names the file written";
    // An empty name stands for a cancelled chooser. The count of messages is taken before the
    // click, so even a repeat of the last message would be noticed.
    dialogs.files.push_back(QString());
    const size_t said = dialogs.messages.size();
    window.Command4->click();
    EXPECT_EQ(dialogs.messages.size(), said) << "cancelled: nothing written, nothing said";
    EXPECT_TRUE(printedCheques().isEmpty()) << "the transfer file marks nothing";
}

// A letter the bank file's code page lacks would reach the bank as "?":
// the window names the client and the column and writes nothing.
TEST_F(ChequePrintTest, ATransferFileWithALetterItCannotHoldIsRefused) {
    // The name is changed before the window lists the day, so the row already carries the letter.
    // Only that letter is reported, as the code page has the rest of the name.
    db().execute(QStringLiteral("UPDATE %1 SET PAR_NAME = ? WHERE PAR_CODE = 'C001'").arg(table(tables::CUPARTYMST)),
                 {QStringLiteral("\u0141ukasz")});
    FrmChqPrint window(session);
    showAndTick(window, {1, 2, 3});
    window.Option4->click();
    const QString file = site.filePath("AG640504.001");
    // A file is chosen and the export is still refused; not even an empty file may be left at that
    // path.
    dialogs.files.push_back(file);
    window.Command4->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("Letters the file's code page (Windows-1252) has no place for; nothing was written: "
                             "C001 Client Name \"\u0141\"."));
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
