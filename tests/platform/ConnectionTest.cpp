#include "EngineTest.h"
#include "platform/db/Dialect.h"
#include "platform/db/SessionLock.h"

#include <QSet>
#include <latch>
#include <optional>
#include <thread>

using namespace velto;
using namespace velto::db;

namespace {

class ConnectionTest : public test::EngineTest {
protected:
    void SetUp() override {
        db().dialect().createTable(db(), owner(), QStringLiteral("T"),
                                   parseColumnList(QStringLiteral("(A VARCHAR2(10), N NUMBER(14,2), D DATE)")));
    }
};

TEST_F(ConnectionTest, NullEmptyTextAndZeroStayDistinct) {
    const QString insert = QStringLiteral("INSERT INTO %1 (A, N) VALUES (?, ?)").arg(table("T"));
    db().execute(insert, {QString(""), 0});
    db().execute(insert, {QVariant(), QVariant()});
    db().execute(insert, {QStringLiteral("x"), 1.5});
    // Empty text is stored as NULL, as Oracle-era company databases did; zero is a value.
    EXPECT_EQ(count("T", QStringLiteral("A IS NULL")), 2);
    EXPECT_EQ(count("T", QStringLiteral("N IS NULL")), 1);
    EXPECT_EQ(count("T", QStringLiteral("N = ?"), {0}), 1);

    auto q = db().query(QStringLiteral("SELECT A, N FROM %1 ORDER BY N NULLS FIRST").arg(table("T")));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull(0));
    EXPECT_TRUE(q.isNull(QStringLiteral("n")));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull(QStringLiteral("A")));
    EXPECT_FALSE(q.isNull(QStringLiteral("N")));
    EXPECT_EQ(q.number(QStringLiteral("N")), 0.0);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(0), QStringLiteral("x"));
    EXPECT_EQ(q.number(1), 1.5);
    EXPECT_FALSE(q.next());
}

struct TypedCase {
    const char* expression;
    bool null;
    double number;
    qint64 integer;
    const char* text;  // nullptr: a null text
};

// `read`'s typed reads of `column` (its position or its name) against the
// case and against what `value`, the same column read back, converts to.
template <typename Read, typename Column>
void expectTypedReads(const Read& read, const Column& column, const TypedCase& expected, const QVariant& value) {
    EXPECT_EQ(read.isNull(column), expected.null);
    EXPECT_EQ(read.isNull(column), value.isNull());
    EXPECT_EQ(read.number(column), expected.number);
    EXPECT_EQ(read.number(column), value.toDouble());
    EXPECT_EQ(read.integer(column), expected.integer);
    EXPECT_EQ(read.integer(column), value.toLongLong());
    const QString text = read.text(column);
    EXPECT_EQ(text, QString::fromUtf8(expected.text));
    EXPECT_EQ(text.isNull(), expected.text == nullptr);
    EXPECT_EQ(text.isNull(), readText(value).isNull());
}

// A column's bytes read as its text does, whatever the engine holds; NULL
// gives a null view.
void expectBytes(const Query& q, int column) {
    const QByteArrayView bytes = q.bytes(column);
    const bool null = bytes.isNull();
    const QString fromBytes = QString::fromUtf8(bytes);
    EXPECT_EQ(null, q.isNull(column));
    EXPECT_EQ(fromBytes, q.text(column));
}

// The expressions the typed reads are tried on; the last take bound values.
const TypedCase kTypedCases[] = {
    {"42", false, 42, 42, "42"},
    {"9007199254740993", false, 9007199254740992.0, 9007199254740993, "9007199254740993"},
    {"2.5", false, 2.5, 3, "2.5"},
    {"-2.5", false, -2.5, -3, "-2.5"},
    {"N", false, 2.5, 3, "2.5"},
    {"N * 4", false, 10, 10, "10"},
    {"'12.50'", false, 12.5, 0, "12.50"},
    {"A", false, 0, 0, "x"},
    {"'Grüße'", false, 0, 0, "Grüße"},
    {"''", false, 0, 0, ""},
    {"NULL", true, 0, 0, nullptr},
    {"CAST(NULL AS NUMERIC)", true, 0, 0, nullptr},
    {"D", true, 0, 0, nullptr},
    {"'a?b'", false, 0, 0, "a?b"},
    {"CAST(? AS VARCHAR(10))", false, 0, 0, "Größe?"},
    {"? + 1", false, 42, 42, "42"},
};
const Params kTypedValues{QStringLiteral("Größe?"), 41};

