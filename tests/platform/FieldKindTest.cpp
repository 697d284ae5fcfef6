/*
 * Checks against a real table that query fields, plain or aggregated, report whether they hold a
 * date, a number or text.
 */
#include "EngineTest.h"
#include "platform/db/Dialect.h"

using namespace velto;

class FieldKinds : public test::EngineTest {};

TEST_F(FieldKinds, ColumnsAndExpressionsReportWhatTheyHold) {
    db().dialect().createTable(
        db(), owner(), QStringLiteral("KINDS"),
        db::parseColumnList(QStringLiteral("(D DATE, N NUMBER(15,2), I NUMBER(10), T VARCHAR2(10), C CHAR(2))")));
    insert("KINDS", {{"D", QDate(2024, 4, 5)}, {"N", 1.5}, {"I", 3}, {"T", "x"}, {"C", "ab"}});
    auto q = db().query(
        QStringLiteral("SELECT d, n, i, t, c, SUM(n) AS total, MAX(d) AS latest, COUNT(*) AS cnt, MAX(t) AS mt FROM %1 "
                       "GROUP BY d, n, i, t, c")
            .arg(table("KINDS")));
    ASSERT_TRUE(q.next());
    using K = db::FieldKind;
    // In select order: SUM and COUNT give numbers, while MAX keeps its argument's kind, so latest
    // is a Date and mt is Text.
    const K expected[] = {K::Date, K::Number, K::Number, K::Text, K::Text, K::Number, K::Date, K::Number, K::Text};
    for (int i = 0; i < q.columnCount(); ++i)
        EXPECT_EQ(q.fieldKind(i), expected[i]) << q.columnName(i).toStdString();
    // The nine columns are 0 to 8, so 9 is the first index out of range.
    EXPECT_THROW(q.fieldKind(9), db::DbError);
}
