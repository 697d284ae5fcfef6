/*
 * Checks two ways of copying posted journals: copyVoucher, which makes a new voucher on another
 * date, and copyToCompanions, which adds lines for companion accounts to the voucher they come
 * from. The tests save their sources through saveNewVoucher, set the NSE parameters that decide
 * release and numbering, run the copy and compare the stored rows as joined text. The second
 * fixture derives from the first and saves two journals in its constructor, so its tests start
 * from the same pair. Refusals are checked by comparing the table counts of written() before and
 * after.
 */
#include "VoucherFixture.h"
#include "accounts/VoucherCopy.h"
#include "accounts/VoucherStore.h"
#include "accounts/screens/VouCopy.h"
#include "common/DataLock.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>

using namespace velto;
using namespace velto::accounts;

namespace {

// kDay has to equal the date journal() writes as text, 05-04-2024, or a copy would not find its
// source. Numbers given by day end in day and month, so a copy to kNewDay ends in -1604.
const QDate kDay(2024, 4, 5), kNewDay(2024, 4, 16);

class VoucherCopyTest : public test::VoucherFixture {
protected:
    // The column name is put into the statement text because a name cannot be bound; the value is
    // bound. A setting stays until it is set again, so a looping test has to reset what an earlier
    // case changed.
    void setParameter(const char* column, const QVariant& value) {
        db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARA), QString::fromLatin1(column)),
                     {value});
    }

    // A journal of 05-04-2024 with its branch and series, released at once or left unposted.
    SaveOutcome savedJournal(bool released, const char* amount = "40") {
        // Set before the save, because the save reads it: "N" releases at once, "Y" leaves the
        // number as "UnPosted". The flag stays so afterwards, and a test that needs another value
        // for the copy sets it after this call.
        setParameter("VOUCHERFLAG", released ? "N" : "Y");
        // One amount serves both sides, so the journal balances: C001 is debited and C002
        // credited.
        Voucher v = journal(amount, amount);
        v.branch = QStringLiteral("HO");
        v.series = QStringLiteral("A");
        const SaveOutcome saved = saveNewVoucher(session, v);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_FALSE(saved.refusal);
        return saved;
    }

    // Gives one text for each stored line, in the order the lines were written. The release date
    // is reduced to Y or N, as the tests ask just whether it is set.
    QStringList copyLines(double controlNo) {
        return rows(
            QStringLiteral("SELECT VOUDATE, VOUNO, EXCHANGE, VOU_SERIES, BRANCHCODE, CLIENTCODE, DEBIT, CREDIT, "
                           "CASE WHEN RELDATE IS NULL THEN 'N' ELSE 'Y' END FROM %1 WHERE CONTROLNO = ? "
                           "ORDER BY ROW_ID")
                .arg(table(tables::VOUFILE)),
            {controlNo});
    }
    // Found by control number, so the result is empty for a voucher that has not been released.
    QStringList ledgerOf(double controlNo) {
        return rows(QStringLiteral("SELECT WDATE, BILLNO, PARTY_CD, DEBIT, CREDIT, EXCHANGE, SEGMENT FROM %1 "
                                   "WHERE CONTROLNO = ? ORDER BY ROW_ID")
                        .arg(table(tables::PARTYTRN)),
                    {controlNo});
    }
};

// The refusals of a copy to a new date, each writing nothing: no voucher
// or more than one bears the number ("UnPosted" of two exchanges), or the
// new date is locked or outside the year.
TEST_F(VoucherCopyTest, ACopyToANewDateIsRefusedWritingNothing) {
    savedJournal(false);
    savedJournal(false, "7");
    // Runs before the third journal is saved, because the highest control number must still be
    // that of the second. Its move to BSE leaves two vouchers called "UnPosted" on the same day.
    db().execute(QStringLiteral("UPDATE %1 SET EXCHANGE = 'BSE' WHERE CONTROLNO = (SELECT MAX(CONTROLNO) FROM %1)")
                     .arg(table(tables::VOUFILE)));
    // Its number belongs to one voucher, so the last two cases get past the search and reach the
    // date checks.
    const SaveOutcome released = savedJournal(true);
    // Set after the journals are saved, since a lock up to 20-04-2024 covers their own date too.
    // It also covers kNewDay, while the last case uses 21-04-2025, beyond the lock, so that the
    // year is what refuses it.
    setParameter("DATABLOCKDATE", QDate(2024, 4, 20));
    struct Case {
        const char* what;
        VoucherCopyRequest request;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"no such number", {kDay, "JV9-0504", kNewDay}, "Voucher No does not Exist", "Error"},
        {"two vouchers of the number",
         {kDay, "UnPosted", kNewDay},
         "Voucher No names more than one voucher",
         "Validate"},
        {"a locked day", {kDay, released.voucherNo, kNewDay}, kDataLockedMessage, "Validate"},
        {"outside the year",
         {kDay, released.voucherNo, QDate(2025, 4, 21)},
         "Voucher Date should be in Financial Year!",
         "Validate"},
    };
    const QStringList before = written();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VoucherCopyOutcome done = copyVoucher(session, c.request);
        ASSERT_TRUE(done.refusal);
        EXPECT_EQ(done.refusal->text, QString::fromLatin1(c.text));
        EXPECT_EQ(done.refusal->title, QString::fromLatin1(c.title));
        EXPECT_EQ(written(), before);
    }
}

