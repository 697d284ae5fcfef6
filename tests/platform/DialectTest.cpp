#include "EngineTest.h"
#include "platform/db/DayWorkMemory.h"
#include "platform/db/Dialect.h"
#include "platform/db/RowTriggersOff.h"
#include "platform/db/SortWorkers.h"
#include "platform/db/WorkTableMemory.h"

#include <algorithm>
#include <optional>

using namespace velto;
using namespace velto::db;

namespace {

class DialectTest : public test::EngineTest {
protected:
    const Dialect& dialect() { return db().dialect(); }
    void createT(const QString& ownerName = {}) {
        dialect().createTable(db(), ownerName.isEmpty() ? owner() : ownerName, QStringLiteral("T"),
                              parseColumnList(QStringLiteral("(CODE VARCHAR2(8), AMT NUMBER(14,2))")));
    }
};

TEST_F(DialectTest, DictionaryAnswersPerOwnerWithoutRegardToCase) {
    createT();
    EXPECT_TRUE(dialect().tableExists(db(), owner(), QStringLiteral("T")));
    EXPECT_TRUE(dialect().tableExists(db(), owner().toLower(), QStringLiteral("t")));
    EXPECT_FALSE(dialect().tableExists(db(), owner(), QStringLiteral("CUPARA")));
    EXPECT_EQ(dialect().columns(db(), owner(), QStringLiteral("t")), (QStringList{"CODE", "AMT"}));
    EXPECT_TRUE(dialect().columnExists(db(), owner(), QStringLiteral("T"), QStringLiteral("amt")));
    EXPECT_FALSE(dialect().columnExists(db(), owner(), QStringLiteral("T"), QStringLiteral("NOPE")));

    // Another owner's table is its own.
    EXPECT_FALSE(dialect().ownerExists(db(), QStringLiteral("SYSADM")));
    EXPECT_FALSE(dialect().tableExists(db(), QStringLiteral("SYSADM"), QStringLiteral("T")));
    dialect().createOwner(db(), QStringLiteral("SYSADM"));
    EXPECT_TRUE(dialect().ownerExists(db(), QStringLiteral("sysadm")));
    EXPECT_TRUE(dialect().owners(db()).contains(QStringLiteral("SYSADM")));
    dialect().createTable(db(), QStringLiteral("SYSADM"), QStringLiteral("COMMON_NOTES"),
                          parseColumnList(QStringLiteral("(X NUMBER)")));
    EXPECT_TRUE(dialect().tableExists(db(), QStringLiteral("SYSADM"), QStringLiteral("COMMON_NOTES")));
    EXPECT_FALSE(dialect().tableExists(db(), owner(), QStringLiteral("COMMON_NOTES")));
    EXPECT_FALSE(dialect().columnExists(db(), QStringLiteral("NOBODY"), QStringLiteral("T"), QStringLiteral("CODE")));

    dialect().createIndex(db(), owner(), QStringLiteral("T_IDX1"), QStringLiteral("T"), {QStringLiteral("CODE")});
    EXPECT_TRUE(dialect().indexExists(db(), owner(), QStringLiteral("t_idx1")));
    EXPECT_FALSE(dialect().indexExists(db(), QStringLiteral("SYSADM"), QStringLiteral("T_IDX1")));
    dialect().dropIndex(db(), owner(), QStringLiteral("T_IDX1"));
    EXPECT_FALSE(dialect().indexExists(db(), owner(), QStringLiteral("T_IDX1")));

    dialect().createSequence(db(), owner(), QStringLiteral("TSEQ"), 1);
    EXPECT_TRUE(dialect().sequenceExists(db(), owner(), QStringLiteral("tseq")));
    EXPECT_FALSE(dialect().sequenceExists(db(), QStringLiteral("SYSADM"), QStringLiteral("TSEQ")));
    EXPECT_FALSE(dialect().tables(db(), owner()).contains(QStringLiteral("TSEQ")));
}

// A site's own view over a column: where the server will not widen the
// column under it, the refusal names the view, which only the site can drop.
TEST_F(DialectTest, AColumnASitesViewReadsIsRefusedNamingTheView) {
    createT();
    db().execute(QStringLiteral("CREATE VIEW %1 AS SELECT CODE FROM %2").arg(table("V_SITE"), table("T")));
    // The server names the field, the embedded engine the table it rebuilds.
    const std::string refused = db().engine() == Engine::Postgres
                                    ? "The database refused the work: field CODE is read by the view V_SITE, which "
                                      "must be dropped or changed before the field can change"
                                    : "The database refused the work: table T is read by the view V_SITE, which must "
                                      "be dropped or changed before the table can change";
    try {
        dialect().widenColumn(db(), owner(), QStringLiteral("T"), parseColumnDef(QStringLiteral("CODE VARCHAR2(30)")));
        ADD_FAILURE() << "widened under the view";
    } catch (const DbError& e) {
        EXPECT_EQ(e.text().toStdString(), refused);
    }
}

TEST_F(DialectTest, ColumnsAreAddedWidenedRenamedAndDropped) {
    createT();
    db().execute(QStringLiteral("INSERT INTO %1 (CODE, AMT) VALUES ('A1', 10.25)").arg(table("T")));
    dialect().addColumn(db(), owner(), QStringLiteral("T"),
                        parseColumnDef(QStringLiteral("FLAG VARCHAR2(1) DEFAULT 'N'")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FLAG FROM %1").arg(table("T"))).toString(), QStringLiteral("N"));

    const QString longCode = QStringLiteral("CODE-LONGER-THAN-EIGHT");
    dialect().widenColumn(db(), owner(), QStringLiteral("T"), parseColumnDef(QStringLiteral("CODE VARCHAR2(30)")));
    db().execute(QStringLiteral("INSERT INTO %1 (CODE) VALUES (?)").arg(table("T")), {longCode});
    // Asking for less than the column holds never narrows it.
    dialect().widenColumn(db(), owner(), QStringLiteral("T"), parseColumnDef(QStringLiteral("CODE VARCHAR2(10)")));
    EXPECT_TRUE(db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE CODE = ?").arg(table("T")), {longCode}));

    dialect().renameColumn(db(), owner(), QStringLiteral("T"), QStringLiteral("FLAG"), QStringLiteral("ACTIVE"));
    EXPECT_TRUE(dialect().columnExists(db(), owner(), QStringLiteral("T"), QStringLiteral("ACTIVE")));
    dialect().dropColumn(db(), owner(), QStringLiteral("T"), QStringLiteral("ACTIVE"));
    EXPECT_EQ(dialect().columns(db(), owner(), QStringLiteral("T")), (QStringList{"CODE", "AMT"}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT AMT FROM %1 WHERE CODE = 'A1'").arg(table("T"))).toDouble(), 10.25);
}

TEST_F(DialectTest, WideningKeepsEveryValueAndTheDictionarySaysSo) {
    dialect().createTable(db(), owner(), QStringLiteral("OLDER"),
                          parseColumnList(QStringLiteral("(CODE VARCHAR2(6) NOT NULL, PRICE NUMBER(16,4), "
                                                         "QTY NUMBER(6), FLAG VARCHAR2(1) DEFAULT 'N')")),
                          true);
    const QString older = qualified(owner(), QStringLiteral("OLDER"));
    dialect().createIndex(db(), owner(), QStringLiteral("OLDER_CODE"), QStringLiteral("OLDER"),
                          {QStringLiteral("CODE")}, true);
    // Values as wide as the older columns hold.
    db().execute(
        QStringLiteral("INSERT INTO %1 (CODE, PRICE, QTY) VALUES ('ABCDEF', 123456789012.1234, 999999)").arg(older));
    const qint64 id =
        db().scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(kRowIdColumn), older)).toLongLong();
    const struct {
        const char* asked;
        const char* becomes;
    } widenings[] = {
        {"CODE VARCHAR2(10)", "VARCHAR2(10)"},
        // Fewer integer digits than the column has: it keeps its own, and takes the decimals.
        {"PRICE NUMBER(14,6)", "NUMBER(18,6)"},
        // Another kind: the values are carried over as text.
        {"QTY VARCHAR2(10)", "VARCHAR2(10)"},
    };
    for (const auto& w : widenings) {
        const ColumnDef asked = parseColumnDef(QString::fromLatin1(w.asked));
        dialect().widenColumn(db(), owner(), QStringLiteral("OLDER"), asked);
        EXPECT_EQ(dialect().columnType(db(), owner(), QStringLiteral("OLDER"), asked.name)->declaration(),
                  QString::fromLatin1(w.becomes));
        EXPECT_FALSE(dialect().needsWidening(db(), owner(), QStringLiteral("OLDER"), asked));
    }
    const auto row = db().queryRow(
        QStringLiteral("SELECT CODE, PRICE, QTY, FLAG, %1 FROM %2").arg(QLatin1String(kRowIdColumn), older));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(0), QStringLiteral("ABCDEF"));
    EXPECT_EQ(row->value(1).toString(), QStringLiteral("123456789012.1234"));
    EXPECT_EQ(row->text(2), QStringLiteral("999999"));
    EXPECT_EQ(row->text(3), QStringLiteral("N"));
    EXPECT_EQ(row->integer(4), id) << "the row keeps its identity";
    EXPECT_TRUE(db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE QTY = '999999'").arg(older)));
    EXPECT_TRUE(dialect().indexExists(db(), owner(), QStringLiteral("OLDER_CODE")));
    db().execute(QStringLiteral("INSERT INTO %1 (CODE, PRICE) VALUES ('LONGER-10', 99999999999.999999)").arg(older));
    EXPECT_THROW(db().execute(QStringLiteral("INSERT INTO %1 (PRICE) VALUES (1)").arg(older)), DbError)
        << "NOT NULL is kept";
    EXPECT_THROW(db().execute(QStringLiteral("INSERT INTO %1 (CODE) VALUES ('ABCDEF')").arg(older)), DbError)
        << "the unique index is kept";
}

TEST_F(DialectTest, TablesAreCopiedRenamedAndDropped) {
    createT();
    db().execute(QStringLiteral("INSERT INTO %1 (CODE, AMT) VALUES ('A1', 1), ('A2', 2)").arg(table("T")));
    dialect().copyTable(db(), owner(), QStringLiteral("T"), owner(), QStringLiteral("T_EMPTY"), false);
    dialect().copyTable(db(), owner(), QStringLiteral("T"), owner(), QStringLiteral("T_FULL"), true);
    EXPECT_EQ(dialect().columns(db(), owner(), QStringLiteral("T_EMPTY")), (QStringList{"CODE", "AMT"}));
    EXPECT_FALSE(db().exists(QStringLiteral("SELECT 1 FROM %1").arg(table("T_EMPTY"))));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(AMT) FROM %1").arg(table("T_FULL"))).toDouble(), 3.0);
    dialect().renameTable(db(), owner(), QStringLiteral("T_FULL"), QStringLiteral("T_OLD"));
    EXPECT_FALSE(dialect().tableExists(db(), owner(), QStringLiteral("T_FULL")));
    EXPECT_TRUE(dialect().tableExists(db(), owner(), QStringLiteral("T_OLD")));
    dialect().dropTable(db(), owner(), QStringLiteral("T_OLD"));
    EXPECT_FALSE(dialect().tableExists(db(), owner(), QStringLiteral("T_OLD")));
    try {
        dialect().copyTable(db(), owner(), QStringLiteral("NO_SUCH"), owner(), QStringLiteral("X"), false);
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.is(ora::NoSuchTable)) << e.what();
    }
}

TEST_F(DialectTest, ACopyKeepsNotNullAndDefaultsButNoKey) {
    dialect().createTable(db(), owner(), QStringLiteral("KEYED"),
                          parseColumnList(QStringLiteral("(CODE VARCHAR2(10) NOT NULL, FLAG VARCHAR2(1) DEFAULT 'N')")),
                          true);
    db().execute(
        QStringLiteral("INSERT INTO %1 (CODE) VALUES ('A1')").arg(qualified(owner(), QStringLiteral("KEYED"))));
    dialect().copyTable(db(), owner(), QStringLiteral("KEYED"), owner(), QStringLiteral("KEYED_LOG"), true);
    const QString copy = qualified(owner(), QStringLiteral("KEYED_LOG"));
    try {
        db().execute(QStringLiteral("INSERT INTO %1 (FLAG) VALUES ('Y')").arg(copy));
        ADD_FAILURE() << "the copy took a row without its code";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.is(ora::NullNotAllowed)) << e.what();
    }
    // A change log writes its rows without the identity, as often as it likes.
    for (int i = 0; i < 2; ++i)
        db().execute(QStringLiteral("INSERT INTO %1 (CODE) VALUES ('A1')").arg(copy));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODE = 'A1' AND FLAG = 'N'").arg(copy)).toInt(),
              3);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NULL").arg(copy, QLatin1String(kRowIdColumn)))
            .toInt(),
        2);
}

