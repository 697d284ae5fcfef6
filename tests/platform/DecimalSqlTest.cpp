#include "EngineTest.h"
#include "platform/db/Dialect.h"
#include "platform/numbers/Decimal.h"

using namespace velto;
using namespace velto::db;

namespace {

class DecimalSqlTest : public test::EngineTest {
protected:
    const Dialect& dialect() { return db().dialect(); }
};

// Ties round as the decimal value says, on both engines and in C++ alike,
// whether the value is bound or stored in a number column.
TEST_F(DecimalSqlTest, SqlRoundsTheDecimalValueAsTheProgramDoes) {
    dialect().createTempTable(db(), QStringLiteral("DEC_T"), parseColumnList(QStringLiteral("(V NUMBER(14,6))")));
    const double ties[] = {0.125, -0.125, 1.005, 2.675, 74.08545, -2.5};
    for (double v : ties) {
        db().execute(QStringLiteral("DELETE FROM DEC_T"));
        db().execute(QStringLiteral("INSERT INTO DEC_T (V) VALUES (?)"), {v});
        const int places = v == -2.5 ? 0 : (v == 74.08545 ? 4 : 2);
        const double expected = roundDecimal(v, places);
        EXPECT_DOUBLE_EQ(
            value(QStringLiteral("SELECT %1").arg(dialect().roundSql(dialect().decimalSql("?"), places)), {v})
                .toDouble(),
            expected)
            << v << " bound";
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT %1 FROM DEC_T").arg(dialect().roundSql("V", places))).toDouble(),
                         expected)
            << v << " stored";
    }
    // Products round on their decimal value too: 1000 x 0.13 is 130.
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT %1")
                  .arg(dialect().roundSql(dialect().decimalSql("?") + " * " + dialect().decimalSql("?"), 2)),
              {1000, 0.13})
            .toDouble(),
        130.0);
    EXPECT_TRUE(value(QStringLiteral("SELECT %1").arg(dialect().roundSql("NULL", 2))).isNull());
}

TEST_F(DecimalSqlTest, ComparisonsAndDivisionsWorkOnDecimalValues) {
    // 82.5 x 0.02 / 100 is 0.0165 exactly, not a hair above it.
    const QString product = dialect().decimalSql("?") + " * " + dialect().decimalSql("?") + " / 100";
    EXPECT_EQ(value(QStringLiteral("SELECT CASE WHEN %1 = %2 THEN 1 ELSE 0 END")
                        .arg(dialect().decimalSql(product), dialect().decimalSql("?")),
                    {82.5, 0.02, 0.0165})
                  .toInt(),
              1);
    EXPECT_EQ(decimalValue(82.5 * 0.02 / 100), decimalValue(0.0165));
    // Whole numbers divide as decimals.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT %1 / 1000").arg(dialect().decimalSql("?")), {2500}).toDouble(), 2.5);
}

// Amounts already at their decimal value (a price, a quantity, a rate) and
// amounts worked out in binary (a product, a sum with a tail) come back from
// SQL exactly as the program takes and rounds them, at every scale.
TEST_F(DecimalSqlTest, EveryAmountComesBackAsTheProgramRoundsIt) {
    const double amounts[] = {83.25, -74.1234, 1000, 0.0025, 123456.789012, 1234567890.125, 2e15, 999999999999999.0,
                              0.1 + 0.2, 82.5 * 0.02 / 100, 1.0 / 3, 2.675, -1.005, 1e-20, -0.0,
                              // Just below a half or a cut in binary, on it as 15 digits: 1.5074999999999998.
                              16.75 * 0.09, 98765432.1 * 0.09, -16.75 * 0.09};
    // A double column and a number column: a bound double may reach a server
    // as its shortest text, tail and all.
    dialect().createTempTable(db(), QStringLiteral("DEC_F"), parseColumnList(QStringLiteral("(V FLOAT, N NUMBER)")));
    for (double v : amounts) {
        db().execute(QStringLiteral("DELETE FROM DEC_F"));
        db().execute(QStringLiteral("INSERT INTO DEC_F (V, N) VALUES (?, ?)"), {v, v});
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM DEC_F").arg(dialect().decimalSql("V"))).toDouble(),
                  decimalValue(v))
            << v;
        for (int places : {0, 2, 3, 4, 6}) {
            for (RoundingRule rule : {RoundingRule::HalfAwayFromZero, RoundingRule::TowardZero}) {
                const double expected = roundDecimal(v, places, rule);
                EXPECT_EQ(
                    value(QStringLiteral("SELECT %1").arg(dialect().roundSql(dialect().decimalSql("?"), places, rule)),
                          {v})
                        .toDouble(),
                    expected)
                    << v << " bound, to " << places;
                EXPECT_EQ(
                    value(QStringLiteral("SELECT %1 FROM DEC_F").arg(dialect().roundSql("N", places, rule))).toDouble(),
                    expected)
                    << v << " stored, to " << places;
            }
        }
    }
}

TEST_F(DecimalSqlTest, TruncationCutsTheDecimalValue) {
    struct Case {
        double value;
        int places;
        double cut;
    } cases[] = {{98.125, 6, 98.125}, {1.2345678, 6, 1.234567}, {-1.2345678, 6, -1.234567}, {2.675, 2, 2.67}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(roundDecimal(c.value, c.places, RoundingRule::TowardZero), c.cut) << c.value;
        EXPECT_DOUBLE_EQ(
            value(QStringLiteral("SELECT %1")
                      .arg(dialect().roundSql(dialect().decimalSql("?"), c.places, RoundingRule::TowardZero)),
                  {c.value})
                .toDouble(),
            c.cut)
            << c.value;
    }
}

TEST_F(DecimalSqlTest, TheConnectionCountsItsStatements) {
    dialect().createTable(db(), owner(), QStringLiteral("COUNTED"),
                          parseColumnList(QStringLiteral("(EXCHANGE VARCHAR2(3), N NUMBER)")));
    const qint64 before = db().statementCount();
    db().scalar(QStringLiteral("SELECT 1"));
    db().execute(QStringLiteral("UPDATE %1 SET N = N WHERE EXCHANGE = ?").arg(table("COUNTED")), {"NSE"});
    db().execute(QStringLiteral("UPDATE %1 SET N = N WHERE EXCHANGE = ?").arg(table("COUNTED")), {"BSE"});
    EXPECT_EQ(db().statementCount() - before, 3);
}

}  // namespace
