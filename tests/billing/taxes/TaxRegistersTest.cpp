/*
 * Fills the ledger with a small set of tax lines and checks what the five tax registers make of
 * them, first as rows, then as printed text and last through the register windows. The tests share
 * the constructor's lines, in which clients, tax accounts, a foreign exchange and a late date are
 * mixed so that each register has something to leave out. The window tests also depend on the
 * report site, which says where the page file goes and how it is printed. That setting outlives a
 * window, so it is set before the first view and cleared at the end.
 */
#include "DataCase.h"
#include "Modal.h"
#include "PrintPipe.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "billing/screens/taxes/TaxRegisterWindow.h"
#include "billing/taxes/TaxRegisters.h"
#include "common/screens/FrmMG13.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::billing;
using namespace velto::billing::taxes;

namespace {

// The range runs from April to March and is also written to the MCX row as its financial year,
// which the date pickers are later checked against.
const QDate kFrom{2024, 4, 1};
const QDate kTo{2025, 3, 31};

class TaxRegistersTest : public test::DatabaseTest {
protected:
    TaxRegistersTest() {
        session.vars.companyName = QStringLiteral("Velto Commodities");
        session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NSE")};
        session.currentExchange = QStringLiteral("MCX");
        // The tax accounts are given names like the clients, so a register that leaves them out
        // does so by its own rule and not for want of a party record.
        for (const char* code : {"C1", "C2", "C3", "ETAX", "SERTAX", "STAMPC", "CTTC"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("%1 name").arg(code)}});
        // Only the stamp and transaction tax accounts are named in the exchange's row here. The
        // test of the registers clears these two columns to see the accounts come back.
        db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ?, STAMPDUTYCONTROL = 'STAMPC', "
                                    "NSETAXCD = 'CTTC' WHERE EXCHANGE = 'MCX'")
                         .arg(table(tables::CUPARA)),
                     {kFrom, kTo});
        const QDate may{2024, 5, 2}, june{2024, 6, 3};
        // account, day, bill, brokerage, service tax, stamp, transaction tax, client of a control line
        line("C1", may, "B1", 100, 18, 1.5, 2.25);
        line("C2", may, "B2", 50, 9, 0, 0);
        line("C1", june, "B3", 10, 1.8, 0.5, 0);
        line("C3", june, "B4", 0, 0, 0, 4);
        // These lines carry the client they belong to and a debit or credit, which the summary
        // adds up by day. On 3 June the brokerage is 10 + 5 = 15, with 0.9 debited and 1.8
        // credited.
        line("ETAX", may, "B1", 100, 18, 0, 0, "C1", 0, 18);
        line("ETAX", june, "B3", 10, 1.8, 0, 0, "C1", 0, 1.8);
        line("ETAX", june, "B9", 5, 0.9, 0, 0, "C2", 0.9, 0);
        // The control accounts repeat amounts already on the clients' lines, so a register that
        // listed them too would count the B1 tax twice.
        line("SERTAX", may, "B1", 100, 18, 0, 0);
        line("STAMPC", may, "B1", 0, 0, 1.5, 0);
        line("CTTC", may, "B1", 0, 0, 0, 2.25);
        line("C1", may, "N1", 70, 12.6, 1, 1, {}, 0, 0, "NSE");  // another exchange
        line("C1", kTo.addDays(1), "L1", 70, 12.6, 1, 1);        // after the range
    }

    // The defaults describe a plain client line on MCX: no client of its own, and nothing debited
    // or credited.
    void line(const char* account, const QDate& day, const char* bill, double brok, double stax, double stamp,
              double ctt, const QString& client = {}, double debit = 0, double credit = 0,
              const char* exchange = "MCX") {
        insert(tables::PARTYTRN, {{"PARTY_CD", account},
                                  {"WDATE", day},
                                  {"EXCHANGE", exchange},
                                  {"BILLNO", bill},
                                  {"BROK", brok},
                                  {"STAX", stax},
                                  {"STAMP", stamp},
                                  {"WNSETAX", ctt},
                                  {"DEBIT", debit},
                                  {"CREDIT", credit},
                                  {"ETAX_CLIENT", client}});
    }
    // With both client codes left empty the register takes every client. A From without a To is
    // different and lists nothing.
    static TaxRegisterRequest request(TaxRegisterKind kind, const QString& clientFrom = {},
                                      const QString& clientTo = {}) {
        return {kind, QStringLiteral("MCX"), kFrom, kTo, clientFrom, clientTo};
    }
    // Each row's fields joined by "|", dates as dd-MM.
    QStringList registerRows(const TaxRegisterRequest& r) {
        QStringList out;
        for (const QVariantList& row : taxRegister(session, r).collect().rows) {
            QStringList cells;
            // Dates are cut to day and month to keep the expected rows short; the year is not
            // compared.
            for (const QVariant& v : row)
                cells << (v.metaType().id() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd-MM"))
                                                                : v.toString());
            out << cells.join(u'|');
        }
        return out;
    }
};