TEST_F(DialectTest, RowIdentityIsStableAndKeepsIndexes) {
    createT();
    dialect().createIndex(db(), owner(), QStringLiteral("T_CODE"), QStringLiteral("T"), {QStringLiteral("CODE")}, true);
    db().execute(QStringLiteral("INSERT INTO %1 (CODE, AMT) VALUES ('A', 1), ('B', 2), ('C', 3)").arg(table("T")));
    dialect().addRowId(db(), owner(), QStringLiteral("T"));
    EXPECT_TRUE(dialect().indexExists(db(), owner(), QStringLiteral("T_CODE")));
    EXPECT_THROW(db().execute(QStringLiteral("INSERT INTO %1 (CODE) VALUES ('A')").arg(table("T"))), DbError);
    const qint64 idOfB =
        db().scalar(QStringLiteral("SELECT ROW_ID FROM %1 WHERE CODE = 'B'").arg(table("T"))).toLongLong();
    db().execute(QStringLiteral("DELETE FROM %1 WHERE CODE = 'A'").arg(table("T")));
    db().execute(QStringLiteral("INSERT INTO %1 (CODE) VALUES ('D')").arg(table("T")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CODE FROM %1 WHERE ROW_ID = ?").arg(table("T")), {idOfB}).toString(),
              QStringLiteral("B"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(DISTINCT ROW_ID) FROM %1").arg(table("T"))).toInt(), 3);

    dialect().createTable(db(), owner(), QStringLiteral("KEYED"), parseColumnList(QStringLiteral("(X NUMBER)")), true);
    db().execute(QStringLiteral("INSERT INTO %1 (X) VALUES (1), (2)").arg(table("KEYED")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(DISTINCT ROW_ID) FROM %1").arg(table("KEYED"))).toInt(), 2);
}

TEST_F(DialectTest, WorkTablesArePrivateToTheirSession) {
    dialect().createTempTable(db(), QStringLiteral("WORK_T"), parseColumnList(QStringLiteral("(X NUMBER)")));
    db().execute(QStringLiteral("INSERT INTO WORK_T (X) VALUES (1)"));
    auto other = database.connect();
    EXPECT_THROW(other->execute(QStringLiteral("SELECT X FROM WORK_T")), DbError);
    other->dialect().createTempTable(*other, QStringLiteral("WORK_T"), parseColumnList(QStringLiteral("(X NUMBER)")));
    EXPECT_FALSE(other->exists(QStringLiteral("SELECT 1 FROM WORK_T")));
    EXPECT_TRUE(db().exists(QStringLiteral("SELECT 1 FROM WORK_T")));
}

// A session's work table is made once, however many runs ask for it, and
// a table of the same name that an older installation kept in the schema
// for every workstation is left alone: the session writes its own.
TEST_F(DialectTest, AnIndexedWorkTableIsMadeOnceAndShadowsTheSchemasTable) {
    dialect().createTable(db(), owner(), QStringLiteral("WORK_S"), parseColumnList(QStringLiteral("(X NUMBER)")));
    const QList<ColumnDef> columns = parseColumnList(QStringLiteral("(X NUMBER)"));
    for (int run = 0; run < 2; ++run)
        dialect().ensureIndexedTempTable(db(), QStringLiteral("WORK_S"), columns, QStringLiteral("X"));
    EXPECT_TRUE(dialect().tempTableExists(db(), QStringLiteral("WORK_S")));
    db().execute(QStringLiteral("INSERT INTO WORK_S (X) VALUES (1)"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM WORK_S")).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1.WORK_S").arg(owner())).toInt(), 0);
}

// A work table made anew, by a session that has one of that name and by one
// that has none, is the session's own and empty each time: a table of the
// same name that an older installation kept in the schema keeps its rows,
// even where a bare name reaches the schema (on a server, a session that
// logs in as the company's owner, as Oracle-era installations did).
TEST_F(DialectTest, AWorkTableMadeAnewNeverTouchesTheSchemasTableOfItsName) {
    if (db().engine() == Engine::Postgres)
        db().execute(QStringLiteral("SET search_path TO %1").arg(owner()));
    createT();
    db().execute(QStringLiteral("INSERT INTO %1 (CODE, AMT) VALUES ('KEPT', 1)").arg(table("T")));
    const QList<ColumnDef> columns = parseColumnList(QStringLiteral("(CODE VARCHAR2(8))"));
    dialect().dropTempTable(db(), QStringLiteral("T"));
    for (int run = 0; run < 2; ++run) {
        dialect().replaceTempTable(db(), QStringLiteral("T"), columns);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0) << run;
        db().execute(QStringLiteral("INSERT INTO T (CODE) VALUES ('WORK')"));
    }
    dialect().dropTempTable(db(), QStringLiteral("T"));
    dialect().dropTempTable(db(), QStringLiteral("T"));
    EXPECT_FALSE(dialect().tempTableExists(db(), QStringLiteral("T")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CODE FROM %1").arg(table("T"))).toString(), QStringLiteral("KEPT"));
    EXPECT_THROW(dialect().dropTempTable(db(), QStringLiteral("T; DROP TABLE CUPARA")), IdentifierError);
}

// A work table kept by a key of the caller's numbers: its rows come back in
// the key's order whatever order they went in, each is found by its key,
// and the other columns keep what they were given. A key that is none of
// the columns is refused before anything is made.
TEST_F(DialectTest, AKeyedWorkTableGivesItsRowsInKeyOrder) {
    const QList<ColumnDef> columns =
        parseColumnList(QStringLiteral("(NAME VARCHAR2(5), SEQ NUMBER, AMT NUMBER(14,2))"));
    EXPECT_THROW(dialect().createKeyedTempTable(db(), QStringLiteral("WORK_K"), columns, QStringLiteral("LINE")),
                 std::invalid_argument);
    dialect().createKeyedTempTable(db(), QStringLiteral("WORK_K"), columns, QStringLiteral("SEQ"));
    db().execute(
        QStringLiteral("INSERT INTO WORK_K (NAME, SEQ, AMT) VALUES ('C', 30, 1.5), ('A', 10, NULL), "
                       "('012', 20, 2)"));
    QStringList names;
    Query q = db().query(QStringLiteral("SELECT NAME, SEQ FROM WORK_K ORDER BY SEQ"));
    while (q.next())
        names << q.text(0) + QLatin1Char('@') + q.text(1);
    EXPECT_EQ(names, (QStringList{QStringLiteral("A@10"), QStringLiteral("012@20"), QStringLiteral("C@30")}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT AMT FROM WORK_K WHERE SEQ = ?"), {30}).toDouble(), 1.5);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NAME FROM WORK_K WHERE SEQ = ?"), {20}).toString(),
              QStringLiteral("012"));
}

}  // namespace

namespace {

// A brief sample still counts a work table's rows for the planner, out of a
// transaction and in one, and the session's own sampling target holds for
// every ANALYZE after it.
TEST_F(DialectTest, ABriefSampleCountsTheRowsAndKeepsTheSessionsTarget) {
    dialect().createTempTable(db(), QStringLiteral("WORK_S"), parseColumnList(QStringLiteral("(X NUMBER)")));
    db().execute(QStringLiteral("INSERT INTO WORK_S (X) VALUES (1)"));
    const bool server = db().engine() == Engine::Postgres;
    if (server)
        db().execute(QStringLiteral("SET default_statistics_target = 77"));
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction);
        // 512 rows, then 1,024.
        for (int i = 0; i < (inTransaction ? 1 : 9); ++i)
            db().execute(QStringLiteral("INSERT INTO WORK_S (X) SELECT X + 1 FROM WORK_S"));
        std::optional<Transaction> work;
        if (inTransaction)
            work.emplace(db());
        dialect().refreshStatistics(db(), {}, QStringLiteral("WORK_S"), Dialect::Sample::Brief);
        if (work)
            work->commit();
        if (!server)
            continue;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT reltuples FROM pg_class WHERE oid = 'work_s'::regclass")).toInt(),
                  inTransaction ? 1024 : 512);
        EXPECT_EQ(db().scalar(QStringLiteral("SHOW default_statistics_target")).toString(), QStringLiteral("77"));
    }
}

// A desk session keeps the server's default memory; a day's run takes the
// day's, and work_mem goes back to the default after it.
TEST_F(DialectTest, OnlyADaysRunTakesTheDaysWorkMemory) {
    if (db().engine() != Engine::Postgres)
        GTEST_SKIP() << "the embedded engine takes what it needs";
    const auto desk = database.connect();
    const auto show = [&](const char* setting) {
        return desk->scalar(QStringLiteral("SHOW %1").arg(QLatin1String(setting))).toString();
    };
    const QString day = QStringLiteral("256MB");
    const QString deskWork = show("work_mem");
    EXPECT_NE(deskWork, day);
    EXPECT_NE(show("temp_buffers"), day);
    {
        const DayWorkMemory run(*desk);
        EXPECT_EQ(show("work_mem"), day);
        EXPECT_EQ(show("temp_buffers"), day);
        { const DayWorkMemory import(*desk); }
        EXPECT_EQ(show("work_mem"), day) << "an import inside the batch leaves the batch its memory";
    }
    EXPECT_EQ(show("work_mem"), deskWork);
}

}  // namespace

