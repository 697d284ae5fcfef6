/*
 * Takes real workbooks through the voucher import: a sheet is written by Python, read and checked
 * by importVoucherSheet, held in the staging table, and turned into vouchers by
 * proceedImportedVouchers. The run returned by the import ties the two steps together, and the
 * fixture keeps the latest one so that a new import replaces the lines of the former. The tests
 * cover accepted layouts, rejected cells, checks against the masters, a sheet imported twice, two
 * runs at once, and the screen over it all. A sheet already in the vouchers is posted again only
 * after a question is answered.
 */
#include "BooksFixture.h"
#include "OtherWorkstation.h"
#include "TestFiles.h"
#include "VoucherFixture.h"
#include "accounts/VoucherImport.h"
#include "accounts/screens/Vou_BankIMP.h"
#include "common/DataLock.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::accounts;

namespace {

// Sheets as the desk's spreadsheet programs write them: openpyxl's xlsx and
// xlwt's xls. A cell "d:2024-04-05" is a date cell, a number a number cell.
const char* kWriteSheet = R"(
import datetime, json, sys
rows = json.loads(sys.argv[2])
def cell(v):
    if isinstance(v, str) and v.startswith("d:"):
        return datetime.date.fromisoformat(v[2:])
    return v
if sys.argv[1].endswith(".xlsx"):
    import openpyxl
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Sheet1"
    for r, row in enumerate(rows, 1):
        for c, v in enumerate(row, 1):
            if v is not None:
                sheet.cell(r, c, cell(v))
    book.save(sys.argv[1])
else:
    import xlwt
    book = xlwt.Workbook()
    sheet = book.add_sheet("Sheet1")
    dated = xlwt.easyxf(num_format_str="dd-mm-yyyy")
    for r, row in enumerate(rows):
        for c, v in enumerate(row):
            if v is None:
                continue
            v = cell(v)
            if isinstance(v, datetime.date):
                sheet.write(r, c, v, dated)
            else:
                sheet.write(r, c, v)
    book.save(sys.argv[1])
)";

// The order fixes the column letters in the error texts: Date is B, Chqno D, Narr E, filetype F
// and Amount G. A branch, where a test gives one, stands in the next cell, beyond the heading.
const QJsonArray kBankHeading{"BankCode", "Date", "Client", "Chqno",   "Narr",  "filetype",
                              "Amount",   "Exch", "ACNO",   "PURPOSE", "REASON"};
// One row names both accounts, Client for the debit and ContraCode for the credit, so it becomes
// two voucher lines.
const QJsonArray kJournalHeading{"Date", "Client", "ContraCode", "Amount", "Narr", "Exch", "ACNO", "PURPOSE"};

class VoucherImportTest : public test::VoucherFixture {
protected:
    // A series is called A followed by month and year, so A0424 serves April 2024 for the three
    // types. A voucher number joins type, series and counter, as in BRVA04240000001. Dates of
    // other months have no series unless a test adds one.
    VoucherImportTest() {
        for (const char* type : {"BRV", "BPV", "JV"})
            insert(tables::VOU_SERIES, {{"SERIES", "A0424"}, {"VOUTYPE", QString::fromLatin1(type)}});
        // Releases on save by default; a test that wants waiting vouchers sets "Y" before it
        // proceeds.
        setVoucherFlag("N");
    }

    void setVoucherFlag(const char* flag) {
        db().execute(QStringLiteral("UPDATE %1 SET VOUCHERFLAG = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                     {QString::fromLatin1(flag)});
    }

    // The heading becomes row 1 and the data starts at row 2, which is the number the errors name.
    // The ending of the file name picks the writer, xlsx or xls, and a name used again replaces
    // the earlier file.
    QString sheet(const QString& name, QJsonArray heading, const QList<QJsonArray>& data) {
        const QString path = folder.filePath(name);
        QJsonArray all{heading};
        for (const auto& row : data)
            all.append(row);
        // The rows travel to the script as one JSON argument; a null value leaves its cell
        // unwritten, which differs from a cell holding an empty text.
        test::python(QLatin1String(kWriteSheet),
                     {path, QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact))});
        return path;
    }

