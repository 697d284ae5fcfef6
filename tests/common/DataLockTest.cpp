/*
 * Checks which dates are closed to changes, for trades and for vouchers. Both locks start from
 * DATABLOCKDATE in the exchange's CUPARA row and move it back by the unlock days in the user's
 * USERFILE row. They differ at the edge: a trade is locked on the resulting date, a voucher only
 * before it. The voucher check also leaves the company's date in session.vars.lockDate, which the
 * tests follow from call to call.
 */
#include "TestDatabase.h"
#include "common/DataLock.h"

using namespace velto;

namespace {

class DataLockTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        // CLERK has NULL in each unlock column, which counts as zero days, so his lock date is the
        // company's own.
        insert(tables::USERFILE, {{"USERID", "CLERK"},
                                  {"MCXUNLOCKDAYS", QVariant()},
                                  {"NCDEXUNLOCKDAYS", QVariant()},
                                  {"UNLOCKVOU", QVariant()}});
        // Three different values, so that a result shows which column was used.
        insert(tables::USERFILE,
               {{"USERID", "SENIOR"}, {"MCXUNLOCKDAYS", 2}, {"NCDEXUNLOCKDAYS", 5}, {"UNLOCKVOU", 10}});
        setLockDate(march31);
    }
    void setLockDate(const QDate& day) {
        // Without a WHERE clause, so the parameter rows of all exchanges get the same date.
        db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ?").arg(session.table(tables::CUPARA)), {day});
    }
    bool locked(const QDate& day, const char* user, const char* exchange) {
        return IsDateLocked(session, day, QString::fromLatin1(user), QString::fromLatin1(exchange));
    }
    bool voucherLocked(const char* exchange, const QDate& day, const char* user) {
        return IsVoucherDateLocked(session, QString::fromLatin1(exchange), day, QString::fromLatin1(user));
    }

    const QDate march31{2025, 3, 31};
};

