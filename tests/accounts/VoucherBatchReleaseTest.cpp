/*
 * Stores a day of mixed vouchers and compares releasing them in one call with releasing them one
 * by one. The comparison covers the returned numbers, the postings, the voucher rows and the log.
 * Further tests check that one bad voucher stops the whole batch, and that the statement count
 * does not grow with the number of vouchers. The runs share one database, so the tables are
 * emptied between them and the same control numbers can be stored again.
 */
#include "BooksFixture.h"
#include "VoucherFixture.h"
#include "accounts/VoucherRelease.h"

using namespace velto;
using namespace velto::accounts;

namespace {

// Many vouchers released at once must write what releasing them one after
// the other writes, in the same order of numbers, and cost the same few
// statements for forty vouchers as for four.
class VoucherBatchReleaseTest : public test::VoucherFixture {
protected:
    // Vouchers 1.. of the day: a bank payment, a cash receipt and a journal in turn.
    QList<VoucherKey> storeDay(int vouchers, const QString& series = {}) {
        QList<VoucherKey> keys;
        for (int i = 1; i <= vouchers; ++i) {
            const char* type = i % 3 == 1 ? "BPV" : i % 3 == 2 ? "CRV" : "JV";
            // Most amounts contain the control number, so lines swapped between vouchers would
            // show: voucher 4 debits C001 with 104, voucher 7 with 107.
            if (i % 3 == 1) {
                stored(i, type, "C001", 100 + i, 0, "101");
                stored(i, type, "C002", 50, 0, "102");
            } else if (i % 3 == 2) {
                stored(i, type, "C002", 0, 75 + i);
            } else {
                stored(i, type, "C001", 10 + i, 0);
                stored(i, type, "C002", 0, 10 + i);
            }
            // The key's control number has to equal the one stored above, since the release finds
            // the lines by it.
            keys.append({QDate(2024, 4, 5), QString::fromLatin1(type), QStringLiteral("NSE"), double(i), series});
        }
        return keys;
    }

    // A snapshot that two runs can share. The release time is reduced to whether it is set,
    // because the time itself differs from run to run, and rows are ordered by content and not by
    // row id.
    QStringList books() {
        return rows(QStringLiteral("SELECT CONTROLNO, BILLNO, PARTY_CD, DEBIT, CREDIT, ETAX_CLIENT, NARR, VALUE_DATE "
                                   "FROM %1 ORDER BY CONTROLNO, BILLNO, PARTY_CD, DEBIT, CREDIT")
                        .arg(table(tables::PARTYTRN))) +
               rows(QStringLiteral("SELECT CONTROLNO, VOUNO, CLIENTCODE, CASE WHEN RELDATE IS NULL THEN 'N' ELSE 'Y' "
                                   "END FROM %1 ORDER BY CONTROLNO, CLIENTCODE")
                        .arg(table(tables::VOUFILE))) +
               rows(QStringLiteral("SELECT CONTROLNO, BILLNO, PARTY_CD, DEBIT, CREDIT, STATUS FROM %1 "
                                   "ORDER BY CONTROLNO, BILLNO, PARTY_CD, DEBIT, CREDIT")
                        .arg(table(tables::VOUFILE_LOG)));
    }

    // The statements of releasing `vouchers` of a day at once, on a session
    // that has released before: a server's session reads the key of the
    // program's locks once, at its first lock.
    qint64 releaseCost(int vouchers) {
        if (!warm_) {
            // Set before the call below, which would otherwise call itself without end.
            warm_ = true;
            releaseCost(1);
        }
        forget();
        const QList<VoucherKey> keys = storeDay(vouchers);
        db::Transaction work(db());
        // Counting starts after the vouchers are stored and the transaction is open, and stops
        // before the commit, so the difference is the release's own cost.
        const qint64 before = db().statementCount();
        EXPECT_EQ(releaseVouchers(session, work, keys, ReleaseNumbering::TypeAndDay).size(), vouchers);
        const qint64 cost = db().statementCount() - before;
        work.commit();
        return cost;
    }

    bool warm_ = false;

    // The numbering starts again at 1 after this, which the comparison of two runs relies on.
    void forget() {
        for (const tables::Table& t :
             {test::booksTable(tables::PARTYTRN), tables::VOUFILE, tables::VOUFILE_LOG, tables::BILLNOFILE})
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(t)));
    }
};

