/*
 * Exercises the one door through which ledger, stock and voucher rows go into the books and out of
 * them. postLedgerEntry takes a single entry, and a LedgerJournal takes a run of them, handed over
 * with add or staged by SQL with addSelected and addSelectedStock. Lines that share a key form one
 * entry, and close weighs each entry per exchange in whole paise, refusing the run if one is out.
 * The test opens the transaction and commits it, so the journal's rows stand or fall with the
 * caller's work. Removals, at the end, must take a posting whole.
 */
#include "TestDatabase.h"
#include "common/LedgerPosting.h"

using namespace velto;

namespace {

// The group matters where control numbers are drawn per group; the other tests leave it empty.
LedgerLine line(const char* account, const char* exchange, double debit, double credit, const char* group = "") {
    LedgerLine l;
    l.account = QString::fromLatin1(account);
    l.exchange = QString::fromLatin1(exchange);
    l.narration = QStringLiteral("Test posting");
    l.debit = debit;
    l.credit = credit;
    l.group = QString::fromLatin1(group);
    return l;
}

// All entries share one date, since a journal refuses a key that comes back with a different one.
LedgerEntry entry(const char* key, QList<LedgerLine> lines) {
    LedgerEntry e;
    e.key = QString::fromLatin1(key);
    e.date = QDate(2024, 6, 14);
    e.lines = std::move(lines);
    return e;
}

class LedgerPostingTest : public test::DatabaseTest {
protected:
    // PARTY_CD, EXCHANGE, DEBIT, CREDIT and CONTROLNO of every ledger row, by account.
    QStringList ledgerRows() {
        // The rows are sorted by account and exchange, so expected lists follow that order and not
        // the order in which lines were posted.
        QStringList out;
        auto q = db().query(QStringLiteral("SELECT PARTY_CD, EXCHANGE, DEBIT, CREDIT, CONTROLNO, WDATE, VALUE_DATE "
                                           "FROM %1 ORDER BY PARTY_CD, EXCHANGE")
                                .arg(session.table(tables::PARTYTRN)));
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(q.text(0), q.text(1))
                       .arg(q.number(2), 0, 'f', 2)
                       .arg(q.number(3), 0, 'f', 2);
        return out;
    }
    // Uses the same order as ledgerRows, so positions in the two lists match. The values stay
    // QVariants so that a NULL can be told from a zero.
    QList<QVariant> controlNumbers() {
        QList<QVariant> out;
        auto q = db().query(QStringLiteral("SELECT CONTROLNO FROM %1 ORDER BY PARTY_CD, EXCHANGE")
                                .arg(session.table(tables::PARTYTRN)));
        while (q.next())
            out << q.value(0);
        return out;
    }
};

TEST_F(LedgerPostingTest, ABalancedEntryIsWrittenRoundedUnderOneControlNumber) {
    db::Transaction work(db());
    // The debit of 100.005 becomes 100.01, and the credits become 60.01 and 40.00, which add up to
    // the same 100.01. Neither 100.005 nor 60.005 has an exact binary form, so the rounding must
    // not let them slip down to 100.00 and 60.00.
    const LedgerEntry posted = postLedgerEntry(
        session, work,
        entry("V1", {line("C1", "NSE", 100.005, 0), line("BANK", "NSE", 0, 60.005), line("CASH", "NSE", 0, 40.0)}));
    work.commit();
    EXPECT_EQ(ledgerRows(), (QStringList{"BANK NSE 0.00 60.01", "C1 NSE 100.01 0.00", "CASH NSE 0.00 40.00"}))
        << "each amount rounded half away from zero, the entry checked as rounded";
    const auto numbers = controlNumbers();
    ASSERT_EQ(numbers.size(), 3);
    EXPECT_FALSE(numbers[0].isNull());
    EXPECT_EQ(numbers[0], numbers[1]);
    EXPECT_EQ(numbers[1], numbers[2]);
    // The returned entry carries the number that was drawn, so a caller can learn it without
    // reading the ledger back.
    EXPECT_EQ(posted.lines[0].controlNo, numbers[0].toDouble());
    const auto row =
        db().queryRow(QStringLiteral("SELECT WDATE, VALUE_DATE FROM %1").arg(session.table(tables::PARTYTRN)));
    EXPECT_EQ(row->date(0), QDate(2024, 6, 14));
    EXPECT_EQ(row->date(1), QDate(2024, 6, 14)) << "the value date is the entry's unless a line gives one";
}

TEST_F(LedgerPostingTest, AnUnbalancedEntryIsRefusedWithItsLinesAndNothingIsWritten) {
    struct Case {
        const char* name;
        QList<LedgerLine> lines;
        QMap<QString, qint64> differences;
    };
    // Differences are debits less credits, in paise, for each exchange. 100.00 against 99.99
    // leaves 1. A debit of 50 on NSE and a credit of 50 on BSE leave 5000 and -5000, because one
    // exchange cannot cover another. 0.005 rounds to 0.01 and 0.004 to 0.00, which leaves 1 again.
    const Case cases[] = {
        {"a paisa short", {line("C1", "NSE", 100.00, 0), line("BANK", "NSE", 0, 99.99)}, {{"NSE", 1}}},
        {"balanced only across exchanges",
         {line("C1", "NSE", 50, 0), line("BANK", "BSE", 0, 50)},
         {{"BSE", -5000}, {"NSE", 5000}}},
        {"rounding leaves it out", {line("C1", "NSE", 0.005, 0), line("BANK", "NSE", 0, 0.004)}, {{"NSE", 1}}},
    };
    for (const Case& c : cases) {
        db::Transaction work(db());
        try {
            postLedgerEntry(session, work, entry("V9", c.lines));
            ADD_FAILURE() << c.name << ": posted";
        } catch (const UnbalancedEntry& e) {
            EXPECT_EQ(e.key(), QStringLiteral("V9")) << c.name;
            EXPECT_EQ(e.lines().size(), c.lines.size()) << c.name;
            EXPECT_EQ(e.differences(), c.differences) << c.name;
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("does not balance"))) << c.name;
        }
        // Counted while the transaction is still open, so it shows that no line was written at
        // all, not that a rollback took it away.
        EXPECT_EQ(count(tables::PARTYTRN), 0) << c.name;
    }
}

