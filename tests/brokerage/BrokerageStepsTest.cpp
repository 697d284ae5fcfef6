/*
 * Checks that FIXBROKMAST in the test database has its expected columns, accepts repeated rows,
 * fills CALC_TYPE when it is left out and numbers rows apart.
 */
#include "TestDatabase.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

using namespace velto;
using namespace velto::test;

class BrokerageSteps : public DatabaseTest {};

TEST_F(BrokerageSteps, ANewCompanyHasTheChargeMasterWithEveryColumnAndARowIdentity) {
    const QStringList columns = db().dialect().columns(db(), owner(), QStringLiteral("FIXBROKMAST"));
    for (const char* column : {"BROKTYPE", "CLIENTCD", "DATEFR", "DATETO", "TURNOVERFROM", "TURNOVERTO", "UNLIMITFLAG",
                               "FIXAMT", "FIXPER", "FIXPEROPT", "CATG", "CALC_TYPE", "ROW_ID"})
        EXPECT_TRUE(columns.contains(QLatin1String(column))) << column;
    insert(tables::FIXBROKMAST, {{"BROKTYPE", QStringLiteral("LOT")}, {"CLIENTCD", QStringLiteral("ZZZZZZ")}});
    // Repeats the row above exactly: the table must accept it, and ROW_ID is then what tells the
    // two apart.
    insert(tables::FIXBROKMAST, {{"BROKTYPE", QStringLiteral("LOT")}, {"CLIENTCD", QStringLiteral("ZZZZZZ")}});
    // Neither insert gives CALC_TYPE, yet both rows must read back "Value".
    EXPECT_EQ(rows(QStringLiteral("SELECT CALC_TYPE FROM %1 ORDER BY ROW_ID").arg(table(tables::FIXBROKMAST))),
              QStringList({QStringLiteral("Value"), QStringLiteral("Value")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT ROW_ID) FROM %1").arg(table(tables::FIXBROKMAST))).toInt(),
              2);
}
