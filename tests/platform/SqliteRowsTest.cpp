#include "platform/db/DriverHandles.h"
#include "platform/db/SqliteRows.h"
#include "platform/db/Values.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <vector>

using namespace velto::db;

namespace {

// An embedded database of its own, beside the driver's read of the same
// statements: the rows read straight from a statement must be what the
// driver's cache held, value for value and type for type.
class SqliteRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
    }
    void TearDown() override { QSqlDatabase::removeDatabase(kName); }

    // As the connection runs a read: forward only, prepared when it has values.
    QSqlQuery run(const QString& sql, QSql::NumericalPrecisionPolicy policy = QSql::LowPrecisionDouble,
                  const QVariantList& values = {}) const {
        QSqlQuery q(QSqlDatabase::database(kName));
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(policy);
        if (values.isEmpty()) {
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
            return q;
        }
        EXPECT_TRUE(q.prepare(sql)) << sql.toStdString();
        for (const QVariant& value : values)
            q.addBindValue(value);
        EXPECT_TRUE(q.exec()) << sql.toStdString();
        return q;
    }

    static sqlite3* driverConnection() {
        return sqliteConnection(QSqlDatabase::database(kName, false).driver()->handle());
    }

    static std::vector<QVariantList> driverRows(QSqlQuery& q) {
        std::vector<QVariantList> rows;
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < q.record().count(); ++c)
                row << q.value(c);
            rows.push_back(row);
        }
        return rows;
    }

    static std::vector<QVariantList> straightRows(const QSqlQuery& q) {
        std::vector<QVariantList> rows;
        SqliteRows read(q);
        while (read.next()) {
            QVariantList row;
            for (int c = 0; c < q.record().count(); ++c)
                row << read.value(c);
            rows.push_back(row);
        }
        EXPECT_FALSE(read.lastError().isValid());
        EXPECT_FALSE(read.next()) << "a statement read to its end is not run again";
        return rows;
    }

    // Text of every width, integers to their limits, reals with binary
    // tails and halves, NULL in every column, blobs, stored dates, an empty
    // text, numbers held as text: every storage class in every column. The
    // rows, and the statement that reads them.
    QString storageClasses() const {
        QSqlQuery setup = run(QStringLiteral("CREATE TABLE T (A TEXT, N NUMBER, I INTEGER, D DATE, B BLOB)"));
        for (const char* row : kStorageClasses)
            run(QStringLiteral("INSERT INTO T VALUES (%1)").arg(QString::fromUtf8(row)));
        return QStringLiteral("SELECT A, N, I, D, B, N * 2, A || 'x', COUNT(*) OVER () FROM T");
    }

    static constexpr const char* kName = "sqlite-rows";
    static constexpr const char* kStorageClasses[] = {
        "'abc', 1.5, 42, '2024-04-05 00:00:00', X'00ff'",
        "'₹ café 名', 16.75 * 0.09, 9223372036854775807, '2024-04-05T10:11:12', X''",
        "'', -0.0, -9223372036854775808, '2024-04-05 10:11:12.345', NULL",
        "NULL, NULL, NULL, NULL, NULL",
        "'12.50', 1e300, 0, '2024-04-05', 'text in a blob column'",
        "' 7 ', -2.5, 2.5, 20240405, X'31322E35'",
        "2.5, 'x1', '42', -7.5, 3",
    };
    static constexpr QSql::NumericalPrecisionPolicy kPolicies[] = {QSql::LowPrecisionDouble, QSql::LowPrecisionInt64,
                                                                   QSql::LowPrecisionInt32};
};

TEST_F(SqliteRowsTest, ValuesComeBackAsTheDriverGaveThem) {
    const QString select = storageClasses();
    for (const auto policy : kPolicies) {
        QSqlQuery byDriver = run(select, policy);
        const std::vector<QVariantList> expected = driverRows(byDriver);
        ASSERT_EQ(expected.size(), std::size(kStorageClasses));
        const std::vector<QVariantList> read = straightRows(run(select, policy));
        ASSERT_EQ(read.size(), expected.size());
        for (size_t r = 0; r < read.size(); ++r)
            for (qsizetype c = 0; c < read[r].size(); ++c) {
                SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c << ", policy " << policy);
                EXPECT_EQ(read[r][c].typeId(), expected[r][c].typeId());
                EXPECT_EQ(read[r][c].isNull(), expected[r][c].isNull());
                EXPECT_EQ(read[r][c], expected[r][c]);
                EXPECT_EQ(read[r][c].toString().isNull(), expected[r][c].toString().isNull());
            }
    }
}