// SELECT of every case from T's one row.
QString typedSelect(const QString& from) {
    QStringList columns;
    for (const TypedCase& c : kTypedCases)
        columns << QStringLiteral("%1 AS C%2").arg(QString::fromUtf8(c.expression)).arg(columns.size());
    return QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), from);
}

// Reads by type answer as the value read back converts, by position and
// by name, from the live result and from a row kept after it: the embedded
// database answers them from its statement without making the value.
TEST_F(ConnectionTest, TypedReadsGiveWhatTheValueGivesForEveryKindOfValue) {
    db().execute(QStringLiteral("INSERT INTO %1 (A, N) VALUES ('x', 2.5)").arg(table("T")));
    Query q = db().query(typedSelect(table("T")), kTypedValues);
    ASSERT_TRUE(q.next());
    const Row row = q.row();
    for (int c = 0; c < int(std::size(kTypedCases)); ++c) {
        SCOPED_TRACE(kTypedCases[c].expression);
        const QString name = QStringLiteral("c%1").arg(c);
        expectTypedReads(q, c, kTypedCases[c], q.value(c));
        expectTypedReads(q, name, kTypedCases[c], q.value(c));
        expectBytes(q, c);
        expectTypedReads(row, c, kTypedCases[c], q.value(c));
        expectTypedReads(row, name, kTypedCases[c], q.value(c));
    }
}

// A result read by type alone (on a server, its rows as the server sends
// them) answers as the value read through the driver converts; a read it
// does not give is refused rather than answered empty.
TEST_F(ConnectionTest, AResultReadByTypeAloneGivesWhatTheValueGives) {
    db().execute(QStringLiteral("INSERT INTO %1 (A, N) VALUES ('x', 2.5)").arg(table("T")));
    const std::optional<Row> values = db().queryRow(typedSelect(table("T")), kTypedValues);
    ASSERT_TRUE(values);
    const qint64 before = db().statementCount();
    Query q = db().queryTyped(typedSelect(table("T")), kTypedValues);
    EXPECT_EQ(db().statementCount(), before + 1);
    EXPECT_EQ(q.columnCount(), int(std::size(kTypedCases)));
    ASSERT_TRUE(q.next());
    for (int c = 0; c < int(std::size(kTypedCases)); ++c) {
        SCOPED_TRACE(kTypedCases[c].expression);
        expectTypedReads(q, c, kTypedCases[c], values->value(c));
        expectTypedReads(q, QStringLiteral("c%1").arg(c), kTypedCases[c], values->value(c));
        expectBytes(q, c);
    }
    if (db().engine() == Engine::Postgres) {
        EXPECT_THROW(q.row(), DbError);
        EXPECT_THROW(q.value(0), DbError);
    }
    EXPECT_FALSE(q.next());
    EXPECT_FALSE(q.next());
}

// Rows read by type come in order, a result left half read leaves the
// connection free, and one whose rest another statement took fails rather
// than ending early.
TEST_F(ConnectionTest, AResultReadByTypeIsReadWholeOrFails) {
    for (const char* a : {"a", "b", "c"})
        db().execute(QStringLiteral("INSERT INTO %1 (A, N) VALUES (?, 1)").arg(table("T")), {QString::fromLatin1(a)});
    const QString select = QStringLiteral("SELECT A FROM %1 WHERE N = ? ORDER BY A").arg(table("T"));
    QStringList read;
    for (Query q = db().queryTyped(select, {1}); q.next();)
        read << q.text(0);
    EXPECT_EQ(read, (QStringList{"a", "b", "c"}));
    {
        Query q = db().queryTyped(select, {1});
        ASSERT_TRUE(q.next());
    }
    EXPECT_EQ(count("T"), 3);
    if (db().engine() != Engine::Postgres)
        return;  // an embedded database reads statements side by side
    Query q = db().queryTyped(select, {1});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(count("T"), 3);
    EXPECT_THROW(q.next(), DbError);
}

