#include "platform/db/DataSource.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using namespace velto::db;

TEST(DataSource, NamesTheEngineAndPlace) {
    const DataSource relative = DataSource::parse(QStringLiteral("sqlite:demo"), QStringLiteral("/opt/velto"));
    EXPECT_EQ(relative.engine, Engine::Sqlite);
    EXPECT_EQ(relative.folder, QStringLiteral("/opt/velto/demo"));
    EXPECT_EQ(DataSource::parse(QStringLiteral("sqlite:/srv/co"), QStringLiteral("/opt")).folder,
              QStringLiteral("/srv/co"));

    const DataSource pg = DataSource::parse(
        QStringLiteral("postgresql://db.example:5433/velto?sslmode=verify-ca&sslrootcert=/etc/ca%20file.pem"
                       "&connect_timeout=4"),
        QString());
    EXPECT_EQ(pg.engine, Engine::Postgres);
    EXPECT_EQ(pg.host, QStringLiteral("db.example"));
    EXPECT_EQ(pg.port, 5433);
    EXPECT_EQ(pg.database, QStringLiteral("velto"));
    EXPECT_EQ(pg.sslMode, QStringLiteral("verify-ca"));
    EXPECT_EQ(pg.sslRootCert, QStringLiteral("/etc/ca file.pem"));
    EXPECT_EQ(pg.connectTimeout, 4);
    EXPECT_TRUE(pg.overTcp());

    const DataSource socket = DataSource::parse(QStringLiteral("postgresql:///velto?host=/run/postgresql"), QString());
    EXPECT_EQ(socket.host, QStringLiteral("/run/postgresql"));
    EXPECT_FALSE(socket.overTcp());
    EXPECT_EQ(socket.effectiveSslMode(), QString()) << "a local socket needs no TLS";
    const DataSource shorthand = DataSource::parse(QStringLiteral("postgres:books"), QString());
    EXPECT_EQ(shorthand.database, QStringLiteral("books"));
    EXPECT_EQ(shorthand.host, QString::fromLatin1(kDefaultSocketFolder));
    // Over TCP the server proves itself unless the data source says otherwise.
    EXPECT_EQ(DataSource::parse(QStringLiteral("postgresql://db.example/velto"), QString()).effectiveSslMode(),
              QStringLiteral("verify-full"));
    // No data source at all: the database client's default.
    EXPECT_EQ(DataSource::parse(QString(), QString()).engine, Engine::Postgres);
}

TEST(DataSource, UnknownFormsCannotBeResolved) {
    for (const char* bad :
         {"ORCL", "sqlite:", "postgres:", "postgresql://host/", "mysql://x/y", "postgresql://host/db?sslmode=sometimes",
          "postgresql://host/db?port=x", "postgresql://h1,h2/db", "postgresql://host/db?host=a;b"}) {
        try {
            DataSource::parse(QString::fromLatin1(bad), QString());
            ADD_FAILURE() << bad;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.is(ora::UnknownDataSource)) << bad << ": " << e.what();
        }
    }
}

TEST(DataSource, OnlyKnownKeysAreTakenAndTheRefusalNamesTheKey) {
    // A list line could otherwise carry options of its own: another account,
    // a weaker TLS, a service file.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"postgresql://db.example/velto?application_name=x%20user=postgres", "application_name"},
        {"postgresql://db.example/velto?user=sysadm", "user"},
        {"postgresql://db.example/velto?password=secret", "password"},
        {"postgresql://db.example/velto?service=other", "service"},
        {"postgresql://db.example/velto?options=-csearch_path%3Devil", "options"},
        {"postgresql://sysadm:secret@db.example/velto", "account"},
    };
    for (const auto& c : cases) {
        try {
            DataSource::parse(QString::fromLatin1(c.text), QString());
            ADD_FAILURE() << c.text;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.named))) << e.what();
            EXPECT_FALSE(e.message().contains(QLatin1String("secret"))) << "no password in a message";
        }
    }
}