TEST_F(LedgerPostingTest, AJournalChecksTheEntriesOfARunWhenItCloses) {
    {
        // The refused run has a block of its own, so its transaction ends uncommitted before the
        // next one begins.
        db::Transaction work(db());
        LedgerJournal journal(session, work);
        // The client lines and the charge lines of one bill, from two steps.
        journal.add(entry("BILL", {line("C1", "NSE", 118, 0), line("C2", "NSE", 0, 18)}));
        // The two parts balance only together: 118 debited against 18 from the first step and 100
        // from this one. A check at each add would refuse the first part, which is why the
        // weighing waits for close.
        journal.add(entry("BILL", {line("BROK", "NSE", 0, 100)}));
        // This entry has one side and no contra, and it takes the balanced BILL down with it.
        journal.add(entry("OUT", {line("C3", "MCX", 10, 0)}));
        EXPECT_THROW(journal.close(), UnbalancedEntry);
        EXPECT_EQ(count(tables::PARTYTRN), 0) << "one entry out refuses the whole run";
    }
    db::Transaction work(db());
    LedgerJournal journal(session, work);
    journal.add(entry("BILL", {line("C1", "NSE", 118, 0), line("C2", "NSE", 0, 18)}));
    journal.add(entry("BILL", {line("BROK", "NSE", 0, 100)}));
    // The key BILL is already in the journal with 14 June. Coming back with 15 June it is refused
    // at once by add, without waiting for close.
    EXPECT_THROW(journal.add([] {
        LedgerEntry other = entry("BILL", {});
        other.date = QDate(2024, 6, 15);
        return other;
    }()),
                 std::invalid_argument);
    // A line whose account is blank would leave its side of the entry in no
    // one's books; the journal refuses it as it does a staged one.
    for (const char* blank : {"", "   "})
        EXPECT_THROW(journal.add(entry("BLANK", {line(blank, "NSE", 5, 0), line("C2", "NSE", 0, 5)})),
                     std::invalid_argument)
            << '"' << blank << '"';
    // The refused adds left nothing behind and the journal stayed usable: close returns the single
    // entry BILL, its two parts merged, and its three lines are all that is written.
    EXPECT_EQ(journal.close().size(), 1);
    work.commit();
    EXPECT_EQ(count(tables::PARTYTRN), 3);
}

TEST_F(LedgerPostingTest, ControlNumbersPerEntryPerGroupGivenOrNone) {
    db::Transaction work(db());
    LedgerJournal journal(session, work);
    LedgerEntry grouped = entry("G", {line("A1", "NSE", 10, 0, "x"), line("A2", "NSE", 0, 10, "x"),
                                      line("A3", "NSE", 5, 0, "y"), line("A4", "NSE", 0, 5, "y")});
    // One number is drawn for each group within the entry: A1 and A2 share one, A3 and A4 another,
    // although all four lines stand under the key G.
    grouped.numbering = ControlNumbers::PerGroup;
    LedgerEntry given = entry("R", {line("B1", "NSE", 7, 0), line("B2", "NSE", 0, 7)});
    given.numbering = ControlNumbers::Given;
    // With Given the caller's 4242 is written as it stands and no number is drawn.
    given.controlNo = 4242;
    LedgerEntry none = entry("N", {line("D1", "NSE", 3, 0), line("D2", "NSE", 0, 3)});
    none.numbering = ControlNumbers::None;
    journal.add(grouped);
    journal.add(given);
    journal.add(none);
    journal.close();
    work.commit();
    const auto n = controlNumbers();  // A1 A2 A3 A4 B1 B2 D1 D2
    ASSERT_EQ(n.size(), 8);
    EXPECT_EQ(n[0], n[1]);
    EXPECT_EQ(n[2], n[3]);
    EXPECT_NE(n[0], n[2]);
    EXPECT_EQ(n[4].toDouble(), 4242);
    EXPECT_EQ(n[5].toDouble(), 4242);
    EXPECT_TRUE(n[6].isNull() && n[7].isNull()) << "bill lines keep no control number";
}

