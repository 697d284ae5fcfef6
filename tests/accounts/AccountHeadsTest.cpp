/*
 * Runs the account-head functions and the journal book against a test database and checks both the
 * returned message and the rows left behind. The head tests start from one shared bank account,
 * save it with a signed opening balance, and then change, move or delete it. Steps inside a test
 * build on the ones before, so their order matters. The journal test posts its own ledger lines
 * and voucher rows instead.
 */
#include "LedgerBook.h"
#include "accounts/AccountHeads.h"
#include "accounts/FinalAccounts.h"
#include "accounts/JournalBook.h"

namespace velto::test {
namespace {

class AccountHeadsTest : public LedgerBook {
protected:
    // The code carries blanks on both sides while the queries look for 'BANK2', so the tests also
    // depend on the save trimming it.
    static accounts::AccountHead bank() {
        accounts::AccountHead h;
        h.code = " BANK2 ";
        h.name = "ICICI BANK";
        h.mainGroup = "Current Assets";
        h.subGroup = "Bank Accounts";
        return h;
    }
    RunResult save(const accounts::AccountHead& h, const QString& exchange, double amount) {
        return accounts::saveAccountHead(session, h, exchange, amount, kExchanges);
    }
    // "OPBAL|DEBIT|CREDIT" of the head's settings row and opening line of the exchange.
    QStringList openingOf(const QString& exchange) {
        // The LEFT JOIN keeps a settings row that has no opening line, whose debit and credit then
        // show as "~". Without a settings row the list is empty, and a second opening line would
        // give a second entry, so comparing with a one-entry list also catches duplicates.
        return rows(
            QStringLiteral("SELECT f.OPBAL, p.DEBIT, p.CREDIT FROM %1 f LEFT JOIN %2 p ON p.PARTY_CD = f.PARTY_CD "
                           "AND p.EXCHANGE = f.EXCHANGE AND p.NARR = 'Op.Balance' WHERE f.PARTY_CD = 'BANK2' "
                           "AND f.EXCHANGE = ?")
                .arg(table(tables::CUPARTYMST_FIXES), table(tables::PARTYTRN)),
            {exchange});
    }
};

// Follows one head through its life: saved, shown in the reports, moved to another group, deleted.
TEST_F(AccountHeadsTest, AHeadSavedWithItsOpeningShowsInTheBalanceSheetMovesAndGoes) {
    EXPECT_EQ(save(bank(), "BSE", -1500).message.text, "Client A/c Successfully Saved");
    // A negative opening is a debit: -1500 is kept signed in the settings row and as debit 1500,
    // credit 0 in the ledger line.
    EXPECT_EQ(openingOf("BSE"), QStringList({"-1500|1500|0"}));
    // Saving for BSE also gives NSE a settings row, at zero and without an opening line.
    EXPECT_EQ(openingOf("NSE"), QStringList({"0|~|~"}));
    EXPECT_EQ(*accounts::openingBalanceOf(session, "BANK2", "BSE"), -1500);
    EXPECT_EQ(value(QStringLiteral("SELECT CONTRACT FROM %1 WHERE PAR_CODE = 'BANK2'").arg(table(tables::CUPARTYMST))),
              "N");
    const accounts::Period asOn{{}, QDate(2025, 3, 31)};
    // The same 1500 is followed down three levels, from main group to sub-group to account. The
    // debit opening of -1500 counts as a positive amount among the assets.
    EXPECT_EQ(accounts::balanceSheetGrid(session, asOn).amountOf("Current Assets"), Paise::fromAmount(1500));
    EXPECT_EQ(accounts::subGroupsOf(session, asOn, "Current Assets").lines.value(0).key, "Bank Accounts");
    EXPECT_EQ(accounts::accountsOf(session, asOn, "Bank Accounts").lines.value(0).debit, Paise::fromAmount(1500));

    EXPECT_EQ(accounts::transferAccountGroup(session, "BANK2", "Investments", "Deposits").message.text,
              "Account Successfully Transfered");
    // The opening line itself is not posted again; the amount follows the head to its new main
    // group.
    EXPECT_EQ(accounts::balanceSheetGrid(session, asOn).amountOf("Investments"), Paise::fromAmount(1500));
    EXPECT_EQ(accounts::transferAccountGroup(session, "NOSUCH", "Investments", "Deposits").outcome, Outcome::Refused);

    // An opening balance alone does not block the deletion. It is reported separately from a
    // refusal, so that a caller can tell the two apart.
    const auto check = accounts::checkAccountHeadDelete(session, "BANK2");
    EXPECT_FALSE(check.refusal);
    EXPECT_TRUE(check.openingHeld);
    EXPECT_EQ(accounts::deleteAccountHead(session, "BANK2").message.text, "Client Successfully Deleted");
    // Counts cannot be negative, so a sum of zero proves that the head, its settings rows and its
    // ledger lines are gone from all three tables.
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'BANK2'") + count(tables::CUPARTYMST_FIXES, "PARTY_CD = 'BANK2'") +
                  count(tables::PARTYTRN, "PARTY_CD = 'BANK2'"),
              0);
}

// The cases share one database and run in the order listed, each starting from what the previous
// one left, so they cannot be reordered freely.
TEST_F(AccountHeadsTest, SaveChecksTheRightAndWritesBothPlacesOrNothing) {
    struct Case {
        const char* name;
        std::function<void()> before;
        QString exchange;
        double amount;
        Outcome outcome;
        QString message;
        // An empty list skips the check of the stored opening.
        QStringList bse;  // the BSE opening afterwards
    };
    // The second and third cases differ only in the amount: -200 changes the stored -1500 and is
    // refused, while -1500 again is no change and passes without the right.
    const QList<Case> cases{
        {"no description", [] {}, "BSE", 10, Outcome::Refused, "Please  Specify A/c Description", {}},
        {"without the right, a change is refused",
         [] {},
         "BSE",
         -200,
         Outcome::Refused,
         "You may not change the opening balance of the group Current Assets.",
         {"-1500|1500|0"}},
        {"without the right, the stored balance is written back",
         [] {},
         "BSE",
         -1500,
         Outcome::Done,
         "Account Successfully Updated",
         {"-1500|1500|0"}},
        {"with the right",
         [this] {
             // The right is a row for this user and this main group. It is not removed afterwards,
             // so the next case runs with it too.
             insert("OPBALUSERFILE", {{"USERID", "admin"}, {"GROUPDES", "Current Assets"}});
         },
         "BSE",
         250,
         Outcome::Done,
         "Account Successfully Updated",
         {"250|0|250"}},
        {"an exchange without a settings row gets one",
         [this] {
             // Only the settings row is deleted; the opening line of 250 stays in the ledger. The
             // save must restore the row without adding a second line.
             db().execute(QStringLiteral("DELETE FROM %1 WHERE PARTY_CD = 'BANK2' AND EXCHANGE = 'BSE'")
                              .arg(table(tables::CUPARTYMST_FIXES)));
         },
         "BSE",
         250,
         Outcome::Done,
         "Account Successfully Updated",
         {"250|0|250"}},
    };
    // Stores the -1500 that the first cases are measured against; ASSERT stops the test here,
    // since no case means anything without it.
    ASSERT_EQ(save(bank(), "BSE", -1500).outcome, Outcome::Done);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        auto head = bank();
        // The case that expects "Please ..." is the one whose head must lack a name; the others
        // use the bank head unchanged.
        if (c.message.startsWith("Please"))
            head.name.clear();
        const auto result = save(head, c.exchange, c.amount);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message.text, c.message);
        if (!c.bse.isEmpty()) {
            EXPECT_EQ(openingOf("BSE"), c.bse);
        }
    }
    // A failure inside the save leaves nothing of a new head.
    session.vars.finYrFrom = QDate();
    auto other = bank();
    other.code = "BANK3";
    // The year start cleared above makes the save throw. A code not used before is needed, because
    // BANK2 already has rows that would hide what a half-finished save left.
    EXPECT_THROW(save(other, "NSE", 5), std::logic_error);
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'BANK3'") + count(tables::CUPARTYMST_FIXES, "PARTY_CD = 'BANK3'"),
              0);
}