// The copy is saved as entry saves a voucher and, where the exchange
// releases on save, released under the new date's number (or its series):
// its exchange, series and branch kept, its ledger lines balanced and
// logged, also for a source that was never released.
TEST_F(VoucherCopyTest, ACopyIsSavedAndReleasedOnTheNewDate) {
    // The flag and contVouNo are the settings in force during the copy, not during the save of the
    // source. An empty number means that the copy stays unreleased.
    struct Case {
        const char* what;
        bool sourceReleased;
        const char* flag;
        const char* contVouNo;
        const char* number;
    };
    // The cases share one database and their order counts: the second copy of the day gets
    // JV2-1604 because the first took JV1-1604.
    const Case cases[] = {
        {"released by day", true, "N", "N", "JV1-1604"},
        {"an unreleased source", false, "N", "N", "JV2-1604"},
        {"released by series", true, "N", "Y", "JVA0000001"},
        {"left for release", true, "Y", "N", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The third case leaves this at "Y"; without the reset the fourth source would be saved
        // under the series setting.
        setParameter("CONT_VOUNO", "N");
        const SaveOutcome source = savedJournal(c.sourceReleased);
        // One case alone leaves its source unreleased, so "UnPosted" names a single voucher of
        // kDay and the copy is not refused as ambiguous.
        const QString number = c.sourceReleased ? source.voucherNo : QStringLiteral("UnPosted");
        setParameter("VOUCHERFLAG", c.flag);
        setParameter("CONT_VOUNO", c.contVouNo);
        const VoucherCopyOutcome done = copyVoucher(session, {kDay, number, kNewDay});
        ASSERT_FALSE(done.refusal) << done.refusal->text.toStdString();
        EXPECT_EQ(done.voucherNo, QString::fromLatin1(c.number));
        const QString n = *c.number ? QString::fromLatin1(c.number) : QStringLiteral("UnPosted");
        const QString released = *c.number ? QStringLiteral("Y") : QStringLiteral("N");
        EXPECT_EQ(copyLines(done.controlNo),
                  (QStringList{"2024-04-16 00:00:00|" + n + "|NSE|A|HO|C001|40|0|" + released,
                               "2024-04-16 00:00:00|" + n + "|NSE|A|HO|C002|0|40|" + released}));
        if (*c.number)
            EXPECT_EQ(ledgerOf(done.controlNo), (QStringList{"2024-04-16 00:00:00|" + n + "|C001|40|0|NSE|NSE-SX",
                                                             "2024-04-16 00:00:00|" + n + "|C002|0|40|NSE|NSE-SX"}));
        else
            EXPECT_TRUE(ledgerOf(done.controlNo).isEmpty());
        // Two lines are logged by the save and two more by the release, hence 4 or 2. The cast
        // keeps a large control number from being printed in exponent form.
        EXPECT_EQ(count(tables::VOUFILE_LOG, QStringLiteral("CONTROLNO = %1").arg(qint64(done.controlNo))),
                  *c.number ? 4 : 2);
    }
}

class CompanionCopyTest : public VoucherCopyTest {
protected:
    // PC001 is the companion of C001. C002 gets none here, so a test that needs PC002 adds it and
    // the others can count on its absence.
    CompanionCopyTest() {
        party("PC001", "Client One Companion", "Sundry Debtors/Creditors");
        first = savedJournal(true);
        second = savedJournal(true, "9");
    }
    // Translates picks into row ids, in list order and not in the order picked. A pick that is not
    // listed adds nothing.
    QList<double> rowsOf(const QStringList& picks) {
        QList<double> out;
        for (const CompanionLine& l : companionLines(session, kDay))
            if (picks.contains(QStringLiteral("%1/%2").arg(qint64(l.controlNo)).arg(l.code)))
                out << l.rowId;
        return out;
    }
    // Must give the same "control number/code" text that rowsOf() and listed() build, or no pick
    // would match.
    QString pick(const SaveOutcome& v, const char* code) {
        return QStringLiteral("%1/%2").arg(qint64(v.controlNo)).arg(QString::fromLatin1(code));
    }
    QStringList listed() {
        QStringList out;
        for (const CompanionLine& l : companionLines(session, kDay))
            out << QStringLiteral("%1/%2").arg(qint64(l.controlNo)).arg(l.code);
        return out;
    }
    SaveOutcome first, second;
};

// Ticking every line of a journal copies it whole to the companions, as
// one balanced posting of that voucher, logged; only the copied lines
// leave the list.
TEST_F(CompanionCopyTest, TickedLinesOfAVoucherGoToTheCompanionsAsOneBalancedPosting) {
    party("PC002", "Client Two Companion", "Sundry Debtors/Creditors");
    EXPECT_FALSE(copyToCompanions(session, rowsOf({pick(first, "C001"), pick(first, "C002")})));
    // The copies stand under the control number of their source, after its lines. FLAG is Y on the
    // sources as well as the copies.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, VOUNO, EXCHANGE, VOU_SERIES, BRANCHCODE, DEBIT, CREDIT, FLAG "
                                  "FROM %1 WHERE CONTROLNO = ? ORDER BY ROW_ID")
                       .arg(table(tables::VOUFILE)),
                   {first.controlNo}),
              (QStringList{"C001|JV1-0504|NSE|A|HO|40|0|Y", "C002|JV1-0504|NSE|A|HO|0|40|Y",
                           "PC001|JV1-0504|NSE|A|HO|40|0|Y", "PC002|JV1-0504|NSE|A|HO|0|40|Y"}));
    EXPECT_EQ(ledgerOf(first.controlNo), (QStringList{"2024-04-05 00:00:00|JV1-0504|C001|40|0|NSE|NSE-SX",
                                                      "2024-04-05 00:00:00|JV1-0504|C002|0|40|NSE|NSE-SX",
                                                      "2024-04-05 00:00:00|JV1-0504|PC001|40|0|NSE|NSE-SX",
                                                      "2024-04-05 00:00:00|JV1-0504|PC002|0|40|NSE|NSE-SX"}));
    // The clients' codes begin with C, so the pattern counts the log rows of the two companions
    // alone.
    EXPECT_EQ(count(tables::VOUFILE_LOG, QStringLiteral("PARTY_CD LIKE 'P%'")), 2);
    EXPECT_EQ(listed(), (QStringList{pick(second, "C001"), pick(second, "C002")}))
        << "the same accounts' lines of another voucher stay listed";
}

