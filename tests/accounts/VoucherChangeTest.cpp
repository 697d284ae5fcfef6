/*
 * Follows a saved voucher through loading, editing and deleting, once released and once still
 * unposted, and checks the logs written along the way. A change or a delete works from the copy
 * that was loaded, so the tests load again after each successful change. If the stored voucher has
 * moved on since the load, or its date is locked, the call is refused and nothing is written. Two
 * smaller tests cover the text of the field change log and the choice of the next free cheque.
 */
#include "VoucherFixture.h"
#include "accounts/ChequeBook.h"
#include "accounts/VoucherAudit.h"
#include "accounts/VoucherChange.h"
#include "accounts/VoucherRelease.h"
#include "common/LedgerPosting.h"

using namespace velto;
using namespace velto::accounts;

namespace {

class VoucherChangeTest : public test::VoucherFixture {
protected:
    // Decides what the next save does: 'N' gives the voucher its number at once, 'Y' leaves it
    // unposted.
    void releaseOnSave(bool atOnce) {
        db().execute(QStringLiteral("UPDATE %1 SET VOUCHERFLAG = ?").arg(table(tables::CUPARA)),
                     {atOnce ? QStringLiteral("N") : QStringLiteral("Y")});
    }

    SaveOutcome saveBankPayment() {
        Voucher v = bankPayment();
        v.branch = QStringLiteral("HO");
        const SaveOutcome saved = saveNewVoucher(session, v);
        EXPECT_FALSE(saved.refusal);
        return saved;
    }

    // A filled voucher number tells that the voucher is released. An unposted one is asked for
    // with the word UnPosted and is told apart by its control number. When nothing is found, an
    // empty voucher is returned, so the test reports a failure and does not read an empty
    // optional.
    LoadedVoucher load(const SaveOutcome& saved) {
        const bool posted = !saved.voucherNo.isEmpty();
        const QString number = posted ? saved.voucherNo : QStringLiteral("UnPosted");
        const auto loaded =
            loadVoucher(session, number, saved.controlNo, QDate(2024, 4, 5), number, posted, QStringLiteral("NSE"));
        EXPECT_TRUE(loaded);
        return loaded.value_or(LoadedVoucher{});
    }

