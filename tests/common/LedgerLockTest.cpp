/*
 * Checks that a ledger journal refuses to write, change or remove rows that an exchange's lock
 * date covers, and that a refusal leaves the books as they were. The fixture posts a small set of
 * books and then sets the lock dates, so the tests meet rows that already stand on a locked day.
 * The main test runs a table of cases, each a function that works on a journal under a chosen user
 * and lock rule. The other two cover changes that would move a row to another date or exchange,
 * and the message box a refusal leads to.
 */
#include "TestDatabase.h"
#include "common/ErrorReporter.h"
#include "common/LedgerPosting.h"

#include <functional>

using namespace velto;

namespace {

const QDate kLock(2024, 6, 14);  // every exchange's lock date
// The first open day for postings: the lock covers its own date, so 14 June is refused and 15 June
// is accepted.
const QDate kOpen = kLock.addDays(1);

// Lines start out with the bill number B1; the fixture overwrites it where a later condition has
// to select one particular bill.
LedgerLine line(const char* account, const char* exchange, double debit, double credit) {
    LedgerLine l;
    l.account = QString::fromLatin1(account);
    l.exchange = QString::fromLatin1(exchange);
    l.narration = QStringLiteral("Op.Balance");
    l.billNo = QStringLiteral("B1");
    l.debit = debit;
    l.credit = credit;
    return l;
}

// Makes a balanced pair, a debit of C1 against a credit of INCOME. The key holds day and exchange,
// as in "E 2024-06-14NSE", so entries of different days or exchanges in one journal stay separate
// entries; a journal refuses a second date under a key it already has.
LedgerEntry entry(const QDate& day, const char* exchange, double amount = 100) {
    LedgerEntry e;
    e.key = QStringLiteral("E ") + day.toString(Qt::ISODate) + QLatin1String(exchange);
    e.date = day;
    e.lines = {line("C1", exchange, amount, 0), line("INCOME", exchange, 0, amount)};
    return e;
}

// The sign of the amount picks the side: 250 becomes a credit of 250, -250 a debit of 250, and 0
// leaves both sides zero. There is a single line and no contra, which the kind OpeningBalance
// permits. The type O is what the removal cases look for in TRN_TYPE.
LedgerEntry opening(const QDate& day, double amount) {
    LedgerEntry e;
    e.key = QStringLiteral("OB");
    e.date = day;
    e.kind = EntryKind::OpeningBalance;
    e.lines = {line("C1", "NSE", amount < 0 ? -amount : 0, amount > 0 ? amount : 0)};
    e.lines[0].tranType = QStringLiteral("O");
    return e;
}

// The amount goes to the credit side, so this line can stand in for the INCOME line of an entry
// and balance the debit of C1.
StockLine stock(const QDate& day, double amount) {
    StockLine l;
    l.client = QStringLiteral("C1");
    l.exchange = QStringLiteral("NSE");
    l.symbol = QStringLiteral("USDINR");
    l.trxType = QStringLiteral("DLYMTM");
    l.credit = amount;
    l.date = day;
    return l;
}

// The door holds every line it writes and every line it removes to the
// logged-in user's lock: lines handed or staged, ledger or stock, new or
// removed, and an opening balance only where it changes the figure.
class LedgerLockTest : public test::DatabaseTest {
protected:
    LedgerLockTest() {
        insert(tables::USERFILE, {{"USERID", "CLERK"}});
        insert(tables::USERFILE,
               {{"USERID", "SENIOR"}, {"MCXUNLOCKDAYS", 2}, {"NCDEXUNLOCKDAYS", 5}, {"UNLOCKVOU", 3}});
        session.vars.loginUserId = QStringLiteral("CLERK");
        // Done in the constructor, before a transaction is open, so that each test of this class
        // can stage lines by statement.
        LedgerJournal::prepare(session);
        // What removals and openings meet, posted before the lock: an
        // opening balance of 250 on the lock date, a bill of NSE on it and
        // one of the day after, with their stock lines, and a zero opening
        // line of MCX on the lock date.
        db::Transaction work(db());
        const struct {
            QDate day;
            const char* bill;
        } bills[] = {{kLock, "LOCKED"}, {kOpen, "OPEN"}};
        LedgerJournal journal(session, work);
        for (const auto& b : bills) {
            LedgerEntry e = entry(b.day, "NSE", 40);
            // Without control numbers the bills are known by bill number and date, which is how
            // the removal and change cases select them.
            e.numbering = ControlNumbers::None;
            // The credit line goes and the stock line below takes its place: 40 debited to C1 in
            // the ledger against 40 credited in stock.
            e.lines.removeLast();
            e.lines[0].billNo = QString::fromLatin1(b.bill);
            StockLine s = stock(b.day, 40);
            s.billNo = QString::fromLatin1(b.bill);
            e.stock = {s};
            journal.add(e);
        }
        journal.add(opening(kLock, 250));
        LedgerEntry zero = opening(kLock, 0);
        // The zero line needs a key of its own, or it would join the entry of the 250 opening
        // balance posted just above.
        zero.key = QStringLiteral("OB MCX");
        zero.lines[0].exchange = QStringLiteral("MCX");
        journal.add(zero);
        journal.close();
        work.commit();
        // The update has no condition and so locks every exchange that has a row; NCDEX gets its
        // row, with the same lock date, from the insert that follows.
        db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ?").arg(table(tables::CUPARA)), {kLock});
        insert(tables::CUPARA, {{"EXCHANGE", "NCDEX"}, {"DATABLOCKDATE", kLock}});
    }

