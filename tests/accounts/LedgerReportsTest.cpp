// Each report's paginated text, identical on both engines.
#include "LedgerBook.h"
#include "accounts/LedgerReports.h"

namespace velto::test {
namespace {

// The fixture posts one small book before each test and compares finished report text with stored
// files. Openings cancel on each exchange (NSE -1500 + 1500, BSE 250 - 250) and each entry's
// debits equal its credits, so a new posting needs its counter line. Any change to the book can
// alter several expected files at once.
class LedgerReportsTest : public LedgerBook {
protected:
    void SetUp() override {
        session.vars.companyName = testCompany().companyName;
        account("C1", "CLIENT ONE", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
        account("C2", "CLIENT TWO", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
        account("BANK", "HDFC BANK", "Current Assets", "Bank Accounts");
        // The two revenue heads share one name under different codes, one used on NSE and the
        // other on BSE, so a layout that shows or sorts by name meets a duplicate.
        account("BROK", "brokerage income", "Revenue", "Income");
        account("BROK2", "brokerage income", "Revenue", "Income");
        account("RENT", "RENT", "Expenditure", "Office");
        account("CAP", "CAPITAL", "Capital", "Capital");
        insert(tables::REPORTMSG, {{"REPORTTYPE", "Financial Ledger"}, {"REPORTFOOTER", "E. & O.E."}});
        opening("C1", "NSE", -1500);
        opening("C1", "BSE", 250);
        opening("CAP", "NSE", 1500);
        opening("CAP", "BSE", -250);
        post({2024, 4, 2}, {line("C1", "NSE", 0, 1000, "BRV0001", "Cheque recd MCX", "V"),
                            line("BANK", "NSE", 1000, 0, "BRV0001", "Cheque recd", "V")});
        // The client's debit of 120.50 is split between 20.50 of brokerage and 100 at the bank.
        // With the other NSE postings C1 goes from -1500 to -1500 + 1000 - 120.5 - 30 = -650.5.
        post({2024, 4, 3}, {line("C1", "NSE", 120.5, 0, "DLYMTM030424", "MTM Bill"), line("BROK", "NSE", 0, 20.5),
                            line("BANK", "NSE", 0, 100)});
        post({2024, 4, 4}, {line("C1", "NSE", 30, 0, "CDSMarg", "Daily Margin"), line("BANK", "NSE", 0, 30)});
        post({2024, 4, 5}, {line("C2", "BSE", 75, 0, "JV0001", "Transfer", "V"), line("RENT", "BSE", 25, 0),
                            line("BROK2", "BSE", 0, 100, "JV0001", "Fee", "V")});
        // The helper that builds lines sets no flag, so it is written straight into the posted
        // rows. Only C1's margin line carries this bill number; the bank line of the same entry
        // has none and stays unflagged.
        db().execute(
            QStringLiteral("UPDATE %1 SET TRN_FLAG = 'X' WHERE BILLNO = 'CDSMarg'").arg(table(tables::PARTYTRN)));
        // The voucher row borrows the control number of C2's ledger row, so it must follow the
        // posting. C2 has a single posting and no opening, which leaves the query one row to find.
        insert(
            tables::VOUFILE,
            {{"CLIENTCODE", "C2"},
             {"VOUNO", "JV0001"},
             {"VOUDATE", QDate(2024, 4, 5)},
             {"EXCHANGE", "BSE"},
             {"NARR", "Transfer"},
             {"DEBIT", 75},
             {"CONTROLNO",
              value(QStringLiteral("SELECT CONTROLNO FROM %1 WHERE PARTY_CD = 'C2'").arg(table(tables::PARTYTRN)))}});
    }
    void expect(const char* folder, const std::shared_ptr<report::Report>& r,
                const report::TextExport& text = accounts::kLedgerText) {
        DataCase(QStringLiteral("accounts/%1").arg(QLatin1String(folder))).expectText("expected.txt", r->text(text));
    }
};

TEST_F(LedgerReportsTest, EachLayoutOnTheSmallBook) {
    const QDate yearEnd(2025, 3, 31);
    expect("RptBalSheet/nse", accounts::balanceSheetReport(session, "NSE", yearEnd));
    expect("RptProfitLossAc/all", accounts::profitLossReport(session, "All", yearEnd));
    accounts::DebtorsRequest debtors;
    debtors.asOn = yearEnd;
    debtors.filterValue = "100";
    expect("CODCLIST/filter-100", accounts::debtorsReport(session, debtors));
    // This date lies years before the first posting of the book, while the next call ages the same
    // accounts at the year end.
    expect("AgeDCListRP2/2015-03-31", accounts::ageWiseReport(session, {QDate(2015, 3, 31), "All", false}),
           accounts::kAgeWiseText);
    expect("AgeDCListRP2/debtors", accounts::ageWiseReport(session, {yearEnd, "All", false}), accounts::kAgeWiseText);
    for (const bool newFormat : {false, true})
        expect(newFormat ? "JBook_new/bse" : "JBook/by-code",
               accounts::journalBookReport(session, {newFormat, false, "BSE", QDate(2024, 4, 1), yearEnd, {}}));
    accounts::FinLedgerRequest ledger;
    ledger.from = QDate(2024, 4, 1);
    ledger.to = yearEnd;
    ledger.firstCode = "C1";
    ledger.lastCode = "C2";
    ledger.mseiNarration = true;
    expect("ComFinled/two-exchanges", accounts::financialLedgerReport(session, ledger));
    // The request is reused, so the dates, the code range and the narration switch of the first
    // run still apply to the second.
    ledger.margin = accounts::MarginLines::LeftOutWithScrip;
    ledger.ignoreOpening = true;
    ledger.acknowledgement = true;
    expect("ComFinled/no-opening", accounts::financialLedgerReport(session, ledger));
}

}  // namespace
}  // namespace velto::test