// Takes the blocking causes one at a time: first a voucher without a ledger line, then a ledger
// line once the voucher is cancelled.
TEST_F(AccountHeadsTest, DeleteRefusedWhileTheLedgerOrAVoucherHoldsMore) {
    ASSERT_EQ(save(bank(), "NSE", 0).outcome, Outcome::Done);
    // An opening of zero does not count as held, unlike the -1500 of the first test.
    EXPECT_FALSE(accounts::checkAccountHeadDelete(session, "BANK2").openingHeld);
    insert(tables::VOUFILE, {{"CLIENTCODE", "BANK2"}, {"VOUNO", "UnPosted"}, {"DEBIT", 5}});
    EXPECT_EQ(accounts::deleteAccountHead(session, "BANK2").message.text, "Financial Exist for this A/c Code");
    // With the voucher cancelled, the next refusal can only come from the ledger line posted
    // below.
    db().execute(QStringLiteral("UPDATE %1 SET STATUS = 'Cancel'").arg(table(tables::VOUFILE)));
    account("CASH", "CASH", "Current Assets", "Cash");
    post({2024, 4, 2}, {line("BANK2", "NSE", 5, 0, "JV1", {}), line("CASH", "NSE", 0, 5)});
    EXPECT_EQ(accounts::checkAccountHeadDelete(session, "BANK2").refusal->text, "Financial Exist for this A/c Code");
    // A code of blanks gets its own message instead of being looked up.
    EXPECT_EQ(accounts::checkAccountHeadDelete(session, " ").refusal->text, "A/c Code is Missing");
}

