/*
 * Checks how a print request becomes printed vouchers: the rows chosen, the pages laid out, the
 * lines a page and the command that prints them, then the screen that drives it all. A request
 * carries a range of days, an exchange and either one picked voucher or a list of numbers. The
 * fixture's constructor stores vouchers that share a number on purpose, and the expected rows
 * below depend on those control numbers. The report site is a global setting, so a test that sets
 * it must clear it again.
 */
#include "DataCase.h"
#include "PrintPipe.h"
#include "VoucherFixture.h"
#include "accounts/VoucherPrint.h"
#include "accounts/screens/VouPrint.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::accounts;

namespace {

// The requests and the screen's date boxes all use this day; it has to be the day stored() gives
// its vouchers, or the lists would come out empty.
const QDate kDay(2024, 4, 5);

// A day of NSE vouchers: two journals still "UnPosted" (control numbers 1
// and 2), a released bank payment BPV1-0504 (5) paying C001 and C002, and
// vouchers of BSE and of NSE under the same numbers.
class VoucherPrintTest : public test::VoucherFixture {
protected:
    VoucherPrintTest() {
        db().execute(QStringLiteral("UPDATE %1 SET COMPANY = 'Velto Currency Brokers'").arg(table(tables::CUPARA)));
        // C001 gets a bank account number of its own and C002 below gets none, so the NEFT letter
        // has to find C002's number elsewhere.
        db().execute(QStringLiteral("UPDATE %1 SET BANKACNO1 = '5550001', BANKNAME1 = 'SBI', IFSC = 'SBIN0000001', "
                                    "BANKADD11 = 'Fort ', BANKADD12 = 'Mumbai' WHERE PAR_CODE = 'C001'")
                         .arg(table(tables::CUPARTYMST)));
        db().execute(QStringLiteral("UPDATE %1 SET IFSC = 'ICIC0000002', BANKNAME1 = 'ICICI' WHERE PAR_CODE = 'C002'")
                         .arg(table(tables::CUPARTYMST)));
        db().execute(QStringLiteral("UPDATE %1 SET PAR_ADD1 = 'Nariman Point', PAR_ADD2 = 'Mumbai 400021', "
                                    "KEYPERSON = 'The Manager', REMARKS = '00112233' WHERE PAR_CODE = 'HDFC'")
                         .arg(table(tables::CUPARTYMST)));
        // The arguments are control number, type, account, debit and credit. Two calls with one
        // control number make two lines of one voucher.
        stored(1, "JV", "C001", 100, 0);
        stored(1, "JV", "C002", 0, 100);
        stored(2, "JV", "C001", 0, 40);
        stored(2, "JV", "C002", 40, 0);
        stored(5, "BPV", "C001", 1000, 0, "101");
        stored(5, "BPV", "C002", 250, 0, "102");
        // The narration is longer than the screen's list shows, which the print test uses to check
        // where it is cut.
        db().execute(QStringLiteral("UPDATE %1 SET VOUNO = 'BPV1-0504', NARR = 'Payout to the client for the "
                                    "settlement of the week of the fifth' WHERE CONTROLNO = 5")
                         .arg(table(tables::VOUFILE)));
        // An account number on the voucher line itself, which is where the NEFT letter takes
        // C002's number from.
        db().execute(QStringLiteral("UPDATE %1 SET ACNO = '998877' WHERE CONTROLNO = 5 AND CLIENTCODE = 'C002'")
                         .arg(table(tables::VOUFILE)));
        // The same number on another voucher of NSE and on a voucher of BSE.
        stored(7, "BPV", "C001", 3, 0, "103");
        // Voucher 8 moves to BSE below, while 7 stays in NSE beside 5. The exchange thus keeps 8
        // out of the reports, but only the control number tells 5 from 7.
        stored(8, "BPV", "C002", 9, 0, "104");
        db().execute(
            QStringLiteral("UPDATE %1 SET VOUNO = 'BPV1-0504' WHERE CONTROLNO IN (7, 8)").arg(table(tables::VOUFILE)));
        db().execute(
            QStringLiteral("UPDATE %1 SET EXCHANGE = 'BSE' WHERE CONTROLNO IN (8)").arg(table(tables::VOUFILE)));
    }