// A mark for a value is one only outside quoted text, quoted names and
// comments: a mark or a quote in a comment must neither take a value nor
// hide the marks after it, whether the driver prepares the statement or a
// result read by type streams it.
TEST_F(ConnectionTest, MarksInCommentsTextsAndNamesTakeNoValue) {
    struct Case {
        const char* sql;
        QVariantList values;
        const char* read;
        bool serverOnly;  // the embedded engine does not nest comments
    };
    const Case cases[] = {
        {"SELECT CAST(? AS VARCHAR(9)) /* which? */ || CAST(? AS VARCHAR(9))", {"a", "b"}, "ab", false},
        {"SELECT CAST(? AS VARCHAR(9)) -- the client's code?\n || CAST(? AS VARCHAR(9))", {"a", "b"}, "ab", false},
        {"-- why?\nSELECT CAST(? AS VARCHAR(9))", {"a"}, "a", false},
        {"SELECT '?' || CAST(? AS VARCHAR(9))", {"a"}, "?a", false},
        {"SELECT 'it''s ?' || CAST(? AS VARCHAR(9))", {"a"}, "it's ?a", false},
        {"SELECT CAST(? AS VARCHAR(9)) || '--' || '/*' || CAST(? AS VARCHAR(9))", {"a", "b"}, "a--/*b", false},
        {"SELECT \"?\" FROM (SELECT CAST(? AS VARCHAR(9)) AS \"?\") Q", {"a"}, "a", false},
        {"SELECT /* outer /* inner? */ still? */ CAST(? AS VARCHAR(9))", {"a"}, "a", true},
    };
    for (const Case& c : cases) {
        if (c.serverOnly && db().engine() != Engine::Postgres)
            continue;
        SCOPED_TRACE(c.sql);
        Params values;
        for (const QVariant& value : c.values)
            values.add(value);
        for (const bool typed : {false, true}) {
            Query q = typed ? db().queryTyped(QString::fromUtf8(c.sql), values)
                            : db().query(QString::fromUtf8(c.sql), values);
            ASSERT_TRUE(q.next()) << "typed: " << typed;
            EXPECT_EQ(q.text(0), QString::fromUtf8(c.read)) << "typed: " << typed;
        }
    }
}

TEST_F(ConnectionTest, ADateNotSetIsStoredAsNull) {
    db().execute(QStringLiteral("INSERT INTO %1 (A, D) VALUES ('d', ?)").arg(table("T")), {QDate()});
    db().execute(QStringLiteral("INSERT INTO %1 (A, D) VALUES ('t', ?)").arg(table("T")), {QDateTime()});
    EXPECT_EQ(count("T", QStringLiteral("D IS NULL")), 2);
    EXPECT_EQ(count("T", QStringLiteral("D = ?"), {QDate()}), 0);
}

TEST_F(ConnectionTest, LocksAreHeldOnlyInsideATransaction) {
    EXPECT_THROW(db().lock(QStringLiteral("counter")), DbError);
    Transaction work(db());
    db().lock(QStringLiteral("counter"));
    db().lock(QStringLiteral("counter"));  // taken again by its holder: no wait
    work.commit();
}