TEST_F(AccountHeadsTest, JournalBookListsEachLedgerLineOnce) {
    account("C1", "CLIENT ONE", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    account("C2", "CLIENT TWO", "Sundry Debtors/Creditors", "Sundry Debtors/Creditors");
    post({2024, 4, 2},
         {line("C1", "NSE", 100, 0, "JV0001", "Transfer", "V"), line("C2", "NSE", 0, 100, "JV0001", "Transfer", "V")});
    // The control number is read back from the posted line, so that the voucher rows added by hand
    // tie up with the ledger.
    const auto control =
        value(QStringLiteral("SELECT CONTROLNO FROM %1 WHERE PARTY_CD = 'C1'").arg(table(tables::PARTYTRN)));
    // Its voucher holds two lines of C1 under the one control number.
    for (const char* code : {"C1", "C1", "C2"})
        insert(tables::VOUFILE, {{"CLIENTCODE", code},
                                 {"VOUNO", "JV0001"},
                                 {"CONTROLNO", control},
                                 {"VOUDATE", QDate(2024, 4, 2)},
                                 {"EXCHANGE", "NSE"},
                                 {"DEBIT", 1}});
    insert(tables::VOUFILE, {{"CLIENTCODE", "C1"},
                             {"VOUNO", "JV0002"},
                             {"VOUDATE", QDate(2024, 4, 3)},
                             {"EXCHANGE", "NSE"},
                             {"STATUS", "Cancel"}});
    for (const bool newFormat : {false, true}) {
        accounts::JournalBookRequest r;
        r.newFormat = newFormat;
        r.exchange = "NSE";
        r.from = QDate(2024, 4, 1);
        r.to = QDate(2024, 4, 30);
        QStringList listed;
        accounts::journalBook(session, r).open([&](const QVariantList& row) {
            // The account code sits in column 2 of the new format and column 1 of the old one.
            listed << row[newFormat ? 2 : 1].toString();
        });
        // In the old format C1 must come once although two voucher rows share its control number;
        // a plain join of ledger and vouchers would list it twice. The new format is expected to
        // give three rows.
        EXPECT_EQ(listed, newFormat ? QStringList({"C1", "C1", "C2"}) : QStringList({"C1", "C2"}));
    }
    EXPECT_EQ(accounts::journalBookPeriod(QDate(2024, 4, 1), QDate(2025, 3, 31)), "01-Apr-2024 To 31-Mar-2025");
}

}  // namespace
}  // namespace velto::test