    // Imported as one screen does: its earlier sheet emptied first.
    VoucherImportResult import(const QString& path, SheetLayout layout, bool includeBranch = false) {
        // Handing over the former run is what empties the earlier sheet. The first call passes an
        // empty run.
        const VoucherImportResult r = importVoucherSheet(session, {path, layout, includeBranch, run});
        // Kept even when the import fails, so the next import or Proceed works with the run of the
        // latest attempt.
        run = r.run;
        sheetPath = path;
        return r;
    }
    ProceedResult proceed(bool postAgain = false) {
        return proceedImportedVouchers(session, {run, sheetPath, postAgain});
    }

    // Lists the lines of all users, so a test can see that another user's are left alone. Within a
    // line the larger debit comes first, which puts the debit side of a journal before its credit.
    QStringList staged() {
        return rows(QStringLiteral("SELECT USERID, VOUTYPE, CLIENTCODE FROM %1 ORDER BY USERID, LINENO, DEBIT DESC")
                        .arg(table(tables::VOU_BANK_IMP)));
    }

    // Removes the workbooks when the fixture is destroyed, so paths must not be used after the
    // test.
    QTemporaryDir folder;
    QString run, sheetPath;  // the sheet last imported
};

// Each layout as xlsx and xls, imported and proceeded as a new user would:
// released at once under its series number, each voucher balanced in the
// ledger, the staging emptied, another user's staging untouched.
TEST_F(VoucherImportTest, BankAndJournalSheetsAreImportedAndReleased) {
    // The data mixes the accepted forms: codes in small letters, date cells, the texts 05-04-2024,
    // 06/04/2024 and 05042024, and amounts as numbers or as "1,000". A bank row with R credits the
    // client on a BRV, and one with P debits him on a BPV. "NSE-SX" is split: the voucher's
    // exchange is NSE and its SETTNO is NCUR.
    const struct {
        const char* file;
        SheetLayout layout;
        QJsonArray heading;
        QList<QJsonArray> data;
        QStringList vouchers;  // VOUTYPE, VOUNO, CLIENTCODE, DEBIT, CREDIT, SETTNO, EXCHANGE
    } cases[] = {
        {"bank.xlsx",
         SheetLayout::Bank,
         kBankHeading,
         {QJsonArray{"hdfc", "d:2024-04-05", "c001", 123456, "Receipt", "R", 1500.5, "NSE"},
          QJsonArray{"HDFC", "05-04-2024", "C002", "", "Payout", "p", "250", "NSE-SX"}},
         {"BRV|BRVA04240000001|C001|0|1500.5|NSE|NSE", "BPV|BPVA04240000001|C002|250|0|NCUR|NSE"}},
        {"bank.xls",
         SheetLayout::Bank,
         kBankHeading,
         {QJsonArray{"HDFC", "d:2024-04-05", "C001", "", "Receipt", "r", 10, "NSE"}},
         {"BRV|BRVA04240000001|C001|0|10|NSE|NSE"}},
        {"journal.xlsx",
         SheetLayout::Journal,
         kJournalHeading,
         {QJsonArray{"d:2024-04-05", "C001", "C002", 100, "Transfer", "NSE"}, QJsonArray{},
          QJsonArray{"06/04/2024", "C002", "C001", "1,000", "Back", "NSE"}},
         {"JV|JVA04240000001|C001|100|0|NSE|NSE", "JV|JVA04240000001|C002|0|100|NSE|NSE",
          "JV|JVA04240000002|C002|1000|0|NSE|NSE", "JV|JVA04240000002|C001|0|1000|NSE|NSE"}},
        {"journal.xls",
         SheetLayout::Journal,
         kJournalHeading,
         {QJsonArray{"05042024", "C001", "C002", 5, "Transfer", "NSE"}},
         {"JV|JVA04240000001|C001|5|0|NSE|NSE", "JV|JVA04240000001|C002|0|5|NSE|NSE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The expected numbers begin at 0000001 in each case, so what the former case posted is
        // deleted first.
        for (const auto& t : {tables::VOUFILE, tables::VOUFILE_LOG, test::booksTable(tables::PARTYTRN),
                              tables::BILLNOFILE, tables::VOU_BANK_IMP})
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(t)));
        // A line of another user, put in before the import to show at the end that neither step
        // removes it.
        insert(tables::VOU_BANK_IMP, {{"USERID", "OTHER"}, {"VOUTYPE", "JV"}, {"CLIENTCODE", "C009"}});

        const VoucherImportResult imported = import(sheet(QString::fromLatin1(c.file), c.heading, c.data), c.layout);
        // The message is optional, so the failure text tests it before reading it.
        ASSERT_TRUE(imported.staged) << (imported.message ? imported.message->text.toStdString() : std::string());
        EXPECT_EQ(imported.message->text, QStringLiteral("Successfully Imported the File"));
        // Counts the rows of the sheet, not voucher lines: journal.xlsx gives 3 for two transfers
        // and the blank row between them, though it makes four lines.
        EXPECT_EQ(imported.records, c.data.size());
        const ProceedResult proceeded = proceed();
        EXPECT_EQ(proceeded.message.text, QStringLiteral("Successfully Inserted"));
        // The unused side of a line may be null, and COALESCE turns it into the 0 of the expected
        // text.
        EXPECT_EQ(rows(QStringLiteral("SELECT VOUTYPE, VOUNO, CLIENTCODE, COALESCE(DEBIT, 0), COALESCE(CREDIT, 0), "
                                      "SETTNO, EXCHANGE FROM %1 ORDER BY CONTROLNO, ROW_ID")
                           .arg(table(tables::VOUFILE))),
                  c.vouchers);
        // Every voucher balances in the ledger and its lines show there.
        EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO FROM %1 GROUP BY BILLNO, CONTROLNO "
                                      "HAVING SUM(DEBIT) <> SUM(CREDIT) OR COUNT(*) < 2")
                           .arg(table(tables::PARTYTRN))),
                  QStringList());
        // Complements the balance check, which an empty ledger would also pass: C001 must have as
        // many ledger lines as the expected vouchers give it.
        EXPECT_EQ(
            rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PARTY_CD = 'C001'").arg(table(tables::PARTYTRN))),
            (QStringList{QString::number(std::count_if(c.vouchers.begin(), c.vouchers.end(), [](const QString& v) {
                // The bars on both sides match the code as a whole field, not as part of a longer
                // text.
                return v.contains(QLatin1String("|C001|"));
            }))}));
        EXPECT_EQ(staged(), (QStringList{"OTHER|JV|C009"}));
    }
}