TEST_F(ConnectionTest, ASessionLockOutlivesTransactionsUntilItOrItsConnectionGoes) {
    const QString batch = QStringLiteral("batch:%1:NSE").arg(owner());
    auto second = database.connect();
    auto held = SessionLock::tryTake(db(), batch);
    ASSERT_TRUE(held);
    {
        Transaction work(db());
        db().execute(QStringLiteral("INSERT INTO %1 (A) VALUES ('x')").arg(table("T")));
    }  // rolled back: the lock stays
    EXPECT_FALSE(SessionLock::tryTake(*second, batch));
    EXPECT_FALSE(SessionLock::tryTake(db(), batch)) << "a second batch of the same program is refused too";
    EXPECT_TRUE(SessionLock::tryTake(*second, QStringLiteral("batch:%1:BSE").arg(owner())));
    EXPECT_TRUE(SessionLock::tryTake(*second, QStringLiteral("../batch/NSE"))) << "a name is no path";

    held.reset();
    auto secondHolds = SessionLock::tryTake(*second, batch);
    ASSERT_TRUE(secondHolds);
    EXPECT_FALSE(SessionLock::tryTake(db(), batch));
    second->close();  // its program ends: the connection goes first
    secondHolds.reset();
    // The server frees a closed session's locks once it has seen the session
    // end, a moment after the client hangs up.
    std::unique_ptr<SessionLock> freed;
    for (int tries = 0; !freed && tries < 100; ++tries) {
        freed = SessionLock::tryTake(db(), batch);
        if (!freed)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(freed);
}

// A lock a living program holds is refused at once, whether its program
// waits between statements or runs one when asked: a holder that lets go a
// moment later has not let a second run in. Each holder runs a statement of
// a fifth of a second first where the case says so, works on without one a
// while, then lets go.
TEST_F(ConnectionTest, ALockALivingProgramHoldsIsRefusedNotWaitedFor) {
    const QString name = QStringLiteral("mail:%1:NSE").arg(owner());
    struct Case {
        const char* name;
        bool runLock;  // a session lock, else a transaction's
        bool busy;     // the holder runs a statement when asked
    } cases[] = {{"session lock, holder between statements", true, false},
                 {"session lock, holder in a statement", true, true},
                 {"transaction's lock, holder between statements", false, false},
                 {"transaction's lock, holder in a statement", false, true}};
    const bool server = db().engine() == Engine::Postgres;
    for (const Case& c : cases) {
        if (!c.runLock && !server)
            continue;  // an embedded company's transaction holds its every lock
        SCOPED_TRACE(c.name);
        std::latch held(1);
        std::thread program([&] {
            auto holder = database.connect();
            std::unique_ptr<SessionLock> run;
            std::optional<Transaction> work;
            if (c.runLock) {
                run = SessionLock::tryTake(*holder, name);
            } else {
                work.emplace(*holder);
                holder->dialect().tryLock(*holder, name);
            }
            held.count_down();
            if (c.busy && server)
                holder->scalar(QStringLiteral("SELECT pg_sleep(0.2)"));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        });
        held.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        bool taken = false;
        if (c.runLock) {
            taken = SessionLock::tryTake(db(), name) != nullptr;
        } else {
            Transaction mine(db());
            taken = db().dialect().tryLock(db(), name);
        }
        program.join();
        EXPECT_FALSE(taken);
    }
}

TEST_F(ConnectionTest, DatesAreBoundAsDatesAndComeBackUnshifted) {
    const QDate day(2024, 3, 31);
    const QDateTime stamp(QDate(2024, 4, 1), QTime(23, 59, 58));
    db().execute(QStringLiteral("INSERT INTO %1 (A, D) VALUES ('day', ?)").arg(table("T")), {day});
    db().execute(QStringLiteral("INSERT INTO %1 (A, D) VALUES ('stamp', ?)").arg(table("T")), {stamp});
    EXPECT_EQ(count("T", QStringLiteral("D = ?"), {day}), 1);
    EXPECT_EQ(count("T", QStringLiteral("D = ?"), {day.startOfDay()}), 1);
    EXPECT_EQ(count("T", QStringLiteral("D > ? AND D < ?"), {QDate(2024, 4, 1), QDate(2024, 4, 2)}), 1);
    auto row = db().queryRow(QStringLiteral("SELECT D FROM %1 WHERE A = 'day'").arg(table("T")));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->date(0), day);
    row = db().queryRow(QStringLiteral("SELECT D FROM %1 WHERE A = 'stamp'").arg(table("T")));
    EXPECT_EQ(row->dateTime(QStringLiteral("D")), stamp);
}

