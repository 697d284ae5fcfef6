/*
 * Runs the trial balance from database postings to its outputs: the rows of trialRows, the printed
 * report, the grouped grid of FRmTrialNet with its workbook, and the export of TRIALFRM. The
 * fixture's constructor posts one small balanced book that nearly all expected figures derive
 * from, so a changed posting shifts many of them. sister() adds a second database whose accounts
 * join in when a request sets includeNse. Openings and nets count credit as positive, while
 * closing balances are split into a debit and a credit figure.
 */
#include "DataCase.h"
#include "SiblingOwners.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "accounts/TrialGrid.h"
#include "accounts/TrialReport.h"
#include "accounts/TrialRows.h"
#include "accounts/screens/FRmTrialNet.h"
#include "accounts/screens/LineGrid.h"
#include "accounts/screens/TRIALFRM.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include "common/SiblingDatabases.h"
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::accounts;

namespace {

// Names the owner of the sister's tables; the same name is used to create, register and fill them.
const QString kSister = QStringLiteral("NSECAP");

// A small book: openings of C001 and C002, movements on both sides of
// 01-10-2024 on NSE and BSE, a daily margin posting, bill lines balanced
// over the ledger and the stock ledger (shown under STKDIF), an account
// missing from the master and one that closes at nil.
class TrialRowsTest : public test::DatabaseTest {
protected:
    // Over the whole year BANK gets debits of 40 + 5 = 45 and credits of 100 + 25 + 60 + 5 = 190,
    // closing at 145 credit. C001 opens at 500 debit and moves 185 debit and 40 credit, closing at
    // 645 debit. All closing debits come to 659.25 (STKDIF 4.25, C001 645, ZZZ 10), as do the
    // credits (BANK 145, C002 514.25).
    TrialRowsTest() {
        account("C001", "Client One", "Sundry Debtors/Creditors", "B1");
        account("C002", "Client Two", "Sundry Debtors/Creditors", "B2");
        account("BANK", "Hdfc Bank", "Bank Accounts", {});
        account("STKDIF", "Stock Difference", "Current Assets", {});
        account("NIL", "Nil Account", "Current Assets", {});
        // Stock-ledger lines carry no account code here; this setting names the account under
        // which their sum is listed.
        db().execute(QStringLiteral("UPDATE %1 SET SHDIFFACCOUNT = 'STKDIF'").arg(table(tables::CUPARA)));
        // These two lines are listed as openings and kept out of the debit and credit sums, also
        // when the request has no first day.
        line("C001", QDate(2024, 4, 1), 500, 0, "NSE", "Op.Balance");
        line("C002", QDate(2024, 4, 1), 0, 500, "NSE", "Op.Balance");
        // The last day before the period and, two lines on, its first day: for a period from
        // 01-10-2024 the 100 is brought forward and the 40 counts as movement.
        line("C001", QDate(2024, 9, 30), 100, 0);
        line("BANK", QDate(2024, 9, 30), 0, 100);
        line("C001", QDate(2024, 10, 1), 0, 40);
        line("BANK", QDate(2024, 10, 1), 40, 0);
        // The margin pair. Leaving it out lowers C001's debit from 185 to 160 and BANK's credit
        // from 190 to 165, so the book still balances.
        line("C001", QDate(2024, 10, 15), 25, 0, "NSE", "Margin", "CDSMAR");
        line("BANK", QDate(2024, 10, 15), 0, 25, "NSE", "Margin", "CDSMAR");
        // The one pair on BSE. A request for NSE drops 60 on both sides, so BANK closes at 85
        // instead of 145.
        line("C001", QDate(2024, 10, 2), 60, 0, "BSE");
        line("BANK", QDate(2024, 10, 2), 0, 60, "BSE");
        // ZZZ has no master record, but its 10 must still be listed, or C002's credit below would
        // stand without its other side.
        line("ZZZ", QDate(2024, 10, 1), 10, 0);
        line("C002", QDate(2024, 10, 1), 0, 10);
        // The other side of this credit is in the stock ledger, on the next line. Without the
        // STKDIF row the trial balance would be out by 7.25.
        line("C002", QDate(2024, 9, 30), 0, 7.25);
        stock(QDate(2024, 9, 30), 7.25, 0);
        line("C002", QDate(2024, 10, 5), 3, 0);
        stock(QDate(2024, 10, 5), 0, 3);
        line("NIL", QDate(2024, 11, 1), 5, 0);
        line("BANK", QDate(2024, 11, 1), 0, 5);
        line("NIL", QDate(2024, 11, 2), 0, 5);
        line("BANK", QDate(2024, 11, 2), 5, 0);
    }
    // Writes the same text as main group and sub-group, so both totals of an account group show
    // equal figures. The third group stays unset until a test fills it.
    void account(const char* code, const char* name, const char* group, const QString& branch) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)},
                                    {"PAR_NAME", QString::fromLatin1(name)},
                                    {"GROUPCODE", QString::fromLatin1(group)},
                                    {"GROUPLEVEL1", QString::fromLatin1(group)},
                                    {"BRANCHIND", branch}});
    }
    void line(const char* code, QDate day, double debit, double credit, const char* exchange = "NSE",
              const char* narration = "Entry", const char* scrip = nullptr) {
        // Without a scrip an invalid QVariant is bound, which stores NULL and not an empty text.
        insert(tables::PARTYTRN, {{"PARTY_CD", QString::fromLatin1(code)},
                                  {"WDATE", day},
                                  {"EXCHANGE", QString::fromLatin1(exchange)},
                                  {"NARR", QString::fromLatin1(narration)},
                                  {"SCRIPCD", scrip ? QVariant(QString::fromLatin1(scrip)) : QVariant()},
                                  {"DEBIT", debit},
                                  {"CREDIT", credit}});
    }
    void stock(QDate day, double debit, double credit) {
        insert(tables::CUSTOCKTRN, {{"WDATE", day}, {"EXCHANGE", "NSE"}, {"DEBIT", debit}, {"CREDIT", credit}});
    }
    // The sister keeps its books differently: openings stand in OP_BAL of the master instead of in
    // a ledger line, the ledger has no exchange column filled, and the stock ledger dates its
    // lines in SDATE. Call this before a request with includeNse, since the session learns of the
    // sister in the last step.
    void sister() {
        test::makeSiblingOwner(db(), test::SiblingKind::CapitalMarket, kSister);
        test::registerSibling(db(), QStringLiteral("NSE"), QStringLiteral("NSELINK"), kSister);
        const auto master = [&](const char* code, const char* branch, double opening) {
            test::insertInto(db(), kSister, QStringLiteral("PARTYMST"),
                             {{"PAR_CODE", QString::fromLatin1(code)},
                              {"PAR_NAME", QStringLiteral("Sister %1").arg(QLatin1String(code))},
                              {"GROUPCODE", "Sundry Debtors/Creditors"},
                              {"BRANCHIND", QString::fromLatin1(branch)},
                              {"OP_BAL", opening}});
        };
        master("S001", "B1", 30);
        // The same code as in the own book but in another branch: a branch filter has to test each
        // book's own master, while without a filter both are added into one row.
        master("C001", "B2", 0);
        const auto ledger = [&](const char* code, QDate day, double debit, double credit) {
            test::insertInto(db(), kSister, QStringLiteral("PARTYTRN"),
                             {{"PARTY_CD", QString::fromLatin1(code)},
                              {"WDATE", day},
                              {"DEBIT", debit},
                              {"CREDIT", credit},
                              {"NARR", "Bill"}});
        };
        ledger("S001", QDate(2024, 9, 30), 20, 0);
        ledger("C001", QDate(2024, 10, 10), 0, 5);
        // Has to name the same account as the own settings; a differing one makes a joint trial
        // balance refuse.
        test::insertInto(db(), kSister, QStringLiteral("PARA"), {{"SHDIFFACCOUNT", "STKDIF"}});
        test::insertInto(db(), kSister, QStringLiteral("STOCKTRN"),
                         {{"SDATE", QDate(2024, 9, 30)}, {"DEBIT", 1.5}, {"CREDIT", 0}});
        // Read after the sister has been registered, as an earlier reading would not contain it.
        session.siblings = SiblingDatabases::read(session);
    }

    static TrialRequest asOn() {
        TrialRequest r;
        r.to = QDate(2025, 3, 31);
        return r;
    }
    static TrialRequest fromOctober() {
        TrialRequest r = asOn();
        r.period = true;
        r.from = QDate(2024, 10, 1);
        return r;
    }
    // "code opening debit credit | final debit final credit" of every row.
    QStringList shown(const TrialRequest& r) {
        // Paise::text() gives two decimals, so 7.25 and 0.00 compare exactly as text. The opening
        // is signed; the two closing figures are not.
        QStringList out;
        for (const TrialRow& row : trialRows(session, r))
            out << QStringLiteral("%1 %2 %3 %4 | %5 %6")
                       .arg(row.code, row.opening.text(), row.debit.text(), row.credit.text(), row.finalDebit().text(),
                            row.finalCredit().text());
        return out;
    }
    // Debit less credit over all rows; zero means that the trial balance agrees.
    static Paise difference(const QList<TrialRow>& rows) {
        Paise d;
        for (const TrialRow& row : rows)
            d += row.finalDebit() - row.finalCredit();
        return d;
    }
};