TEST_F(LedgerPostingTest, ADeliveryCarriesItsGoodsAndChargesAndEachLineKeepsItsOwnNumber) {
    // A delivery of goods worth 1,000.00: the client is credited the net, the
    // charges go to their accounts and the goods leave his stock on the
    // delivery date, two days before the posting date of the ledger lines.
    LedgerLine client = line("C1", "NCDEX", 0, 967.25);
    client.quantity = 10;
    // Three of the client's figures have more than two decimals, to show the rounding: 100.004 is
    // stored as 100, the premium of 10.004 as 10 and the stamp of 0.125 as 0.13.
    client.marketRate = 100.004;
    client.brokerage = 2.5;
    client.serviceTax = 0.25;
    client.salesTax = 40;
    client.premium = 10.004;
    client.turnoverTax = 0.5;
    client.stamp = 0.125;
    client.otherCode = QStringLiteral("CM01");
    client.controlNo = 501;
    // The entry balances across both tables. The debits are 10 of premium here and 1000 of goods
    // in stock, 1010 together; the credits are 967.25 to the client, 40, 0.25 and 2.5, also 1010.
    LedgerLine premium = line("PREMDISC", "NCDEX", 10, 0);
    LedgerLine salesTax = line("LST", "NCDEX", 0, 40);
    LedgerLine serviceTax = line("STAX", "NCDEX", 0, 0.25);
    LedgerLine brokerage = line("BROKAC", "NCDEX", 0, 2.5);
    // The contra lines share 502 while the client's line and the goods carry 501. EachLine keeps
    // both, where one number for the entry would lose the distinction.
    for (LedgerLine* contra : {&premium, &salesTax, &serviceTax, &brokerage})
        contra->controlNo = 502;
    LedgerEntry e = entry("DELV", {client, premium, salesTax, serviceTax, brokerage});
    e.numbering = ControlNumbers::EachLine;
    StockLine goods;
    goods.client = QStringLiteral("C1");
    goods.exchange = QStringLiteral("NCDEX");
    goods.symbol = QStringLiteral("GUARSEED");
    goods.trxType = QStringLiteral("DELV");
    goods.debit = 1000;
    goods.received = 10;
    goods.brokerage = 2.5;
    // The stock line has a date of its own, which goes to WDATE, while its VALUE_DATE still comes
    // from the entry: 12 June and 14 June in the row read back.
    goods.date = QDate(2024, 6, 12);
    goods.controlNo = 501;
    e.stock = {goods};
    db::Transaction work(db());
    postLedgerEntry(session, work, e);
    work.commit();
    // In the text that rows returns, a bar parts the columns and a tilde stands for NULL. The
    // contra lines therefore have NULL, not zero, in the trade columns nobody filled.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT PARTY_CD, CONTROLNO, QTY, MKT_RATE, BROK, STAX, SALESTAX, PREMDISC, "
                            "WNSETAX, STAMP, OTHERCODE FROM %1 ORDER BY PARTY_CD")
                 .arg(session.table(tables::PARTYTRN))),
        (QStringList{"BROKAC|502|~|~|~|~|~|~|~|~|~", "C1|501|10|100|2.5|0.25|40|10|0.5|0.13|CM01",
                     "LST|502|~|~|~|~|~|~|~|~|~", "PREMDISC|502|~|~|~|~|~|~|~|~|~", "STAX|502|~|~|~|~|~|~|~|~|~"}))
        << "the charges rounded to paise, each line under the number the caller drew";
    EXPECT_EQ(rows(QStringLiteral("SELECT WDATE, VALUE_DATE, DEBIT, RECVD, DELVRD, BROK, CONTROLNO FROM %1")
                       .arg(session.table(tables::CUSTOCKTRN))),
              QStringList{"2024-06-12 00:00:00|2024-06-14 00:00:00|1000|10|~|2.5|501"});
}

TEST_F(LedgerPostingTest, StockLinesKeepFourDecimalsAndCountRoundedToPaise) {
    LedgerEntry e = entry("MTM", {line("C1", "NSE", 0, 250.0)});
    StockLine stock;
    stock.client = QStringLiteral("C1");
    stock.exchange = QStringLiteral("NSE");
    stock.symbol = QStringLiteral("USDINR");
    stock.debit = 249.99996;
    e.stock = {stock};
    db::Transaction work(db());
    postLedgerEntry(session, work, e);
    work.commit();
    EXPECT_NEAR(db().scalar(QStringLiteral("SELECT DEBIT FROM %1").arg(session.table(tables::CUSTOCKTRN))).toDouble(),
                250.0000, 1e-9)
        << "249.99996 kept to four decimals";
    EXPECT_EQ(count(tables::PARTYTRN), 1);
}

