/*
 * Checks the balance sheet, the profit and loss account and the lists of debtors on books posted
 * by each test. The reports come in two forms: some return a filled result with totals, others
 * return rows that open hands one by one to a callback, which the tests turn into short strings.
 * The sign of an amount depends on the report: the profit and loss and balance sheet statements
 * and the age-wise list show debits owed as minus, while the debtors list keeps debit and credit
 * in two columns.
 */
#include "LedgerBook.h"
#include "accounts/DebtorsLists.h"
#include "accounts/FinalAccounts.h"
#include "common/SiblingDatabases.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::test {
namespace {

class FinalAccountsTest : public LedgerBook {};

TEST_F(FinalAccountsTest, TheGridSplitsClientsBySignAndShowsWhatCountsNowhereAsADifference) {
    account("D1", "DEBTOR", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("K1", "CREDITOR", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("Z1", "SQUARE", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("INC", "INCOME", "Revenue", "Income");
    account("EXP", "EXPENSE", "Expenditure", "Office");
    // The blanks after the name are deliberate: the grid must still put the amount under "Loans".
    account("LOAN", "BANK LOAN", "Loans  ", "Loans");
    account("BANKS", "BANK OD", "Bank Accounts", "Banks");  // a main group outside the fixed table
    const QDate day(2024, 5, 2);
    // Each exchange balances by itself, NSE at 110 and BSE at 1500 on either side. That is what
    // lets the BSE statement below net to zero once the code without a master row is counted.
    post(day, {line("D1", "NSE", 100, 0), line("K1", "NSE", 0, 40), line("Z1", "NSE", 10, 10),
               line("BANKS", "NSE", 0, 60), line("INC", "BSE", 0, 500), line("EXP", "BSE", 300, 0),
               line("LOAN", "BSE", 0, 1000), line("NOMASTER", "BSE", 200, 0), line("BANKS", "BSE", 1000, 0)});
    // The empty first date leaves the range open at its start.
    const auto grid = accounts::balanceSheetGrid(session, {{}, QDate(2025, 3, 31)});
    EXPECT_EQ(grid.amountOf("Sundry Debtors"), Paise::fromAmount(100));
    EXPECT_EQ(grid.amountOf("Sundry Creditors"), Paise::fromAmount(40));
    EXPECT_EQ(grid.amountOf("Profit/Loss A/c"), Paise::fromAmount(200));
    EXPECT_EQ(grid.amountOf("Loans"), Paise::fromAmount(1000));
    // Sundry creditors 40, profit 500 - 300 = 200 and loans 1000 make 1240. The assets are D1's
    // 100 alone, because clients are split by the sign of each balance and Z1 nets to zero.
    EXPECT_EQ(grid.liabilities, Paise::fromAmount(1240));
    EXPECT_EQ(grid.assets, Paise::fromAmount(100));
    // BANKS has a net debit of 1000 - 60 = 940 and NOMASTER one of 200. Together they are the 1140
    // by which the two sides differ.
    EXPECT_EQ(grid.difference, Paise::fromAmount(1140));  // the bank group and the code missing from the master
    // The window lists the code the master lacks as the statement does, and
    // opens it as a group: it used to show only the difference.
    EXPECT_EQ(grid.notInMaster, Paise::fromAmount(-200));
    // The missing code can be opened step by step like a real group: first the main group, then a
    // sub-group with a fixed key, then the code itself.
    const auto unmastered = accounts::subGroupsOf(session, {{}, day}, accounts::kNotInMaster);
    ASSERT_EQ(unmastered.lines.size(), 1);
    EXPECT_EQ(unmastered.lines[0].key, accounts::kNoSubGroup);
    EXPECT_EQ(unmastered.debit, Paise::fromAmount(200));
    const auto codesMissing = accounts::accountsOf(session, {{}, day}, accounts::kNoSubGroup, accounts::kNotInMaster);
    ASSERT_EQ(codesMissing.lines.size(), 1);
    EXPECT_EQ(codesMissing.lines[0].key, "NOMASTER");
    EXPECT_EQ(codesMissing.lines[0].debit, Paise::fromAmount(200));
    // The key for a missing sub-group must be read together with its main group, or NOMASTER would
    // turn up under Revenue as well.
    EXPECT_TRUE(accounts::accountsOf(session, {{}, day}, accounts::kNoSubGroup, "Revenue").lines.isEmpty());
    QStringList profitLoss;
    accounts::profitLossRows(session, "BSE", QDate(2025, 3, 31)).open([&](const QVariantList& row) {
        profitLoss << QStringLiteral("%1|%2|%3").arg(row[0].toString(), row[1].toString()).arg(row[2].toDouble());
    });
    // The missing code is listed so that it can be seen, with its debit as -200, but it does not
    // enter the result checked next: 500 - 300 = 200.
    EXPECT_EQ(profitLoss,
              (QStringList{"Expenditure|Expense|300", "Revenue|Income|500", "Not in Account Master|NOMASTER|-200"}));
    EXPECT_EQ(accounts::profitLossResult(session, "BSE", QDate(2025, 3, 31)), Paise::fromAmount(200))
        << "the result of the Revenue and Expenditure accounts alone";
    // The statement lists by the master: the code it lacks comes in a group
    // of its own, so that the exchange's statement still nets to nothing.
    QStringList missing;
    Paise statement;
    // With credits as plus, the statement adds up as 1000 for the loan, -1000 for the bank, -200
    // for NOMASTER and 200 of profit, which is zero.
    accounts::balanceSheetRows(session, "BSE", QDate(2025, 3, 31)).open([&](const QVariantList& row) {
        statement += Paise::fromAmount(row[3].toDouble());
        if (row[0].toString() == accounts::kNotInMaster)
            missing << QStringLiteral("%1|%2|%3").arg(row[1].toString(), row[2].toString()).arg(row[3].toDouble());
    });
    EXPECT_EQ(missing, QStringList{"|NOMASTER|-200"});
    EXPECT_EQ(statement, Paise{});
    // A range starting after the posting shows nothing.
    EXPECT_EQ(accounts::balanceSheetGrid(session, {QDate(2024, 6, 1), QDate(2025, 3, 31)}).liabilities, Paise{});

    // Drill-down: the clients' sub-group nets debtors and creditors.
    const auto groups = accounts::subGroupsOf(session, {{}, day}, "Sundry Debtors/Creditors");
    ASSERT_EQ(groups.lines.size(), 1);
    // Unlike the grid, the sub-group is one balance: 100 - 40 = 60 on the debit side.
    EXPECT_EQ(groups.lines[0].debit, Paise::fromAmount(60));
    const auto clients = accounts::accountsOf(session, {{}, day}, "Sundry Debtors/Creditors");
    QStringList codes;
    // Debit less credit, so a debtor is positive here, the opposite of the statement rows above.
    // Z1 is listed although it nets to zero.
    for (const auto& l : clients.lines)
        codes << l.key + ":" + (l.debit - l.credit).text();
    EXPECT_EQ(codes, QStringList({"D1:100.00", "K1:-40.00", "Z1:0.00"}));
    // The totals add each side by itself and are not netted, so they agree with the debtors and
    // creditors of the grid.
    EXPECT_EQ(clients.debit, Paise::fromAmount(100));
    EXPECT_EQ(clients.credit, Paise::fromAmount(40));
}

// Two codes with one name must give one row, and a Revenue account that ends in debit must move to
// the expense side.
TEST_F(FinalAccountsTest, ProfitAndLossNetsNamesLeavesOpeningsOutAndKeepsNullAmounts) {
    account("INC1", "brokerage income", "Revenue", "Income");
    account("INC2", "brokerage income", "Revenue", "Income");
    account("DISC", "discount given", "Revenue", "Income");
    account("RENT", "RENT", "Expenditure", "Office");
    account("BANK", "BANK", "Current Assets", "Bank");
    opening("RENT", "NSE", -999);  // an opening on an expense head never counts
    post({2024, 6, 1}, {line("INC1", "NSE", 0, 300), line("INC2", "NSE", 0, 200), line("DISC", "BSE", 80, 0),
                        line("RENT", "NSE", 150, 0), line("BANK", "NSE", 350, 0), line("BANK", "BSE", 0, 80)});
    // Credits only, its debits null: still listed.
    db().execute(
        QStringLiteral("UPDATE %1 SET DEBIT = NULL WHERE PARTY_CD IN ('INC1', 'INC2')").arg(table(tables::PARTYTRN)));
    // In SQL a credit less a null debit is null, so the two income accounts would lose their
    // amounts if null were not taken as zero.
    QStringList rows;
    accounts::profitLossRows(session, "All", QDate(2025, 3, 31)).open([&](const QVariantList& row) {
        rows << QStringLiteral("%1|%2|%3").arg(row[0].toString(), row[1].toString()).arg(row[2].toDouble());
    });
    // The incomes of 300 and 200 share a name and become one row of 500. The discount, a Revenue
    // account with a debit of 80, is listed under Expenditure. The rent is 150, without the
    // opening of -999.
    EXPECT_EQ(rows,
              QStringList({"Expenditure|Discount Given|80", "Expenditure|Rent|150", "Revenue|Brokerage Income|500"}));
    // NSE alone: 500 - 150 = 350. The discount was posted on BSE and does not count.
    EXPECT_EQ(accounts::profitLossResult(session, "NSE", QDate(2025, 3, 31)), Paise::fromAmount(350));
}

// The amounts are chosen to lie close to the limits: A1 is a paisa above 1000, A2 is exactly 1000
// in credit, A3 changes sign between its two dates and A4 nets to zero.
TEST_F(FinalAccountsTest, DebtorsListFiltersAndAgeBands) {
    for (const char* code : {"A1", "A2", "A3", "A4"})
        account(code, QStringLiteral("CLIENT %1").arg(code), "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("SM-1", "SM-MARGIN", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("BANK", "BANK", "Current Assets", "Bank");
    post({2015, 3, 30}, {line("A1", "NSE", 1000.01, 0), line("A2", "NSE", 0, 1000), line("A3", "NSE", 0, 200),
                         line("SM-1", "NSE", 0, 5000), line("BANK", "NSE", 5199.99, 0)});
    post({2014, 10, 1}, {line("A3", "NSE", 700, 0), line("A4", "BSE", 10, 0), line("BANK", "NSE", 0, 700),
                         line("BANK", "BSE", 0, 10)});
    // The credit of 10 cancels A4's debit of 10 on BSE. Counted from both the master and the line
    // it would be 20, and A4 would appear as a creditor of 10.
    opening("A4", "NSE", 10);  // OPBAL and its "Op.Balance" line, counted once
    // The request is taken by value, so setting the date does not alter the caller's copy. Columns
    // 4 and 5 are the debit and the credit balance.
    auto list = [&](accounts::DebtorsRequest r) {
        r.asOn = QDate(2015, 3, 31);
        QStringList out;
        accounts::debtorsList(session, r).open([&](const QVariantList& row) {
            out << QStringLiteral("%1 %2 %3").arg(row[1].toString()).arg(row[4].toDouble()).arg(row[5].toDouble());
        });
        return out;
    };
    EXPECT_EQ(list({}), QStringList({"A1 1000.01 0", "A2 0 1000", "A3 500 0"}));  // A4 nets to zero, SM- left out
    accounts::DebtorsRequest filtered;
    filtered.filterValue = "1000";
    // The filter of 1000 keeps A1 at 1000.01 and drops A3 at 500 as well as A2 with its credit of
    // 1000.
    EXPECT_EQ(list(filtered), QStringList({"A1 1000.01 0"}));
    accounts::DebtorsRequest creditors;
    creditors.side = accounts::DebtorSide::Creditors;
    creditors.showMarginCodes = true;
    // A3 has a credit of 200 but owes 500 in all, so it is no creditor. SM-1 appears only because
    // margin codes are asked for.
    EXPECT_EQ(list(creditors), QStringList({"A2 0 1000", "SM-1 0 5000"}));

    // Counting both end days, the bands are 3, 3, 3, 16, 16, 31 and 91 days long, and the last has
    // no first date. Each ends the day before the newer one begins, so a posting falls into
    // exactly one band.
    const auto bands = accounts::ageBands(QDate(2015, 3, 31));
    QStringList texts;
    for (const auto& b : bands)
        texts << b.first.toString("dd-MM-yyyy") + ".." + b.last.toString("dd-MM-yyyy");
    EXPECT_EQ(texts, QStringList({"29-03-2015..31-03-2015", "26-03-2015..28-03-2015", "23-03-2015..25-03-2015",
                                  "07-03-2015..22-03-2015", "19-02-2015..06-03-2015", "19-01-2015..18-02-2015",
                                  "20-10-2014..18-01-2015", "..19-10-2014"}));
    QStringList aged;
    // Column 4 is the balance, column 5 the newest band and column 12 the oldest. A1's debit of 30
    // March falls in the newest, A3's of 1 October 2014 in the oldest.
    accounts::ageWiseList(session, {QDate(2015, 3, 31), "NSE", false}).open([&](const QVariantList& row) {
        aged << QStringLiteral("%1 %2 %3 %4")
                    .arg(row[2].toString())
                    .arg(row[4].toDouble())
                    .arg(row[5].toDouble())
                    .arg(row[12].toDouble());
    });
    // A3: +200 recent and -700 old: the recent band clipped to 0.
    EXPECT_EQ(aged, QStringList({"A1 -1000.01 -1000.01 0", "A3 -500 0 -700"}));
}

// Opening balances come from the master alone, the "Op.Balance" line left
// out; a line without a narration (a voucher's contra line) counts as every
// other line does.
TEST_F(FinalAccountsTest, TheDebtorsListCountsLinesWithoutANarration) {
    account("A1", "CLIENT A1", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("BANK", "BANK", "Current Assets", "Bank");
    // The second A1 line has a null narration. In SQL a NOT LIKE test on null is not true, so a
    // plain test for the opening line would drop it and lose 300.
    post({2015, 3, 2}, {line("A1", "NSE", 400, 0), line("A1", "NSE", 300, 0, {}, {}), line("BANK", "NSE", 0, 700)});
    opening("A1", "NSE", -50);
    accounts::DebtorsRequest r;
    r.asOn = QDate(2015, 3, 31);
    QStringList listed;
    accounts::debtorsList(session, r).open([&](const QVariantList& row) {
        listed << QStringLiteral("%1 %2 %3").arg(row[1].toString()).arg(row[4].toDouble()).arg(row[5].toDouble());
    });
    // 400 + 300 + 50 = 750. Without the line that has no narration it would be 450, and with the
    // opening counted twice 800.
    EXPECT_EQ(listed, QStringList{"A1 750 0"});
}

// The NSE cash ledger of the installation as a real second owner, registered
// in SYSTEM.DBMAST as the start-up reads it.
TEST_F(FinalAccountsTest, DebtorsWithTheSiblingsCapitalBalancesMergedOrApart) {
    account("A1", "CLIENT A1", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("A2", "CLIENT A2", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("BANK", "BANK", "Current Assets", "Bank");
    post({2015, 3, 2}, {line("A1", "NSE", 1500, 0), line("A2", "NSE", 0, 400), line("BANK", "NSE", 0, 1100)});
    const QString sibling = QStringLiteral("NSECASH");
    auto& dialect = db().dialect();
    dialect.createOwner(db(), sibling);
    // The column types are taken from the session's own ledger, so the second table has the same
    // shape and can be read in the same way.
    dialect.createTable(db(), sibling, QStringLiteral("PARTYTRN"),
                        dialect.columnTypes(db(), session.owner(tables::PARTYTRN), QStringLiteral("PARTYTRN")));
    const QString siblingLedger = db::qualified(sibling, QStringLiteral("PARTYTRN"));
    // Three kinds of line: a receipt that counts, a margin line that must stay out, and an opening
    // line that must count here although the session's own ledger leaves such lines out.
    for (const auto& [code, debit, credit, bill, narration] :
         {std::tuple{"A1", 0.0, 300.0, "BRV9", "Receipt"}, std::tuple{"A2", 0.0, 50.0, "F&OMarg", "Margin"},
          std::tuple{"A2", 0.0, 25.0, "OPN", "Op.Balance"}})
        db().execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, WDATE, EXCHANGE, DEBIT, CREDIT, BILLNO, NARR) "
                                    "VALUES (?, ?, 'NSE', ?, ?, ?, ?)")
                         .arg(siblingLedger),
                     {code, QDate(2015, 3, 3), debit, credit, bill, narration});
    dialect.createOwner(db(), QStringLiteral("SYSTEM"));
    dialect.createTable(
        db(), QStringLiteral("SYSTEM"), QStringLiteral("DBMAST"),
        db::parseColumnList(
            QStringLiteral("(EXCHANGE VARCHAR2(10), SEP_DB VARCHAR2(1), LINKNAME VARCHAR2(30), DBUSER VARCHAR2(30))")));
    db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, SEP_DB, LINKNAME, DBUSER) VALUES ('NSE', 'Y', ?, ?)")
                     .arg(session.table(tables::DBMAST)),
                 {sibling, sibling});
    // Has to follow the insert above: the siblings are read from DBMAST at this point, and a row
    // added later would not be in the session.
    session.siblings = SiblingDatabases::read(session);
    // The name in column 2 is kept in the text as well, since it is what tells the capital row
    // from the client's own row when the two are not merged.
    auto list = [&](bool merge, const QString& filter) {
        accounts::DebtorsRequest r;
        r.asOn = QDate(2015, 3, 31);
        r.includeCapital = true;
        r.mergeWithCode = merge;
        r.filterValue = filter;
        QStringList out;
        accounts::debtorsList(session, r).open([&](const QVariantList& row) {
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(row[1].toString(), row[2].toString())
                       .arg(row[4].toDouble())
                       .arg(row[5].toDouble());
        });
        return out;
    };
    // The sibling's margin line stays out; its "Op.Bal" lines count, as it keeps no master of its own.
    EXPECT_EQ(list(true, {}), QStringList({"A1|CLIENT A1|1200|0", "A2|CLIENT A2|0|425"}));
    EXPECT_EQ(list(false, {}), QStringList({"A1|CLIENT A1|1500|0", "A1|CLIENT A1- Capital Code|0|300",
                                            "A2|CLIENT A2|0|400", "A2|CLIENT A2- Capital Code|0|25"}));
    // The filter works on the rows as they are listed: merged it tests 1200, and apart it tests
    // 1500 and 300 one by one, so the capital row goes and the client's own row stays.
    EXPECT_EQ(list(true, "1000"), QStringList({"A1|CLIENT A1|1200|0"}));
    EXPECT_EQ(list(false, "1000"), QStringList({"A1|CLIENT A1|1500|0"}));
}

}  // namespace
}  // namespace velto::test