namespace {

// Groups of many equal keys sorted past what the engine keeps in memory,
// whose sums must not change when the sort runs on workers; the connection's
// own allowance comes back after the scope.
TEST_F(DialectTest, SortWorkersGroupAsThePlainSortAndLastForTheirScope) {
    dialect().createTempTable(
        db(), QStringLiteral("WORK_G"),
        parseColumnList(QStringLiteral("(CODE VARCHAR2(10), NAME VARCHAR2(50), QTY NUMBER(15))")));
    db().execute(QStringLiteral(
        "INSERT INTO WORK_G (CODE, NAME, QTY) WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE "
        "I < 79999) SELECT CASE WHEN I % 2 = 0 THEN 'OWN' ELSE 'C' || CAST(I % 97 AS VARCHAR(4)) END, "
        "'A CONTRACT NAME LONG ENOUGH TO FILL THE SORTER', I % 50 - 20 FROM N"));
    const auto grouped = [&] {
        QStringList sums;
        for (Query q = db().query(QStringLiteral("SELECT CODE, SUM(QTY), COUNT(*) FROM WORK_G GROUP BY CODE, NAME "
                                                 "ORDER BY CODE"));
             q.next();)
            sums << q.text(0) + QLatin1Char(' ') + q.text(1) + QLatin1Char(' ') + q.text(2);
        return sums;
    };
    const QStringList plain = grouped();
    ASSERT_EQ(plain.size(), 98);
    const bool embedded = db().engine() == Engine::Sqlite;
    const auto allowed = [&] { return db().scalar(QStringLiteral("PRAGMA threads")).toInt(); };
    if (embedded)
        db().execute(QStringLiteral("PRAGMA threads = 1"));
    {
        SortWorkers workers(db(), 3);
        if (embedded) {
            EXPECT_EQ(allowed(), 3);
        }
        EXPECT_EQ(grouped(), plain);
    }
    if (embedded) {
        EXPECT_EQ(allowed(), 1);
    }
}

// Rows that carry their own numbers in a work table's row ids take one
// sequence value each in that order, whatever ids the table gave before,
// and the sequence goes on after them.
TEST_F(DialectTest, NumberedRowsTakeTheirOwnSequenceValuesInTheirOrder) {
    dialect().createSequence(db(), owner(), QStringLiteral("TESTSEQ"), 100);
    EXPECT_EQ(db().nextVal(owner(), QStringLiteral("TESTSEQ")), 100);
    dialect().createTempTable(db(), QStringLiteral("WORK_N"), parseColumnList(QStringLiteral("(K NUMBER, N NUMBER)")),
                              true);
    const QString fill = QStringLiteral("INSERT INTO WORK_N (K) VALUES (3), (1), (2)");
    db().execute(fill);
    db().execute(QStringLiteral("DELETE FROM WORK_N"));
    EXPECT_EQ(db().execute(fill), 3);
    const QString rowNumber = QStringLiteral("ROW_ID - (SELECT MIN(W.ROW_ID) FROM WORK_N W) + 1");
    EXPECT_EQ(
        db().execute(QStringLiteral("UPDATE WORK_N SET N = %1")
                         .arg(dialect().nextNumberedValuesSql(db(), owner(), QStringLiteral("TESTSEQ"), 3, rowNumber))),
        3);
    QList<qint64> byRow;
    for (auto q = db().query(QStringLiteral("SELECT N FROM WORK_N ORDER BY ROW_ID")); q.next();)
        byRow << q.integer(0);
    QList<qint64> drawn = byRow;
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (QList<qint64>{101, 102, 103}));
    // A block reserved ahead follows the rows' own numbers; a server draws
    // as it reaches each row.
    if (dialect().reservesValuesAhead()) {
        EXPECT_EQ(byRow, drawn);
    }
    EXPECT_EQ(db().nextVal(owner(), QStringLiteral("TESTSEQ")), 104);
}