    QString refusalOf(const SaveOutcome& outcome) {
        return outcome.refusal ? outcome.refusal->message.text : QString();
    }
};

TEST_F(VoucherChangeTest, AReleasedVoucherIsRewrittenWithItsLogsAndThenDeleted) {
    releaseOnSave(true);
    const SaveOutcome saved = saveBankPayment();
    ASSERT_EQ(saved.voucherNo, QStringLiteral("BPV1-0504"));
    // A row of the bank's data that is already matched. The update after it ties the row to the
    // bank's credit of 1000, a posting that the change is about to rewrite.
    insert(tables::BANKDATA, {{"BANKCODE", "HDFC"}, {"CONTROLNO", 900}, {"RECO_FLAG", "R"}, {"UPD_TYPE", "M"}});
    db().execute(QStringLiteral("UPDATE %1 SET BANK_CTRLNO = 900 WHERE PARTY_CD = 'HDFC' AND CREDIT = 1000")
                     .arg(table(tables::PARTYTRN)));

    const LoadedVoucher loaded = load(saved);
    ASSERT_EQ(loaded.voucher.lines.size(), 2) << "the bank's own lines are not loaded";
    EXPECT_EQ(loaded.bankCashName, QStringLiteral("HDFC Bank"));
    Voucher edited = loaded.voucher;
    edited.lines[0].debit = QStringLiteral("1500");
    edited.typeDescription = QStringLiteral("Journal Voucher");  // the type box is fixed after a load
    const SaveOutcome changed = changeVoucher(session, loaded, edited);
    ASSERT_FALSE(changed.refusal) << refusalOf(changed).toStdString();

    // Each client line is followed by the bank's line with the sides swapped, and each names the
    // other account. The edit turns 1000 into 1500 on both, while the number and the control
    // number stay. Type BPV also stays, although the edited copy says journal.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, ETAX_CLIENT, BRANCHCODE, BILLNO, CONTROLNO FROM %1 "
                                  "ORDER BY ROW_ID")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"C001|1500|0|HDFC|HO|BPV1-0504|" + QString::number(qint64(saved.controlNo)),
                           "HDFC|0|1500|C001|HO|BPV1-0504|" + QString::number(qint64(saved.controlNo)),
                           "C002|250|0|HDFC|HO|BPV1-0504|" + QString::number(qint64(saved.controlNo)),
                           "HDFC|0|250|C002|HO|BPV1-0504|" + QString::number(qint64(saved.controlNo))}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, DEBIT, VOUNO, BRANCHCODE, CASE WHEN RELDATE IS NULL THEN 'N' "
                                  "ELSE 'Y' END FROM %1 ORDER BY ROW_ID")
                       .arg(table(tables::VOUFILE))),
              (QStringList{"C001|1500|BPV1-0504|HO|Y", "C002|250|BPV1-0504|HO|Y"}));
    // One row for the one field that differs. The C002 line was not touched and gets none.
    EXPECT_EQ(rows(QStringLiteral("SELECT CHNGFIELD, CHNGITEM, CHNGTO, ORIGINAL_DATA, VOUNO FROM %1")
                       .arg(table(tables::VOU_LOG))),
              (QStringList{": Debit|:1000|:1500|C001  : 1000 : 0|BPV1-0504"}));
    EXPECT_EQ(count(tables::VOUFILE_LOG, QStringLiteral("STATUS = 'CHANGE'")), 2);
    // The match no longer holds once the posting is rewritten, so both marks are reset and the
    // user is recorded.
    EXPECT_EQ(rows(QStringLiteral("SELECT RECO_FLAG, UPD_TYPE, BANK_USER FROM %1").arg(table(tables::BANKDATA))),
              (QStringList{"~|~|ADMIN"}));

    // A posting of another exchange under the same control number is not the voucher's.
    {
        // One debit and one credit of 10, so that the entry balances. It shares the voucher's
        // control number and bill number, which leaves the exchange to tell the two apart.
        LedgerLine debit, credit;
        debit.account = credit.account = QStringLiteral("C001");
        debit.exchange = credit.exchange = QStringLiteral("BSE");
        debit.billNo = credit.billNo = QStringLiteral("BPV1-0504");
        debit.tranType = credit.tranType = QStringLiteral("V");
        debit.debit = credit.credit = 10;
        LedgerEntry other;
        other.key = QStringLiteral("BSE");
        other.date = QDate(2024, 4, 5);
        // Given makes the posting take the control number set below, without which the two entries
        // would not collide.
        other.numbering = ControlNumbers::Given;
        other.controlNo = saved.controlNo;
        other.lines = {debit, credit};
        db::Transaction work(db());
        postLedgerEntry(session, work, other);
        work.commit();
    }
    // The first copy describes the voucher before the change, and a delete that works from an
    // outdated copy is refused.
    const LoadedVoucher again = load(saved);
    const qint64 logged = count(tables::VOUFILE_LOG);
    EXPECT_FALSE(deleteVoucher(session, again));
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE, COUNT(*) FROM %1 GROUP BY EXCHANGE").arg(table(tables::PARTYTRN))),
              (QStringList{"BSE|2"}));
    EXPECT_EQ(count(tables::VOUFILE), 0);
    // Two client lines and two bank lines are logged. The BSE entry adds nothing to the log and
    // keeps its two postings.
    EXPECT_EQ(count(tables::VOUFILE_LOG) - logged, 4);
    EXPECT_EQ(count(tables::VOUFILE_LOG, QStringLiteral("STATUS = 'DELETE' AND EXCHANGE = 'NSE'")), 4);
}