TEST_F(LedgerPostingTest, OnlyTheOneSidedKindsGoInWithoutContraLines) {
    // The credit of 1000 and the debit of 150 are 850 apart, so the entry can pass only because of
    // its kind.
    LedgerEntry transfer = entry("BROK", {line("BROKAC", "NSE", 0, 1000), line("COMBROK", "NSE", 150, 0)});
    {
        db::Transaction work(db());
        EXPECT_THROW(postLedgerEntry(session, work, transfer), UnbalancedEntry) << "an ordinary entry needs its contra";
    }
    // Nothing but the kind changes between the refusal above and the posting below.
    transfer.kind = EntryKind::BrokerageTransfer;
    db::Transaction work(db());
    postLedgerEntry(session, work, transfer);
    work.commit();
    EXPECT_EQ(ledgerRows(), (QStringList{"BROKAC NSE 0.00 1000.00", "COMBROK NSE 150.00 0.00"}))
        << "the brokerage transfer's contra is the brokerage inside the clients' bill lines";
}

TEST_F(LedgerPostingTest, NegativeAmountsAreWrittenAsGivenUnlessThePostingRefusesThem) {
    // A debit of -50 and a credit of -50 are equal, so the entry balances. The amounts keep their
    // sign and their side; they are not turned into positive figures on the opposite side.
    LedgerEntry reversal = entry("REV", {line("C1", "NSE", -50, 0), line("MARGIN", "NSE", 0, -50)});
    {
        db::Transaction work(db());
        postLedgerEntry(session, work, reversal);
        work.commit();
    }
    EXPECT_EQ(ledgerRows(), (QStringList{"C1 NSE -50.00 0.00", "MARGIN NSE 0.00 -50.00"}));
    reversal.noNegativeSide = true;
    db::Transaction work(db());
    // The entry still balances, so the error is invalid_argument and not UnbalancedEntry: the sign
    // is what is refused.
    EXPECT_THROW(postLedgerEntry(session, work, reversal), std::invalid_argument);
}

// Both refusals come from the journal's constructor, so a caller with the wrong transaction hears
// of it before handing over a line. Rows written after the commit, or on the session's connection
// while the transaction belongs to another, would not follow the caller's commit or rollback.
TEST_F(LedgerPostingTest, TheDoorDemandsTheCallersOpenTransaction) {
    db::Transaction finished(db());
    finished.commit();
    EXPECT_THROW(LedgerJournal(session, finished), std::logic_error);
    EXPECT_THROW(
        {
            auto other = database.connect();
            db::Transaction elsewhere(*other);
            LedgerJournal journal(session, elsewhere);
        },
        std::logic_error)
        << "a transaction of another connection does not count";
}

TEST_F(LedgerPostingTest, AVoucherCopyGoesToTheVoucherFileUnderTheSameNumber) {
    LedgerEntry voucher = entry("JV", {line("C1", "NSE", 20, 0), line("C2", "NSE", 0, 20)});
    // The first two texts end up in VOUTYPE and VOUNO of each copy, as the rows read back below
    // show.
    voucher.voucher = VoucherCopy{QStringLiteral("JV"), QStringLiteral("UnPosted"), QStringLiteral("ADMIN")};
    db::Transaction work(db());
    const LedgerEntry posted = postLedgerEntry(session, work, voucher);
    work.commit();
    auto q = db().query(QStringLiteral("SELECT CLIENTCODE, VOUTYPE, VOUNO, DEBIT, CREDIT, CONTROLNO FROM %1 "
                                       "ORDER BY CLIENTCODE")
                            .arg(session.table(tables::VOUFILE)));
    QStringList copies;
    while (q.next()) {
        copies
            << QStringLiteral("%1 %2 %3 %4 %5").arg(q.text(0), q.text(1), q.text(2)).arg(q.number(3)).arg(q.number(4));
        // The ledger lines and their copies share one control number, which ties the two tables
        // together.
        EXPECT_EQ(q.number(5), posted.lines[0].controlNo);
    }
    EXPECT_EQ(copies, (QStringList{"C1 JV UnPosted 20 0", "C2 JV UnPosted 0 20"}));
    EXPECT_TRUE(test::isNearNow(
        db().queryRow(QStringLiteral("SELECT MIN(ENTRYDATE) FROM %1").arg(session.table(tables::VOUFILE)))
            ->dateTime(0)))
        << "the copies keep the server's time of the posting";

    // One paisa short, 20.00 against 19.99, with the same request for a copy as the voucher above.
    LedgerEntry out = entry("JV2", {line("C1", "NSE", 20, 0), line("C2", "NSE", 0, 19.99)});
    out.voucher = voucher.voucher;
    db::Transaction refused(db());
    EXPECT_THROW(postLedgerEntry(session, refused, out), UnbalancedEntry);
    // The two rows are those of the first voucher. The count is taken inside the refused
    // transaction, so a copy written ahead of the balance check would show up here.
    EXPECT_EQ(count(tables::VOUFILE), 2) << "nor a copy of a refused entry";
}