// Checks the content of each register by its rows, without layout or window.
TEST_F(TaxRegistersTest, EachRegisterListsItsLines) {
    using K = TaxRegisterKind;
    // For the liability, C1's two MCX bills give 100 + 10 = 110 and 18 + 1.8 = 19.8, while N1 and
    // L1 fall outside the exchange and the range. C3 is missing there and from the service tax
    // register because its only line has no brokerage.
    const struct {
        const char* name;
        TaxRegisterRequest request;
        QStringList rows;
    } cases[] = {
        {"liability: per account, the tax accounts left out",
         request(K::ServiceTaxLiability),
         {"C1|C1 name|110|19.8", "C2|C2 name|50|9"}},
        // The range is on the client a line belongs to: only the tax
        // account's lines carry one, and it is left out.
        {"liability: a client range", request(K::ServiceTaxLiability, "C1", "C1"), {}},
        {"summary: the service-tax account's days",
         request(K::ServiceTaxSummary),
         {"MCX|02-05|100|0|18", "MCX|03-06|15|0.9|1.8"}},
        {"service tax: each line with brokerage",
         request(K::ServiceTax),
         {"C1|C1 name|B1|02-05|100|18", "C2|C2 name|B2|02-05|50|9", "C1|C1 name|B3|03-06|10|1.8"}},
        {"service tax: a client range on the account",
         request(K::ServiceTax, "C2", "C9"),
         {"C2|C2 name|B2|02-05|50|9"}},
        {"a client From with an empty To lists nothing", request(K::ServiceTax, "C1"), {}},
        {"stamp duty: the control account left out",
         request(K::StampDuty),
         {"C1|C1 name|B1|02-05|1.5", "C1|C1 name|B3|03-06|0.5"}},
        {"transaction tax: the control account left out",
         request(K::TransactionTax),
         {"C1|C1 name|B1|02-05|2.25", "C3|C3 name|B4|03-06|4"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registerRows(c.request), c.rows) << c.name;

    // An exchange without a control account leaves nobody out.
    db().execute(QStringLiteral("UPDATE %1 SET STAMPDUTYCONTROL = NULL, NSETAXCD = NULL").arg(table(tables::CUPARA)));
    // The two client lines and the control account's own line, which nothing excludes now that the
    // column is null.
    EXPECT_EQ(registerRows(request(K::StampDuty)).size(), 3);
    // Here the three are C1's 2.25, C3's 4 and the 2.25 of CTTC.
    EXPECT_EQ(registerRows(request(K::TransactionTax)).size(), 3);
}

TEST_F(TaxRegistersTest, EveryLayoutHasItsExpectedText) {
    const test::DataCase expected{QStringLiteral("billing/taxes/registers")};
    // Covers the kinds with the values 0 to 4. A kind added after them is not reached until this
    // limit is raised.
    for (int k = 0; k < 5; ++k) {
        const auto kind = static_cast<TaxRegisterKind>(k);
        const auto report = taxRegisterReport(session, request(kind));
        EXPECT_EQ(report->name(), taxRegisterProfile(kind).layout);
        // The layout's name is also the name of the file with the expected text, so renaming a
        // layout means renaming that file.
        expected.expectText(taxRegisterProfile(kind).layout + QStringLiteral(".txt"), report->text(kTaxRegisterText));
    }
}

TEST_F(TaxRegistersTest, TypedDateWindowsOpenOnTheNcdexRowsYear) {
    // No NCDEX row: the typed boxes stay empty whatever the exchange.
    Staxreg empty(session);
    // The chosen exchange is MCX and has a year, yet the boxes are empty: these windows look at
    // the NCDEX row only.
    EXPECT_TRUE(empty.Text1->text().isEmpty());
    EXPECT_TRUE(empty.Text2->text().isEmpty());
    // The year start is left out on purpose, to see the two boxes filled independently of each
    // other. The window already open is not looked at again; a new one is made to read the row.
    insert(tables::CUPARA, {{"EXCHANGE", "NCDEX"}, {"FINYRTO", QDate(2026, 3, 31)}});
    staxsm summary(session);
    EXPECT_TRUE(summary.Text1->text().isEmpty()) << "a null year start leaves its box empty";
    EXPECT_EQ(summary.Text2->text(), QStringLiteral("31-03-2026"));
    Staxreg1 picked(session);
    EXPECT_EQ(picked.DTP1->date(), kFrom) << "the pickers take the chosen exchange's year";
    EXPECT_EQ(picked.DTP2->date(), kTo);
}

// Takes one register through view, print and export and compares the same text at each step, then
// checks two windows that must not write the page file.
TEST_F(TaxRegistersTest, ViewExportAndPrintAsTheSiteKeepsItsBatchFiles) {
    QTemporaryDir site;
    const test::PrintPipe print{site.path()};
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    // Asked for only after the site is set, as the path belongs to that site.
    const QString pageFile = report::pageFilePath();

    TurnTaxReg w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Transaction Tax Register"));
    w.Text3->setText(QStringLiteral("C1"));
    // Called by hand because setText moves no focus. It copies the From code into the empty To,
    // without which the range from C1 would list nothing.
    w.Text3_LostFocus();
    EXPECT_EQ(w.Text4->text(), QStringLiteral("C1"));
    w.View->click();  // no "printview.bat": the file is written, nothing started
    QFile viewed(pageFile);
    ASSERT_TRUE(viewed.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(viewed.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("Exchange: MCX")));
    // C3 has a transaction tax line within the dates, so its absence shows that the client range
    // reached the report.
    EXPECT_FALSE(text.contains(QLatin1String("C3 name")));
    w.DosPrint->click();
    EXPECT_EQ(print.printed(), text);
    // The export asks for its own file rather than replacing the page file.
    const QString exported = site.filePath(QStringLiteral("register.txt"));
    // The file dialog's answer is queued before the click, since the click runs the export through
    // to its message.
    dialogs.files.push_back(exported);
    // Removed first, so that finding no page file afterwards proves the export did not write one.
    QFile::remove(pageFile);
    w.Export->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Export Successfully.")});
    EXPECT_EQ(QString::fromUtf8(test::read(exported)), text);
    EXPECT_FALSE(QFile::exists(pageFile));

    // The stamp-duty register views in the shared viewer and leaves the file.
    QFile::remove(pageFile);
    StampReg stamp(session);
    {
        // The handler has to stand ready before the click, because the viewer is modal and the
        // click does not return until it is closed.
        auto viewer = test::onModal<FrmMG13>(
            [](FrmMG13& shown) { EXPECT_EQ(shown.windowTitle(), QStringLiteral("Stampduty Register")); });
        stamp.View->click();
    }
    EXPECT_FALSE(QFile::exists(pageFile));

    // The typed-date registers view nothing while a date box is empty.
    Staxreg liability(session);
    liability.View->click();
    EXPECT_FALSE(QFile::exists(pageFile));
    // Resets the site, whose paths point into a temporary directory that is deleted when the test
    // ends.
    report::setSite({});
}

}  // namespace
