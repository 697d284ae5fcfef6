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
        QStringLiteral("postgresql://db.example:5433/velto?sslmode=require&user=x&password=y"), QString());
    EXPECT_EQ(pg.engine, Engine::Postgres);
    EXPECT_EQ(pg.host, QStringLiteral("db.example"));
    EXPECT_EQ(pg.port, 5433);
    EXPECT_EQ(pg.database, QStringLiteral("velto"));
    // Credentials never come from the list file.
    EXPECT_EQ(pg.options, QStringLiteral("sslmode=require"));

    const DataSource socket = DataSource::parse(QStringLiteral("postgresql:///velto?host=/run/postgresql"), QString());
    EXPECT_EQ(socket.host, QStringLiteral("/run/postgresql"));
    EXPECT_EQ(DataSource::parse(QStringLiteral("postgres:books"), QString()).database, QStringLiteral("books"));
    // No data source at all: the database client's default.
    EXPECT_EQ(DataSource::parse(QString(), QString()).engine, Engine::Postgres);
}

TEST(DataSource, UnknownFormsCannotBeResolved) {
    for (const char* bad : {"ORCL", "sqlite:", "postgres:", "postgresql://host/", "mysql://x/y"}) {
        try {
            DataSource::parse(QString::fromLatin1(bad), QString());
            ADD_FAILURE() << bad;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.is(ora::UnknownDataSource)) << bad << ": " << e.what();
        }
    }
}
