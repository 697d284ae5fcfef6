#include "shell/Credentials.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto::shell;

TEST(Credentials, SetsAreTriedInTheirFixedOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("credentials.ini"));
    Credentials c;
    c.setUser(QStringLiteral("USER2"), QStringLiteral("app"));
    c.setUser(QStringLiteral("USER3"), QStringLiteral("admin"));
    c.setPassword(QStringLiteral("PUSER21"), QStringLiteral("first"));
    c.setPassword(QStringLiteral("PUSER2"), QStringLiteral("second"));
    c.setPassword(QStringLiteral("PUSER3"), QStringLiteral("third;with=odd chars"));
    c.save(path);
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        << "readable by its owner only";

    const Credentials loaded = Credentials::load(path);
    struct {
        int attempt;
        const char* account;
        const char* password;
    } cases[] = {{1, "app", "first"}, {2, "app", "second"}, {3, "admin", "third;with=odd chars"}, {4, "", ""}};
    for (const auto& c : cases) {
        const CredentialSet set = credentialSet(loaded, c.attempt);
        EXPECT_EQ(set.account, QString::fromLatin1(c.account)) << c.attempt;
        EXPECT_EQ(set.password, QString::fromLatin1(c.password)) << c.attempt;
    }
    EXPECT_EQ(loaded.GetDbUser(QStringLiteral("user1")), QString()) << "unknown alias: empty";
}

TEST(Credentials, AFileOthersCanReadIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("credentials.ini"));
    Credentials().save(path);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther);
    EXPECT_THROW(Credentials::load(path), std::runtime_error);
    EXPECT_NO_THROW(Credentials::load(dir.filePath(QStringLiteral("missing.ini"))));
}
