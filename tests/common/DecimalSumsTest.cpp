#include "TestDatabase.h"
#include "common/DecimalSums.h"

namespace velto {
namespace {

using DecimalSumsTest = test::DatabaseTest;

// A group's trades whose values add up to a half paisa or a half paisa a
// unit: summed as an embedded company's doubles they fall a hair short and
// round down, where the decimal values round up. Both forms the figures take
// places from: the sum itself (a posting's amount) and the sum over the
// group's quantity (a net position's price).
TEST_F(DecimalSumsTest, ProductsAddUpToTheirDecimalSumOnBothEngines) {
    const db::Dialect& d = db().dialect();
    d.createTempTable(
        db(), QStringLiteral("SUM_T"),
        db::parseColumnList(QStringLiteral("(G NUMBER(2), Q NUMBER(15), P NUMBER(14,6), M NUMBER(14,6))")));
    const struct {
        int group;
        double quantity, price, multiplier;
    } rows[] = {{1, -580, 1.4435, 0.01}, {1, 900, 7.6617, 0.01}, {1, -940, 6.12, 0.01},  {2, 41000, 58.599, 1},
                {2, -24000, 86.2982, 1}, {2, -5000, 34.4024, 1}, {2, -13000, 17.2204, 1}};
    for (const auto& r : rows)
        db().execute(QStringLiteral("INSERT INTO SUM_T (G, Q, P, M) VALUES (?, ?, ?, ?)"),
                     {r.group, r.quantity, r.price, r.multiplier});
    const QString sum = decimalSumSql(d, QStringLiteral("Q * P * M"));
    const auto figure = [&](const QString& sql, int group) {
        return value(QStringLiteral("SELECT %1 FROM SUM_T WHERE G = ?").arg(sql), {group}).toDouble();
    };
    EXPECT_DOUBLE_EQ(figure(d.roundSql(sum, 2), 1), 3.06) << "3.055 exactly";
    EXPECT_DOUBLE_EQ(figure(d.roundSql(d.decimalSql(sum) + QStringLiteral(" / SUM(Q)"), 2), 2), 64.48)
        << "64.475 a unit exactly";
}

}  // namespace
}  // namespace velto
