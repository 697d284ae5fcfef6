/*
 * Checks that a new company's schema has the margin and collateral tables, and that risk
 * parameters are kept per company when no system owner is set. The schema is read through the
 * dialect, so the checks need no SQL of their own. The second session shares the database but has
 * its own connection and owner, and `riskParameterTable()` decides from the session which table is
 * meant.
 */
#include "TestDatabase.h"
#include "margin/risk/RiskParameterTable.h"
#include "platform/db/Dialect.h"

using namespace velto;

namespace {

class RiskTablesTest : public test::DatabaseTest {
protected:
    // A second company of the same installation: another owner of the same
    // database, on a connection of its own.
    Session otherCompany() {
        Session other;
        other.con3 = database.connect();
        other.user = QStringLiteral("OTHERCO");
        // The owner is created over the fixture's connection, not over the new session's own.
        db().dialect().createOwner(db(), other.user);
        return other;
    }
    static void writeRow(const Session& s, const char* symbol) {
        // Only the key columns are filled. The table name comes from `riskParameterTable()`, so
        // the row lands wherever the session's parameters belong.
        s.db().execute(
            QStringLiteral("INSERT INTO %1 (EXCHANGE, SYMBOL) VALUES (?, ?)").arg(margin::riskParameterTable(s)),
            {QStringLiteral("NSE"), QLatin1String(symbol)});
    }
};

TEST_F(RiskTablesTest, ANewCompanyHasTheMarginMastersAndTheCollateralTables) {
    const db::Dialect& d = db().dialect();
    EXPECT_EQ(d.columns(db(), owner(), tables::CUREPCAT_PARAM_FILE.text()).size(), 27);
    EXPECT_TRUE(d.indexExists(db(), owner(), QStringLiteral("CUREPCAT_PARAM_SYMBOL_IDX")));
    EXPECT_EQ(d.columns(db(), owner(), QStringLiteral("CUMTMPER")).mid(0, 4),
              (QStringList{"INSTRUMENT", "LOTSIZE", "MTMVALPER", "TYPE"}));
    for (const char* keyed : {"CUMTMPER", "SECURITYDEPOSIT"})
        EXPECT_TRUE(d.hasRowId(db(), owner(), QLatin1String(keyed))) << keyed;
    for (const char* table : {"MARGINTABLE", "VARDATE", "VARSCRIP", "CUSEC_PLEDGE"})
        EXPECT_TRUE(d.tableExists(db(), owner(), QLatin1String(table))) << table;
    EXPECT_EQ(d.columns(db(), owner(), QStringLiteral("CUSEC_PLEDGE")).size(), 23);
}

TEST_F(RiskTablesTest, WithoutASystemOwnerEachCompanyKeepsItsOwnRiskParameters) {
    Session other = otherCompany();
    EXPECT_EQ(margin::riskParameterTable(session), session.table(tables::CUREPCAT_PARAM_FILE));
    writeRow(session, "USDINR");
    // Written through `riskParameterTable()` but counted through the table constant: 1 shows that
    // both lead to the same table.
    EXPECT_EQ(count(tables::CUREPCAT_PARAM_FILE), 1);
    EXPECT_NE(margin::riskParameterTable(other), margin::riskParameterTable(session));
}

}  // namespace