TEST_F(LedgerPostingTest, AReleasedVouchersLinesCarryTheirOwnColumns) {
    LedgerLine client = line("C1", "NSE", 1000, 0);
    client.billNo = client.secondBillNo = QStringLiteral("BPVA0000012");
    client.tranFlag = client.posted = QStringLiteral("V");
    // The counter account is stored in the column ETAX_CLIENT, whose name does not suggest it.
    client.counterAccount = QStringLiteral("HDFC");
    client.userId = QStringLiteral("ADMIN");
    client.branchCode = QStringLiteral("HO");
    client.chequeNo = QStringLiteral("0000101");
    client.settlement = QStringLiteral("N");
    client.reason = QStringLiteral("PAY");
    client.instrumentType = QStringLiteral("RCM");
    // Puts a zero in QTY, RATE, MKT_RATE, BROK, STAX and TRNSLNO for this line. The contra line
    // does not ask for it and gets NULL in the same six columns.
    client.zeroTradeColumns = true;
    LedgerEntry voucher = entry("BPV", {client, line("HDFC", "NSE", 0, 1000)});
    voucher.numbering = ControlNumbers::Given;
    voucher.controlNo = 4711;
    db::Transaction work(db());
    const LedgerEntry posted = postLedgerEntry(session, work, voucher);
    work.commit();
    // The number given for the entry is also filled into each line that comes back, here the
    // second.
    EXPECT_EQ(posted.lines.value(1).controlNo, 4711);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT PARTY_CD, BILLNO, SBILLNO, TRN_FLAG, ETAX_CLIENT, POSTED, USERID, BRANCHCODE, "
                            "CHQNO, SETTNO, REASON, INSTR_TYPE, QTY, RATE, MKT_RATE, BROK, STAX, TRNSLNO, "
                            "CONTROLNO FROM %1 ORDER BY PARTY_CD")
                 .arg(session.table(tables::PARTYTRN))),
        (QStringList{"C1|BPVA0000012|BPVA0000012|V|HDFC|V|ADMIN|HO|0000101|N|PAY|RCM|0|0|0|0|0|0|4711",
                     "HDFC|~|~|~|~|~|~|~|~|~|~|~|~|~|~|~|~|~|4711"}))
        << "the cheque kept as text, the columns a line leaves empty stored as NULL";
}

TEST_F(LedgerPostingTest, ASetBasedStepIsCheckedByOneQueryOverWhatItStaged) {
    // A staged statement gives its columns by place. The key, date, account and exchange are the
    // first four, the bill number is the seventh, and debit and credit are the ninth and tenth.
    LedgerJournal::prepare(session);
    // Each exchange's row gives a line: with both, one pair per exchange.
    const QString perExchange = QStringLiteral(
        "SELECT 'DAY', FINYRFROM, '%2', EXCHANGE, EXCHANGE, 'Day charges', 'DAY', FINYRFROM, %3, %4, 'C', "
        "CAST(NULL AS NUMERIC) FROM %1");
    const QString cupara = session.table(tables::CUPARA);
    // Stages two statements under the key DAY, so all their lines form one entry: a debit of
    // CHARGES and a credit of INCOME for each row of CUPARA. The return value of addSelected is
    // the number of lines staged, four here for the four exchanges.
    const auto stage = [&](LedgerJournal& journal, const char* debit, const char* credit) {
        EXPECT_EQ(journal.addSelected(
                      perExchange.arg(cupara, QStringLiteral("CHARGES"), QLatin1String(debit), QStringLiteral("0"))),
                  4);
        journal.addSelected(
            perExchange.arg(cupara, QStringLiteral("INCOME"), QStringLiteral("0"), QLatin1String(credit)));
    };
    {
        db::Transaction work(db());
        LedgerJournal journal(session, work);
        // 12.50 against 12.49 leaves each exchange one paisa out, and the refusal still brings
        // back the lines of the whole entry.
        stage(journal, "12.5", "12.49");
        try {
            journal.close();
            ADD_FAILURE() << "posted";
        } catch (const UnbalancedEntry& e) {
            EXPECT_EQ(e.key(), QStringLiteral("DAY"));
            EXPECT_EQ(e.lines().size(), 8) << "two lines of each of the four exchanges";
            EXPECT_EQ(e.differences().value(QStringLiteral("NSE")), 1);
        }
    }
    EXPECT_EQ(count(tables::PARTYTRN), 0);
    db::Transaction work(db());
    LedgerJournal journal(session, work);
    stage(journal, "12.5", "12.5");
    journal.close();
    work.commit();
    EXPECT_EQ(count(tables::PARTYTRN), 8);
}