    // Every row of the books, to see that a refusal changed nothing.
    QStringList books() {
        // Ledger rows come first and stock rows after them in one list, so a single comparison
        // covers both tables.
        return rows(QStringLiteral("SELECT PARTY_CD, EXCHANGE, WDATE, DEBIT, CREDIT FROM %1 ORDER BY PARTY_CD, "
                                   "EXCHANGE, WDATE")
                        .arg(table(tables::PARTYTRN))) +
               rows(QStringLiteral("SELECT CLIENTCODE, WDATE, DEBIT FROM %1 ORDER BY WDATE")
                        .arg(table(tables::CUSTOCKTRN)));
    }

    // A statement's ledger lines of `day` and `exchange`, as a posting stages them.
    void stageLines(LedgerJournal& journal, const QDate& day, const char* exchange, StagedLines how = {}) {
        const char* side = how.kind == EntryKind::OpeningBalance ? "'O'" : "'F'";
        for (const auto& [account, debit, credit] : {std::tuple{"C1", 250, 0}, std::tuple{"INCOME", 0, 250}}) {
            // An opening balance has one side, so the INCOME line is skipped and C1 is staged with
            // debit 0 and credit 250. That equals the opening balance the fixture posted, which
            // makes it an unchanged figure.
            if (how.kind == EntryKind::OpeningBalance && debit == 0)
                continue;
            // CUPARA serves as a source of one row: the filter on NSE yields one line per
            // statement, while the line's own date and exchange come in as parameters. Both
            // statements write the key S, so their lines are weighed as one entry.
            journal.addSelected(QStringLiteral("SELECT 'S', ?, ?, ?, 'NSE-SX', 'Op.Balance', 'S1', ?, ?, ?, %1, "
                                               "CAST(NULL AS NUMERIC) FROM %2 WHERE EXCHANGE = 'NSE'")
                                    .arg(QLatin1String(side), table(tables::CUPARA)),
                                {day, QString::fromLatin1(account), QString::fromLatin1(exchange), day,
                                 how.kind == EntryKind::OpeningBalance ? 0 : debit,
                                 how.kind == EntryKind::OpeningBalance ? 250 : credit},
                                {}, how);
        }
    }
};

TEST_F(LedgerLockTest, NoLineGoesInOrOutOnALockedDate) {
    using Work = std::function<void(LedgerJournal&)>;
    const QString cupara = table(tables::CUPARA);
    const auto staged = [&](QDate day, const char* exchange, StagedLines how = {}) {
        return Work([=, this](LedgerJournal& j) { stageLines(j, day, exchange, how); });
    };
    // The ledger debit of 250 is handed over and the stock credit of 250 is staged under the same
    // key, so the two halves balance at close.
    const auto stagedStock = [&](QDate day) {
        return Work([=](LedgerJournal& j) {
            LedgerEntry e = entry(day, "NSE", 250);
            e.lines.removeLast();
            j.add(e);
            j.addSelectedStock(QStringLiteral("SELECT ?, ?, 'C1', 'NSE', 'USDINR', CAST(NULL AS DATE), 'FUTCUR', "
                                              "'DLYMTM', 'MTM', 'S1', ?, 0, 250, 1, 0 FROM %1 WHERE EXCHANGE = 'NSE'")
                                   .arg(cupara),
                               {e.key, day, day});
        });
    };
    // The entry is captured by value, because the work runs later in the loop, when the argument
    // is gone.
    const auto handed = [](LedgerEntry e) { return Work([=](LedgerJournal& j) { j.add(e); }); };
    // An empty condition leaves its table out instead of selecting all of it. The MCX opening line
    // relies on this: were the stock table touched, the locked bill's stock row would have the
    // removal refused.
    const auto removed = [](const char* ledger, const char* stock, EntryKind kind = EntryKind::Balanced) {
        return Work([=](LedgerJournal& j) {
            j.remove({QString::fromLatin1(ledger), {}, QString::fromLatin1(stock), {}}, kind);
        });
    };
    // Rows changed in place: the tables a change assigns to are held to
    // the lock, the other's selection alone is not.
    const auto changed = [](const char* ledger, const char* ledgerSet, const char* stock, const char* stockSet) {
        // Both arguments have the same four places: the ledger's text and its parameters, then the
        // stock table's text and its parameters. The first selects rows, the second assigns to
        // them.
        return Work([=](LedgerJournal& j) {
            j.change({QString::fromLatin1(ledger), {}, QString::fromLatin1(stock), {}},
                     {QString::fromLatin1(ledgerSet), {}, QString::fromLatin1(stockSet), {}});
        });
    };
    // The ledger line is dated on the open day and the stock line alone on the lock date, so a
    // refusal can come only from the stock line's own date.
    LedgerEntry stockOnly = entry(kOpen, "NSE", 30);
    stockOnly.lines.removeLast();
    stockOnly.stock = {stock(kLock, 30)};
    const struct Case {
        const char* what;
        Work work;
        bool refused;
        const char* user = "CLERK";
        // The two rules treat the lock date differently. Under Postings 14 June itself is refused,
        // and with MCXUNLOCKDAYS at 2 an MCX entry of 12 June still is. Under Vouchers 14 June is
        // accepted even for CLERK, who has no unlock days, and SENIOR, with UNLOCKVOU at 3, may go
        // back to 11 June inclusive.
        LockRule rule = LockRule::Postings;
    } cases[] = {
        {"a line on the lock date", handed(entry(kLock, "NSE")), true},
        {"a line of the day after", handed(entry(kOpen, "NSE")), false},
        {"the goods of a stock line on the lock date", handed(stockOnly), true},
        {"a locked entry among open ones", Work([](LedgerJournal& j) {
             // The locked entry stands between two open ones, so a check of the first or last
             // entry alone would miss it.
             j.add(entry(kOpen, "NSE"));
             j.add(entry(kLock, "MCX"));
             j.add(entry(kOpen, "MCX"));
         }),
         true},
        {"USE, locked as NSE", handed(entry(kLock, "USE")), true},
        {"NCDEX, locked as NSE", handed(entry(kLock, "NCDEX")), true},
        {"BSE, never locked for postings", handed(entry(kLock, "BSE")), false},
        {"an exchange without a parameter row", handed(entry(kLock, "SGX")), false},
        {"staged lines of the lock date", staged(kLock, "NSE"), true},
        {"staged lines of the day after", staged(kOpen, "NSE"), false},
        {"staged stock lines of the lock date", stagedStock(kLock), true},
        {"staged stock lines of the day after", stagedStock(kOpen), false},
        {"a changed opening balance of the lock date", handed(opening(kLock, 300)), true},
        {"the opening balance as it stands", handed(opening(kLock, 250)), false},
        {"a staged opening balance as it stands", staged(kLock, "NSE", {EntryKind::OpeningBalance}), false},
        {"a staged changed opening balance", Work([&, this](LedgerJournal& j) {
             stageLines(j, kLock, "NSE", {EntryKind::OpeningBalance});
             // The line was staged as 250, equal to the books, and becomes 251 after its statement
             // has run. The refusal therefore depends on close comparing what the stage holds at
             // that moment.
             db().execute(QStringLiteral("UPDATE VELTO_LEDGER_STAGE SET CREDIT = 251"));
         }),
         true},
        {"the removal of a locked bill", removed("BILLNO = 'LOCKED'", "BILLNO = 'LOCKED'"), true},
        {"the removal of its stock lines alone", removed("", "BILLNO = 'LOCKED'"), true},
        {"the removal of the bill of the day after", removed("BILLNO = 'OPEN'", "BILLNO = 'OPEN'"), false},
        {"the removal of an opening balance",
         removed("TRN_TYPE = 'O' AND EXCHANGE = 'NSE'", "", EntryKind::OpeningBalance), true},
        {"the removal of an opening line of nothing",
         removed("TRN_TYPE = 'O' AND EXCHANGE = 'MCX'", "", EntryKind::OpeningBalance), false},
        {"a locked bill's stock sides turned", changed("", "", "BILLNO = 'LOCKED'", "DEBIT = CREDIT, CREDIT = DEBIT"),
         true},
        {"a locked bill's line given to another client", changed("BILLNO = 'LOCKED'", "PARTY_CD = 'C2'", "", ""), true},
        {"the bill of the day after given to another client",
         changed("BILLNO = 'OPEN'", "PARTY_CD = 'C2'", "BILLNO = 'OPEN'", "CLIENTCODE = 'C2'"), false},
        {"a locked bill's ledger lines selected but left alone",
         changed("BILLNO = 'LOCKED'", "", "BILLNO = 'OPEN'", "DEBIT = CREDIT, CREDIT = DEBIT"), false},
        {"a user's unlock days open NSE's lock date", handed(entry(kLock, "NSE")), false, "senior"},
        {"but not five days before it", handed(entry(kLock.addDays(-5), "NSE")), true, "SENIOR"},
        {"MCX counts its own days", handed(entry(kLock.addDays(-2), "MCX")), true, "SENIOR"},
        {"a voucher of the lock date", handed(entry(kLock, "NSE")), false, "CLERK", LockRule::Vouchers},
        {"a voucher of the day before", handed(entry(kLock.addDays(-1), "BSE")), true, "CLERK", LockRule::Vouchers},
        {"a voucher within the unlock days", handed(entry(kLock.addDays(-3), "NSE")), false, "SENIOR",
         LockRule::Vouchers},
        {"a user without a row has no unlock days", handed(entry(kLock, "NSE")), true, "NOBODY"},
    };
    const QStringList before = books();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lock is worked out for the logged-in user, so the name is set before the journal is
        // built.
        session.vars.loginUserId = QString::fromLatin1(c.user);
        db::Transaction work(db());  // rolled back after each case
        // A refusal may come from the work itself, as a removal acts at once, or from close, so
        // both stand inside the try.
        try {
            LedgerJournal journal(session, work, c.rule);
            c.work(journal);
            journal.close();
            EXPECT_FALSE(c.refused) << "written";
        } catch (const DateLocked& e) {
            EXPECT_TRUE(c.refused) << "refused " << e.exchange().toStdString() << " "
                                   << e.date().toString(Qt::ISODate).toStdString();
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromLatin1(kDataLockedMessage));
            // The transaction was opened outside the try and is still open here, so the query
            // would show rows the journal had written before it refused; a rollback cannot hide
            // them.
            EXPECT_EQ(books(), before) << "nothing written or removed";
        }
    }
}

