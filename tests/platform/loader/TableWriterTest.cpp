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