TEST_F(LedgerPostingTest, EachStagedStatementKeepsItsOwnCheckWhateverItsShape) {
    LedgerJournal::prepare(session);
    // One line of entry "K" (account, debit, credit), as statements of each
    // shape the postings use write it.
    const QStringList shapes = {
        QStringLiteral("SELECT 'K', FINYRFROM, ?, EXCHANGE, EXCHANGE, 'Charges', 'K', FINYRFROM, %2, %3, 'C', "
                       "CAST(NULL AS NUMERIC) FROM %1 WHERE EXCHANGE = 'NSE'"),
        QStringLiteral("WITH P AS (SELECT FINYRFROM, EXCHANGE FROM %1 WHERE EXCHANGE = 'NSE') select 'K', "
                       "FINYRFROM, ?, EXCHANGE, EXCHANGE, 'Charges', 'K', FINYRFROM, %2, %3, 'C', "
                       "CAST(NULL AS NUMERIC) FROM P"),
        QStringLiteral("SELECT 'K', p.FINYRFROM, ?, p.EXCHANGE, p.EXCHANGE, 'SELECT (charges', 'K', p.FINYRFROM, "
                       "%2, %3, 'C', CAST(NULL AS NUMERIC) FROM %1 p, (SELECT 1 AS SIDE UNION ALL SELECT 2) s "
                       "WHERE p.EXCHANGE = 'NSE' AND s.SIDE = 1")};
    // The second member of StagedLines asks for the statement's sides to be checked, so that a
    // negative amount is refused even where the entry balances.
    const StagedLines plain{}, checked{EntryKind::Balanced, true};
    // The checked statement comes second in one case and first in the other, and both must be
    // refused. A check remembered only from the latest or the earliest statement would miss one of
    // them.
    const struct {
        StagedLines first, second;
        bool refused;
    } cases[] = {{plain, plain, false}, {plain, checked, true}, {checked, plain, true}};
    const QString cupara = session.table(tables::CUPARA);
    int posted = 0;
    // Each shape is awkward for code that searches the text for the statement's own SELECT: the
    // second hides one in a WITH clause and writes the outer one in lower case, the third has the
    // word and an open bracket inside a quoted text and a UNION ALL inside brackets.
    for (const QString& shape : shapes)
        for (const auto& c : cases) {
            SCOPED_TRACE(
                (shape.left(30) + (c.refused ? QStringLiteral(" refused") : QStringLiteral(" posted"))).toStdString());
            db::Transaction work(db());
            LedgerJournal journal(session, work);
            // A negative debit against a negative credit: balanced, and
            // refused where a statement checks its sides.
            EXPECT_EQ(journal.addSelected(shape.arg(cupara, QStringLiteral("-5"), QStringLiteral("0")),
                                          {QStringLiteral("CHARGES")}, {}, c.first),
                      1);
            journal.addSelected(shape.arg(cupara, QStringLiteral("0"), QStringLiteral("-5")),
                                {QStringLiteral("INCOME")}, {}, c.second);
            if (c.refused) {
                // -5 against -5 balances, so the exception is RefusedLine and not UnbalancedEntry.
                EXPECT_THROW(journal.close(), RefusedLine);
                // Leaving the loop body here ends the transaction without a commit, so the next
                // case finds no lines of this one.
                continue;
            }
            journal.close();
            work.commit();
            posted += 2;
        }
    // Of the three cases only the first posts, two lines for each of the three shapes, which makes
    // 6.
    EXPECT_EQ(count(tables::PARTYTRN), posted);
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT NARR FROM %1 ORDER BY NARR").arg(table(tables::PARTYTRN))),
              (QStringList{"Charges", "SELECT (charges"}))
        << "the statement's own texts untouched";

    // Two SELECTs joined at the top are refused by name, before the server sees them.
    db::Transaction work(db());
    // The two halves would balance, a credit of 5 against a debit of 5 with no negative side, so
    // the refusal is owed to the shape of the statement alone.
    LedgerJournal journal(session, work);
    EXPECT_THROW(journal.addSelected(shapes.first().arg(cupara, QStringLiteral("0"), QStringLiteral("5")) +
                                         QStringLiteral(" UNION ALL ") +
                                         shapes.first().arg(cupara, QStringLiteral("5"), QStringLiteral("0")),
                                     {QStringLiteral("CHARGES"), QStringLiteral("INCOME")}),
                 std::invalid_argument);
}