    // Leaves multiple selection at its default. Empty strings for both arguments stand for no
    // pick.
    static VoucherPrintRequest single(const char* number, const char* controlNo) {
        VoucherPrintRequest r{kDay, kDay, QStringLiteral("NSE")};
        r.number = QString::fromLatin1(number);
        r.controlNo = QString::fromLatin1(controlNo);
        return r;
    }

    // The control numbers and accounts of the report's rows, in order.
    static QStringList printed(const report::RowSource& rows, const char* control = "CONTROLNO",
                               const char* name = "NAME") {
        const report::ReportData data = rows.collect();
        // Columns are found by field name, so the order of the report's fields doesn't matter. The
        // name must match exactly, case included, because indexOf gives -1 for a missing field and
        // that is no valid index into a row.
        const auto at = [&](const char* field) { return data.fields.indexOf(QString::fromLatin1(field)); };
        QStringList out;
        for (const QVariantList& row : data.rows)
            out << row[at(control)].toString() + QLatin1Char('|') + row[at(name)].toString();
        return out;
    }
};

// The pick is the voucher picked: its number and its control number, as
// View takes it; "UnPosted" no longer prints every unposted voucher.
TEST_F(VoucherPrintTest, PrintTakesThePickedVoucherAloneAndMultiplePicksOnce) {
    struct Case {
        const char* what;
        VoucherPrintRequest request;
        QStringList rows;
    };
    // A repeated number must not repeat its vouchers, and an empty entry must add nothing.
    // Multiple selection goes by number alone, so "UnPosted" brings both vouchers 1 and 2.
    VoucherPrintRequest twice{kDay, kDay, QStringLiteral("NSE"), true, {"UnPosted", "", "UnPosted"}};
    // Multiple selection with an empty list falls back to the whole day, just as a single request
    // without a pick does.
    VoucherPrintRequest none{kDay, kDay, QStringLiteral("NSE"), true};
    // Every voucher of NSE that day, by number: "BPV1-0504" before "UnPosted".
    const QStringList every{"5|Client One(C001)", "5|Client Two(C002)", "7|Client One(C001)", "1|Client One(C001)",
                            "1|Client Two(C002)", "2|Client One(C001)", "2|Client Two(C002)"};
    const Case cases[] = {
        {"an unposted pick", single("UnPosted", "2"), {"2|Client One(C001)", "2|Client Two(C002)"}},
        {"a number two vouchers share", single("BPV1-0504", "5"), {"5|Client One(C001)", "5|Client Two(C002)"}},
        {"no pick", single("", ""), every},
        {"one number picked twice",
         twice,
         {"1|Client One(C001)", "1|Client Two(C002)", "2|Client One(C001)", "2|Client Two(C002)"}},
        {"nothing picked in multiple selection", none, every},
    };
    // The trace names the failing case; EXPECT lets the remaining cases run after a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(printed(voucherReportRows(session, c.request)), c.rows);
    }
}

TEST_F(VoucherPrintTest, TheNeftLetterPaysThePickedVoucherOfItsExchangeAlone) {
    // C002's 998877 comes from its voucher line, C001's 5550001 from its account record. Voucher 7
    // pays C001 under the same number, but the control number leaves it out.
    EXPECT_EQ(printed(neftLetterRows(session, single("BPV1-0504", "5")), "acnumber", "CODE"),
              (QStringList{"5550001|C001", "998877|C002"}))
        << "the client's own account where the line has none";
    // The range of days still applies to a picked voucher: one day later the same pick gives no
    // rows.
    VoucherPrintRequest otherDay = single("BPV1-0504", "5");
    otherDay.from = kDay.addDays(1);
    otherDay.to = otherDay.from;
    EXPECT_TRUE(printed(neftLetterRows(session, otherDay), "CODE", "CODE").isEmpty());
    // Without a pick the letter is empty, whereas the voucher report prints the whole day. Sharing
    // one rule between the two would make the letter pay vouchers nobody had picked.
    EXPECT_TRUE(printed(neftLetterRows(session, single("", "")), "CODE", "CODE").isEmpty());
}

