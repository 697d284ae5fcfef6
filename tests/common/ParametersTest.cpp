/*
 * Checks the getters for company parameters in CUPARA, mainly how they answer a missing row or a
 * NULL, and the calls that put parameters into session.vars. A getter either returns a default or
 * raises a DbError whose code tells the cause. The fixture sets single columns by SQL and the
 * tests read them back through the getters. Values in session.vars outlive a call, so some tests
 * depend on the order of their calls to show what is replaced and what stays. The tests of
 * protected passwords first point VELTO_SITE_KEY into a temporary directory.
 */
#include "TestDatabase.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"
#include "platform/mail/Mail.h"
#include "platform/secrets/Secrets.h"

#include <QFile>
#include <QTemporaryDir>

using namespace velto;

namespace {

class ParametersTest : public test::DatabaseTest {
protected:
    // Only changes a row that exists, since an UPDATE inserts none.
    void set(const QString& exchange, const QString& column, const QVariant& value) {
        db().execute(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE EXCHANGE = ?").arg(session.table(tables::CUPARA), column),
            {value, exchange});
    }
    // Turns a DbError into its code so that a failing call can be compared like a value. A call
    // that returns normally gives a text that matches neither expected code, and other exception
    // types pass through and fail the test.
    static QString failure(const std::function<void()>& call) {
        try {
            call();
        } catch (const db::DbError& e) {
            return e.code();
        }
        return QStringLiteral("no failure");
    }
};

// NSE has a row in the test database and XYZ has none, which lets the tests tell a NULL from a
// missing row.
const QString NSE = QStringLiteral("NSE");
const QString NONE = QStringLiteral("XYZ");

// A missing row and a NULL are separate cases, and the getters differ on them. GetTradingMemberId
// returns empty text without a row but fails with NullFetched on NSE's NULL. GetClearingBank does
// the reverse: NoDataFound without a row, empty text for NULL.
TEST_F(ParametersTest, GettersWithoutARowOrValue) {
    EXPECT_EQ(GetOwnCmId(session, NONE), QString());
    EXPECT_EQ(GetImportFolder(session, NONE), QString());
    EXPECT_EQ(GetTradingMemberId(session, NONE), QString());
    EXPECT_EQ(GetMtmDays(session, NONE), 0);
    EXPECT_EQ(GetMtmDays(session, NSE), 0) << "NULL";
    EXPECT_EQ(GetContVouNoFlag(session, NONE), QStringLiteral("N"));
    EXPECT_EQ(GetContVouNoFlag(session, NSE), QStringLiteral("N"));
    EXPECT_EQ(GetNotCrContra(session), QStringLiteral("N"));
    EXPECT_EQ(GetClearingBank(session, NSE), QString()) << "NULL reads as empty";
    EXPECT_EQ(GetSmtpUserId(session), QString());
    EXPECT_EQ(GetSeriesMonthly(session, QStringLiteral("JVA")), QStringLiteral("Y"));
    // The calls are wrapped in lambdas so that failure() can run them one at a time and catch what
    // they throw.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { GetClearingBank(session, NONE); }, [&] { GetStampDutyControl(session, NONE); },
             [&] { GetTax1Control(session, NONE); }, [&] { GetTax2Control(session, NONE); },
             [&] { GetTax4Control(session, NONE); }, [&] { GetKkcRate(session, QDate(2024, 1, 1), NONE); },
             [&] { LoadTaxParams(session, NONE); }})
        EXPECT_EQ(failure(call), QLatin1String(db::ora::NoDataFound));
    EXPECT_EQ(failure([&] { GetTradingMemberId(session, NSE); }), QLatin1String(db::ora::NullFetched));
}