// With the release system on, the imported vouchers wait for "Voucher
// Release"; the journal's bill date and the bank's second narration, and the
// branch from the sheet or from the client master.
TEST_F(VoucherImportTest, WithTheReleaseSystemTheVouchersWaitUnposted) {
    // Replaces the "N" of the constructor, so saving leaves the vouchers without a number and
    // without ledger lines.
    setVoucherFlag("Y");
    // The bank sheet carries the branch DEL but is imported without includeBranch, so MUM from the
    // client master must win. The journal is imported with it, and DEL goes to both of its lines.
    db().execute(
        QStringLiteral("UPDATE %1 SET BRANCHIND = 'MUM' WHERE PAR_CODE = 'C001'").arg(table(tables::CUPARTYMST)));
    import(sheet(QStringLiteral("bank.xlsx"), kBankHeading, {QJsonArray {
                     "HDFC",
                     "d:2024-04-05",
                     "C001",
                     "",
                     "Receipt",
                     "R",
                     10,
                     "NSE",
                     "",
                     "",
                     "Refund",
                     "DEL"
                 }}),
           SheetLayout::Bank);
    // Done before the journal is imported, because the next import clears this run's staged lines.
    proceed();
    import(sheet(QStringLiteral("journal.xlsx"), kJournalHeading, {QJsonArray {
                     "d:2024-04-06",
                     "C001",
                     "C002",
                     5,
                     "Transfer",
                     "MCX-SX",
                     "",
                     "",
                     "DEL"
                 }}),
           SheetLayout::Journal, true);
    proceed();
    // A column without a value shows as "~". "MCX-SX" is split into exchange MCX and SETTNO MCUR,
    // while plain NSE stands in both columns. The series is filled in already, although the number
    // is still "UnPosted".
    EXPECT_EQ(rows(QStringLiteral("SELECT VOUTYPE, VOUNO, CLIENTCODE, NARR1, REASON, BILLDATE, BRANCHCODE, SETTNO, "
                                  "EXCHANGE, VOU_SERIES FROM %1 ORDER BY CONTROLNO, ROW_ID")
                       .arg(table(tables::VOUFILE))),
              (QStringList{"BRV|UnPosted|C001|Receipt|Refund|~|MUM|NSE|NSE|A0424",
                           "JV|UnPosted|C001|~|~|2024-04-06 00:00:00|DEL|MCUR|MCX|A0424",
                           "JV|UnPosted|C002|~|~|2024-04-06 00:00:00|DEL|MCUR|MCX|A0424"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table(tables::PARTYTRN))), (QStringList{"0"}));
}