// A work table bigger than its bound keeps every row, and the bound before
// comes back when the run ends, also when it ends in an error.
TEST_F(DialectTest, AWorkTableBeyondItsMemoryBoundKeepsEveryRowAndTheBoundComesBack) {
    const bool embedded = db().engine() == Engine::Sqlite;
    const auto cacheSize = [&] { return db().scalar(QStringLiteral("PRAGMA temp.cache_size")).toLongLong(); };
    const qint64 before = embedded ? cacheSize() : 0;
    try {
        const WorkTableMemory bounded(db(), 64);
        if (embedded) {
            EXPECT_EQ(cacheSize(), -64);
        }
        dialect().createTempTable(db(), QStringLiteral("WORK_M"),
                                  parseColumnList(QStringLiteral("(K NUMBER, T VARCHAR2(200))")));
        db::Transaction filling(db());
        db().execute(QStringLiteral("INSERT INTO WORK_M (K, T) VALUES (1, ?)"), {QString(200, QLatin1Char('x'))});
        // Doubled twelve times: 4,096 rows of 200 characters, some 800 KiB.
        for (int i = 0; i < 12; ++i)
            db().execute(
                QStringLiteral("INSERT INTO WORK_M (K, T) SELECT K + (SELECT MAX(K) FROM WORK_M), T FROM WORK_M"));
        filling.commit();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(DISTINCT K) FROM WORK_M")).toLongLong(), 4096);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(LENGTH(T)) FROM WORK_M")).toLongLong(), 4096 * 200);
        db().execute(QStringLiteral("SELECT NO_SUCH_COLUMN FROM WORK_M"));
        ADD_FAILURE() << "the statement should have failed";
    } catch (const DbError&) {
    }
    if (embedded) {
        EXPECT_EQ(cacheSize(), before);
    }
}

