/*
 * Asks the database dialect which columns and indexes a fresh test company has and compares the
 * answer with fixed lists of names, so that a renamed column or a lost index fails here by name.
 */
#include "TestDatabase.h"
#include "platform/db/Dialect.h"

using namespace velto;

namespace {

class MarginTablesTest : public test::DatabaseTest {};

TEST_F(MarginTablesTest, ANewCompanyHasTheMarginTablesWithTheReadersColumns) {
    const db::Dialect& d = db().dialect();
    for (const char* table : {"CUMARGIN", "CUMARGIN_INTFUT", "CUMARGIN_AGTM", "CUMARGIN_MG17"}) {
        const QStringList columns = d.columns(db(), owner(), QLatin1String(table));
        for (const char* column : {"MTMLOSS", "PEAKMGN", "SPLMGN1", "NET_BUY_PREMIUM", "REGMGN", "TMID", "CMID"})
            EXPECT_TRUE(columns.contains(QLatin1String(column))) << table << "." << column;
    }
    // Equality of the whole list also fails on an extra or reordered column, which the contains
    // checks above let pass.
    EXPECT_EQ(
        d.columns(db(), owner(), QStringLiteral("CUPEAKMGN")),
        (QStringList{"EXCHANGE", "TDATE", "ACTUALCODE", "CLIENTCODE", "PEAKMGN", "FILETYPE", "CMCODE", "FILERECORD"}));
    EXPECT_TRUE(d.indexExists(db(), owner(), QStringLiteral("CUMARGIN_DAY_IDX")));
    EXPECT_TRUE(d.indexExists(db(), owner(), QStringLiteral("CUPEAKMGN_DAY_IDX")));
    for (const char* index : {"CUPARTYMST_FIXES_CPCODE_IDX", "CUPARTYMST_FIXES_SHORT_IDX"})
        EXPECT_TRUE(d.indexExists(db(), owner(), QLatin1String(index))) << index;
    // PARTYTRN is looked up under the owner the session gives for it, not under owner().
    EXPECT_TRUE(d.indexExists(db(), session.owner(tables::PARTYTRN), QStringLiteral("PARTYTRN_MARGIN_IDX")));
}

}  // namespace