TEST_F(ParametersTest, GettersReadTheirExchangesRow) {
    set(NSE, QStringLiteral("MTMDAYS"), 3);
    set(QStringLiteral("BSE"), QStringLiteral("NSETRDID"), QStringLiteral("TM42"));
    set(QStringLiteral("BSE"), QStringLiteral("TAX2CONTROL"), QStringLiteral("TX2"));
    set(NSE, QStringLiteral("NOT_CR_CONTRA"), QStringLiteral("Y"));
    set(QStringLiteral("BSE"), QStringLiteral("CONT_VOUNO"), QStringLiteral("Y"));
    EXPECT_EQ(GetMtmDays(session, NSE), 3);
    EXPECT_EQ(GetTradingMemberId(session, QStringLiteral("BSE")), QStringLiteral("TM42"));
    EXPECT_EQ(GetTax2Control(session, QStringLiteral("BSE")), QStringLiteral("TX2"));
    EXPECT_EQ(GetTax2Control(session, NSE), QString());
    // This getter takes no exchange, and a Y in the NSE row alone is enough here.
    EXPECT_EQ(GetNotCrContra(session), QStringLiteral("Y"));
    EXPECT_EQ(GetContVouNoFlag(session, QStringLiteral("BSE")), QStringLiteral("Y"));
    EXPECT_EQ(GetDefaultExchange(session), QStringLiteral("NSE"));

    // The argument JVA stands for VOUTYPE JV with SERIES A. A stored N is returned as it is, while
    // the NULL of BV and B reads as Y, the same answer as without a row.
    insert(tables::VOU_SERIES, {{"VOUTYPE", "JV"}, {"SERIES", "A"}, {"MONTHLY", "N"}});
    insert(tables::VOU_SERIES, {{"VOUTYPE", "BV"}, {"SERIES", "B"}, {"MONTHLY", QVariant()}});
    EXPECT_EQ(GetSeriesMonthly(session, QStringLiteral("JVA")), QStringLiteral("N"));
    EXPECT_EQ(GetSeriesMonthly(session, QStringLiteral("BVB")), QStringLiteral("Y"));

    // An empty table separates the two getters that take no exchange: one falls back to N, the
    // other raises NoDataFound.
    db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(tables::CUPARA)));
    EXPECT_EQ(GetNotCrContra(session), QStringLiteral("N"));
    EXPECT_EQ(failure([&] { GetDefaultExchange(session); }), QLatin1String(db::ora::NoDataFound));
}

// A rate needs two things: the exchange's first day has been reached, and a rate row covers the
// day. Both ends of the period count, so 2016-06-01 and 2017-06-30 give 0.5 and 2017-07-01 gives
// 0.
TEST_F(ParametersTest, CessRatesFromTheirFirstDay) {
    set(NSE, QStringLiteral("KKCCONTROLCODE"), QStringLiteral("KKC"));
    // The rows belong to BSE although the rates are asked for NSE, so a lookup limited to the
    // exchange would find nothing.
    insert(tables::SBCSTAXMST, {{"EXCHANGE", "BSE"},
                                {"SBCTAXTYPE", "KKC"},
                                {"DATEFROM", QDate(2016, 6, 1)},
                                {"DATETO", QDate(2017, 6, 30)},
                                {"SBCTAXPER", 0.5}});
    insert(tables::SBCSTAXMST, {{"EXCHANGE", "BSE"},
                                {"SBCTAXTYPE", "KKC"},
                                {"DATEFROM", QDate(2018, 1, 1)},
                                {"DATETO", QDate(2018, 12, 31)},
                                {"SBCTAXPER", QVariant()}});
    EXPECT_EQ(GetKkcRate(session, QDate(2016, 6, 1), NSE), 0) << "no first day";
    set(NSE, QStringLiteral("KKCAPPDATE"), QDate(2016, 6, 1));
    EXPECT_EQ(GetKkcRate(session, QDate(2016, 5, 31), NSE), 0);
    EXPECT_DOUBLE_EQ(GetKkcRate(session, QDate(2016, 6, 1), NSE), 0.5) << "the rate of any exchange's row";
    EXPECT_DOUBLE_EQ(GetKkcRate(session, QDate(2017, 6, 30), NSE), 0.5);
    EXPECT_EQ(GetKkcRate(session, QDate(2017, 7, 1), NSE), 0) << "no row covers the day";
    EXPECT_EQ(GetKkcRate(session, QDate(2018, 6, 1), NSE), 0) << "NULL rate";
    // The rows are of type KKC, and the other cess gets no rate from them on a day they cover.
    EXPECT_EQ(GetSbcRate(session, QDate(2016, 6, 1), NSE), 0);
}

