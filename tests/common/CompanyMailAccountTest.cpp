/*
 * Writes an SMTP account with a protected password into the CUPARA parameter table and checks that
 * companyMailAccount returns it split into its parts, with the password readable again.
 */
#include "SmtpPeer.h"
#include "TestDatabase.h"
#include "platform/mail/Mail.h"
#include "platform/secrets/Secrets.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using velto::test::kPassword;
using velto::test::kUser;

namespace {

class CompanyMailAccount : public test::DatabaseTest {};

TEST_F(CompanyMailAccount, ComesFromTheParameterTableWithThePasswordOpened) {
    QTemporaryDir keys;
    // Set before protect and companyMailAccount run, and unset at the end, since the path lies in
    // a temporary directory that is deleted with this test.
    qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit());
    db().execute(QStringLiteral("UPDATE %1 SET SMTPSERVER = ?, SMTPUSERID = ?, SMTPASSWORD = ?")
                     .arg(session.table(tables::CUPARA)),
                 {QStringLiteral("smtps://mail.broker.in:465"), kUser,
                  secrets::protect(kPassword, QStringLiteral("CUPARA.SMTPASSWORD"))});
    const QString stored =
        db().scalar(QStringLiteral("SELECT SMTPASSWORD FROM %1").arg(session.table(tables::CUPARA))).toString();
    EXPECT_FALSE(stored.contains(kPassword));
    const mail::SmtpAccount account = mail::companyMailAccount(db(), owner());
    // The single SMTPSERVER value has to yield three fields: the bare host without scheme or port,
    // 465 and Tls.
    EXPECT_EQ(account.host, QStringLiteral("mail.broker.in"));
    EXPECT_EQ(account.port, 465);
    EXPECT_EQ(account.security, mail::Security::Tls);
    EXPECT_EQ(account.user, kUser);
    EXPECT_EQ(account.password, kPassword);
    qunsetenv("VELTO_SITE_KEY");
}

}  // namespace