TEST_F(CompanionCopyTest, ACopyThatCannotBeBalancedOrHasNoCompanionWritesNothing) {
    struct Case {
        const char* what;
        QStringList picks;
        const char* text;  // empty: no refusal
    };
    // The last case balances at 9 on each side and C001 has a companion, yet the one absent for
    // C002 refuses the whole copy.
    const Case cases[] = {
        {"nothing ticked", {}, ""},
        {"one side of a voucher", {pick(first, "C001")}, "The ticked lines of voucher JV1-0504 do not balance"},
        {"a missing companion", {pick(second, "C001"), pick(second, "C002")}, "Cose is missing in ClientMaster"},
    };
    const QStringList before = written(), all = listed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto refusal = copyToCompanions(session, rowsOf(c.picks));
        // Just the beginning is compared, up to the length of the expected text; no refusal counts
        // as an empty text.
        EXPECT_EQ(refusal ? refusal->text.left(int(strlen(c.text))) : QString(), QString::fromLatin1(c.text));
        EXPECT_EQ(written(), before);
        EXPECT_EQ(listed(), all);
    }
}

TEST_F(CompanionCopyTest, TheCompanionColumnsFollowTheSelectBox) {
    VouCopy w(session);
    w.Text3->setText(QStringLiteral("05-04-2024"));
    w.Command3_Click();
    // The heading and the four lines of the two journals.
    ASSERT_EQ(w.Grid3->rows(), 5);
    for (int row = 1; row <= 2; ++row) {
        w.Grid3->setText(row, 11, QStringLiteral("1"));
        w.refreshCompanion(row);
    }
    EXPECT_EQ(w.Grid3->text(1, 12), QStringLiteral("PC001"));
    EXPECT_EQ(w.Grid3->text(1, 13), QStringLiteral("Client One Companion"));
    EXPECT_EQ(w.Grid3->text(2, 13), QStringLiteral("Invalid Client Code"));
    // Leaves row 1 as the sole ticked line, a debit of 40 without its credit, which is why
    // Command4 is refused below.
    w.Grid3->setText(2, 11, QStringLiteral("0"));
    w.refreshCompanion(2);
    EXPECT_TRUE(w.Grid3->text(2, 12).isEmpty());
    w.Command4_Click();
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("The ticked lines of voucher JV1-0504 do not balance: nothing is copied"));
}

}  // namespace