// Both functions answer whether the day has reached the start date, that day included, and also
// write to session.vars. A NULL start date counts as not started.
TEST_F(ParametersTest, StartDatesOfClearingAndStampDutyOnBuys) {
    // The old value shows that a false answer overwrites the variable too.
    session.vars.clearingHouse = QStringLiteral("old");
    EXPECT_FALSE(IsClearingStarted(session, QDate(2024, 1, 1)));
    EXPECT_EQ(session.vars.clearingHouse, QStringLiteral("NSE"));
    set(NSE, QStringLiteral("CLEARING_STARTDATE"), QDate(2024, 1, 1));
    EXPECT_TRUE(IsClearingStarted(session, QDate(2024, 1, 1)));
    EXPECT_EQ(session.vars.clearingHouse, QStringLiteral("NSE")) << "NULL house";
    set(NSE, QStringLiteral("CLEARING_HOUSE"), QStringLiteral("ICCL"));
    EXPECT_TRUE(IsClearingStarted(session, QDate(2024, 2, 1)));
    EXPECT_EQ(session.vars.clearingHouse, QStringLiteral("ICCL"));
    // Before the start date the variable goes back to NSE, even though the row still holds ICCL.
    EXPECT_FALSE(IsClearingStarted(session, QDate(2023, 12, 31)));
    EXPECT_EQ(session.vars.clearingHouse, QStringLiteral("NSE"));

    set(NSE, QStringLiteral("STAMP_BUY_STARTDATE"), QDate(2020, 7, 1));
    EXPECT_FALSE(IsStampBuyStarted(session, QDate(2020, 6, 30)));
    EXPECT_EQ(session.vars.stampBuyType, QStringLiteral("C"));
    EXPECT_TRUE(IsStampBuyStarted(session, QDate(2020, 7, 1)));
    EXPECT_EQ(session.vars.stampBuyType, QStringLiteral("I"));
}

// The loads build on each other. NSE, BSE and then All run on the same session.vars, so the later
// checks also show what an earlier load left behind.
TEST_F(ParametersTest, TaxParametersOfAnExchange) {
    auto& v = session.vars;
    set(NSE, QStringLiteral("STAXCD"), QStringLiteral("ST01"));
    set(NSE, QStringLiteral("FOSTTONBILLEFFECTDATE"), QDate(2015, 4, 2));
    set(NSE, QStringLiteral("TAX1CONTROL"), QStringLiteral("T1"));
    set(QStringLiteral("BSE"), QStringLiteral("VOUCHERFLAG"), QStringLiteral("Y"));
    set(QStringLiteral("BSE"), QStringLiteral("STAXPAY"), QStringLiteral("PAY"));
    set(QStringLiteral("BSE"), QStringLiteral("BATCH_TIME_RIR"), QStringLiteral("18:30:00"));
    LoadTaxParams(session, NSE);
    // This test sets neither column for NSE, and the variables get N and the text 0 rather than
    // empty text.
    EXPECT_EQ(v.staxTurnActivate, QStringLiteral("N"));
    EXPECT_EQ(v.batchTime, QStringLiteral("0"));
    EXPECT_EQ(v.staxPay, QStringLiteral("ST01")) << "STAXPAY NULL: the service-tax account";
    EXPECT_EQ(v.tax1Control, QStringLiteral("T1"));
    EXPECT_FALSE(v.voucherFlag);
    EXPECT_TRUE(v.fosttOnBillSet);
    EXPECT_EQ(v.fosttOnBillDate, QDate(2015, 4, 2));

    LoadTaxParams(session, QStringLiteral("BSE"));
    EXPECT_TRUE(v.voucherFlag);
    EXPECT_EQ(v.staxPay, QStringLiteral("PAY"));
    // BSE's empty code replaces the ST01 loaded for NSE. The date checked below behaves
    // differently: without a value for BSE, both the date and its flag stay as they were.
    EXPECT_EQ(v.staxCd, QString());
    EXPECT_EQ(v.batchTime, QStringLiteral("18:30:00"));
    EXPECT_TRUE(v.fosttOnBillSet) << "kept from the exchange loaded before";
    EXPECT_EQ(v.fosttOnBillDate, QDate(2015, 4, 2));

    // Every row gets the size, because All names no single exchange.
    db().execute(QStringLiteral("UPDATE %1 SET RPTSIZE = 'A4'").arg(session.table(tables::CUPARA)));
    LoadTaxParams(session, QStringLiteral("All"));
    EXPECT_EQ(v.reportSize, QStringLiteral("A4"));
    EXPECT_EQ(v.staxPay, QStringLiteral("PAY")) << "\"All\" loads the report size only";
    // The special name is case-sensitive: in lower case it is looked up as an exchange, and no row
    // has it.
    EXPECT_EQ(failure([&] { LoadTaxParams(session, QStringLiteral("all")); }), QLatin1String(db::ora::NoDataFound));
}

