#include "LedgerBook.h"
#include "accounts/FinancialLedger.h"

namespace velto::test {
namespace {

// C1 opens with 1000 on NSE and -300 on BSE (OPBAL and lines alike); its
// lines: a debit of 200 before the period, an "X" line inside it,
// daily margins with and without a scrip code, a line without narration and
// one naming MCX.
class FinancialLedgerTest : public LedgerBook {
protected:
    void SetUp() override {
        account("C1", "CLIENT ONE", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
        account("BANK", "BANK", "Current Assets", "Bank Accounts");
        insert(tables::REPORTMSG, {{"REPORTTYPE", "Financial Ledger"}, {"REPORTFOOTER", "E. & O.E."}});
        opening("C1", "NSE", 1000);
        opening("C1", "BSE", -300);
        post({2024, 3, 30}, {line("C1", "NSE", 200, 0), line("BANK", "NSE", 0, 200)});
        post({2024, 4, 2}, {line("C1", "NSE", 50, 0, "BPV1", "Flagged"), line("BANK", "NSE", 0, 50, "BPV1")});
        post({2024, 4, 3}, {line("C1", "NSE", 10, 0, "CDSMarg", "Margin scrip"), line("BANK", "NSE", 0, 10)});
        post({2024, 4, 4}, {line("C1", "NSE", 20, 0, "CDSMarg", "Margin"), line("BANK", "NSE", 0, 20)});
        post({2024, 4, 5}, {line("C1", "BSE", 0, 5, {}, {}), line("BANK", "BSE", 5, 0)});
        post({2024, 4, 6}, {line("C1", "NSE", 0, 7.5, "JV9", "MCX margin from MCX"), line("BANK", "NSE", 7.5, 0)});
        db().execute(
            QStringLiteral("UPDATE %1 SET TRN_FLAG = 'X' WHERE NARR = 'Flagged'").arg(table(tables::PARTYTRN)));
        db().execute(
            QStringLiteral("UPDATE %1 SET SCRIPCD = 'INR' WHERE NARR = 'Margin scrip'").arg(table(tables::PARTYTRN)));
    }

    // "narration debit credit total" per row of C1, April's unless the
    // request names another period.
    QStringList rowsOf(accounts::FinLedgerRequest r, const QString& footer = QStringLiteral("E. & O.E.")) {
        if (!r.from.isValid()) {
            r.from = QDate(2024, 4, 1);
            r.to = QDate(2024, 4, 30);
        }
        r.firstCode = r.lastCode = "C1";
        QStringList out;
        accounts::financialLedger(session, r).open([&](const QVariantList& row) {
            EXPECT_EQ(row[1].toString(), footer);
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(row[5].toString())
                       .arg(row[10].toDouble())
                       .arg(row[11].toDouble())
                       .arg(row[12].toDouble());
        });
        return out;
    }

    // Each case's request, from the defaults, gives these rows.
    struct Case {
        const char* name;
        std::function<void(accounts::FinLedgerRequest&)> set;
        QStringList rows;
    };
    void expectRows(const QList<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            accounts::FinLedgerRequest r;
            c.set(r);
            EXPECT_EQ(rowsOf(r), c.rows);
        }
    }
};

using accounts::FinLedgerRequest;
using accounts::MarginLines;

TEST_F(FinancialLedgerTest, OpeningsFromTheMasterAndTheLinesAsEachSwitchSays) {
    expectRows({
        {"all exchanges: both openings and the earlier X line, no Op.Bal line",
         [](FinLedgerRequest&) {},
         {"***Opening Balance 0 500 500", "Margin scrip 10 0 -10", "Margin 20 0 -20", " 0 5 5",
          "MCX margin from MCX 0 7.5 7.5"}},
        {"one exchange", [](FinLedgerRequest& r) { r.exchange = "BSE"; }, {"***Opening Balance 300 0 -300", " 0 5 5"}},
        {"margin with a scrip code left out",
         [](FinLedgerRequest& r) {
             r.exchange = "NSE";
             r.margin = MarginLines::LeftOutWithScrip;
         },
         {"***Opening Balance 0 800 800", "Margin 20 0 -20", "MCX margin from MCX 0 7.5 7.5"}},
        {"gross sides and MSEI, as the client ledger prints it",
         [](FinLedgerRequest& r) {
             r.exchange = "NSE";
             r.openingSides = accounts::OpeningSides::Gross;
             r.mseiNarration = true;
             r.margin = MarginLines::LeftOut;
         },
         {"***Opening Balance 200 1000 800", "MSEI margin from MSEI 0 7.5 7.5"}},
        {"no opening",
         [](FinLedgerRequest& r) {
             r.ignoreOpening = true;
             r.reportCode = "JV";
         },
         {}},
    });
}

// Older data holds C1's NSE settings twice: his opening counts once.
TEST_F(FinancialLedgerTest, TwinSettingsRowsCountTheOpeningOnce) {
    twinSettingsRow(QStringLiteral("C1"), QStringLiteral("NSE"));
    expectRows({{"all exchanges",
                 [](FinLedgerRequest&) {},
                 {"***Opening Balance 0 500 500", "Margin scrip 10 0 -10", "Margin 20 0 -20", " 0 5 5",
                  "MCX margin from MCX 0 7.5 7.5"}}});
}

// A later period, the daily margin bills before the period with argument 9
// either way, a narration typed in lower case, and no footer.
TEST_F(FinancialLedgerTest, TheOpeningFollowsTheLineConditionsInEveryPeriod) {
    post({2024, 3, 28}, {line("C1", "NSE", 30, 0, "CDSMarg", "Margin March"), line("BANK", "NSE", 0, 30)});
    expectRows({
        {"May: the X line of April counts in the opening, and nothing after it",
         [](FinLedgerRequest& r) {
             r.from = QDate(2024, 5, 1);
             r.to = QDate(2024, 5, 31);
         },
         {"***Opening Balance 0 402.5 402.5"}},
        {"margin bills counted: in the opening and the lines",
         [](FinLedgerRequest& r) { r.exchange = "NSE"; },
         {"***Opening Balance 0 770 770", "Margin scrip 10 0 -10", "Margin 20 0 -20", "MCX margin from MCX 0 7.5 7.5"}},
        {"margin bills left out: of the opening as of the lines",
         [](FinLedgerRequest& r) {
             r.exchange = "NSE";
             r.margin = MarginLines::LeftOut;
         },
         {"***Opening Balance 0 800 800", "MCX margin from MCX 0 7.5 7.5"}},
        {"a narration in lower case: lines beginning so in capitals, not one holding it further on",
         [](FinLedgerRequest& r) {
             r.exchange = "NSE";
             r.narration = "margin";
         },
         {"***Opening Balance 0 970 970", "Margin scrip 10 0 -10", "Margin 20 0 -20"}},
    });

    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::REPORTMSG)));
    EXPECT_EQ(rowsOf(FinLedgerRequest{}, QString()).size(), 5) << "no footer row: the column is empty";
}