// Runs one book through eight requests. The closing balance of an account must be the same as on
// the end date and for a period up to it; only the split between opening and movement differs.
// C001 shows this: -500 with 185 debit against -600 with 85 debit, both closing at 645 debit.
TEST_F(TrialRowsTest, OpeningsMovementsAndTheStockLedgerByMode) {
    TrialRequest noMargin = asOn();
    noMargin.showMargin = false;
    TrialRequest nse = asOn();
    nse.exchange = QStringLiteral("NSE");
    // Only C001 belongs to B1. Accounts without a branch drop out, and so does the stock
    // difference.
    TrialRequest branch = fromOctober();
    branch.branch = QStringLiteral("B1");
    // Based on the October period, yet C001 shows -500 and not -600: only true openings count in
    // this mode, not what was posted before the first day.
    TrialRequest openingOnly = fromOctober();
    openingOnly.openingOnly = true;
    TrialRequest withNil = asOn();
    withNil.ignoreNil = false;
    // Built without asOn() but with the same end date; NIL is in the same group and is left out
    // because its 5 debit and 5 credit cancel.
    TrialRequest yearEnd;
    yearEnd.to = QDate(2025, 3, 31);
    yearEnd.group = QStringLiteral("Current Assets");
    struct Case {
        const char* what;
        TrialRequest request;
        QStringList rows;
    } cases[] = {
        {"as on: openings apart, every other posting in the period's sums",
         asOn(),
         {"BANK 0.00 45.00 190.00 | 0.00 145.00", "STKDIF 0.00 7.25 3.00 | 4.25 0.00",
          "C001 -500.00 185.00 40.00 | 645.00 0.00", "C002 500.00 3.00 17.25 | 0.00 514.25",
          "ZZZ 0.00 10.00 0.00 | 10.00 0.00"}},
        {"a period brings forward the ledger and the stock ledger before its first day",
         fromOctober(),
         {"BANK 100.00 45.00 90.00 | 0.00 145.00", "STKDIF -7.25 0.00 3.00 | 4.25 0.00",
          "C001 -600.00 85.00 40.00 | 645.00 0.00", "C002 507.25 3.00 10.00 | 0.00 514.25",
          "ZZZ 0.00 10.00 0.00 | 10.00 0.00"}},
        {"without the margin, on both sides",
         noMargin,
         {"BANK 0.00 45.00 165.00 | 0.00 120.00", "STKDIF 0.00 7.25 3.00 | 4.25 0.00",
          "C001 -500.00 160.00 40.00 | 620.00 0.00", "C002 500.00 3.00 17.25 | 0.00 514.25",
          "ZZZ 0.00 10.00 0.00 | 10.00 0.00"}},
        {"one exchange",
         nse,
         {"BANK 0.00 45.00 130.00 | 0.00 85.00", "STKDIF 0.00 7.25 3.00 | 4.25 0.00",
          "C001 -500.00 125.00 40.00 | 585.00 0.00", "C002 500.00 3.00 17.25 | 0.00 514.25",
          "ZZZ 0.00 10.00 0.00 | 10.00 0.00"}},
        {"one branch", branch, {"C001 -600.00 85.00 40.00 | 645.00 0.00"}},
        {"opening only", openingOnly, {"C001 -500.00 0.00 0.00 | 500.00 0.00", "C002 500.00 0.00 0.00 | 0.00 500.00"}},
        {"one group, the nil account left out", yearEnd, {"STKDIF 0.00 7.25 3.00 | 4.25 0.00"}},
        {"nil balances kept",
         withNil,
         {"BANK 0.00 45.00 190.00 | 0.00 145.00", "NIL 0.00 5.00 5.00 | 0.00 0.00", "STKDIF 0.00 7.25 3.00 | 4.25 0.00",
          "C001 -500.00 185.00 40.00 | 645.00 0.00", "C002 500.00 3.00 17.25 | 0.00 514.25",
          "ZZZ 0.00 10.00 0.00 | 10.00 0.00"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.request), c.rows) << c.what;
    const QList<TrialRow> all = trialRows(session, asOn());
    EXPECT_EQ(difference(all), Paise{}) << "bills balance over the ledger and the stock ledger together";
    // Rows come in group order, and the empty group of ZZZ puts it last.
    EXPECT_TRUE(all.last().gr.isEmpty()) << "a code missing from the master is listed with empty groups";
}

TEST_F(TrialRowsTest, TheSisterIsBroughtForwardAndFilteredInEveryMode) {
    sister();
    TrialRequest period = fromOctober();
    period.includeNse = true;
    period.branch = QStringLiteral("B1");
    // S001 opens at 30 credit and has a debit of 20 on 30-09-2024, which leaves 10 credit brought
    // forward.
    EXPECT_EQ(shown(period),
              (QStringList{"C001 -600.00 85.00 40.00 | 645.00 0.00", "S001 10.00 0.00 0.00 | 0.00 10.00"}))
        << "the sister's C001 is of another branch; S001's debit before the period is brought forward";
    period.branch.clear();
    period.ignoreNil = false;
    QStringList rows = shown(period);
    // The own 7.25 and the sister's 1.5 are brought forward together as -8.75; the credit of 3
    // leaves 5.75 debit.
    EXPECT_TRUE(rows.contains("STKDIF -8.75 0.00 3.00 | 5.75 0.00")) << rows.join('\n').toStdString();
    // The sister's credit of 5 joins the own 40 in one row for C001: 600 + 85 - 45 = 640 debit.
    EXPECT_TRUE(rows.contains("C001 -600.00 85.00 45.00 | 640.00 0.00")) << rows.join('\n').toStdString();
    TrialRequest openings = asOn();
    openings.includeNse = true;
    openings.openingOnly = true;
    // The sister's C001 is of this branch too, but its opening is 0 and nil rows are left out, so
    // only the own C002 remains.
    openings.branch = QStringLiteral("B2");
    EXPECT_EQ(shown(openings), QStringList{"C002 500.00 0.00 0.00 | 0.00 500.00"});
    // The sister's settings now name two different stock difference accounts, so its stock lines
    // can't be put under one account and the joint request is refused. Without the sister the same
    // request still works.
    test::insertInto(db(), kSister, QStringLiteral("PARA"), {{"SHDIFFACCOUNT", "OTHER"}});
    EXPECT_THROW(trialRows(session, period), TrialRefused);
    period.includeNse = false;
    EXPECT_NO_THROW(trialRows(session, period));
}

// The account head master writes a third group name; the trial balance used
// to leave it empty on every line, here and in the sister's rows.
TEST_F(TrialRowsTest, TheThirdGroupNameComesFromTheAccountMaster) {
    sister();
    db().execute(
        QStringLiteral("UPDATE %1 SET GROUPLEVEL2 = 'Retail' WHERE PAR_CODE = 'C001'").arg(table(tables::CUPARTYMST)));
    // The table name comes from the session's sibling entry, so sister() must have run before this
    // line.
    db().execute(QStringLiteral("UPDATE %1 SET GROUPLEVEL2 = 'Sister Desk' WHERE PAR_CODE = 'S001'")
                     .arg(session.siblings.of(QStringLiteral("NSE"))->table(QStringLiteral("PARTYMST"))));
    TrialRequest r = asOn();
    r.includeNse = true;
    QStringList groups;
    for (const TrialRow& row : trialRows(session, r))
        groups << row.code + ':' + row.gr2;
    // C001 is in both books and keeps the third group of the own master, although the sister's
    // record has none.
    EXPECT_EQ(groups, (QStringList{"BANK:", "STKDIF:", "C001:Retail", "C002:", "S001:Sister Desk", "ZZZ:"}));
    FRmTrialNet window(session);
    // The window draws what its request holds, so the request is set before the click.
    window.request = asOn();
    ASSERT_TRUE(window.Command5_Click());
    QStringList shown;
    // gridRowOfLine turns a line index into the grid's own row number, here that of the first line
    // after the header rows. The request leaves the sister out, so S001 with its third group does
    // not appear.
    for (int row = gridRowOfLine(kTrialGridHeaderRows); row < window.Grid1->rows(); ++row)
        if (!window.Grid1->text(row, 3).isEmpty())
            shown << window.Grid1->text(row, 4) + ':' + window.Grid1->text(row, 3);
    EXPECT_EQ(shown, QStringList{"C001:Retail"}) << "the grid's third group column";
}

// The report groups and totals by the third group within each sub-group,
// whatever order the account names would give; the grouped grid keeps its
// order by name.
TEST_F(TrialRowsTest, TheReportTotalsEachThirdGroupWithinItsSubGroup) {
    session.vars.companyName = QStringLiteral("Velto Demo Traders");
    // By name, Client Three comes between Client One and Client Two. With C001 and C002 in Retail
    // and C003 in Desk, the order by name splits Retail in two, which the report has to bring
    // together again for one total.
    account("C003", "Client Three", "Sundry Debtors/Creditors", "B1");
    line("C003", QDate(2024, 10, 3), 12, 0);
    line("BANK", QDate(2024, 10, 3), 0, 12);
    for (const auto& [code, third] : {std::pair{"C001", "Retail"}, {"C002", "Retail"}, {"C003", "Desk"}})
        db().execute(QStringLiteral("UPDATE %1 SET GROUPLEVEL2 = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                     {QString::fromLatin1(third), QString::fromLatin1(code)});
    // Taken before the report is compared, to pin the order by name that the grid relies on.
    QStringList byName;
    for (const TrialRow& row : trialRows(session, asOn()))
        byName << row.code;
    EXPECT_EQ(byName, (QStringList{"BANK", "STKDIF", "C001", "C003", "C002", "ZZZ"})) << "the grid's order";
    test::DataCase(QStringLiteral("accounts/trial/third-groups"))
        .expectText("expected.txt", trialBalanceReport(session, asOn())->text(kTrialText));
}

TEST_F(TrialRowsTest, TheReportAndTheGroupedGridShowTheRowsWithTheirTotals) {
    // The name is printed in the heading, so it must agree with the expected text kept for this
    // case.
    session.vars.companyName = QStringLiteral("Velto Demo Traders");
    test::DataCase(QStringLiteral("accounts/trial/as-on"))
        .expectText("expected.txt", trialBalanceReport(session, asOn())->text(kTrialText));
    FRmTrialNet window(session);
    window.request = asOn();
    ASSERT_TRUE(window.Command5_Click());
    const grid::Grid& g = *window.Grid1;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Trail Report"));
    EXPECT_EQ(g.text(gridRowOfLine(0), 1), QStringLiteral("Velto Demo Traders"));
    EXPECT_EQ(g.text(gridRowOfLine(2), 1), QStringLiteral("Trial Balance As On 31-03-2025"));
    // "name|opening|closing credit" from the first account row, by the report's rows.
    QStringList shown;
    // Columns 5, 6 and 10 are name or caption, opening and closing credit. ZZZ shows an empty name
    // since it has no master record, and the last row has an empty opening because the difference
    // fills one cell only.
    for (int row = gridRowOfLine(kTrialGridHeaderRows); row < g.rows(); ++row)
        shown << (g.text(row, 5) + '|' + g.text(row, 6) + '|' + g.text(row, 10));
    EXPECT_EQ(shown,
              (QStringList{
                  "Hdfc Bank|0|145", "* Group Totals-Bank Accounts|0|145", "* Main Group Totals-Bank Accounts|0|145",
                  "Stock Difference|0|0", "* Group Totals-Current Assets|0|0", "* Main Group Totals-Current Assets|0|0",
                  "Client One|-500|0", "Client Two|500|514.25", "* Group Totals-Sundry Debtors/Creditors|0|514.25",
                  "* Main Group Totals-Sundry Debtors/Creditors|0|514.25", "|0|0", "* Group Totals-|0|0",
                  "* Main Group Totals-|0|0", "||", "* Grand Totals |0|659.25", "||", "* Trial Difference ||0"}));
    // The cell holds 145 as its value and shows it with two decimals; the list above compares the
    // values.
    EXPECT_EQ(g.displayText(gridRowOfLine(kTrialGridHeaderRows), 10), QStringLiteral("145.00"));
    EXPECT_TRUE(g.cellFont(gridRowOfLine(6), 1).bold());
    EXPECT_FALSE(g.cellFont(g.rows() - 1, 5).bold()) << "the trial difference";
    ASSERT_TRUE(window.Command5_Click()) << "Show(F8) draws the same grid again";
    // Counted from the end: the difference is last, an empty row stands before it and the grand
    // totals before that.
    EXPECT_EQ(g.text(g.rows() - 3, 5), QStringLiteral("* Grand Totals "));

    // The workbook holds the header rows from its first row, without the margin column.
    QTemporaryDir folder;
    report::setSite({folder.path(), folder.filePath(QStringLiteral("print")), QString(), folder.path()});
    // The folder `missing` does not exist, so the workbook can't be written there and the window
    // must not report success.
    dialogs.files.push_back(folder.filePath(QStringLiteral("missing/TrialDetail.xlsx")));
    window.Command8_Click();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_FALSE(dialogs.last().text.startsWith(QStringLiteral("File Successfully Exported"))) << "nothing was written";
    const QString book = folder.filePath(QStringLiteral("TrialDetail 31-03-2025.xlsx"));
    dialogs.files.push_back(book);
    window.Command8_Click();
    // The second proposal, as the failed attempt opened the chooser first. The name is made from
    // TrialDetail and the end date, in the export folder.
    EXPECT_EQ(dialogs.chooserStarts.value(1), book);
    // Reset while the temporary folder still exists, as the site would otherwise go on naming a
    // removed folder.
    report::setSite({});
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Successfully Exported : ") + book);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    const QJsonArray sheet = test::spreadsheetRows(book);
    // Five header rows and 17 lines: three each for the bank, stock difference and ZZZ groups,
    // four for the debtors, and four for the grand totals and the difference with their spacers.
    ASSERT_EQ(sheet.size(), 22);
    EXPECT_EQ(sheet[0].toArray()[0].toString(), QStringLiteral("Velto Demo Traders"));
    EXPECT_EQ(sheet[4].toArray()[0].toString(), QStringLiteral("Group"));
    // The workbook leaves out the grid's column 0, so each index is one lower than in the grid:
    // the code is at 3, the total debit at 6 and the closing credit at 9.
    const QJsonArray bank = sheet[5].toArray();
    EXPECT_EQ(bank[3].toString(), QStringLiteral("BANK"));
    EXPECT_EQ(bank[6].toDouble(), 45);
    EXPECT_EQ(bank[9].toDouble(), 145);
    EXPECT_EQ(sheet[21].toArray()[9].toDouble(), 0);
}

TEST_F(TrialRowsTest, ExportTellsSuccessOnlyOfAWrittenReport) {
    QTemporaryDir site;
    report::setSite({site.path(), site.filePath("print"), QString(), site.filePath("exports")});
    TRIALFRM window(session);
    EXPECT_EQ(window.Combo1->currentText(), QStringLiteral("All"));
    // Chooses the period form, in which Text1 is the first day and Text2 the last.
    window.Option2->setChecked(true);
    // February has no 31st, so the export has to stop with a message and must not claim success.
    window.Text1->setText(QStringLiteral("31-02-2024"));
    window.Command3->click();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_NE(dialogs.last().text, QStringLiteral("Report Exported Successfully!"));
    sister();
    // Gives the sister two differing stock difference accounts, so the request is refused once
    // Check3 brings the sister in.
    test::insertInto(db(), kSister, QStringLiteral("PARA"), {{"SHDIFFACCOUNT", "OTHER"}});
    window.Text1->setText(QStringLiteral("01-10-2024"));
    window.Text2->setText(QStringLiteral("31-03-2025"));
    window.Check3->setChecked(true);
    window.Command3->click();
    EXPECT_NE(dialogs.last().text, QStringLiteral("Report Exported Successfully!"));
    // Without the sister the same dates give a report, so the refusal above came from its settings
    // and not from the period.
    window.Check3->setChecked(false);
    // Asked for its file, proposed under its name and date: it used to
    // replace the one "report.txt" every other report's export wrote.
    const QString file = site.filePath("exports/Trial Balance 31-03-2025.txt");
    dialogs.files.push_back(file);
    // Cleared so that the comparison below sees this export's proposal alone.
    dialogs.chooserStarts.clear();
    window.Command3->click();
    EXPECT_EQ(dialogs.chooserStarts, QStringList{file});
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Report Exported Successfully!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
    EXPECT_TRUE(test::read(file).contains("Trial Balance from 01-10-2024 to 31-03-2025"));
    EXPECT_FALSE(QFile::exists(site.filePath("print/report.txt")));
    // The count is taken before the cancelled export, as the messages of the earlier attempts are
    // still in the list.
    const size_t said = dialogs.messages.size();
    dialogs.files.push_back(QString());
    window.Command3->click();
    EXPECT_EQ(dialogs.messages.size(), said) << "cancelled: nothing said";
    report::setSite({});
}

}  // namespace