TEST_F(ConnectionTest, NamedAndPositionalValuesAreBoundNotSpliced) {
    const QString hostile = QStringLiteral("x'); DELETE FROM T; --");
    db().execute(QStringLiteral("INSERT INTO %1 (A, N) VALUES (:a, :n)").arg(table("T")),
                 Params::named({{QStringLiteral("a"), hostile.left(10)}, {QStringLiteral("n"), 2}}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A FROM %1 WHERE N = ?").arg(table("T")), {2}).toString(),
              hostile.left(10));
    EXPECT_TRUE(db().exists(QStringLiteral("SELECT 1 FROM %1").arg(table("T"))));
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT A FROM %1 WHERE N = 99").arg(table("T"))).isNull());
    EXPECT_FALSE(db().queryRow(QStringLiteral("SELECT A FROM %1 WHERE N = 99").arg(table("T"))));
}

TEST_F(ConnectionTest, EngineErrorsCarryTheOracleCodes) {
    db().dialect().createIndex(db(), owner(), QStringLiteral("T_UK"), QStringLiteral("T"), {QStringLiteral("A")}, true);
    db().execute(QStringLiteral("INSERT INTO %1 (A, N) VALUES ('k', 1)").arg(table("T")));
    db().execute(QStringLiteral("INSERT INTO %1 (A, N) VALUES ('m', 1)").arg(table("T")));
    struct Case {
        QString sql;
        const char* code;
        const char* entry;  // the entry and field a user reads
    } cases[] = {
        {QStringLiteral("SELECT * FROM %1").arg(table("NO_SUCH_TABLE")), ora::NoSuchTable, ""},
        {QStringLiteral("SELECT NO_SUCH_COLUMN FROM %1").arg(table("T")), ora::NoSuchColumn, ""},
        {QStringLiteral("INSERT INTO %1 (A) VALUES ('k')").arg(table("T")), ora::UniqueViolated, "table T, field A"},
        // SQLite keeps no width: the readers check it first on both engines.
        {db().engine() == Engine::Postgres ? QStringLiteral("UPDATE %1 SET A = 'far too long a text'").arg(table("T"))
                                           : QStringLiteral("INSERT INTO %1 (A) VALUES ('m')").arg(table("T")),
         db().engine() == Engine::Postgres ? ora::ValueTooLarge : ora::UniqueViolated, "table T"},
    };
    for (const auto& c : cases)
        for (const bool typed : {false, true}) {
            if (typed && !c.sql.startsWith(QLatin1String("SELECT")))
                continue;
            try {
                if (typed)
                    db().queryTyped(c.sql);
                else
                    db().execute(c.sql);
                ADD_FAILURE() << c.sql.toStdString();
            } catch (const DbError& e) {
                EXPECT_EQ(e.code(), QLatin1String(c.code)) << e.what();
                EXPECT_EQ(QString::fromUtf8(e.what()), e.text());
                EXPECT_TRUE(e.text().startsWith(codeInWords(e.code()))) << e.what();
                EXPECT_TRUE(e.text().contains(QLatin1String(c.entry))) << e.what();
                // The driver's words are kept for the log, and shown to no one.
                EXPECT_GT(e.message().size(), 5) << "the engine's own message is kept";
                EXPECT_FALSE(e.text().contains(e.message())) << e.what();
                for (const char* driver : {"constraint", "duplicate key", "no such", "does not exist", "DETAIL"})
                    EXPECT_FALSE(e.text().contains(QLatin1String(driver), Qt::CaseInsensitive)) << e.what();
            }
        }
    // A single-row sub-query that finds several rows: the server refuses it;
    // SQLite takes the first row, so code that relies on the refusal checks itself.
    const QString many = QStringLiteral("SELECT (SELECT A FROM %1 WHERE N = 1) FROM %1").arg(table("T"));
    if (db().engine() == Engine::Postgres) {
        try {
            db().scalar(many);
            ADD_FAILURE();
        } catch (const DbError& e) {
            EXPECT_TRUE(e.is(ora::SubqueryManyRows)) << e.what();
        }
    } else {
        EXPECT_NO_THROW(db().scalar(many));
    }
    try {
        db().queryRow(QStringLiteral("SELECT A FROM %1").arg(table("T")))->text(QStringLiteral("NOPE"));
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.is(ora::NoSuchColumn));
    }
}