// A selection of every account, as a run of files reads it: each account in
// code order, its opening row first (a dormant one's alone), and the lines
// of a code without a master row left out, wherever the code sorts.
TEST_F(FinancialLedgerTest, ASelectionGoesByAccountEachOpeningFirst) {
    account("A0", "DORMANT", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    opening("A0", "NSE", 25);
    post({2024, 4, 8}, {line("B9", "NSE", 3, 0), line("C1", "NSE", 0, 3)});
    post({2024, 4, 9}, {line("Z9", "NSE", 4, 0), line("BANK", "NSE", 0, 4)});
    FinLedgerRequest r;
    r.from = QDate(2024, 4, 1);
    r.to = QDate(2024, 4, 30);
    r.exchange = "NSE";
    QStringList rows;
    accounts::financialLedger(session, r).open([&](const QVariantList& row) {
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(row[9].toString(), row[13].toString(), row[5].toString())
                    .arg(row[18].toDouble());
    });
    EXPECT_EQ(rows,
              QStringList({"A0 DORMANT ***Opening Balance 25", "BANK BANK ***Opening Balance 200",
                           "BANK BANK Entry 250", "BANK BANK Entry 260", "BANK BANK Entry 280", "BANK BANK Entry 272.5",
                           "BANK BANK Entry 276.5", "C1 CLIENT ONE ***Opening Balance 800",
                           "C1 CLIENT ONE Margin scrip 790", "C1 CLIENT ONE Margin 770",
                           "C1 CLIENT ONE MCX margin from MCX 777.5", "C1 CLIENT ONE Entry 780.5"}));
}

}  // namespace
}  // namespace velto::test