TEST_F(VoucherChangeTest, AnUnpostedVoucherKeepsItsHeaderOnEveryLine) {
    releaseOnSave(false);
    party("ICICI", "ICICI Bank", "Bank Accounts");
    const SaveOutcome saved = saveBankPayment();
    const LoadedVoucher loaded = load(saved);
    ASSERT_EQ(loaded.voucher.lines.size(), 2);
    Voucher edited = loaded.voucher;
    edited.bankCashCode = QStringLiteral("HDFC");
    // The part before the dash is stored: TRF.
    edited.reason = QStringLiteral("TRF-Transfer");
    edited.lines.removeAt(1);
    edited.lines.append({3,
                         QStringLiteral("c002"),
                         QStringLiteral("Cheque Paid"),
                         QString(),
                         QStringLiteral("103"),
                         QStringLiteral("300"),
                         QString(),
                         {}});
    ASSERT_FALSE(changeVoucher(session, loaded, edited).refusal);
    // The new reason stands on the C001 row too, though that line itself was not edited, and both
    // rows keep the old control number.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, DEBIT, REASON, BRANCHCODE, VOUNO, CONTROLNO FROM %1 "
                                  "ORDER BY ROW_ID")
                       .arg(table(tables::VOUFILE))),
              (QStringList{"C001|1000|TRF|HO|UnPosted|" + QString::number(qint64(saved.controlNo)),
                           "C002|300|TRF|HO|UnPosted|" + QString::number(qint64(saved.controlNo))}));
    // The condition hides the ADD rows of the first save, with debits 1000 and 250, and leaves
    // what the change wrote.
    EXPECT_EQ(rows(QStringLiteral("SELECT STATUS, PARTY_CD, DEBIT FROM %1 WHERE STATUS <> 'ADD' OR DEBIT = 300 "
                                  "ORDER BY STATUS")
                       .arg(table(tables::VOUFILE_LOG))),
              (QStringList{"ADD|C002|300", "CHANGE|C001|1000", "DELETE|C002|250"}));
    EXPECT_EQ(count(tables::CHEQUEFILE, QStringLiteral("ISSDATE IS NOT NULL")), 3) << "102 stays issued, 103 is";

    const LoadedVoucher again = load(saved);
    EXPECT_FALSE(deleteVoucher(session, again));
    EXPECT_EQ(count(tables::VOUFILE), 0);
    // The line dropped by the change accounts for one, the two lines deleted now for the others.
    EXPECT_EQ(count(tables::VOUFILE_LOG, QStringLiteral("STATUS = 'DELETE'")), 3);
}

TEST_F(VoucherChangeTest, AChangeOrDeleteAfterAnotherWorkstationsReleaseIsRefused) {
    releaseOnSave(false);
    const SaveOutcome saved = saveBankPayment();
    const LoadedVoucher loaded = load(saved);
    // A second session releases the voucher after this one has loaded it, which makes the loaded
    // copy outdated.
    test::atOnce(database, owner(), 1, [&](Session& s, int) {
        db::Transaction work(s.db());
        ReleaseVouchers(s, work, {QDate(2024, 4, 5), QStringLiteral("BPV"), QStringLiteral("NSE"), saved.controlNo});
        work.commit();
    });
    // Taken after the other session's release, so it holds the released state that both refusals
    // must leave alone.
    const QStringList before = written();
    Voucher edited = loaded.voucher;
    edited.lines[0].debit = QStringLiteral("1500");
    const QString changedMeanwhile = QStringLiteral("This voucher was changed by another user. Load it again.");
    EXPECT_EQ(refusalOf(changeVoucher(session, loaded, edited)), changedMeanwhile);
    const auto refused = deleteVoucher(session, loaded);
    EXPECT_EQ(refused ? refused->message.text : QString(), changedMeanwhile);
    EXPECT_EQ(written(), before);

    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {QDate(2024, 4, 10)});
    // Built by hand, because the outcome of the save has no voucher number and would make the load
    // look for an unposted voucher.
    const LoadedVoucher released = load({std::nullopt, saved.controlNo, QStringLiteral("BPV1-0504")});
    Voucher moved = released.voucher;
    // 15 April lies after the lock, so the new date alone would pass. The refusal comes from the
    // stored 5 April.
    moved.dateText = QStringLiteral("15-04-2024");
    EXPECT_EQ(refusalOf(changeVoucher(session, released, moved)),
              QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "))
        << "the stored date is locked too";
    // The result holds a refusal, so true means that nothing was deleted.
    EXPECT_TRUE(deleteVoucher(session, released));
    EXPECT_EQ(written(), before);
}