// Each bad workbook names its sheet, row and column and stages nothing; a
// trailing blank row is skipped.
TEST_F(VoucherImportTest, BadRowsAreNamedAndNothingIsStaged) {
    // Builds one row from the cells under test and adds a row holding a single space. That second
    // row must be passed over, or it would bring errors of its own. The defaults are valid, so
    // each case spoils one cell.
    const auto bank = [](QJsonValue date, QJsonValue type, QJsonValue amount, QJsonValue narration = "Receipt") {
        return QList<QJsonArray>{QJsonArray{"HDFC", date, "C001", "", narration, type, amount, "NSE"}, QJsonArray{" "}};
    };
    // Row 2 is the first row of data. Each case adds the letter and heading of the column it
    // spoils.
    const QString place = QStringLiteral("bad.xlsx, sheet Sheet1, row 2, column ");
    // "12,5O" ends in the letter O, not a zero. 100.125 is given once as a number and once as
    // text, as both must be refused and not rounded. The narration has 51 characters against a
    // limit of 50. The type " R" is refused for its leading space, though small letters are
    // accepted elsewhere. A bad type has the title "Validate" and repeats its message before the
    // place.
    const struct {
        QList<QJsonArray> data;
        QString title;
        QString text;
    } cases[] = {
        {bank(QJsonValue(), "R", 10), "Error", place + "B (Date): the date is empty"},
        {bank("31-02-2024", "R", 10), "Error", place + "B (Date): not a date"},
        {bank("d:2024-04-05", "R", "12,5O"), "Error", place + "G (Amount): not a number"},
        {bank("d:2024-04-05", "R", -5), "Error", place + "G (Amount): the amount is negative"},
        {bank("d:2024-04-05", "R", QJsonValue()), "Error", place + "G (Amount): the amount is empty"},
        // Neither rounded to another amount nor past what the ledger holds.
        {bank("d:2024-04-05", "R", 1e20), "Error", place + "G (Amount): more than 12 digits before the point"},
        {bank("d:2024-04-05", "R", 100.125), "Error", place + "G (Amount): more than 2 decimals"},
        {bank("d:2024-04-05", "R", "100.125"), "Error", place + "G (Amount): more than 2 decimals"},
        {QList<QJsonArray>{QJsonArray{"HDFC", "d:2024-04-05", "C001", "123456", "Receipt", "R", 10, "NSE"},
                           QJsonArray{"HDFC", "d:2024-04-05", "C001", "123456", "Receipt", "R", 10, "NSE"}},
         "Error", "bad.xlsx, sheet Sheet1, row 3, column D (Chqno): the row repeats row 2"},
        {bank("d:2024-04-05", "R", 10, QString(51, QLatin1Char('n'))), "Error",
         place + "E (Narr): longer than 50 characters"},
        {bank("d:2024-04-05", " R", 10), "Validate",
         "Invalid Bank Voucher Type\n" + place + "F (filetype): Invalid Bank Voucher Type"},
        {bank("d:2024-04-05", QJsonValue(), 10), "Validate",
         "Invalid Bank Voucher Type\n" + place + "F (filetype): Invalid Bank Voucher Type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const VoucherImportResult r =
            import(sheet(QStringLiteral("bad.xlsx"), kBankHeading, c.data), SheetLayout::Bank);
        // Fatal, because the lines below read through the optional message.
        ASSERT_TRUE(r.message);
        EXPECT_EQ(r.message->title, c.title);
        EXPECT_EQ(r.message->text, c.text);
        EXPECT_FALSE(r.staged);
        // Also shows that a bad cell in one row keeps back the rest of the sheet, since the
        // repeated-row case has a first row that is valid by itself.
        EXPECT_EQ(staged(), QStringList());
    }
    const QString text = folder.filePath(QStringLiteral("notes.xlsx"));
    // Plain text under an Excel name, so the refusal has to come from the content and not from the
    // ending.
    test::write(text, "BankCode,Date\r\n");
    const VoucherImportResult r = import(text, SheetLayout::Bank);
    ASSERT_TRUE(r.message);
    EXPECT_TRUE(r.message->text.contains(QLatin1String("not an Excel workbook"))) << r.message->text.toStdString();
    // A sheet staged before is not left for Proceed by a failed import.
    ASSERT_TRUE(import(sheet(QStringLiteral("good.xlsx"), kBankHeading,
                             {QJsonArray{"HDFC", "d:2024-04-05", "C001", "", "R", "R", 1, "NSE"}}),
                       SheetLayout::Bank)
                    .staged);
    import(text, SheetLayout::Bank);
    // import() passes the run of good.xlsx to the failed attempt, and the staging of that run is
    // emptied even though nothing replaces it.
    EXPECT_EQ(staged(), QStringList());
}

// The checks over the staged lines, each listed with its line (LINENO + 1)
// and an empty row after each check.
TEST_F(VoucherImportTest, TheChecksListWhatIsMissing) {
    party("C003", "Client Three", "Sundry Debtors/Creditors");
    party("C004", "Client Four", "Sundry Debtors/Creditors");
    // The short codes cover the ways of finding a client for a row on NSE. S3 has two owners, but
    // C003 holds it on NSE itself. S9 is held on MCX alone, by one client, and is taken from
    // there. SX has two owners on BSE and none on NSE, so it stays undecided.
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C003"}, {"EXCHANGE", "NSE"}, {"SHORTCODE", "S3"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C004"}, {"EXCHANGE", "MCX"}, {"SHORTCODE", "S3"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C003"}, {"EXCHANGE", "MCX"}, {"SHORTCODE", "S9"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C004"}, {"EXCHANGE", "BSE"}, {"SHORTCODE", "SX"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C003"}, {"EXCHANGE", "BSE"}, {"SHORTCODE", "SX"}});
    // Gives C001 the account 1111. A row that names 2222 is then listed, while rows with no ACNO
    // are not checked for one.
    insert(tables::BANKDETAILS, {{"CLIENTCODE", "C001"}, {"BANKACNO", "1111"}});
    // The rows fail for different reasons, and the fifth fails three checks at once: its bank, its
    // year and its series. The first two are good and must not appear in either list.
    const VoucherImportResult r =
        import(sheet(QStringLiteral("checks.xlsx"), kBankHeading,
                     {QJsonArray{"HDFC", "d:2024-04-05", "S3", "", "short code on its exchange", "R", 1, "NSE"},
                      QJsonArray{"HDFC", "d:2024-04-05", "S9", "", "unique short code", "R", 1, "NSE"},
                      QJsonArray{"HDFC", "d:2024-04-05", "SX", "", "ambiguous short code", "R", 1, "NSE"},
                      QJsonArray{"HDFC", "d:2024-04-05", "C404", "", "unknown", "R", 1, "NSE"},
                      QJsonArray{"NOBANK", "d:2023-03-31", "C001", "", "outside the year", "P", 1, "NSE"},
                      QJsonArray{"HDFC", "d:2024-05-02", "C001", "", "no series", "P", 1, "NSE", "1111"},
                      QJsonArray{"HDFC", "d:2024-05-03", "C001", "", "no series again", "P", 1, "NSE", "2222"},
                      QJsonArray{"HDFC", "d:2024-04-05", "C001", "", "no such exchange", "R", 1, "XYZ-SX"}}),
               SheetLayout::Bank);
    EXPECT_FALSE(r.staged);
    EXPECT_EQ(staged(), QStringList());
    // Holds three checks in order: year, series, client code. A series is listed once for each
    // name and type, so 02-05-2024 and 03-05-2024 share the one row A0524. These rows carry the
    // voucher type in place of a line number.
    const QList<CheckRow> codes{{"31-03-2023", "Not In Fin Year", "5"},
                                {},
                                {"A0323", "Not Define Series", "BPV"},
                                {"A0524", "Not Define Series", "BPV"},
                                {},
                                {"SX", "Not Define", "3"},
                                {"C404", "Not Define", "4"},
                                {}};
    EXPECT_EQ(r.codes, codes);
    // Holds the bank, account and exchange checks. An account is named together with its client,
    // and "XYZ-SX" is looked up without its ending.
    const QList<CheckRow> banks{{"NOBANK", "Not Define", "5"}, {}, {"C001-2222", "Not Define", "7"}, {},
                                {"XYZ", "Inactive Exch", "8"}, {}};
    EXPECT_EQ(r.banks, banks);

    // Short codes became party codes: a clean sheet stages them so.
    ASSERT_TRUE(import(sheet(QStringLiteral("codes.xlsx"), kBankHeading,
                             {QJsonArray{"HDFC", "d:2024-04-05", "S3", "", "", "R", 1, "NSE"},
                              QJsonArray{"HDFC", "d:2024-04-05", "S9", "", "", "R", 1, "NSE"}}),
                       SheetLayout::Bank)
                    .staged);
    // S3 and S9 both lead to C003, so the staged lines hold the party code and not what the sheet
    // said.
    EXPECT_EQ(staged(), (QStringList{"ADMIN|BRV|C003", "ADMIN|BRV|C003"}));

    // A locked date stops the checks with its message; the year's rows stay.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {QDate(2024, 4, 10)});
    // The first row lies before the lock date of 10-04-2024 and the second outside the year. Both
    // are needed: one stops the checks, the other shows which results are kept.
    const VoucherImportResult locked =
        import(sheet(QStringLiteral("locked.xlsx"), kBankHeading,
                     {QJsonArray{"HDFC", "d:2024-04-05", "C001", "", "", "R", 1, "NSE"},
                      QJsonArray{"HDFC", "d:2025-04-05", "C001", "", "", "R", 1, "NSE"}}),
               SheetLayout::Bank);
    ASSERT_TRUE(locked.message);
    EXPECT_EQ(locked.message->text, QLatin1String(kDataLockedMessage));
    // The year check had finished and keeps its row with the empty one after it; the series and
    // code checks add nothing.
    EXPECT_EQ(locked.codes, (QList<CheckRow>{{"05-04-2025", "Not In Fin Year", "2"}, {}}));
    EXPECT_EQ(staged(), QStringList());
}

// A sheet imported a second time is not posted a second time unasked: the
// question names it and the lines the vouchers hold; the sheet waits.
TEST_F(VoucherImportTest, ASheetImportedAgainIsPostedAgainOnlyWhenAsked) {
    // One line has a cheque number and the other none, so the question below shows both ways of
    // describing a line.
    const QString path = sheet(QStringLiteral("bank.xlsx"), kBankHeading,
                               {QJsonArray{"HDFC", "d:2024-04-05", "C001", 123456, "Receipt", "R", 1500.5, "NSE"},
                                QJsonArray{"HDFC", "d:2024-04-05", "C002", "", "Payout", "P", 250, "NSE"}});
    ASSERT_TRUE(import(path, SheetLayout::Bank).staged);
    ASSERT_EQ(proceed().message.text, QStringLiteral("Successfully Inserted"));
    ASSERT_EQ(count(tables::VOUFILE), 2);
    // Taken after the first posting, to show that asking leaves the ledger as it was.
    const qint64 ledger = count(tables::PARTYTRN);

    ASSERT_TRUE(import(path, SheetLayout::Bank).staged);
    // Proceeds without postAgain, which is what makes a repeated sheet end in a question.
    const ProceedResult asked = proceed();
    ASSERT_TRUE(asked.question);
    // Amounts are written with two decimals, so 1500.5 reads 1500.50, and the cheque is left out
    // where the line has none. Receipts read Cr and payments Dr, as seen on the client's side.
    EXPECT_EQ(
        asked.question->text,
        QStringLiteral("bank.xlsx was imported before: 2 of its lines are in the vouchers already.\n"
                       "Line 1: cheque 123456, 05-04-2024, C001, Cr 1500.50\nLine 2: 05-04-2024, C002, Dr 250.00\n"
                       "Post it again?"));
    EXPECT_EQ(asked.question->buttons, ui::Buttons::YesNo);
    EXPECT_EQ(count(tables::VOUFILE), 2);
    EXPECT_EQ(count(tables::PARTYTRN), ledger);
    EXPECT_EQ(staged().size(), 2) << "the sheet waits for the answer";
    // Uses the lines still staged; the sheet does not have to be imported again after the answer.
    ASSERT_EQ(proceed(true).message.text, QStringLiteral("Successfully Inserted"));
    EXPECT_EQ(count(tables::VOUFILE), 4);

    // Another sheet with one new line and one the vouchers hold: asked too.
    ASSERT_TRUE(import(sheet(QStringLiteral("more.xlsx"), kBankHeading,
                             {QJsonArray{"HDFC", "d:2024-04-05", "C001", 123457, "Receipt", "R", 1500.5, "NSE"},
                              QJsonArray{"HDFC", "d:2024-04-05", "C002", "", "Payout", "P", 250, "NSE"}}),
                       SheetLayout::Bank)
                    .staged);
    // Cheque 123457 makes the first line new, while the second equals one already posted. The file
    // name has not been used before, so it is the content of the lines that is compared. One match
    // is enough for the question.
    const ProceedResult more = proceed();
    ASSERT_TRUE(more.question);
    EXPECT_TRUE(more.question->text.startsWith(QStringLiteral("more.xlsx was imported before: 1 of its lines")));
}

// Two imports of one sheet at once, in two windows of one user or on two
// workstations: each stages its own lines, and the sheet is posted once.
TEST_F(VoucherImportTest, TwoImportsAtOncePostTheSheetOnce) {
    const QString path = sheet(QStringLiteral("journal.xlsx"), kJournalHeading,
                               {QJsonArray{"d:2024-04-05", "C001", "C002", 5, "Transfer", "NSE"}});
    // Calls the import directly with an empty run each time, as two windows would. The helper
    // import() would pass the first run on and so empty it.
    const VoucherImportResult first = importVoucherSheet(session, {path, SheetLayout::Journal, false, {}});
    const VoucherImportResult second = importVoucherSheet(session, {path, SheetLayout::Journal, false, {}});
    ASSERT_TRUE(first.staged && second.staged);
    // The single journal row gives two staged lines in each run, its debit and its credit.
    EXPECT_EQ(stagedVoucherLines(session, first.run).size(), 2);
    EXPECT_EQ(stagedVoucherLines(session, second.run).size(), 2);
    {
        // Holds "voucher-sheets" for the length of this block, so the Proceed inside it meets a
        // busy import. The one after the block finds it free.
        const test::OtherWorkstation other(database, db(), QStringLiteral("voucher-sheets"));
        ASSERT_TRUE(other.holds);
        const ProceedResult busy = proceedImportedVouchers(session, {first.run, path, false});
        EXPECT_EQ(busy.message.text, QStringLiteral("Voucher Import is in progress on another workstation!"));
        EXPECT_EQ(busy.message.title, QStringLiteral("Validate"));
        // Being busy is reported as a plain message, which a caller can tell from the question
        // about a repeated sheet.
        EXPECT_FALSE(busy.question);
    }
    EXPECT_EQ(count(tables::VOUFILE), 0);
    EXPECT_EQ(stagedVoucherLines(session, first.run).size(), 2) << "the sheet waits for another Proceed";
    // The same run and path as the busy attempt, now posted without importing anew.
    ASSERT_EQ(proceedImportedVouchers(session, {first.run, path, false}).message.text,
              QStringLiteral("Successfully Inserted"));
    // The second run was staged before the first was posted, so the comparison has to be made at
    // Proceed; one made at import would have found nothing.
    EXPECT_TRUE(proceedImportedVouchers(session, {second.run, path, false}).question);
    EXPECT_EQ(count(tables::VOUFILE), 2);
    EXPECT_EQ(stagedVoucherLines(session, second.run).size(), 2);
    // Discards the run that was not posted. The first run left no lines behind, so the table is
    // now empty.
    clearVoucherStaging(session, second.run);
    EXPECT_EQ(count(tables::VOU_BANK_IMP), 0);
}

// The screen as the desk uses it: the file chosen, "JV IMP" ticked, the
// sheet imported with its totals and lines shown, then proceeded.
TEST_F(VoucherImportTest, TheScreenImportsAndProceedsAJournalSheet) {
    Vou_BankIMP w(session);
    // Queued beforehand, because the file dialog opened by Command3 takes its answer from this
    // list.
    dialogs.files.push_back(sheet(QStringLiteral("journal.xls"), kJournalHeading,
                                  {QJsonArray{"d:2024-04-05", "C001", "C002", 5, "Transfer", "NSE"}}));
    w.Command3_Click();
    w.Check1->setChecked(true);
    // The test calls the handler itself after ticking the box, and the changed label shows that
    // the journal layout is in force.
    w.Check1_Click();
    EXPECT_EQ(w.Label6->text(), QStringLiteral("JV Amount"));
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Imported the File"));
    // One row of the sheet is counted although it gives two lines in the grid. The amount stands
    // in Text3, and Text4 stays at zero for a journal.
    EXPECT_EQ(w.Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("5.00"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("0.00"));
    ASSERT_EQ(w.Grid2->rows(), 4) << "the heading, two lines and an empty row";
    QStringList first;
    for (int col = 1; col <= 9; ++col)
        first << w.Grid2->text(1, col);
    EXPECT_EQ(first, (QStringList{"", "05-04-2024", "C001", "", "Transfer", "JV", "5.00", "0.00", "1"}));
    EXPECT_EQ(w.Grid3->rows(), 4) << "the heading and the three checks' empty rows";
    EXPECT_EQ(w.Grid1->rows(), 4);
    w.Command4_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Inserted"));
    // After posting just the heading is left, so lines already in the vouchers are no longer shown
    // as waiting.
    EXPECT_EQ(w.Grid2->rows(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT VOUNO FROM %1 ORDER BY ROW_ID").arg(table(tables::VOUFILE))),
              (QStringList{"JVA04240000001", "JVA04240000001"}));

    // The same sheet again: "No" posts nothing, "Yes" posts it once more.
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        // Imported anew on each pass, so both answers are tried on a freshly staged sheet.
        w.Command1_Click();
        // Queued before Command4, which asks its question while it runs.
        dialogs.answers.push_back(answer);
        w.Command4_Click();
        EXPECT_TRUE(dialogs.texts().contains(
            QStringLiteral("journal.xls was imported before: 2 of its lines are in the vouchers already.\n"
                           "Line 1: 05-04-2024, C001, Dr 5.00\nLine 1: 05-04-2024, C002, Cr 5.00\nPost it again?")));
    }
    // Two lines from the first posting and two from "Yes"; "No" added none.
    EXPECT_EQ(count(tables::VOUFILE), 4);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Inserted"));
    w.Command2_Click();
    // Counts the staging of all users, which the screen leaves empty after Command2.
    EXPECT_EQ(count(tables::VOU_BANK_IMP), 0);
}

}  // namespace
