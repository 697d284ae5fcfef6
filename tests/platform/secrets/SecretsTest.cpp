/*
 * Protects short texts with a site key and reads them back, checking what must succeed and what
 * must be refused. VELTO_SITE_KEY points to a key file in the test's own folder, and protect()
 * makes that file when first needed. A protected value is tied to both the key and the place named
 * when it was made, so reveal() needs the same two again. Values in clear and values of the
 * earlier form have rules of their own, shared by reveal(), storedForm() and rewrittenInPlace().
 */
#include "EarlierSecret.h"
#include "platform/secrets/Secrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

using namespace velto;

namespace {
// The place is a plain name, here a table and its column, which must be the same for protecting
// and for revealing.
const QString kPlace = QStringLiteral("CUPARA.SMTPASSWORD");

// Each test has its own site key file.
class ProtectedSecrets : public ::testing::Test {
protected:
    // The variable holds for the whole process, so tests of this fixture cannot run side by side
    // in one process. It is set before a test's first call, which looks for the key there.
    ProtectedSecrets() { qputenv("VELTO_SITE_KEY", keyPath().toLocal8Bit()); }
    ~ProtectedSecrets() override { qunsetenv("VELTO_SITE_KEY"); }
    // The keys folder does not exist at first, so the first use has to make the folder as well as
    // the file.
    QString keyPath() const { return dir.filePath(QStringLiteral("keys/site.key")); }
    QTemporaryDir dir;
};
}  // namespace

TEST_F(ProtectedSecrets, ComeBackAsTheyWereAndAreNeverStoredInClear) {
    // The last character lies outside Latin-1, so a conversion through an eight-bit character set
    // would lose it.
    const QString password = QStringLiteral("Mail#Pass 2024\u20B9");
    const QString stored = secrets::protect(password, kPlace);
    EXPECT_TRUE(secrets::isProtected(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("Mail")));
    EXPECT_NE(stored, secrets::protect(password, kPlace));  // a fresh nonce each time
    EXPECT_EQ(secrets::reveal(stored, kPlace), password);
    EXPECT_EQ(secrets::protect(QString(), kPlace), QString());
    // Twenty characters take 69 when stored: 5 for ENC2: and 64 for the rest. A longer form would
    // need wider columns.
    EXPECT_EQ(secrets::protect(QString(20, QLatin1Char('x')), kPlace).size(), 69);  // what the columns must hold
}

