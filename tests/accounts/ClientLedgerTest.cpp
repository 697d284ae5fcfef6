/*
 * Checks the client ledger against a small set of books that SetUp fills before each test. A
 * request goes to showClientLedger, which hands the ledger lines one at a time to a callback and
 * returns the opening, the closing and the margin and voucher boxes. The table of cases starts
 * from one April request and lets each case alter it. Credits count as plus and debits as minus,
 * so a negative balance is what the client owes.
 */
#include "LedgerBook.h"
#include "accounts/ClientLedger.h"

namespace velto::test {
namespace {

// C1 opens with -500 on NSE; a bank receipt posted before April and realised
// in it; an MTM bill, a daily margin and an option-MTM line in April; an
// unreleased voucher; daily-margin account DM1 with its own balance.
class ClientLedgerTest : public LedgerBook {
protected:
    void SetUp() override {
        account("C1", "CLIENT ONE", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
        account("BANK", "BANK", "Current Assets", "Bank Accounts");
        account("DM1", "DM-CLIENT ONE", "Current Liabilities", "Margins");
        opening("C1", "NSE", -500);
        opening("BANK", "NSE", 500);
        // Ties C1 to DM1. The credit of 30 posted to DM1 below is the figure the daily margin box
        // has to show.
        db().execute(QStringLiteral("UPDATE %1 SET DAILYMARGINACCOUNTCODE = 'DM1' WHERE PARTY_CD = 'C1'")
                         .arg(table(tables::CUPARTYMST_FIXES)));
        post({2024, 3, 28},
             {line("C1", "NSE", 0, 100, "BRV1", "Cheque Recd", "V"), line("BANK", "NSE", 100, 0, "BRV1")});
        // Both BRV1 lines keep 28 March as their posting date. By that date the 100 belongs to the
        // opening, -500 + 100 = -400; by the real date it is an April line and the opening stays
        // at -500.
        db().execute(QStringLiteral("UPDATE %1 SET REALDATE = ? WHERE BILLNO = 'BRV1'").arg(table(tables::PARTYTRN)),
                     {QDate(2024, 4, 3)});
        post({2024, 4, 5}, {line("C1", "NSE", 40, 0, "DLYMTM050424", "MTM"), line("BANK", "NSE", 0, 40)});
        post({2024, 4, 6}, {line("C1", "NSE", 30, 0, "CDSMarg", "Margin"), line("DM1", "NSE", 0, 30, "CDSMarg")});
        post({2024, 4, 7}, {line("C1", "NSE", 0, 12.5, "OPTMTM0704", "Option MTM"), line("BANK", "NSE", 12.5, 0)});
        // This row sits in VOUFILE and not among the postings, so its 70 enters the lines and the
        // closing only on request. The line then carries the VOUTYPE, "BRV", as its bill number.
        insert(tables::VOUFILE, {{"CLIENTCODE", "C1"},
                                 {"VOUNO", "UnPosted"},
                                 {"VOUTYPE", "BRV"},
                                 {"VOUDATE", QDate(2024, 4, 8)},
                                 {"ENTRYDATE", QDate(2024, 4, 9)},
                                 {"CREDIT", 70},
                                 {"EXCHANGE", "NSE"},
                                 {"NARR", "Pending"}});
    }
};

TEST_F(ClientLedgerTest, OpeningLinesAndBoxesAsEachChoiceSays) {
    using accounts::ClientLedgerRequest;
    struct Case {
        const char* name;
        std::function<void(ClientLedgerRequest&)> set;
        double opening, closing;
        QStringList bills;  // of the lines shown, "*" marking those that drill
    };
    // The first case closes at -400 - 40 + 12.5 = -427.5, the margin of 30 left out. With the
    // margin in and the option MTM out it is -400 - 40 - 30 = -470, and with the voucher but no
    // opening 0 - 40 + 12.5 + 70 = 42.5.
    const QList<Case> cases{
        {"every line but the margin", [](ClientLedgerRequest&) {}, -400, -427.5, {"DLYMTM050424*", "OPTMTM0704"}},
        {"margin shown, option MTM left out",
         [](ClientLedgerRequest& r) {
             r.showMargin = true;
             r.excludeOptMtm = true;
         },
         -400,
         -470,
         {"DLYMTM050424*", "CDSMarg"}},
        {"a kind narrows the lines, never the opening",
         [](ClientLedgerRequest& r) { r.selection = "Daily MTM Bills"; },
         -400,
         -440,
         {"DLYMTM050424*"}},
        {"real date basis: the receipt once, as a line; unrealised lines by their posting date",
         [](ClientLedgerRequest& r) { r.realDate = true; },
         -500,
         -427.5,
         {"BRV1*", "DLYMTM050424*", "OPTMTM0704"}},
        {"no opening, with the unreleased voucher",
         [](ClientLedgerRequest& r) {
             r.ignoreOpening = true;
             r.unreleasedVouchers = true;
         },
         0,
         42.5,
         {"DLYMTM050424*", "OPTMTM0704", "BRV"}},
        {"from after every line", [](ClientLedgerRequest& r) { r.from = QDate(2024, 5, 1); }, -427.5, -427.5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientLedgerRequest r;
        r.client = "C1";
        r.exchange = "NSE";
        r.from = QDate(2024, 4, 1);
        r.to = QDate(2024, 4, 30);
        r.order = "Date";
        // Runs after the defaults are filled in, so that a case can replace any of them, as the
        // last one does with the from date.
        c.set(r);
        QStringList bills;
        const auto sum = accounts::showClientLedger(
            session, r, [&](const accounts::ClientLedgerLine& l) { bills << l.billNo + (l.bold ? "*" : ""); });
        EXPECT_EQ(sum.opening, Paise::fromAmount(c.opening));
        EXPECT_EQ(sum.closing, Paise::fromAmount(c.closing));
        EXPECT_EQ(bills, c.bills);
        // The boxes do not follow the switches: 70 and 30 are expected even where the voucher and
        // the margin line are not shown.
        EXPECT_EQ(sum.unreleased, Paise::fromAmount(70));
        EXPECT_EQ(sum.dailyMargin, Paise::fromAmount(30));
        EXPECT_EQ(sum.withMargins, sum.closing + Paise::fromAmount(30));
    }
}

TEST_F(ClientLedgerTest, AllExchangesLeaveTheMarginBoxesAtZeroAndASiblingThatIsNotThereChangesNothing) {
    accounts::ClientLedgerRequest r;
    r.client = "C1";
    r.exchange = "All";
    r.from = QDate(2024, 4, 1);
    r.to = QDate(2024, 4, 30);
    r.includeSibling = true;
    const auto sum = accounts::showClientLedger(session, r, [](const auto&) {});
    EXPECT_FALSE(sum.siblingUsed);
    // DM1 still holds its 30 here; the box is zero because the request names no single exchange.
    EXPECT_EQ(sum.dailyMargin, Paise{});
    EXPECT_EQ(sum.closing, Paise::fromAmount(-427.5));
}

}  // namespace
}  // namespace velto::test