// The pages as the print writes them, each layout at its lines a page.
TEST_F(VoucherPrintTest, ThePagesOfEachLayout) {
    const test::DataCase expected(QStringLiteral("accounts/vouprint"));
    VoucherPrintRequest payment = single("BPV1-0504", "5");
    expected.expectText(QStringLiteral("VouReport.txt"),
                        voucherReport(session, payment)->text(voucherPrintText(session, payment)));
    // Picks vouchers 1 and 2 by their common number, so this layout is checked with more than one
    // voucher.
    VoucherPrintRequest both{kDay, kDay, QStringLiteral("NSE"), true, {"UnPosted"}};
    both.indian = true;
    expected.expectText(QStringLiteral("VouReport_I.txt"),
                        voucherReport(session, both)->text(voucherPrintText(session, both)));
    // The letter is given its 60 lines a page and 12 characters an inch here, while the vouchers
    // take theirs from voucherPrintText.
    expected.expectText(QStringLiteral("NEFT1.txt"), neftLetter(session, payment)->text({60, 12}));
}

TEST_F(VoucherPrintTest, LinesAPageAndThePrintCommandByLayoutSelectionAndFirm) {
    QTemporaryDir site;
    // Replaces the global site for the whole test program, with the print command inside the
    // temporary folder.
    report::setSite({site.path(), site.path(), site.filePath(QStringLiteral("print.bat"))});
    struct Case {
        const char* prefix;
        bool indian, multiple;
        int lines;
        const char* command;
    };
    // The Indian layout is decided first: 40 lines and print.bat, for COR as for VEL. Otherwise
    // COR and QIM print 30 lines through printvou.bat, and VEL prints 60 lines, or 30 in multiple
    // selection, through print.bat.
    const Case cases[] = {
        {"VEL", false, false, 60, "print.bat"},    {"VEL", false, true, 30, "print.bat"},
        {"COR", false, false, 30, "printvou.bat"}, {"QIM", false, true, 30, "printvou.bat"},
        {"VEL", true, false, 40, "print.bat"},     {"COR", true, true, 40, "print.bat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + (c.indian ? " RUDI" : "") + (c.multiple ? " multiple" : ""));
        session.vars.compPrefix = QString::fromLatin1(c.prefix);
        VoucherPrintRequest r{kDay, kDay, QStringLiteral("NSE"), c.multiple};
        r.indian = c.indian;
        EXPECT_EQ(voucherPrintText(session, r).linesPerPage, c.lines);
        EXPECT_EQ(voucherPrintText(session, r).charactersPerInch, 12);
        // Only the file name is compared, since the temporary folder's path changes from run to
        // run.
        EXPECT_EQ(QFileInfo(voucherPrintCommand(session, r)).fileName(), QString::fromLatin1(c.command));
    }
    // The site's fifth value names a voucher command of its own, which COR then uses in place of
    // printvou.bat. The empty request passed below has the Indian layout off.
    report::setSite({site.path(), site.path(), site.filePath(QStringLiteral("print.bat")), QString(),
                     site.filePath(QStringLiteral("vouchers.sh"))});
    session.vars.compPrefix = QStringLiteral("COR");
    EXPECT_EQ(voucherPrintCommand(session, {}), site.filePath(QStringLiteral("vouchers.sh")));
    // The temporary folder goes away with the test, so the site must not keep pointing into it.
    // The checks above are EXPECT, which carry on after a failure, so this line is still reached.
    report::setSite({});
}

class VouPrintScreenTest : public VoucherPrintTest {
protected:
    // The base constructor has already stored the vouchers, and the member folder exists before
    // this body runs, so its path can go into the site.
    VouPrintScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        report::setSite({site.path(), site.path(), site.filePath(QStringLiteral("print.bat"))});
    }
    // The body runs before the members are destroyed, so the site lets go of the folder before it
    // is deleted.
    ~VouPrintScreenTest() override { report::setSite({}); }

    // The type and both dates must be in place before Command1_Click, which fills the list from
    // them.
    void show(VouPrint& w, const char* type) {
        w.Combo1->setCurrentText(QString::fromLatin1(type));
        w.Text1->setText(QStringLiteral("05-04-2024"));
        w.Text4->setText(QStringLiteral("05-04-2024"));
        w.Command1_Click();
    }
    // Grid1_Click takes no row, so the row has to be made current first.
    void pick(VouPrint& w, int row) {
        w.Grid1->setCurrent(row, 1);
        w.Grid1_Click();
    }

    QTemporaryDir site;
};