// The typed reads answer from the statement itself: each must be what its
// value gives, bit for bit, for every storage class and precision policy.
TEST_F(SqliteRowsTest, TypedReadsGiveWhatTheValueGives) {
    const QString select = storageClasses();
    for (const auto policy : kPolicies) {
        const QSqlQuery q = run(select, policy);
        SqliteRows read(q);
        int row = 0;
        for (; read.next(); ++row)
            for (int c = 0; c < q.record().count(); ++c) {
                SCOPED_TRACE(testing::Message() << "row " << row << ", column " << c << ", policy " << policy);
                const QVariant value = read.value(c);
                EXPECT_EQ(read.isNull(c), value.isNull());
                EXPECT_EQ(std::bit_cast<quint64>(read.number(c)), std::bit_cast<quint64>(value.toDouble()));
                EXPECT_EQ(read.integer(c), value.toLongLong());
                EXPECT_EQ(read.text(c), readText(value));
                EXPECT_EQ(read.text(c).isNull(), readText(value).isNull());
            }
        EXPECT_EQ(row, int(std::size(kStorageClasses)));
        // Off a row, as value() gives nothing.
        EXPECT_TRUE(read.isNull(0));
        EXPECT_EQ(read.number(1), 0.0);
        EXPECT_EQ(read.integer(2), 0);
        EXPECT_TRUE(read.text(0).isNull());
    }
}

// A text that repeats the row before is given again without being made
// anew: a text of the same length but other bytes, or another encoding's
// text after an ASCII one, must not be taken for a repeat.
TEST_F(SqliteRowsTest, ATextRepeatedDownTheRowsIsStillEachRowsOwn) {
    QSqlQuery setup = run(QStringLiteral("CREATE TABLE R (SEQ INTEGER, A TEXT, B TEXT)"));
    const char* rows[] = {"'AB', 'x'",  "'AB', 'x'", "'AC', 'x'", "'é', 'y'",  "'é', 'y'",
                          "'AB', NULL", "'', NULL",  "'', 'x'",   "NULL, 'x'", "'AB', 'é'"};
    int seq = 0;
    for (const char* row : rows)
        run(QStringLiteral("INSERT INTO R VALUES (%1, %2)").arg(++seq).arg(QString::fromUtf8(row)));
    const QString select = QStringLiteral("SELECT A, B FROM R ORDER BY SEQ");
    QSqlQuery byDriver = run(select);
    const std::vector<QVariantList> expected = driverRows(byDriver);
    const QSqlQuery q = run(select);
    SqliteRows read(q);
    for (size_t r = 0; read.next(); ++r) {
        ASSERT_LT(r, expected.size());
        for (int c = 0; c < 2; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
            EXPECT_EQ(read.text(c), expected[r][c].toString());
            EXPECT_EQ(read.text(c).isNull(), expected[r][c].isNull());
            EXPECT_EQ(read.value(c), expected[r][c]);
        }
    }
}

