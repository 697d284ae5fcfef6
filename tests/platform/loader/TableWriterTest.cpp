#include "LoaderFixture.h"

using namespace velto;
using namespace velto::db;
using namespace velto::loader;

namespace {

class TableWriterTest : public test::LoaderFixture {
protected:
    const QString columns = QStringLiteral("(T VARCHAR2(20), N NUMBER(12,4), I NUMBER(16), D DATE, F NUMBER)");
    const QStringList names{"T", "N", "I", "D", "F"};
};

// Text the engines' bulk paths must carry unchanged: COPY's escapes, code
// pages, a character beyond the basic plane.
const QString kAwkward = QStringLiteral("a\\b\tc\rd\ne \u00e9\u20ac\U0001F600");

}  // namespace

TEST_F(TableWriterTest, WritesTypedValuesThroughTheEnginesBulkPath) {
    makeTable(QStringLiteral("W"), columns);
    Transaction work(db());
    TableWriter writer(db(), TableName{owner(), QStringLiteral("W")}, names);
    writer.value(kAwkward);
    writer.value(51.235);
    writer.value(qint64(1100000000000001));
    writer.value(QDate(2012, 3, 26));
    writer.value(QStringLiteral("-0.15"));
    writer.endRow();
    writer.text(u"");
    writer.null();
    writer.integer(-7);
    writer.date(QDateTime(QDate(2012, 3, 26), QTime(10, 15, 1)));
    writer.value(QVariant());
    writer.endRow();
    EXPECT_EQ(writer.finish(), 2);
    work.commit();

    auto q = db().query(QStringLiteral("SELECT T, N, I, D, F FROM %1 ORDER BY I DESC").arg(qualified(owner(), "W")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(0), kAwkward);
    EXPECT_DOUBLE_EQ(q.number(1), 51.235);
    EXPECT_EQ(q.integer(2), 1100000000000001);
    EXPECT_EQ(q.dateTime(3), QDate(2012, 3, 26).startOfDay());
    EXPECT_DOUBLE_EQ(q.number(4), -0.15);
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull(0));
    EXPECT_TRUE(q.isNull(1));
    EXPECT_EQ(q.integer(2), -7);
    EXPECT_EQ(q.dateTime(3), QDateTime(QDate(2012, 3, 26), QTime(10, 15, 1)));
    EXPECT_TRUE(q.isNull(4));
    EXPECT_FALSE(q.next());
    // A day written is the day a statement binds.
    EXPECT_TRUE(db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE D = ? AND I > 0").arg(qualified(owner(), "W")),
                            {QDate(2012, 3, 26)}));
}

// A number reaches its column as the same value a bound statement stores:
// the posting door writes the books' amounts both ways, and a paisa that
// came out otherwise on one path would put a day's books out of balance.
TEST_F(TableWriterTest, WritesNumbersAsABoundStatementStoresThem) {
    makeTable(QStringLiteral("NUMS"),
              QStringLiteral("(K NUMBER(4), BULK VARCHAR2(1), A NUMBER(14,2), Q NUMBER(18,4), R NUMBER(14,6), "
                             "F NUMBER)"));
    const QList<QList<double>> cases{{0.1 + 0.2, 0.1 + 0.2, 0.1 + 0.2, 0.1 + 0.2},    // a binary tail
                                     {0.285, 1.00005, 2.0000005, 1e-7},               // halves at the columns' places
                                     {-0.005, -0.00005, -1.5e-6, -123456.789012345},  // below zero
                                     {99999999999.99, 12345678901234.5678, 12345678.123456, 1e15},
                                     {1234.56, 0.0001, 0, 2.5e-300}};
    const QString table = qualified(owner(), QStringLiteral("NUMS"));
    Transaction work(db());
    {
        TableWriter writer(db(), TableName{owner(), QStringLiteral("NUMS")}, {"K", "BULK", "A", "Q", "R", "F"});
        for (qsizetype k = 0; k < cases.size(); ++k) {
            writer.integer(k);
            writer.text(u"Y");
            for (double v : cases[k])
                writer.number(v);
            writer.endRow();
        }
        writer.finish();
    }
    for (qsizetype k = 0; k < cases.size(); ++k)
        db().execute(QStringLiteral("INSERT INTO %1 (K, A, Q, R, F) VALUES (?, ?, ?, ?, ?)").arg(table),
                     {k, cases[k][0], cases[k][1], cases[k][2], cases[k][3]});
    work.commit();

    for (const QString column : {"A", "Q", "R", "F"})
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 b JOIN %1 s ON s.K = b.K AND s.BULK IS NULL "
                                             "AND s.%2 = b.%2 WHERE b.BULK = 'Y'")
                                  .arg(table, column))
                      .toInt(),
                  cases.size())
            << column.toStdString();
}