// A server names no column of a value too long for it: the field is found
// from the statement's values and the columns the table declares, in a
// transaction too, which the failure leaves refusing every statement. A
// text past its width by blanks alone is cut, not refused, and so not named.
// SQLite keeps every value: the readers and screens check widths first.
TEST_F(ConnectionTest, AValueTooLongForItsColumnNamesTheTableAndField) {
    db().dialect().createTable(
        db(), owner(), QStringLiteral("CLIENTS"),
        parseColumnList(QStringLiteral("(NAME VARCHAR2(20), PAN VARCHAR2(10), LIMIT_AMT NUMBER(5,2))")));
    const QString t = table("CLIENTS");
    const QString fifteen(15, QLatin1Char('N')), eleven(11, QLatin1Char('P'));
    const struct {
        QString sql;
        Params params;
        bool inTransaction;
        const char* fields;
    } cases[] = {
        {QStringLiteral("INSERT INTO %1 (NAME, PAN) VALUES (?, ?)").arg(t), {fifteen, eleven}, false, "field PAN"},
        {QStringLiteral("INSERT INTO %1 (NAME, PAN) VALUES (?, ?)").arg(t), {fifteen, eleven}, true, "field PAN"},
        {QStringLiteral("insert into %1 values (?, ?, ?)").arg(t),
         {QString(21, QLatin1Char('N')), fifteen.left(10), 1},
         true,
         "field NAME"},
        {QStringLiteral("INSERT INTO %1 (PAN, NAME) VALUES (?, ?), (?, ?)").arg(t),
         {QStringLiteral("ABCDE1234F"), fifteen, QStringLiteral("ABCDE1234F   "), QString(21, QLatin1Char('N'))},
         true,
         "field NAME"},
        {QStringLiteral("INSERT INTO %1 (NAME, /* the PAN, if any? */ PAN) -- as typed, with its ?\n"
                        "VALUES ('Shah, Mehta ?', ?)")
             .arg(t),
         {eleven},
         true,
         "field PAN"},
        {QStringLiteral("INSERT INTO %1 (NAME, PAN) SELECT ?, ? WHERE 1 = 1").arg(t),
         {fifteen, eleven},
         true,
         "field PAN"},
        {QStringLiteral("UPDATE %1 SET PAN = ?, NAME = ? WHERE PAN IS NULL").arg(t),
         {eleven, fifteen},
         true,
         "field PAN"},
        {QStringLiteral("UPDATE %1 SET PAN = 'ABCDE1234FG', NAME = NAME").arg(t), {}, false, "field PAN"},
        {QStringLiteral("UPDATE %1 SET NAME = :name, PAN = :pan").arg(t),
         Params::named({{QStringLiteral("name"), QString(25, QLatin1Char('N'))}, {QStringLiteral("pan"), eleven}}),
         true, "fields NAME, PAN"},
        {QStringLiteral("INSERT INTO %1 (NAME, LIMIT_AMT) VALUES (?, ?)").arg(t),
         {fifteen, 999.996},
         true,
         "field LIMIT_AMT"},
    };
    db().execute(QStringLiteral("INSERT INTO %1 (NAME) VALUES ('first')").arg(t));
    for (const auto& c : cases) {
        std::optional<Transaction> work;
        if (c.inTransaction)
            work.emplace(db());
        try {
            db().execute(c.sql, c.params);
            EXPECT_EQ(db().engine(), Engine::Sqlite) << c.sql.toStdString();
        } catch (const DbError& e) {
            EXPECT_EQ(db().engine(), Engine::Postgres) << e.what();
            EXPECT_TRUE(e.is(ora::ValueTooLarge)) << e.what();
            EXPECT_EQ(e.text(), QStringLiteral("%1: table CLIENTS, %2").arg(codeInWords(e.code()), c.fields))
                << c.sql.toStdString();
        }
    }
}