// The old line is the same in each case: C001 with a debit of 1000. In the third case the debit
// does not move and is left out, so the log names the client and the credit, from 0 to 20.5. The
// last case changes nothing and must give no entry, which the null pointers stand for.
TEST(VoucherFieldChangeTest, TheFieldChangeLogNamesAccountAndAmounts) {
    const struct {
        const char* account;
        double debit, credit;
        const char* fields;
        const char* before;
        const char* after;
        const char* original;
    } cases[] = {
        {"C001", 1500, 0, ": Debit", ":1000", ":1500", "C001  : 1000 : 0"},
        {"C001", 0, 1000, ": Debit: Credit", ":1000:0", ":0:1000", "C001  : 1000 : 0"},
        {"C002", 1000, 20.5, " Client: Credit", "C001:0", "C002:20.5", "C001  : 1000 : 0"},
        {"C001", 1000, 0, nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto change =
            fieldChange(QStringLiteral("C001"), 1000, 0, QString::fromLatin1(c.account), c.debit, c.credit);
        ASSERT_EQ(change.has_value(), c.fields != nullptr) << c.account << c.debit;
        if (!change)
            continue;
        EXPECT_EQ(change->fields, QString::fromLatin1(c.fields));
        EXPECT_EQ(change->before, QString::fromLatin1(c.before));
        EXPECT_EQ(change->after, QString::fromLatin1(c.after));
        EXPECT_EQ(change->original, QString::fromLatin1(c.original));
    }
}

TEST_F(VoucherChangeTest, TheChequeBookProposesTheLowestFreeCheque) {
    const ChequeBook book(session, QStringLiteral("HDFC"));
    // One payment's cheques in one go; a cheque on two lines keeps the last.
    book.issue(QDate(2024, 4, 5), {{101, 10, QStringLiteral("Client One"), QStringLiteral("Paid")},
                                   {103, 20.5, QStringLiteral("Client Two"), QStringLiteral("First")},
                                   {103, 30.25, QStringLiteral("Client Two"), QStringLiteral("Paid again")},
                                   {999, 5, QStringLiteral("Nobody"), QStringLiteral("Not in the book")}});
    // Cheque 103 shows 30.25 from its second line, and 999 adds no row because the book does not
    // hold it.
    EXPECT_EQ(rows(QStringLiteral("SELECT CHQNO, CHQAMOUNT, NAME, CHQDETAIL FROM %1 WHERE ISSDATE = ? ORDER BY CHQNO")
                       .arg(table(tables::CHEQUEFILE)),
                   {QDate(2024, 4, 5)}),
              (QStringList{"101|10|Client One|Paid", "103|30.25|Client Two|Paid again"}));
    EXPECT_EQ(count(tables::CHEQUEFILE, QStringLiteral("ISSDATE IS NOT NULL")), 2);
    const struct {
        int after;
        int proposed;
    } proposals[] = {{0, 102}, {102, 104}, {110, 0}, {0, 102}};
    for (const auto& p : proposals)
        EXPECT_EQ(book.nextFree(p.after), p.proposed) << p.after;
    // An account without cheques also answers 0.
    EXPECT_EQ(ChequeBook(session, QStringLiteral("CASH")).nextFree(0), 0);
}

}  // namespace