// A number handed over as its text is stored as that text always was, in
// the same storage: SQLite takes a whole one as its integer itself.
TEST_F(TableWriterTest, WritesNumberTextsAsTheirTextIsStored) {
    makeTable(QStringLiteral("NT"), QStringLiteral("(K NUMBER(4), AS_NUMBER VARCHAR2(1), A NUMBER(20,4), F NUMBER)"));
    const QStringList texts{"12",
                            "-12.000",
                            "51.2575",
                            "0",
                            "0.0000",
                            "-0.5",
                            "999999999999999999",
                            "1000000000000000000",
                            "123456789012.5",
                            ""};
    Transaction work(db());
    {
        TableWriter writer(db(), TableName{owner(), QStringLiteral("NT")}, {"K", "AS_NUMBER", "A", "F"});
        for (const bool asNumber : {true, false})
            for (qsizetype k = 0; k < texts.size(); ++k) {
                writer.integer(k);
                writer.text(asNumber ? u"Y" : u"N");
                for (int column = 0; column < 2; ++column) {
                    const QString text = column == 0 && texts[k].size() > 17 ? QString() : texts[k];
                    if (asNumber)
                        writer.numberText(text);
                    else
                        writer.text(text);
                }
                writer.endRow();
            }
        writer.finish();
    }
    work.commit();
    const QString table = qualified(owner(), QStringLiteral("NT"));
    for (const QString column : {"A", "F"})
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 n JOIN %1 t ON t.K = n.K AND t.AS_NUMBER = 'N' "
                                             "AND COALESCE(CAST(t.%2 AS VARCHAR(40)), '-') = "
                                             "COALESCE(CAST(n.%2 AS VARCHAR(40)), '-') WHERE n.AS_NUMBER = 'Y'")
                                  .arg(table, column))
                      .toInt(),
                  texts.size())
            << column.toStdString();
}

// Rows written one after another through the same statement: a value
// repeated, a NULL after a value and a value after a NULL, texts of one
// length and texts beyond ASCII each land in their own row as written.
TEST_F(TableWriterTest, EachRowKeepsItsValuesWhateverTheRowBeforeIt) {
    struct Row {
        QString text;    // empty: NULL
        QString number;  // empty: NULL
    };
    const QList<Row> rows = {
        {"GOLD", "12"}, {"GOLD", "12"}, {"", ""},     {"", "12.5"}, {"GOLD", "12.5"},  {"GOLE", "13"},
        {"é€", "13"},   {"é€", ""},     {"é₭", "13"}, {"GO", ""},   {"GOLD", "-0.15"},
    };
    makeTable(QStringLiteral("W"), columns);
    Transaction work(db());
    TableWriter writer(db(), TableName{owner(), QStringLiteral("W")}, {"I", "T", "N"});
    for (qsizetype i = 0; i < rows.size(); ++i) {
        writer.integer(i);
        writer.text(rows[i].text);
        writer.numberText(rows[i].number);
        writer.endRow();
    }
    EXPECT_EQ(writer.finish(), rows.size());
    work.commit();

    auto q = db().query(QStringLiteral("SELECT I, T, N FROM %1 ORDER BY I").arg(qualified(owner(), "W")));
    for (const Row& row : rows) {
        ASSERT_TRUE(q.next());
        SCOPED_TRACE(q.integer(0));
        EXPECT_EQ(q.isNull(1), row.text.isEmpty());
        EXPECT_EQ(q.text(1), row.text);
        EXPECT_EQ(q.isNull(2), row.number.isEmpty());
        if (!row.number.isEmpty()) {
            EXPECT_DOUBLE_EQ(q.number(2), row.number.toDouble());
        }
    }
    EXPECT_FALSE(q.next());
}

TEST_F(TableWriterTest, WritesIntoATemporaryTableOfTheSession) {
    db().dialect().createTempTable(db(), QStringLiteral("W_WORK"), parseColumnList(columns));
    Transaction work(db());
    TableWriter writer(db(), TableName{QString(), QStringLiteral("W_WORK")}, {"I", "T"});
    for (int i = 0; i < 3; ++i) {
        writer.integer(i);
        writer.text(QString::number(i));
        writer.endRow();
    }
    EXPECT_EQ(writer.finish(), 3);
    work.commit();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(I) FROM W_WORK")).toInt(), 3);
}

