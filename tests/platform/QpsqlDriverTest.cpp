#include "FreshDatabase.h"
#include "platform/db/DriverHandles.h"
#include "platform/db/PostgresStream.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <optional>

using namespace velto;
using namespace velto::db;

namespace {

// What the server's typed reads and streams and the bulk loader take for
// granted about Qt's PostgreSQL driver: each assumption a test named for it,
// so that a Qt that changes one fails here instead of reading wrong rows.
// The driver is opened here on a company database of the suite's server.
class QpsqlDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (test::testEngine() != Engine::Postgres)
            GTEST_SKIP() << "the server's driver";
        database_.emplace();
        const DataSource source = database_->dataSource();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kName);
        db.setHostName(source.host);
        if (source.port > 0)
            db.setPort(source.port);
        db.setDatabaseName(source.database);
        db.setUserName(database_->account());
        db.setPassword(database_->password());
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    void TearDown() override {
        if (database_)
            QSqlDatabase::removeDatabase(kName);
    }

    static QSqlDatabase db() { return QSqlDatabase::database(kName, false); }
    static pg_conn* connection() { return postgresConnection(db().driver()->handle()); }

    // As the connection runs a read, with a value bound.
    static QSqlQuery run(const QString& sql, bool forwardOnly) {
        QSqlQuery q(db());
        q.setForwardOnly(forwardOnly);
        EXPECT_TRUE(q.prepare(sql)) << sql.toStdString();
        q.addBindValue(3);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        return q;
    }

    static constexpr const char* kName = "qpsql-driver";
    static constexpr const char* kThreeRows = "SELECT generate_series(1, CAST(? AS INTEGER)) * 10 AS N";
    std::optional<test::FreshDatabase> database_;
};

TEST_F(QpsqlDriverTest, QpsqlDriverHandleIsTheConnection) {
    PGconn* server = connection();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(PQstatus(server), CONNECTION_OK);
    EXPECT_EQ(QString::fromUtf8(PQdb(server)), database_->dataSource().database);
}

TEST_F(QpsqlDriverTest, QpsqlHandleTypeNameIsPGresult) {
    for (const bool forwardOnly : {true, false}) {
        const QSqlQuery q = run(QString::fromLatin1(kThreeRows), forwardOnly);
        const PGresult* result = postgresResult(q);
        ASSERT_NE(result, nullptr) << "forward only: " << forwardOnly;
        EXPECT_EQ(QString::fromUtf8(PQfname(result, 0)), QStringLiteral("n"));
    }
}

TEST_F(QpsqlDriverTest, QpsqlResultHoldsTheCurrentRowWhereTheReadsLookForIt) {
    // Forward only: each row a result of its own, taken in single-row mode;
    // otherwise one result of every row, the current at the query's position.
    for (const bool forwardOnly : {true, false}) {
        SCOPED_TRACE(forwardOnly ? "forward only" : "buffered");
        QSqlQuery q = run(QString::fromLatin1(kThreeRows), forwardOnly);
        for (int row = 1; row <= 3; ++row) {
            ASSERT_TRUE(q.next());
            const PGresult* result = postgresResult(q);
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(PQresultStatus(result), forwardOnly ? PGRES_SINGLE_TUPLE : PGRES_TUPLES_OK);
            EXPECT_EQ(PQntuples(result), forwardOnly ? 1 : 3);
            EXPECT_EQ(QString::fromLatin1(PQgetvalue(result, forwardOnly ? 0 : q.at(), 0)), QString::number(row * 10));
        }
        EXPECT_FALSE(q.next());
    }
}

TEST_F(QpsqlDriverTest, QpsqlUnreadForwardOnlyQueryKeepsTheConnectionBusy) {
    // A stream is refused while the driver still has rows to read, and
    // taken once it has none.
    {
        QSqlQuery q = run(QString::fromLatin1(kThreeRows), true);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(PQtransactionStatus(connection()), PQTRANS_ACTIVE);
        EXPECT_EQ(PostgresStream::open(connection(), QStringLiteral("SELECT 1"), {}), nullptr);
        while (q.next()) {
        }
    }
    EXPECT_EQ(PQtransactionStatus(connection()), PQTRANS_IDLE);
    EXPECT_NE(PostgresStream::open(connection(), QStringLiteral("SELECT 1"), {}), nullptr);
}

TEST_F(QpsqlDriverTest, QpsqlDriverGoesOnAfterAStreamOnItsConnection) {
    // A stream left after its first row is finished on the driver's
    // connection: the driver's next statements, prepared or not, read their own rows.
    {
        std::unique_ptr<PostgresStream> stream =
            PostgresStream::open(connection(), QString::fromLatin1(kThreeRows), {3});
        ASSERT_NE(stream, nullptr);
        ASSERT_TRUE(stream->next());
    }
    QSqlQuery plain(db());
    ASSERT_TRUE(plain.exec(QStringLiteral("SELECT 42")));
    ASSERT_TRUE(plain.next());
    EXPECT_EQ(plain.value(0).toInt(), 42);
    QSqlQuery prepared = run(QString::fromLatin1(kThreeRows), true);
    ASSERT_TRUE(prepared.next());
    EXPECT_EQ(prepared.value(0).toInt(), 10);
}

}  // namespace