// A statement that does the triggers' work itself runs without them; the
// connection runs them again afterwards, also after a failing statement,
// and a guard inside another leaves them off. A server runs them always.
TEST_F(DialectTest, RowTriggersStandOffForTheirScopeAndComeBackAfterIt) {
    createT();
    dialect().createTable(db(), owner(), QStringLiteral("NOTED"),
                          parseColumnList(QStringLiteral("(CODE VARCHAR2(8))")));
    const QString t = qualified(owner(), QStringLiteral("T"));
    const QString noted = qualified(owner(), QStringLiteral("NOTED"));
    const bool embedded = db().engine() == Engine::Sqlite;
    if (embedded) {
        db().execute(QStringLiteral("CREATE TRIGGER %1.T_NOTED AFTER INSERT ON T BEGIN "
                                    "INSERT INTO NOTED (CODE) VALUES (new.CODE); END")
                         .arg(owner()));
    } else {
        const QString note = qualified(owner(), QStringLiteral("T_NOTE"));
        db().execute(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS "
                                    "$$BEGIN INSERT INTO %2 (CODE) VALUES (NEW.CODE); RETURN NULL; END$$")
                         .arg(note, noted));
        db().execute(QStringLiteral("CREATE TRIGGER T_NOTED AFTER INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION %2()")
                         .arg(t, note));
    }
    const auto insert = [&](const char* code) {
        db().execute(QStringLiteral("INSERT INTO %1 (CODE) VALUES (?)").arg(t), {QLatin1String(code)});
    };
    insert("BEFORE");
    // The failing statement ends the guard's scope by its error.
    EXPECT_THROW(
        [&] {
            const RowTriggersOff off(db());
            insert("OFF");
            {
                const RowTriggersOff inner(db());
                insert("INNER");
            }
            insert("OUTER");
            db().execute(QStringLiteral("INSERT INTO %1 (NO_SUCH_COLUMN) VALUES (1)").arg(t));
        }(),
        DbError);
    insert("AFTER");
    QStringList codes;
    for (Query q = db().query(QStringLiteral("SELECT CODE FROM %1 ORDER BY CODE").arg(noted)); q.next();)
        codes << q.text(0);
    const QStringList fired =
        embedded ? QStringList{"AFTER", "BEFORE"} : QStringList{"AFTER", "BEFORE", "INNER", "OFF", "OUTER"};
    EXPECT_EQ(codes, fired);
}