// Seven vouchers leave the nine-row list one empty row; eight or more end
// with exactly one. The type is a prefix: "JVX" lists under the journals.
TEST_F(VouPrintScreenTest, TheListEndsWithOneEmptyRowAndTakesTypesByPrefix) {
    // Vouchers 10 to 13 join 1 and 2 from the base fixture to make six. Their amounts are zero,
    // and they are listed all the same.
    for (int v = 10; v < 13; ++v)
        stored(v, "JV", "C001", 0, 0);
    stored(13, "JV", "C001", 0, 0);
    db().execute(QStringLiteral("UPDATE %1 SET VOUTYPE = 'JVX' WHERE CONTROLNO = 13").arg(table(tables::VOUFILE)));
    VouPrint w(session);
    show(w, "Journal Voucher");
    // Row 0 is the heading, so nine rows hold eight vouchers at most. Seven leave row 8 empty; the
    // eighth fills it and the grid grows to ten.
    EXPECT_EQ(w.Grid1->rows(), 9) << "six journals";
    stored(14, "JV", "C002", 0, 0);
    // Showing again rebuilds the list; were the vouchers appended instead, the count could not
    // stay at nine.
    show(w, "Journal Voucher");
    EXPECT_EQ(w.Grid1->rows(), 9) << "seven";
    EXPECT_TRUE(w.Grid1->text(8, 3).isEmpty());
    stored(15, "JV", "C002", 0, 0);
    show(w, "Journal Voucher");
    EXPECT_EQ(w.Grid1->rows(), 10) << "eight";
    EXPECT_FALSE(w.Grid1->text(8, 3).isEmpty());
    QStringList types;
    for (int row = 1; row < w.Grid1->rows(); ++row)
        types << w.Grid1->text(row, 2);
    EXPECT_TRUE(types.contains(QStringLiteral("JVX")));
}

TEST_F(VouPrintScreenTest, NeftIOnlyForBankPaymentsAndRudiForZowFirms) {
    VouPrint w(session);
    // isVisible() is false for a button in a window that isn't shown, whatever its own state, so
    // the window must be open for the checks.
    w.show();
    struct Case {
        const char* description;
        bool neft;
    };
    // The last case follows one that hides the button, and shows that the description in small
    // letters doesn't bring it back.
    for (const Case& c : {Case{"Bank Payment Voucher", true}, Case{"Journal Voucher", false},
                          Case{"Bank Receipt Voucher", false}, Case{"bank payment voucher", false}}) {
        w.Combo1->setCurrentText(QString::fromLatin1(c.description));
        EXPECT_EQ(w.Command4->isVisible(), c.neft) << c.description;
    }
    EXPECT_FALSE(w.Check2->isChecked());
    session.vars.compPrefix = QStringLiteral("ZOW");
    // The box gets its first state when the window is built, so the changed prefix needs a second
    // window.
    VouPrint zow(session);
    EXPECT_TRUE(zow.Check2->isChecked());
}

// Print needs the command that will print: its missing file is named; with
// it there the picked voucher goes to it as text.
TEST_F(VouPrintScreenTest, PrintNamesAMissingCommandElsePrintsThePick) {
    VouPrint w(session);
    show(w, "Bank Payment Voucher");
    // Two rows carry the number BPV1-0504, so the search goes by the control number in column 6.
    // Row 0 is the heading.
    int row = 1;
    while (row < w.Grid1->rows() && w.Grid1->text(row, 6) != QLatin1String("5"))
        ++row;
    pick(w, row);
    EXPECT_EQ(w.Text3->text(), QStringLiteral("BPV1-0504"));
    // The list shows the first 35 of the narration's 64 characters, which ends inside
    // "settlement".
    EXPECT_EQ(w.Grid2->text(1, 3), QStringLiteral("Payout to the client for the settle"));
    w.Command3_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Print.bat File is Missing in Program Folder!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    // The prefix is read at the click, so the same window now asks for the other command file.
    session.vars.compPrefix = QStringLiteral("QIM");
    w.Command3_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Printvou.bat File is Missing in Program Folder!"));

    // Must come after the two checks for a missing file, since from here on printvou.bat is there
    // to be run.
    const test::PrintPipe print(site.path(), QStringLiteral("printvou.bat"));
    w.Command3_Click();
    const QString text = print.printed();
    EXPECT_TRUE(text.contains(QStringLiteral("BPV1-0504"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Client Two(C002)")));
    // Voucher 7 has the amount 3, and "3.00" is no part of the picked voucher's 1000.00, 250.00 or
    // their total 1250.00, so finding it would mean that 7 was printed too.
    EXPECT_FALSE(text.contains(QStringLiteral("3.00"))) << "the other voucher of the number";
}

}  // namespace