TEST_F(VoucherBatchReleaseTest, ManyAtOnceWriteWhatOneAfterTheOtherWrites) {
    struct Case {
        ReleaseNumbering numbering;
        const char* series;
        QStringList firstNumbers;
    };
    // Numbers run per type. The fourth voucher is the second payment, so by day it gets BPV2-0504.
    // With a series the number is the type, the series and a count of seven digits.
    const Case cases[] = {
        {ReleaseNumbering::TypeAndDay, "", {"BPV1-0504", "CRV1-0504", "JV1-0504", "BPV2-0504"}},
        {ReleaseNumbering::Series, "A0424", {"BPVA04240000001", "CRVA04240000001", "JVA04240000001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        const QString series = QString::fromLatin1(c.series);
        forget();
        const QList<VoucherKey> keys = storeDay(7, series);
        QStringList oneByOne;
        {
            db::Transaction work(db());
            for (const VoucherKey& k : keys)
                oneByOne << (c.numbering == ReleaseNumbering::Series ? ReleaseVoucherSeries(session, work, k, series)
                                                                     : ReleaseVouchers(session, work, k));
            work.commit();
        }
        // Has to be read before the tables are emptied for the second run.
        const QStringList expected = books();
        forget();
        storeDay(7, series);
        db::Transaction work(db());
        const QStringList atOnce = releaseVouchers(session, work, keys, c.numbering);
        work.commit();
        EXPECT_EQ(atOnce, oneByOne);
        // Checked against fixed texts as well, because two runs that number wrongly in the same
        // way would still equal each other.
        EXPECT_EQ(atOnce.mid(0, c.firstNumbers.size()), c.firstNumbers);
        EXPECT_EQ(books(), expected);
    }
}

TEST_F(VoucherBatchReleaseTest, OneVoucherThatCannotBeReleasedRefusesAllNamingIt) {
    struct Case {
        const char* what;
        std::function<void(QList<VoucherKey>&)> spoil;
        const char* text;
    };
    const Case cases[] = {
        {"named twice", [](QList<VoucherKey>& k) { k.append(k[1]); },
         "No unposted lines: the voucher was released or cancelled meanwhile (Control No 2)"},
        {"out of balance",
         [this](QList<VoucherKey>& k) {
             // A journal with a debit of 10 and no credit.
             stored(9, "JV", "C001", 10, 0);
             k.append({QDate(2024, 4, 5), QStringLiteral("JV"), QStringLiteral("NSE"), 9});
         },
         "JV"},
        {"no bank account",
         [this](QList<VoucherKey>& k) {
             db().execute(
                 QStringLiteral("UPDATE %1 SET BANKCASHCD = NULL WHERE CONTROLNO = 4").arg(table(tables::VOUFILE)));
             (void)k;
         },
         "Bank/Cash Code is Missing (Control No 4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        QList<VoucherKey> keys = storeDay(4);
        c.spoil(keys);
        // Taken after the spoiling, so that the rows it adds or alters do not count as a
        // difference.
        const QStringList before = written();
        try {
            // The transaction lives inside the try block. An exception leaves it without a commit,
            // and what the earlier vouchers wrote must be gone.
            db::Transaction work(db());
            releaseVouchers(session, work, keys, ReleaseNumbering::TypeAndDay);
            work.commit();
            ADD_FAILURE() << "released";
        } catch (const VoucherRefused& e) {
            EXPECT_TRUE(e.message().text.contains(QString::fromLatin1(c.text))) << e.message().text.toStdString();
        }
        EXPECT_EQ(written(), before);
        EXPECT_EQ(count(tables::VOUFILE, QStringLiteral("VOUNO <> 'UnPosted'")), 0);
    }
}

// Four vouchers already include a payment, a receipt and a journal, so forty add more of the same
// types and no new kind of work.
TEST_F(VoucherBatchReleaseTest, FortyVouchersCostTheStatementsOfFour) { EXPECT_EQ(releaseCost(40), releaseCost(4)); }

// A sheet's release reads its lines once and marks them in one statement,
// however many vouchers it holds.
TEST_F(VoucherBatchReleaseTest, SixHundredVouchersCostTheStatementsOfFour) {
    EXPECT_EQ(releaseCost(600), releaseCost(4));
}

}  // namespace