TEST_F(ParametersTest, TheMailPasswordComesBackInClearAsTheMailLayerReadsIt) {
    QTemporaryDir keys;
    // Must come before protect(), so that the key is kept in the temporary directory and not at
    // the site's usual place.
    qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit());
    // As the mail-server settings store it: protected with the site's key.
    const QString password = QStringLiteral("Mail#Pass 24");
    db().execute(QStringLiteral("UPDATE %1 SET SMTPSERVER = 'smtps://mail.broker.in', SMTPUSERID = 'bo@broker.in', "
                                "SMTPASSWORD = ?")
                     .arg(session.table(tables::CUPARA)),
                 {secrets::protect(password, QStringLiteral("CUPARA.SMTPASSWORD"))});
    EXPECT_EQ(GetSmtpPassword(session), password);
    // The mail layer reads the stored password by its own route, and both routes must give the
    // same clear text.
    EXPECT_EQ(GetSmtpPassword(session), mail::companyMailAccount(db(), owner()).password);
    // The environment belongs to the whole process, so the variable would otherwise carry over
    // into later tests.
    qunsetenv("VELTO_SITE_KEY");
}

// A new key may be made only while no company password is stored. The steps are to make the key,
// store what it protected, remove the key file and then ask for protection again, which must fail.
TEST_F(ParametersTest, AWorkstationWithoutTheSiteKeyMakesNoNewOneOnceCompanyPasswordsAreStored) {
    QTemporaryDir keys;
    const QString key = keys.filePath(QStringLiteral("site.key"));
    qputenv("VELTO_SITE_KEY", key.toLocal8Bit());
    // The first password of a company makes the site's key.
    const QString stored = ProtectCompanySecret(session, QStringLiteral("first"));
    EXPECT_TRUE(QFile::exists(key));
    // The stored value is what tells the second call that a key already existed.
    db().execute(QStringLiteral("UPDATE %1 SET SMTPASSWORD = ?").arg(session.table(tables::CUPARA)), {stored});

    // Another workstation, without the key: no second key that could never open the first.
    QFile::remove(key);
    try {
        ProtectCompanySecret(session, QStringLiteral("second"));
        // ADD_FAILURE records the failure without leaving the test, so the cleanup below still
        // runs.
        ADD_FAILURE() << "a new site key was made";
    } catch (const secrets::SecretError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("copy the site's key file"))) << e.what();
    }
    // The refusal must come before a key file is written, or the next call would find the new key
    // and use it.
    EXPECT_FALSE(QFile::exists(key));
    qunsetenv("VELTO_SITE_KEY");
}

}  // namespace
