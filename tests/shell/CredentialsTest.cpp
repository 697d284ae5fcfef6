/*
 * Tests the file that holds database accounts and passwords by server: how it is saved and read
 * back, which section a data source gets, which files are refused and which TLS settings a
 * connection ends up with. Credentials::load reads the file, forServer picks the section for a
 * data source, and credentialSet takes one log-on attempt out of it. connectionSource then joins
 * the section's TLS settings with those of the data source.
 */
#include "platform/db/DbError.h"
#include "shell/Credentials.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::shell;

namespace {

const QString kServer = QStringLiteral("postgresql://db.example.com/velto");

db::DataSource source(const char* text) {
    return db::DataSource::parse(QString::fromLatin1(text), QStringLiteral("/opt/velto"));
}

// Replaces the same credentials.ini on each call. The permissions are narrowed to the owner
// because load refuses a file that others may read; without this the cases about bad content could
// fail for the wrong reason.
QString writeFile(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("credentials.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    file.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

TEST(Credentials, SetsAreTriedInTheirFixedOrderAndReadAsWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("credentials.ini"));
    Credentials c;
    ServerCredentials& server = c.addServer(kServer);
    server.users.insert(QStringLiteral("USER2"), QStringLiteral("app"));
    server.users.insert(QStringLiteral("USER3"), QStringLiteral("admin"));
    // The passwords hold commas, quotes, semicolons, "=" and "#", which an INI reader may treat as
    // syntax. They must come back unchanged.
    server.passwords.insert(QStringLiteral("PUSER21"), QStringLiteral("first,with,commas"));
    server.passwords.insert(QStringLiteral("PUSER2"), QStringLiteral("\"second\""));
    server.passwords.insert(QStringLiteral("PUSER3"), QStringLiteral("third;with=odd # chars"));
    c.save(path);
    // Qt reports the current user's rights as ReadUser and WriteUser beside those of the owner, so
    // they are masked out before the comparison.
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        << "readable by its owner only";

    const Credentials loaded = Credentials::load(path);
    const ServerCredentials* found = loaded.forServer(source("postgresql://db.example.com/velto"));
    ASSERT_TRUE(found);
    // Attempts 1 and 2 use the account of USER2, first with PUSER21 and then with PUSER2. From
    // attempt 3 on the set is empty, even though USER3 and PUSER3 are in the file.
    struct {
        int attempt;
        const char* account;
        const char* password;
    } cases[] = {{1, "app", "first,with,commas"}, {2, "app", "\"second\""}, {3, "", ""}, {4, "", ""}};
    for (const auto& expected : cases) {
        const CredentialSet set = credentialSet(*found, expected.attempt);
        EXPECT_EQ(set.account, QString::fromLatin1(expected.account)) << expected.attempt;
        EXPECT_EQ(set.password, QString::fromLatin1(expected.password)) << expected.attempt;
    }
    EXPECT_EQ(found->GetDbUser(QStringLiteral("user1")), QString()) << "unknown alias: empty";

    // Written by hand: comments, blanks around "=", a value with every sign.
    const Credentials byHand = Credentials::load(
        writeFile(dir,
                  "# the installation's accounts\n[postgresql://db.example.com/velto]\n; application\nUSER2 = app\n"
                  "PUSER21 = a,b;c\"d\"=e\r\n"));
    // The alias is found whatever its capitals. The value starts after the first "=", so the later
    // one belongs to the password, and the carriage return at the end of the line does not.
    EXPECT_EQ(byHand.forServer(source("postgresql://db.example.com/velto"))->GetDbPwd(QStringLiteral("puser21")),
              QStringLiteral("a,b;c\"d\"=e"));
}

TEST(Credentials, PasswordsBelongToTheServerTheyAreFor) {
    Credentials c;
    c.addServer(kServer).passwords.insert(QStringLiteral("PUSER21"), QStringLiteral("secret"));
    c.addServer(QStringLiteral("postgresql:///velto?host=/run/postgresql"));
    // A section matches by host, port and database. Capitals in the host, the postgres scheme, a
    // written-out default port 5432 and sslmode make no difference, while port 5433 or another
    // database does. A local socket is matched by its directory, so /tmp is not /run/postgresql.
    const struct {
        const char* dataSource;
        bool found;
    } cases[] = {
        {"postgresql://db.example.com/velto", true},
        {"postgres://DB.Example.COM:5432/velto?sslmode=verify-full", true},
        {"postgresql://db.example.com:5433/velto", false},
        {"postgresql://db.example.com/other", false},
        {"postgresql://collector.example.net/velto", false},
        {"postgresql:///velto?host=/run/postgresql", true},
        {"postgresql:///velto?host=/tmp", false},
        {"postgres:velto", false},
        {"", false},
        {"sqlite:demo", false},
    };
    for (const auto& k : cases)
        EXPECT_EQ(c.forServer(source(k.dataSource)) != nullptr, k.found) << k.dataSource;
}

TEST(Credentials, AFileThatCouldSendPasswordsAstrayIsRefused) {
    QTemporaryDir dir;
    Credentials().save(dir.filePath(QStringLiteral("empty.ini")));
    // Neither an empty set of credentials nor a missing file is an error.
    EXPECT_NO_THROW(Credentials::load(dir.filePath(QStringLiteral("empty.ini"))));
    EXPECT_NO_THROW(Credentials::load(dir.filePath(QStringLiteral("missing.ini"))));
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"[users]\nUSER2=app\n[passwords]\nPUSER21=x\n", "no server"},
        {"USER2=app\n", "no server"},
        {"[sqlite:demo]\nUSER2=app\n", "sqlite:demo"},
        {"[postgresql:///velto]\nUSER2=app\n", "postgresql:///velto"},
        {"[postgresql://db.example.com/velto]\nUSER2=app\nhost=collector\n", "host"},
        {"[postgresql://db.example.com/velto]\nsslmode=sometimes\n", "sslmode"},
        {"[postgresql://db.example.com/velto]\n[postgres://DB.EXAMPLE.COM:5432/velto]\n", "twice"},
        {"[postgresql://db.example.com/velto]\nnot a setting\n", "Line 2"},
    };
    for (const auto& k : cases) {
        try {
            Credentials::load(writeFile(dir, k.text));
            ADD_FAILURE() << k.text;
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(k.named))) << e.what();
        }
    }
    // An empty text loads without complaint, so the refusal below can only come from the right
    // given to others.
    const QString path = writeFile(dir, "");
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther);
    EXPECT_THROW(Credentials::load(path), std::runtime_error);
}

