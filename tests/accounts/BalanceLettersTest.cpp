/*
 * Checks which clients get a balance confirmation letter, what the letter says and how the screen
 * exports it. The fixture seeds two companies, four clients in two branches and ledger lines
 * chosen so that each filter has something to keep and something to drop. The first test compares
 * the selected rows as short texts, the second goes on to the finished report and then clicks
 * through the window with recorded dialogs. Balances are credit minus debit, so a client who owes
 * has a negative one.
 */
#include "DataCase.h"
#include "TestDatabase.h"
#include "accounts/BalanceLetters.h"
#include "accounts/screens/BalConf.h"
#include "platform/reports/ReportSite.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::accounts;

namespace {

const char* kDebtors = "Sundry Debtors/Creditors";

class BalanceLettersTest : public test::DatabaseTest {
protected:
    BalanceLettersTest() {
        db().execute(QStringLiteral("UPDATE %1 SET COMPANY = 'Velto Currency Brokers', ADD1 = '1 Dalal Street', "
                                    "ADD2 = 'Fort', ADD3 = 'Mumbai', ADD4 = '400001' WHERE EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARA)));
        // The MCX row is inserted only when missing, so the update after it has a row to change
        // and no second one appears.
        if (count(tables::CUPARA, QStringLiteral("EXCHANGE = 'MCX'")) == 0)
            insert(tables::CUPARA, {{"EXCHANGE", "MCX"}});
        db().execute(QStringLiteral("UPDATE %1 SET COMPANY = 'Velto Commodities' WHERE EXCHANGE = 'MCX'")
                         .arg(table(tables::CUPARA)));
        // The branches split the clients two and two: the first pair both owe, while the second
        // pair holds one creditor and one nil balance.
        client("C001", "B1");
        client("C002", "B1");
        client("C003", "B2");
        client("C004", "B2");
        // The amounts of C001 and C002 lie one hundredth apart so that a limit of 1000 falls
        // exactly between them. The last line would turn the 250.00 of C003 into 151.00 if the
        // as-on day were not respected.
        line("C001", 0, 1000);                          // owes 1000.00
        line("C002", 0, 1000.01);                       // owes 1000.01
        line("C003", 250, 0, "BSE");                    // is owed 250.00, on an exchange the box does not list
        line("C004", 40, 40);                           // nil
        line("C003", 0, 99, "NSE", QDate(2025, 4, 1));  // after the as-on day
    }
    void client(const char* code, const char* branch) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)},
                                    {"PAR_NAME", QStringLiteral("Client %1").arg(QLatin1String(code))},
                                    {"PAR_ADD1", "12 Marine Drive"},
                                    {"PAR_ADD4", "Mumbai"},
                                    {"GROUPCODE", kDebtors},
                                    {"GROUPLEVEL1", kDebtors},
                                    {"BRANCHIND", QString::fromLatin1(branch)}});
    }
    // Credit comes before debit here: line("C001", 0, 1000) is a debit of 1000 and gives the
    // balance -1000.00.
    void line(const char* code, double credit, double debit, const char* exchange = "NSE",
              QDate day = QDate(2024, 6, 1)) {
        insert(tables::PARTYTRN, {{"PARTY_CD", QString::fromLatin1(code)},
                                  {"WDATE", day},
                                  {"EXCHANGE", QString::fromLatin1(exchange)},
                                  {"DEBIT", debit},
                                  {"CREDIT", credit}});
    }
    // Side, size filter, exchange, branch and client keep their defaults, which select both sides
    // on all exchanges and leave nil balances out.
    static BalanceLetterRequest asOnYearEnd() {
        BalanceLetterRequest r;
        r.asOn = QDate(2025, 3, 31);
        r.asOnText = QStringLiteral("31-03-2025");
        r.printDate = QStringLiteral("15-04-2025");
        r.companyExchange = QStringLiteral("NSE");
        return r;
    }
    // Column 5 holds the client code and column 11 the balance. Two fixed decimals keep -1000.00
    // and -1000.01 apart in the texts.
    QStringList letters(const BalanceLetterRequest& r) {
        QStringList out;
        balanceLetterRows(session, r).open([&](const QVariantList& row) {
            out << QStringLiteral("%1 %2").arg(row[5].toString()).arg(row[11].toDouble(), 0, 'f', 2);
        });
        return out;
    }
};