TEST_F(ProtectedSecrets, TheKeyFileIsMadePrivateOnFirstUse) {
    // Naming the path makes no file; the first protect() does. Its result is not used here, since
    // just the key file matters.
    EXPECT_FALSE(QFile::exists(keyPath()));
    secrets::protect(QStringLiteral("x"), kPlace);
    const QFileDevice::Permissions permissions = QFile::permissions(keyPath());
    EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(permissions &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

TEST_F(ProtectedSecrets, AValueStoredBeforeProtectionIsTakenAsItIs) {
    EXPECT_EQ(secrets::reveal(QStringLiteral("plain-old"), kPlace), QStringLiteral("plain-old"));
    // Reading a value in clear needs no key and must not create one.
    EXPECT_FALSE(QFile::exists(keyPath()));
}

TEST_F(ProtectedSecrets, WithoutTheSitesOwnPrivateKeyNothingOpens) {
    const QString stored = secrets::protect(QStringLiteral("secret"), kPlace);
    QString damaged = stored;
    // Position 10 lies beyond the five characters of the prefix, so the value still counts as
    // protected. Choosing between A and B makes sure that the character really changes.
    damaged[10] = damaged[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_THROW(secrets::reveal(damaged, kPlace), secrets::SecretError);

    // A key that others may read is refused for protecting as well as for revealing, although the
    // key itself is unchanged.
    QFile::setPermissions(keyPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    EXPECT_THROW(secrets::reveal(stored, kPlace), secrets::SecretError);
    EXPECT_THROW(secrets::protect(QStringLiteral("again"), kPlace), secrets::SecretError);

    // With the key gone the stored value cannot be opened. The next protect() makes a different
    // key, which must not open it either, and the error may not show the text.
    QFile::remove(keyPath());
    EXPECT_THROW(secrets::reveal(stored, kPlace), secrets::SecretError);
    secrets::protect(QStringLiteral("makes another key"), kPlace);
    try {
        secrets::reveal(stored, kPlace);
        ADD_FAILURE() << "opened with another site's key";
    } catch (const secrets::SecretError& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("secret")));
    }
}

TEST_F(ProtectedSecrets, ProgramsProtectingAtOnceOnFirstUseShareOneKey) {
    // Three programs protect a password at the same moment on a workstation
    // that has no key yet; each must read back every value, its own and the others'.
    for (int round = 0; round < 5; ++round) {
        // Without a key file each round is a first use again. Five rounds give a clash in timing
        // more chances to appear.
        QFile::remove(keyPath());
        constexpr int kPrograms = 3;
        QString stored[kPrograms];
        // Holds each thread until all three have arrived, so that their calls overlap. Each then
        // writes its own element of stored, which needs no lock, and the values are read after the
        // joins.
        std::latch start(kPrograms);
        std::vector<std::thread> programs;
        for (int p = 0; p < kPrograms; ++p)
            programs.emplace_back([&, p] {
                start.arrive_and_wait();
                stored[p] = secrets::protect(QStringLiteral("password %1").arg(p), kPlace);
            });
        for (auto& program : programs)
            program.join();
        // If two threads each made a key and one file replaced the other, a value made with the
        // lost key would fail to open here.
        for (int p = 0; p < kPrograms; ++p)
            EXPECT_EQ(secrets::reveal(stored[p], kPlace), QStringLiteral("password %1").arg(p)) << "round " << round;
    }
}

TEST_F(ProtectedSecrets, ANewKeyIsMadeOnlyWhereTheCallerAllowsIt) {
    // Refusing a new key matters just while there is none: the call fails and leaves no file. Once
    // the key exists, the same option protects as usual.
    EXPECT_THROW(secrets::protect(QStringLiteral("x"), kPlace, secrets::NewKey::Refused), secrets::SecretError);
    EXPECT_FALSE(QFile::exists(keyPath()));
    const QString stored = secrets::protect(QStringLiteral("x"), kPlace);
    EXPECT_EQ(secrets::reveal(secrets::protect(QStringLiteral("y"), kPlace, secrets::NewKey::Refused), kPlace),
              QStringLiteral("y"));
    // The first value still opens, so the later call used the existing key and did not replace it.
    EXPECT_EQ(secrets::reveal(stored, kPlace), QStringLiteral("x"));
}

TEST_F(ProtectedSecrets, AValueOpensOnlyInThePlaceItWasProtectedFor) {
    // Someone who may change a settings table copies the company's mail
    // password into a column whose value the program sends elsewhere.
    const QString stored = secrets::protect(QStringLiteral("Mail#Pass"), kPlace);
    EXPECT_TRUE(stored.startsWith(QLatin1String("ENC2:")));
    EXPECT_EQ(secrets::reveal(stored, kPlace), QStringLiteral("Mail#Pass"));
    // The key is the right one here and the place alone differs. The error must name the place
    // asked for and speak of another column, without giving away the text.
    for (const QString& elsewhere : {QStringLiteral("CUBATCH_PATH.CUFTP_PWD"), QStringLiteral("MSGSETUP.SMTPPWD"),
                                     QStringLiteral("velto.ini:FrontOffice/InitialPassword")}) {
        try {
            secrets::reveal(stored, elsewhere);
            ADD_FAILURE() << "opened in " << elsewhere.toStdString();
        } catch (const secrets::SecretError& e) {
            const QString text = QString::fromUtf8(e.what());
            EXPECT_TRUE(text.contains(elsewhere)) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String("another column"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1String("Mail#Pass")));
        }
    }
    // A value without a place could not be tied to one, so it is refused.
    EXPECT_THROW(secrets::protect(QStringLiteral("x"), QString()), secrets::SecretError);
}

// A value of the earlier form opened wherever it was copied to: it is no
// longer read nor written back, only rewritten bound to the place it is in.
TEST_F(ProtectedSecrets, TheEarlierFormOpensOnlyToBeRewrittenInItsPlace) {
    // The earlier value opens with the key it was made with, so that key has to be in place before
    // anything else is tried.
    test::writeEarlierSiteKey(keyPath());
    const QString earlier = test::kEarlierForm;
    EXPECT_TRUE(secrets::isProtected(earlier));
    EXPECT_TRUE(secrets::isEarlierForm(earlier));
    try {
        secrets::reveal(earlier, kPlace);
        ADD_FAILURE() << "the earlier form was read";
    } catch (const secrets::SecretError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(kPlace) && text.contains(QLatin1String("older form"))) << text.toStdString();
    }
    // A save refuses the earlier form too, so rewrittenInPlace() is the way to bring it to the
    // current one.
    EXPECT_THROW(secrets::storedForm(earlier, kPlace), secrets::SecretError);

    const QString rewritten = secrets::rewrittenInPlace(earlier, kPlace);
    EXPECT_TRUE(rewritten.startsWith(QLatin1String("ENC2:")));
    EXPECT_FALSE(secrets::isEarlierForm(rewritten));
    EXPECT_EQ(secrets::reveal(rewritten, kPlace), test::kEarlierSecret);
    // Once rewritten, the value is bound to its column like any other and does not open elsewhere.
    EXPECT_THROW(secrets::reveal(rewritten, QStringLiteral("MSGSETUP.POP3PWD")), secrets::SecretError);

    // Every other value is left as it is by the rewrite, and written back in
    // the current form by a save.
    const QString current = secrets::protect(QStringLiteral("current"), kPlace);
    struct Case {
        QString stored;
        bool keptBySave;
    };
    // A save keeps a current value character for character, with no new nonce, and leaves an empty
    // one empty. Text in clear comes back protected, so it differs from what was stored and yet
    // reveals the same.
    for (const Case& c : {Case{current, true}, Case{QStringLiteral("in clear"), false}, Case{QString(), true}}) {
        EXPECT_EQ(secrets::rewrittenInPlace(c.stored, kPlace), c.stored);
        const QString written = secrets::storedForm(c.stored, kPlace);
        EXPECT_EQ(written == c.stored, c.keptBySave) << c.stored.toStdString();
        EXPECT_EQ(secrets::reveal(written, kPlace), secrets::reveal(c.stored, kPlace));
    }
}