TEST(Credentials, ServersOverTcpAreVerifiedUnlessTheFileSaysOtherwise) {
    ServerCredentials plain;
    ServerCredentials relaxed;
    relaxed.sslMode = QStringLiteral("require");
    ServerCredentials ownCa;
    ownCa.sslRootCert = QStringLiteral("/etc/velto/db-ca.pem");
    // The file's mode, or verify-full when it gives none, is the least a TCP source may ask for:
    // verify-ca passes over require, but disable and require are refused against verify-full. A
    // source may not bring its own root certificate in place of the file's. Local sockets and
    // SQLite have no such minimum and keep what the source says.
    const struct {
        const char* dataSource;
        const ServerCredentials* credentials;
        const char* sslMode;  // nullptr: refused
        const char* rootCert;
    } cases[] = {
        {"postgresql://db.example.com/velto", nullptr, "verify-full", ""},
        {"postgresql://db.example.com/velto", &plain, "verify-full", ""},
        {"postgresql://db.example.com/velto", &relaxed, "require", ""},
        {"postgresql://db.example.com/velto?sslmode=verify-ca", &relaxed, "verify-ca", ""},
        {"postgresql://db.example.com/velto?sslmode=disable", &plain, nullptr, ""},
        {"postgresql://db.example.com/velto?sslmode=require", nullptr, nullptr, ""},
        {"postgresql://db.example.com/velto", &ownCa, "verify-full", "/etc/velto/db-ca.pem"},
        {"postgresql://db.example.com/velto?sslrootcert=/tmp/mine.pem", &ownCa, nullptr, ""},
        {"postgresql:///velto?host=/run/postgresql", &plain, "", ""},
        {"postgresql:///velto?host=/run/postgresql&sslmode=disable", &plain, "disable", ""},
        {"sqlite:demo", nullptr, "", ""},
    };
    for (const auto& k : cases) {
        try {
            const db::DataSource s = connectionSource(source(k.dataSource), k.credentials);
            // Reached only if the source was accepted, so a case marked as refused has to fail
            // here.
            ASSERT_TRUE(k.sslMode) << k.dataSource << " was taken";
            EXPECT_EQ(s.sslMode, QString::fromLatin1(k.sslMode)) << k.dataSource;
            EXPECT_EQ(s.sslRootCert, QString::fromLatin1(k.rootCert)) << k.dataSource;
        } catch (const db::DbError& e) {
            // A refusal is right only for the cases without an expected mode.
            EXPECT_FALSE(k.sslMode) << k.dataSource << ": " << e.what();
        }
    }
}

}  // namespace
