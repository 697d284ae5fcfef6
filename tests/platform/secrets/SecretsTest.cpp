#include "platform/secrets/Secrets.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

using namespace velto;

namespace {
// Each test has its own site key file.
class ProtectedSecrets : public ::testing::Test {
protected:
    ProtectedSecrets() { qputenv("VELTO_SITE_KEY", keyPath().toLocal8Bit()); }
    ~ProtectedSecrets() override { qunsetenv("VELTO_SITE_KEY"); }
    QString keyPath() const { return dir.filePath(QStringLiteral("keys/site.key")); }
    QTemporaryDir dir;
};
}  // namespace

TEST_F(ProtectedSecrets, ComeBackAsTheyWereAndAreNeverStoredInClear) {
    const QString password = QStringLiteral("Mail#Pass 2024\u20B9");
    const QString stored = secrets::protect(password);
    EXPECT_TRUE(secrets::isProtected(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("Mail")));
    EXPECT_NE(stored, secrets::protect(password));  // a fresh nonce each time
    EXPECT_EQ(secrets::reveal(stored), password);
    EXPECT_EQ(secrets::protect(QString()), QString());
    EXPECT_EQ(secrets::protect(QString(20, QLatin1Char('x'))).size(), 69);  // what the columns must hold
}

TEST_F(ProtectedSecrets, TheKeyFileIsMadePrivateOnFirstUse) {
    EXPECT_FALSE(QFile::exists(keyPath()));
    secrets::protect(QStringLiteral("x"));
    const QFileDevice::Permissions permissions = QFile::permissions(keyPath());
    EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(permissions &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

TEST_F(ProtectedSecrets, AValueStoredBeforeProtectionIsTakenAsItIs) {
    EXPECT_EQ(secrets::reveal(QStringLiteral("plain-old")), QStringLiteral("plain-old"));
    EXPECT_FALSE(QFile::exists(keyPath()));
}

TEST_F(ProtectedSecrets, WithoutTheSitesOwnPrivateKeyNothingOpens) {
    const QString stored = secrets::protect(QStringLiteral("secret"));
    QString damaged = stored;
    damaged[10] = damaged[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_THROW(secrets::reveal(damaged), secrets::SecretError);

    QFile::setPermissions(keyPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    EXPECT_THROW(secrets::reveal(stored), secrets::SecretError);
    EXPECT_THROW(secrets::protect(QStringLiteral("again")), secrets::SecretError);

    QFile::remove(keyPath());
    EXPECT_THROW(secrets::reveal(stored), secrets::SecretError);
    secrets::protect(QStringLiteral("makes another key"));
    try {
        secrets::reveal(stored);
        ADD_FAILURE() << "opened with another site's key";
    } catch (const secrets::SecretError& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("secret")));
    }
}

TEST_F(ProtectedSecrets, ProgramsProtectingAtOnceOnFirstUseShareOneKey) {
    // Three programs protect a password at the same moment on a workstation
    // that has no key yet; each must read back every value, its own and the others'.
    for (int round = 0; round < 5; ++round) {
        QFile::remove(keyPath());
        constexpr int kPrograms = 3;
        QString stored[kPrograms];
        std::latch start(kPrograms);
        std::vector<std::thread> programs;
        for (int p = 0; p < kPrograms; ++p)
            programs.emplace_back([&, p] {
                start.arrive_and_wait();
                stored[p] = secrets::protect(QStringLiteral("password %1").arg(p));
            });
        for (auto& program : programs)
            program.join();
        for (int p = 0; p < kPrograms; ++p)
            EXPECT_EQ(secrets::reveal(stored[p]), QStringLiteral("password %1").arg(p)) << "round " << round;
    }
}

TEST_F(ProtectedSecrets, ANewKeyIsMadeOnlyWhereTheCallerAllowsIt) {
    EXPECT_THROW(secrets::protect(QStringLiteral("x"), secrets::NewKey::Refused), secrets::SecretError);
    EXPECT_FALSE(QFile::exists(keyPath()));
    const QString stored = secrets::protect(QStringLiteral("x"));
    EXPECT_EQ(secrets::reveal(secrets::protect(QStringLiteral("y"), secrets::NewKey::Refused)), QStringLiteral("y"));
    EXPECT_EQ(secrets::reveal(stored), QStringLiteral("x"));
}