// A day as its number of days from 01-01-1970, whichever form the day or
// stamp was stored in, its time of day dropped; NULL stays NULL.
TEST_F(DialectTest, DayNumbersCountWholeDaysWhateverFormTheDayWasStoredIn) {
    dialect().createTable(db(), owner(), QStringLiteral("DAYS"),
                          parseColumnList(QStringLiteral("(K NUMBER(4), D DATE)")));
    const QDate epoch(1970, 1, 1);
    const struct {
        QVariant bound;       // bound through the connection, or
        const char* literal;  // written as an older program wrote it
        QDate day;
    } cases[] = {
        {QDate(1970, 1, 1), nullptr, epoch},
        {QDate(1969, 12, 31), nullptr, QDate(1969, 12, 31)},
        {QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)), nullptr, QDate(2024, 2, 29)},
        {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), nullptr, QDate(2024, 3, 1)},
        {{}, "'2024-04-05'", QDate(2024, 4, 5)},
        {{}, "'2024-04-05T10:11:12'", QDate(2024, 4, 5)},
        {{}, "'2024-04-05 23:59:59.250'", QDate(2024, 4, 5)},
        {{}, "'1899-12-31 12:00:00'", QDate(1899, 12, 31)},
        {QVariant(), nullptr, QDate()},
    };
    int k = 0;
    for (const auto& c : cases) {
        const QString value = c.literal ? QString::fromLatin1(c.literal) : QStringLiteral("?");
        db().execute(QStringLiteral("INSERT INTO %1 (K, D) VALUES (%2, %3)").arg(table("DAYS")).arg(k++).arg(value),
                     c.literal ? Params{} : Params{c.bound});
    }
    Query q = db().query(QStringLiteral("SELECT K, %1 FROM %2 ORDER BY K")
                             .arg(dialect().dayNumberSql(QStringLiteral("D")), table("DAYS")));
    for (const auto& c : cases) {
        ASSERT_TRUE(q.next());
        SCOPED_TRACE(c.literal ? c.literal : qPrintable(c.bound.toString()));
        EXPECT_EQ(q.isNull(1), !c.day.isValid());
        if (c.day.isValid()) {
            EXPECT_EQ(q.integer(1), epoch.daysTo(c.day));
        }
    }
}