TEST_F(LedgerPostingTest, AStatementStagesTheSettlementMarkLineNumberAndALongSecondBillNumber) {
    LedgerJournal::prepare(session);
    // A bill number of the ledger's full width: a cycle's prefix and a
    // ten-character client code make 19.
    const QString bill = QStringLiteral("PEN/0001/ABCDEFGHIJ");
    // Three values are bound, in this order: the account, the bill number and the second bill
    // number. The last placeholder, %4, is the line number.
    const QString select = QStringLiteral(
        "SELECT 'E', FINYRFROM, ?, EXCHANGE, EXCHANGE, 'Interest', ?, FINYRFROM, %2, %3, 'V', "
        "CAST(NULL AS NUMERIC), ?, 'N', %4, 0, 0, 0, 12, 'PED27APR19/12' FROM %1 WHERE EXCHANGE = 'NSE'");
    // These names belong, in order, to the values after the twelfth in the statement: the bound
    // second bill number for SBILLNO, 'N' for SETTNO, the line number for TRNSLNO and so on to
    // GSTBILLNO. A name moved here without its value would put figures in the wrong column.
    const QStringList more{QStringLiteral("SBILLNO"), QStringLiteral("SETTNO"),   QStringLiteral("TRNSLNO"),
                           QStringLiteral("QTY"),     QStringLiteral("RATE"),     QStringLiteral("MKT_RATE"),
                           QStringLiteral("GSTNO"),   QStringLiteral("GSTBILLNO")};
    const QString cupara = session.table(tables::CUPARA);
    db::Transaction work(db());
    LedgerJournal journal(session, work);
    journal.addSelected(select.arg(cupara, QStringLiteral("118"), QStringLiteral("0"), QStringLiteral("1")),
                        {QStringLiteral("ABCDEFGHIJ"), bill, bill}, more);
    // The credit of 118 answers the debit above under the same key E. Line numbers 1 and 2 also
    // fix the order of the rows read back.
    journal.addSelected(select.arg(cupara, QStringLiteral("0"), QStringLiteral("118"), QStringLiteral("2")),
                        {QStringLiteral("INTT"), bill, bill}, more);
    journal.close();
    work.commit();
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, BILLNO, SBILLNO, SETTNO, TRNSLNO, QTY, RATE, MKT_RATE, GSTNO, "
                                  "GSTBILLNO FROM %1 ORDER BY TRNSLNO")
                       .arg(session.table(tables::PARTYTRN))),
              (QStringList{"ABCDEFGHIJ|" + bill + "|" + bill + "|N|1|0|0|0|12|PED27APR19/12",
                           "INTT|" + bill + "|" + bill + "|N|2|0|0|0|12|PED27APR19/12"}));
}

TEST_F(LedgerPostingTest, StagedStockLinesBalanceWithTheLedgerLinesOfTheirEntry) {
    LedgerJournal::prepare(session);
    const QString cupara = session.table(tables::CUPARA);
    // A bill of NSE: the client credited 450, the stock ledger debited
    // 449.996 (450.00 in paise); a mirror line of the own code on its own.
    const QString ledgerLine = QStringLiteral(
        "SELECT 'BILL', FINYRFROM, CAST(? AS VARCHAR(10)), EXCHANGE, EXCHANGE, 'Bill', 'BILL', FINYRFROM, 0, %2, 'F', "
        "CAST(NULL AS NUMERIC) FROM %1 WHERE EXCHANGE = 'NSE'");
    const QString stockLine = QStringLiteral(
        "SELECT CAST(? AS VARCHAR(20)), FINYRFROM, 'C001', EXCHANGE, 'USDINR', FINYRTO, 'FUTCUR', 'DLYMTM', 'MTM', "
        "'BILL', FINYRFROM, %2, 0, 1, 0 FROM %1 WHERE EXCHANGE = 'NSE'");
    // Each call has its own transaction and commits as its last step, so a call that throws leaves
    // nothing for the next.
    const auto post = [&](const QVariant& account, const char* credit, const char* debit, bool mirror) {
        db::Transaction work(db());
        LedgerJournal journal(session, work);
        // The account is bound as a QVariant so that a null can be passed, and the cast gives the
        // database a type for it. The second option asks for the check of sides.
        journal.addSelected(ledgerLine.arg(cupara, QLatin1String(credit)), {account}, {}, {EntryKind::Balanced, true});
        EXPECT_EQ(journal.addSelectedStock(stockLine.arg(cupara, QLatin1String(debit)), {QStringLiteral("BILL")}), 1);
        // The mirror has a key of its own and no counter side. Its 99 gets through because of the
        // kind OwnStockMirror; under the key BILL it would throw the bill out of balance.
        if (mirror)
            journal.addSelectedStock(stockLine.arg(cupara, QStringLiteral("99")), {QStringLiteral("MIRROR BILL")},
                                     {EntryKind::OwnStockMirror, true});
        journal.close();
        work.commit();
    };
    try {
        // 449.9 counts as 44990 paise against a credit of 45000, a difference too large for the
        // rounding to close.
        post(QStringLiteral("C001"), "450", "449.9", false);
        ADD_FAILURE() << "posted";
    } catch (const UnbalancedEntry& e) {
        EXPECT_EQ(e.key(), QStringLiteral("BILL"));
        EXPECT_EQ(e.totals().value(QStringLiteral("NSE")).debits, 44990);
        EXPECT_EQ(e.totals().value(QStringLiteral("NSE")).credits, 45000);
    }
    EXPECT_THROW(post(QVariant(), "450", "450", false), RefusedLine) << "a line without an account";
    // Both sides are -450 and so balance; what refuses them is the check of sides that the ledger
    // statement asked for.
    EXPECT_THROW(post(QStringLiteral("C001"), "-450", "-450", false), RefusedLine) << "a negative side";
    EXPECT_EQ(count(tables::PARTYTRN) + count(tables::CUSTOCKTRN), 0);

    // 449.996 rounds to 45000 paise and meets the credit, while the stock row keeps 449.996, since
    // stock amounts are stored to four decimals.
    post(QStringLiteral("C001"), "450", "449.996", true);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT CLIENTCODE, DEBIT, BILLNO FROM %1 ORDER BY DEBIT").arg(table(tables::CUSTOCKTRN))),
        (QStringList{"C001|99|BILL", "C001|449.996|BILL"}));
    EXPECT_EQ(count(tables::PARTYTRN), 1);
    // Posted, the staging tables are empty to their last page: a server's
    // DELETE left a day's lines behind, dead, for each later posting of the
    // session to read again, since no vacuum visits a session's temporaries.
    if (db().engine() != db::Engine::Postgres)
        return;
    for (const char* stage : {"velto_ledger_stage", "velto_stock_stage"})
        EXPECT_EQ(
            value(QStringLiteral("SELECT pg_relation_size(CAST(? AS regclass))"), {QLatin1String(stage)}).toLongLong(),
            0)
            << stage;
}

}  // namespace