TEST_F(DataLockTest, TradesAreLockedOnAndBeforeTheUsersLockDate) {
    // SENIOR's NSE date is 31 March less 5 days, the value in NCDEXUNLOCKDAYS: the 26th is locked
    // and the 27th open. For MCX it is 2 days, so the 29th is locked and the 30th open. User names
    // match in either case. BSE, SGX and NMCE stay open even for 2020, and on BSE an unknown user
    // raises no error.
    const struct {
        QDate day;
        const char* user;
        const char* exchange;
        bool locked;
    } cases[] = {
        {QDate(2025, 3, 31), "CLERK", "NSE", true},
        {QDate(2025, 4, 1), "CLERK", "NSE", false},
        {QDate(2025, 3, 31), "clerk", "MCX", true},
        {QDate(2025, 4, 1), "Clerk", "MCX", false},
        {QDate(2025, 3, 26), "SENIOR", "NSE", true},
        {QDate(2025, 3, 27), "SENIOR", "NSE", false},
        {QDate(2025, 3, 29), "senior", "MCX", true},
        {QDate(2025, 3, 30), "SENIOR", "MCX", false},
        {QDate(2020, 1, 1), "CLERK", "BSE", false},
        {QDate(2020, 1, 1), "CLERK", "SGX", false},
        {QDate(2020, 1, 1), "CLERK", "NMCE", false},
        {QDate(2020, 1, 1), "NOBODY", "BSE", false},
        {QDate(2020, 1, 1), "CLERK", "NCDEX", false},  // the company keeps no parameter row of NCDEX
        // USE is locked as NSE is, with the user's NSE unlock days.
        {QDate(2025, 3, 31), "CLERK", "USE", true},
        {QDate(2025, 4, 1), "CLERK", "USE", false},
        {QDate(2025, 3, 26), "SENIOR", "USE", true},
        {QDate(2025, 3, 27), "SENIOR", "USE", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(locked(c.day, c.user, c.exchange), c.locked)
            << c.day.toString().toStdString() << " " << c.user << " " << c.exchange;
    // A null date stores NULL, which means no lock at all, however old the day.
    setLockDate({});
    EXPECT_FALSE(locked(QDate(2020, 1, 1), "CLERK", "NSE"));
    EXPECT_FALSE(locked(QDate(2020, 1, 1), "CLERK", "MCX"));
    EXPECT_FALSE(locked(QDate(2020, 1, 1), "CLERK", "USE"));
}

TEST_F(DataLockTest, NcdexIsLockedAsNseWhereTheCompanyKeepsItsRow) {
    // With this row present the answers for NCDEX change from open to those of NSE.
    insert(tables::CUPARA, {{"EXCHANGE", "NCDEX"}, {"DATABLOCKDATE", march31}});
    EXPECT_TRUE(locked(march31, "CLERK", "NCDEX"));
    EXPECT_FALSE(locked(march31.addDays(1), "CLERK", "NCDEX"));
    EXPECT_TRUE(locked(QDate(2025, 3, 26), "SENIOR", "NCDEX"));
    EXPECT_FALSE(locked(QDate(2025, 3, 27), "SENIOR", "NCDEX")) << "with the user's NSE unlock days";
}

TEST_F(DataLockTest, TradeLockFailsWithoutItsRows) {
    const struct {
        const char* user;
        // Unlike the user name, the exchange is case-sensitive: "nse" finds no rule and throws
        // instead of reporting an open date.
        const char* exchange;
    } cases[] = {{"NOBODY", "NSE"}, {"CLERK", "nse"}, {"CLERK", "LME"}};
    // A missing MCX row is an error, whereas a missing NCDEX row just means that nothing is
    // locked.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = 'MCX'").arg(session.table(tables::CUPARA)));
    for (const auto& c : cases)
        EXPECT_THROW(locked(march31, c.user, c.exchange), db::DbError) << c.user << " " << c.exchange;
    EXPECT_THROW(locked(march31, "CLERK", "MCX"), db::DbError);
}

TEST_F(DataLockTest, VouchersAreLockedBeforeTheUsersLockDate) {
    // The lock date itself is still open here. CLERK may post on the 31st but not the 30th;
    // SENIOR's 10 days move the limit to the 21st, so the 20th is locked.
    const struct {
        QDate day;
        const char* user;
        bool locked;
    } cases[] = {
        {QDate(2025, 3, 31), "CLERK", false},
        {QDate(2025, 3, 30), "clerk", true},
        {QDate(2025, 3, 21), "SENIOR", false},
        {QDate(2025, 3, 20), "Senior", true},
    };
    for (const auto& c : cases) {
        // Cleared before each call, so the date found afterwards must come from that call. It is
        // 31 March for SENIOR too: the company's date is stored, not the one moved by his unlock
        // days.
        session.vars.lockDate = {};
        EXPECT_EQ(voucherLocked("NSE", c.day, c.user), c.locked) << c.day.toString().toStdString() << " " << c.user;
        EXPECT_EQ(session.vars.lockDate, march31);
    }
}

TEST_F(DataLockTest, VoucherLockKeepsTheLastLockDate) {
    db().execute(
        QStringLiteral("UPDATE %1 SET DATABLOCKDATE = NULL WHERE EXCHANGE = 'BSE'").arg(session.table(tables::CUPARA)));
    EXPECT_TRUE(voucherLocked("NSE", QDate(2025, 1, 1), "CLERK"));
    EXPECT_FALSE(voucherLocked("BSE", QDate(2025, 1, 1), "CLERK")) << "no lock date";
    EXPECT_EQ(session.vars.lockDate, march31) << "left as it was";
    // For vouchers a missing NCDEX row throws, where the trade lock would answer false.
    EXPECT_THROW(voucherLocked("NCDEX", QDate(2025, 1, 1), "CLERK"), db::DbError);
    session.vars.lockDate = {};
    EXPECT_THROW(voucherLocked("NSE", QDate(2025, 1, 1), "NOBODY"), db::DbError);
    EXPECT_EQ(session.vars.lockDate, march31) << "stored before the user's row was read";
}

}  // namespace