TEST_F(SqliteRowsTest, AnEmptyResultAndOneRowEndAsTheyShould) {
    const struct {
        const char* sql;
        int rows;
    } cases[] = {{"SELECT 1 WHERE 0", 0}, {"SELECT 1", 1}, {"SELECT value FROM json_each('[1,2,3]')", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const QSqlQuery q = run(QString::fromLatin1(c.sql));
        SqliteRows read(q);
        EXPECT_FALSE(read.onRow());
        EXPECT_FALSE(read.value(0).isValid()) << "no value before the first row";
        int rows = 0;
        while (read.next()) {
            EXPECT_TRUE(read.onRow());
            EXPECT_EQ(read.value(0).toInt(), c.rows == 3 ? rows + 1 : 1);
            ++rows;
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_FALSE(read.onRow());
        EXPECT_FALSE(read.value(0).isValid()) << "no value after the last row";
    }
}

TEST_F(SqliteRowsTest, AnErrorOnALaterRowIsReportedNotTakenForTheEnd) {
    run(QStringLiteral("CREATE TABLE T (N INTEGER)"));
    run(QStringLiteral("INSERT INTO T VALUES (1), (2)"));
    // The first row is fine; the second overflows.
    const QSqlQuery q =
        run(QStringLiteral("SELECT abs(CASE WHEN N > 1 THEN -9223372036854775807 - 1 ELSE N END) FROM T"));
    SqliteRows read(q);
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(0).toLongLong(), 1);
    EXPECT_FALSE(read.next());
    EXPECT_TRUE(read.lastError().isValid());
    EXPECT_TRUE(read.lastError().databaseText().contains(QStringLiteral("overflow")))
        << read.lastError().text().toStdString();
    EXPECT_FALSE(read.next());
}

TEST_F(SqliteRowsTest, AClosedConnectionEndsTheReadWithAnError) {
    const QSqlQuery q = run(QStringLiteral("SELECT value FROM json_each('[1,2,3]')"));
    SqliteRows read(q);
    ASSERT_TRUE(read.next());
    QSqlDatabase::database(kName, false).close();
    EXPECT_FALSE(read.next());
    EXPECT_TRUE(read.lastError().isValid());
}

// What these reads, the bulk loader, the backup and the engine's own
// functions take for granted about Qt's SQLite driver (see DriverHandles):
// each assumption a test named for it, so that a Qt that changes one fails
// here instead of reading wrong rows or none.

TEST_F(SqliteRowsTest, QsqliteDriverHandleIsTheConnection) {
    run(QStringLiteral("PRAGMA user_version = 7"));
    sqlite3* connection = driverConnection();
    ASSERT_NE(connection, nullptr);
    sqlite3_stmt* version = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &version, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(version, 0), 7) << "what the driver wrote is read on the handle's connection";
    sqlite3_finalize(version);
}

TEST_F(SqliteRowsTest, QsqliteHandleIsTheStatementOfTheQuery) {
    // Run as it is and prepared with its value, the same statement.
    const QSqlQuery queries[] = {run(QStringLiteral("SELECT 'x' AS A, 2 AS B")),
                                 run(QStringLiteral("SELECT ? AS A, 2 AS B"), QSql::LowPrecisionDouble, {"x"})};
    for (const QSqlQuery& q : queries) {
        sqlite3_stmt* statement = sqliteStatement(q);
        ASSERT_NE(statement, nullptr);
        char* text = sqlite3_expanded_sql(statement);
        EXPECT_STREQ(text, "SELECT 'x' AS A, 2 AS B");
        sqlite3_free(text);
        EXPECT_EQ(sqlite3_db_handle(statement), driverConnection());
        EXPECT_EQ(sqlite3_column_count(statement), q.record().count());
    }
}

TEST_F(SqliteRowsTest, QsqliteFirstStepAlreadyHoldsTheFirstRow) {
    // The reads take the statement's current row as the query's first, and
    // a statement that is not busy as a query without rows.
    struct Case {
        const char* sql;
        QVariantList values;
        int firstRow;  // 0: no row
    };
    const Case cases[] = {
        {"SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3", {}, 1},
        {"SELECT value FROM json_each(?) ORDER BY value DESC", {QStringLiteral("[4,9,6]")}, 9},
        {"SELECT 1 WHERE 0", {}, 0},
        {"SELECT value FROM json_each(?)", {QStringLiteral("[]")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const QSqlQuery q = run(QString::fromUtf8(c.sql), QSql::LowPrecisionDouble, c.values);
        // What the reads ask of the query before the first row: it must not step.
        EXPECT_EQ(q.record().count(), 1);
        EXPECT_FALSE(q.isValid());
        sqlite3_stmt* statement = sqliteStatement(q);
        ASSERT_NE(statement, nullptr);
        EXPECT_EQ(sqlite3_stmt_busy(statement) != 0, c.firstRow != 0);
        if (c.firstRow != 0) {
            EXPECT_EQ(sqlite3_column_int(statement, 0), c.firstRow);
        }
    }
}

TEST_F(SqliteRowsTest, QsqliteClosedConnectionLetsTheStatementGo) {
    const QSqlQuery q = run(QStringLiteral("SELECT 1 UNION ALL SELECT 2"));
    ASSERT_NE(sqliteStatement(q), nullptr);
    QSqlDatabase::database(kName, false).close();
    EXPECT_EQ(sqliteStatement(q), nullptr) << "a finalized statement is never stepped again";
    EXPECT_EQ(driverConnection(), nullptr);
}

}  // namespace