namespace {

// Stored postings are removed whole: a voucher by its control number, a
// bill by its number and dates; opening balances stand alone.
TEST_F(LedgerPostingTest, ARemovalTakesWholePostingsOrNothing) {
    // The bill has no control number, so a removal has to recognise its lines by bill number and
    // date.
    LedgerEntry bill = entry("B1", {line("C2", "NSE", 50, 0), line("TAX", "NSE", 0, 50)});
    bill.numbering = ControlNumbers::None;
    for (LedgerLine& l : bill.lines)
        l.billNo = QStringLiteral("BILL1");
    LedgerEntry opening = entry("OB", {line("C1", "NSE", 10, 0)});
    // The kind lets the single line in without a contra, and the removal below has to name the
    // same kind to take it out alone.
    opening.kind = EntryKind::OpeningBalance;
    opening.lines[0].narration = QStringLiteral("Opening Balance");
    {
        db::Transaction work(db());
        LedgerJournal journal(session, work);
        journal.add(entry("V1", {line("C1", "NSE", 100, 0), line("BANK", "NSE", 0, 100)}));
        journal.add(bill);
        journal.add(opening);
        journal.close();
        work.commit();
    }
    // The journal drew this number, so it is read back. It passes through a 64-bit integer because
    // it is pasted into a condition and into the expected message, where an exponent or decimals
    // would not match.
    const QString voucher = QString::number(qint64(
        db().scalar(
                QStringLiteral("SELECT CONTROLNO FROM %1 WHERE PARTY_CD = 'BANK'").arg(session.table(tables::PARTYTRN)))
            .toDouble()));
    struct Case {
        const char* what;
        QString condition;
        EntryKind kind;
        int removed;  // -1: refused
        QString refusal;
    };
    // The five rows are two of the voucher, two of the bill and one opening balance. The line of
    // BANK has a control number and the refusal names that; the line of TAX has none, so the
    // refusal names the bill and its date.
    const Case cases[] = {
        {"a voucher's one line", QStringLiteral("PARTY_CD = 'BANK'"), EntryKind::Balanced, -1,
         QStringLiteral("The removal would leave 1 of the 2 lines of control number %1 in the books.").arg(voucher)},
        {"a bill's one line", QStringLiteral("PARTY_CD = 'TAX'"), EntryKind::Balanced, -1,
         QStringLiteral("The removal would leave 1 of the 2 lines of bill BILL1 of 14-06-2024 in the books.")},
        {"a whole voucher", QStringLiteral("CONTROLNO = ") + voucher, EntryKind::Balanced, 2, {}},
        {"a whole bill", QStringLiteral("BILLNO = 'BILL1'"), EntryKind::Balanced, 2, {}},
        {"an opening balance", QStringLiteral("NARR = 'Opening Balance'"), EntryKind::OpeningBalance, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db::Transaction work(db());  // rolled back after each case
        LedgerJournal journal(session, work);
        if (c.removed < 0) {
            try {
                journal.remove({c.condition}, c.kind);
                ADD_FAILURE() << "removed part of a posting";
            } catch (const PartialRemoval& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()), c.refusal);
            }
            // Read before the transaction ends, so the refusal itself, and not the rollback, must
            // leave all five rows in place.
            EXPECT_EQ(ledgerRows().size(), 5) << "nothing removed";
        } else {
            // A removal acts at once and returns how many ledger rows it took, so the effect can
            // be counted without closing the journal.
            EXPECT_EQ(journal.remove({c.condition}, c.kind), c.removed);
            EXPECT_EQ(ledgerRows().size(), 5 - c.removed);
        }
    }
}

}  // namespace