// A change in place that moved a row to another date or exchange would
// carry it past the lock unseen: such a row is removed and posted anew.
TEST_F(LedgerLockTest, NoRowIsMovedInPlaceToAnotherDateOrExchange) {
    const QStringList before = books();
    // The third text shows that a date column is recognised in lower case and behind another
    // assignment.
    for (const char* moved : {"WDATE = ?", "EXCHANGE = 'MCX'", "DEBIT = 1, wdate = ?"}) {
        SCOPED_TRACE(moved);
        db::Transaction work(db());
        LedgerJournal journal(session, work);
        // The selected bill is the open one, so it is the assignment that is refused and not the
        // date the row has now. The same text is then tried on the stock table.
        EXPECT_THROW(journal.change({QStringLiteral("BILLNO = 'OPEN'")}, {QString::fromLatin1(moved), {kLock}}),
                     std::invalid_argument);
        EXPECT_THROW(
            journal.change({{}, {}, QStringLiteral("BILLNO = 'OPEN'")}, {{}, {}, QString::fromLatin1(moved), {kLock}}),
            std::invalid_argument);
    }
    EXPECT_EQ(books(), before);
}

TEST_F(LedgerLockTest, TheRefusalIsShownAsThePostingsShowIt) {
    db::Transaction work(db());
    try {
        postLedgerEntry(session, work, entry(kLock, "NSE"));
        FAIL() << "posted";
    } catch (const DateLocked& e) {
        // The exception is passed on as its own type. An ordinary runtime_error is shown under the
        // title Error, whereas this one must get Validate and the critical icon.
        ShowError(e);
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QString::fromLatin1(kDataLockedMessage));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Critical);
}

}  // namespace