// On an embedded company the day number is the engine's own count of the
// stored day for whatever a column holds: the days it counts by itself and
// those it leaves to the engine's date functions alike.
TEST_F(DialectTest, AnEmbeddedDayNumberIsTheEnginesOwnCountOfAnyStoredValue) {
    if (db().engine() != Engine::Sqlite)
        GTEST_SKIP() << "a server's days are dates";
    dialect().createTable(db(), owner(), QStringLiteral("DAYS"),
                          parseColumnList(QStringLiteral("(K NUMBER(4), D VARCHAR2(40))")));
    const char* const stored[] = {
        "'2024-01-01 00:00:00'",
        "'2024-02-29'",
        "'2023-02-29'",
        "'2024-02-31 10:00:00'",
        "'2024-12-31T23:59:59'",
        "'0000-01-01'",
        "'0000-03-01'",
        "'9999-12-31'",
        "'1582-10-10'",
        "'1899-12-31 12:00'",
        "'1969-12-31'",
        "'2000-02-29'",
        "'2100-02-29'",
        "'2024-13-01'",
        "'2024-00-10'",
        "'2024-01-00'",
        "'2024-01-32'",
        "'2024-1-01'",
        "' 2024-01-01'",
        "'2024/01/01'",
        "'2024-01-01x'",
        "'2460310.5'",
        "'12:30:00'",
        "'-2024-01-01'",
        "'２０２４-01-01'",
        "'2024-01-0'",
        "2460310",
        "2460310.5",
        "X'323032342D30312D3031'",
        "NULL",
    };
    int k = 0;
    for (const char* value : stored)
        db().execute(QStringLiteral("INSERT INTO %1 (K, D) VALUES (%2, %3)")
                         .arg(table("DAYS"))
                         .arg(k++)
                         .arg(QString::fromUtf8(value)));
    Query q = db().query(QStringLiteral("SELECT D, %1, CAST(julianday(SUBSTR(D, 1, 10)) - 2440587.5 AS INTEGER) "
                                        "FROM %2 ORDER BY K")
                             .arg(dialect().dayNumberSql(QStringLiteral("D")), table("DAYS")));
    for (const char* value : stored) {
        ASSERT_TRUE(q.next());
        SCOPED_TRACE(value);
        EXPECT_EQ(q.isNull(1), q.isNull(2));
        EXPECT_EQ(q.integer(1), q.integer(2));
    }
}

// A day or stamp read through its text reads as the column itself reads,
// to the second, on either engine; NULL stays NULL.
TEST_F(DialectTest, ADateReadAsTextReadsAsTheColumnItself) {
    dialect().createTable(db(), owner(), QStringLiteral("STAMPS"),
                          parseColumnList(QStringLiteral("(K NUMBER(4), D DATE)")));
    const QVariant values[] = {QDate(2024, 6, 3), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)),
                               QDateTime(QDate(1899, 12, 31), QTime(12, 0)), QVariant()};
    int k = 0;
    for (const QVariant& value : values)
        db().execute(QStringLiteral("INSERT INTO %1 (K, D) VALUES (?, ?)").arg(table("STAMPS")), {k++, value});
    Query q = db().query(QStringLiteral("SELECT D, %1 FROM %2 ORDER BY K")
                             .arg(dialect().dateTextSql(QStringLiteral("D")), table("STAMPS")));
    for (const char* expected : {"2024-06-03 00:00:00", "2024-02-29 23:59:59", "1899-12-31 12:00:00", ""}) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(1), q.text(0));
        EXPECT_EQ(q.text(1), QLatin1String(expected));
        EXPECT_EQ(q.isNull(1), !*expected);
    }
}

}  // namespace