TEST_F(ConnectionTest, TransactionsAreAllOrNothing) {
    {
        Transaction work(db());
        db().execute(QStringLiteral("INSERT INTO %1 (A) VALUES ('lost')").arg(table("T")));
    }  // not committed: rolled back
    EXPECT_EQ(count("T"), 0);
    {
        Transaction work(db());
        db().execute(QStringLiteral("INSERT INTO %1 (A) VALUES ('kept')").arg(table("T")));
        {
            Transaction inner(db());
            db().execute(QStringLiteral("INSERT INTO %1 (A) VALUES ('inner')").arg(table("T")));
        }  // the inner one alone is undone
        // A statement asked to be undone alone on failure; the transaction goes on.
        EXPECT_THROW(
            db().executeIsolated(QStringLiteral("INSERT INTO %1 (A) VALUES ('far too long text')").arg(table("T")) +
                                 QStringLiteral(" RETURNING NO_SUCH_COLUMN")),
            DbError);
        db().execute(QStringLiteral("INSERT INTO %1 (A) VALUES ('after')").arg(table("T")));
        work.commit();
    }
    EXPECT_EQ(count("T"), 2);
    EXPECT_EQ(count("T", QStringLiteral("A = 'inner'")), 0);
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(ConnectionTest, AFailedStatementSpoilsItsTransactionOnBothEngines) {
    {
        Transaction work(db());
        db().execute(QStringLiteral("INSERT INTO %1 (A) VALUES ('first')").arg(table("T")));
        EXPECT_THROW(db().execute(QStringLiteral("UPDATE %1 SET NO_SUCH_COLUMN = 1").arg(table("T"))), DbError);
        EXPECT_THROW(db().execute(QStringLiteral("INSERT INTO %1 (A) VALUES ('after')").arg(table("T"))), DbError)
            << "nothing more runs in it";
        EXPECT_THROW(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table("T"))), DbError);
        EXPECT_THROW(work.commit(), DbError) << "a spoiled transaction cannot be committed";
    }
    EXPECT_EQ(count("T"), 0) << "its guard took everything back";
    EXPECT_FALSE(db().inTransaction());
    db().execute(QStringLiteral("INSERT INTO %1 (A) VALUES ('next')").arg(table("T")));
    EXPECT_EQ(count("T"), 1) << "the connection is usable again";

    // A failure inside an inner transaction spoils only that one.
    Transaction work(db());
    {
        Transaction inner(db());
        EXPECT_THROW(db().execute(QStringLiteral("UPDATE %1 SET NO_SUCH_COLUMN = 1").arg(table("T"))), DbError);
    }
    db().execute(QStringLiteral("INSERT INTO %1 (A) VALUES ('outer')").arg(table("T")));
    work.commit();
    EXPECT_EQ(count("T"), 2);
}

TEST_F(ConnectionTest, ARowsetIsReadToItsEndWhileATransactionGoesOn) {
    for (int i = 0; i < 50; ++i)
        db().execute(QStringLiteral("INSERT INTO %1 (A, N) VALUES ('row', ?)").arg(table("T")), {i});
    Transaction work(db());
    int rows = 0;
    auto q = db().query(QStringLiteral("SELECT N FROM %1 ORDER BY N").arg(table("T")));
    while (q.next()) {
        EXPECT_EQ(q.integer(0), rows++);
        if (rows % 10 == 0)
            db().execute(QStringLiteral("UPDATE %1 SET A = 'seen' WHERE N = ?").arg(table("T")), {q.value(0)});
    }
    EXPECT_EQ(rows, 50);
    work.commit();
    EXPECT_EQ(count("T", QStringLiteral("A = 'seen'")), 5);
}

TEST_F(ConnectionTest, SequencesDrawUniqueValuesAcrossConnections) {
    db().dialect().createSequence(db(), owner(), QStringLiteral("TESTSEQ"), 100);
    EXPECT_THROW(db().currVal(owner(), QStringLiteral("TESTSEQ")), DbError);
    EXPECT_EQ(db().nextVal(owner(), QStringLiteral("TESTSEQ")), 100);
    EXPECT_EQ(db().nextVal(owner(), QStringLiteral("testseq")), 101);
    EXPECT_EQ(db().currVal(owner(), QStringLiteral("TESTSEQ")), 101);
    try {
        db().nextVal(owner(), QStringLiteral("NO_SUCH_SEQ"));
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.code().startsWith(QStringLiteral("ORA-"))) << e.what();
    }

    // Four programs drawing at once never share a value.
    constexpr int kThreads = 4, kDraws = 100;
    std::vector<std::vector<qint64>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            auto c = database.connect();
            for (int n = 0; n < kDraws; ++n)
                drawn[i].push_back(c->nextVal(owner(), QStringLiteral("TESTSEQ")));
        });
    for (auto& th : threads)
        th.join();
    QSet<qint64> all;
    for (const auto& values : drawn)
        for (qint64 v : values)
            all.insert(v);
    EXPECT_EQ(all.size(), kThreads * kDraws);
}

TEST_F(ConnectionTest, ServerTimeIsTheInstallationsClock) {
    const QDateTime server = db().serverNow();
    EXPECT_TRUE(test::isNearNow(server)) << server.toString().toStdString();
    EXPECT_EQ(server.time().msec(), 0);
    EXPECT_EQ(db().serverDate(), server.date());
}

}  // namespace