// A sum the engine works out, read back as its decimal text and written
// into a work table, is the very value the engine would have stored itself:
// a server's decimal of 18 or more digits made a double on the way would
// lose its tail, and a list comparing the sums at 2 places would flip.
TEST_F(TableWriterTest, ASumReadAsItsDecimalTextIsWrittenToItsLastDigit) {
    makeTable(QStringLiteral("PARTS"), QStringLiteral("(K NUMBER(4), V NUMBER(18,4))"));
    const QString parts = qualified(owner(), QStringLiteral("PARTS"));
    const QList<std::pair<int, QString>> rows{
        {1, "12345678901234.5678"}, {1, "0.0025"}, {2, "83.1234"}, {2, "-0.0001"}, {3, "1000000"}, {4, ""}};
    for (const auto& [k, v] : rows)
        db().execute(QStringLiteral("INSERT INTO %1 (K, V) VALUES (?, ?)").arg(parts), {k, v});
    const QString sums = QStringLiteral("SELECT K, SUM(V) / 100000 AS S FROM %1 GROUP BY K").arg(parts);
    std::vector<QVariant> cells;
    {
        Query q = db().query(QStringLiteral("SELECT K, %1 FROM %2 GROUP BY K")
                                 .arg(db().dialect().decimalTextSql(QStringLiteral("SUM(V) / 100000")), parts));
        while (q.next())
            cells.insert(cells.end(), {q.value(0), q.value(1)});
    }
    ASSERT_EQ(cells.size(), 8U);
    db().dialect().createTempTable(db(), QStringLiteral("W_SUMS"),
                                   parseColumnList(QStringLiteral("(K NUMBER(4), S NUMBER)")));
    Transaction work(db());
    TableWriter writer(db(), TableName{QString(), QStringLiteral("W_SUMS")}, {"K", "S"});
    for (std::size_t cell = 0; cell < cells.size(); cell += 2) {
        writer.value(cells[cell]);
        writer.value(cells[cell + 1]);
        writer.endRow();
    }
    writer.finish();
    work.commit();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM W_SUMS W JOIN (%1) E ON E.K = W.K "
                                         "AND (E.S = W.S OR (E.S IS NULL AND W.S IS NULL))")
                              .arg(sums))
                  .toInt(),
              4);
}

TEST_F(TableWriterTest, RefusesOutsideATransactionAndRowsOfTheWrongShape) {
    makeTable(QStringLiteral("W"), columns);
    EXPECT_THROW(TableWriter(db(), TableName{owner(), QStringLiteral("W")}, names), Refused);
    {
        Transaction work(db());
        TableWriter writer(db(), TableName{owner(), QStringLiteral("W")}, {"T", "I"});
        writer.text(u"x");
        EXPECT_THROW(writer.endRow(), std::logic_error);
        writer.integer(1);
        EXPECT_THROW(writer.integer(2), std::logic_error);
        writer.endRow();
        // Given up unfinished: the caller's guard rolls back.
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(qualified(owner(), "W"))).toInt(), 0);
}

// The writer checks nothing: a server refuses a value its column cannot
// hold, and the refusal names the table and the field in the program's
// words, as a refused statement does; the value stays out of it. SQLite
// keeps every value: the loader's callers check widths first.
TEST_F(TableWriterTest, AValueItsColumnCannotHoldIsRefusedByTableAndField) {
    makeTable(QStringLiteral("W"), columns);
    const struct {
        const char* column;
        QVariant value;
        const char* words;
    } cases[] = {
        {"T", QStringLiteral("far too long for its twenty"),
         "A value is longer than its column holds: table W, field T"},
        {"N", 123456789.5, "A value is longer than its column holds: table W, field N"},
    };
    for (const auto& c : cases) {
        Transaction work(db());
        TableWriter writer(db(), TableName{owner(), QStringLiteral("W")}, {"I", QString::fromLatin1(c.column)});
        for (int row = 1; row <= 3; ++row) {
            writer.integer(row);
            writer.value(row == 2 ? c.value : QVariant(row));
            writer.endRow();
        }
        try {
            writer.finish();
            EXPECT_EQ(db().engine(), Engine::Sqlite) << c.column;
        } catch (const DbError& e) {
            EXPECT_EQ(db().engine(), Engine::Postgres) << e.what();
            EXPECT_TRUE(e.is(ora::ValueTooLarge)) << e.what();
            EXPECT_EQ(e.text(), QLatin1String(c.words));
            EXPECT_FALSE(e.text().contains(c.value.toString())) << e.what();
        }
    }
}