TEST_F(BalanceLettersTest, TheSelectionBySideSizeAndFilters) {
    using Side = BalanceLetterRequest::Side;
    // Each request starts from the same base and changes one field, so a wrong list points to that
    // one filter.
    BalanceLetterRequest debtors = asOnYearEnd(), creditors = asOnYearEnd(), filtered = asOnYearEnd(),
                         withNil = asOnYearEnd(), nse = asOnYearEnd(), branch = asOnYearEnd(), one = asOnYearEnd();
    debtors.side = Side::Debtors;
    creditors.side = Side::Creditors;
    // The limit is exclusive and ignores the sign: 1000.00 is not larger than 1000 and drops out,
    // 1000.01 stays, and so the 250.00 of C003 goes too.
    filtered.filter = 1000;
    withNil.ignoreNil = false;
    nse.exchange = QStringLiteral("NSE");
    branch.branch = QStringLiteral("B2");
    one.client = QStringLiteral("C002");
    struct Case {
        const char* what;
        BalanceLetterRequest request;
        QStringList letters;
    } cases[] = {
        {"both, the BSE lines counted under All", asOnYearEnd(), {"C001 -1000.00", "C002 -1000.01", "C003 250.00"}},
        {"debtors", debtors, {"C001 -1000.00", "C002 -1000.01"}},
        {"creditors", creditors, {"C003 250.00"}},
        {"larger than 1000 whatever the sign", filtered, {"C002 -1000.01"}},
        {"nil balances kept", withNil, {"C001 -1000.00", "C002 -1000.01", "C003 250.00", "C004 0.00"}},
        {"one exchange", nse, {"C001 -1000.00", "C002 -1000.01"}},
        {"one branch", branch, {"C003 250.00"}},
        {"one client", one, {"C002 -1000.01"}},
    };
    // The lists are compared in order, so the rows must also come sorted by client code.
    for (const Case& c : cases)
        EXPECT_EQ(letters(c.request), c.letters) << c.what;
    BalanceLetterRequest mcx = asOnYearEnd();
    // No client has a ledger line on MCX, yet rows are expected: this field picks the company
    // named in the letter and does not filter the balances.
    mcx.companyExchange = QStringLiteral("MCX");
    bool seen = false;
    balanceLetterRows(session, mcx).open([&](const QVariantList& row) {
        EXPECT_EQ(row[0].toString(), QStringLiteral("Velto Commodities"))
            << "the main window's exchange names the company";
        seen = true;
    });
    // The check inside the callback would pass unnoticed if no row came, so at least one is
    // demanded.
    EXPECT_TRUE(seen);
}

TEST_F(BalanceLettersTest, ALetterPerClientAndNothingPrintedForAnEmptySelection) {
    BalanceLetterRequest r = asOnYearEnd();
    r.client = QStringLiteral("C003");
    test::DataCase("accounts/letters/one-client")
        .expectText("expected.txt",
                    balanceLetterReport(session, r)->text({.linesPerPage = 60, .charactersPerInch = 12}));
    r.client = QStringLiteral("C004");
    // The 40 against 40 of C004 is a nil balance, so nothing is selected and the result is a null
    // pointer, which callers must test before use. Keeping nil balances turns the same request
    // into a report.
    EXPECT_EQ(balanceLetterReport(session, r), nullptr);
    r.ignoreNil = false;
    EXPECT_NE(balanceLetterReport(session, r), nullptr);

    QTemporaryDir site;
    // Printing and exporting are pointed at a temporary folder, so the file checks below see only
    // what this test wrote.
    report::setSite({site.path(), site.filePath("print"), QString(), site.filePath("exports")});
    session.currentExchange = QStringLiteral("NSE");
    BalConf window(session);
    window.Text1->setText(QStringLiteral("31-03-2025"));
    // C004 has the nil balance, so the first click meets an empty selection.
    window.Text5->setText(QStringLiteral("C004"));
    window.Command3->click();
    EXPECT_TRUE(dialogs.messages.empty()) << "an empty selection exports nothing and tells no success";
    EXPECT_TRUE(dialogs.chooserStarts.isEmpty()) << "nor asks for a file";
    window.Text5->setText(QStringLiteral("C003"));
    const QString letters = site.filePath("exports/Balance Confirmation Letter 31-03-2025.txt");
    // The answer of the file chooser is queued before the click, because the export asks for it
    // while the click is being handled.
    dialogs.files.push_back(letters);
    window.Command3->click();
    // The chooser must open on a name built from the as-on date, inside the export folder.
    EXPECT_EQ(dialogs.chooserStarts, QStringList{letters});
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Exported Successfully"));
    EXPECT_TRUE(QFile::exists(letters));
    // The export must write only to the chosen file, leaving no print file behind.
    EXPECT_FALSE(QFile::exists(site.filePath("print/report.txt")));
    window.Text1->clear();
    // The client is still filled in, so the emptied date is what brings up this message.
    window.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("As on Date is missing!"));
    // The site setting is not tied to the window or the folder, so it is put back before the
    // temporary folder disappears.
    report::setSite({});
}

}  // namespace
