#include "InterestWorkTables.h"

#include "platform/db/Dialect.h"

namespace velto::accounts::interest {

namespace {

// BRANCHIND as wide as the client master's: PostgreSQL refuses a longer
// branch code where Oracle-era tables cut it to six.
const std::pair<QString, QString> kTables[] = {
    // UNTIL: the client's next balance row, empty after his last.
    {kRunningBalances,
     QStringLiteral("(PARTY_CODE VARCHAR2(10), BDATE DATE, BALANCE NUMBER(14,2), RUNBAL NUMBER(14,2), "
                    "UNTIL DATE)")},
    {kDays, QStringLiteral("(DT DATE)")},
    // A client's balance holds from one movement to the next (UNTIL, the
    // first day of the cycle or the day after it on which it no longer
    // holds), and so does the interest on it. With collateral a span ends
    // where the client's collateral changes as well: the later pieces of a
    // movement's span carry no BAL, and MARGIN and SECURITY are the piece's.
    {kSpans,
     QStringLiteral("(BRANCHIND VARCHAR2(10), CODE VARCHAR2(10), BDATE DATE, UNTIL DATE, BAL NUMBER(14,2), "
                    "RUNBAL NUMBER(14,2), SECVALUE NUMBER(14,2), CLIENT_STATECD VARCHAR2(10), "
                    "DEALING_STATECD VARCHAR2(10), UT_STATE VARCHAR2(1), IRATE NUMBER, ISLAB NUMBER, "
                    "ISLABRATE NUMBER, IFIXES VARCHAR2(1), INTT NUMBER(14,2), STAX NUMBER(14,2), SBC NUMBER(14,2), "
                    "KKC NUMBER(14,2), CGST NUMBER(14,2), SGST NUMBER(14,2), IGST NUMBER(14,2), UTT NUMBER(14,2), "
                    "MARGIN NUMBER(14,2), SECURITY NUMBER(14,2))")},
    // The client's rates stay with his spans: only the collateral valued in
    // place works a day's interest out again, and a year of client-days
    // carrying them was a fifth wider to write.
    {kDetail,
     QStringLiteral("(BRANCHIND VARCHAR2(10), BRNAME VARCHAR2(40), CODE VARCHAR2(10), NAME VARCHAR2(50), "
                    "PENPER NUMBER(4,2), DT DATE, BAL NUMBER(14,2), RUNBAL NUMBER(14,2), INTT NUMBER(14,2), "
                    "STAX NUMBER(14,2), SBC NUMBER(14,2), KKC NUMBER(14,2), SECVALUE NUMBER(14,2), "
                    "MARGIN NUMBER(14,2), SECURITY NUMBER(14,2), CLIENT_STATECD VARCHAR2(10), "
                    "DEALING_STATECD VARCHAR2(10), UT_STATE VARCHAR2(1), CGST NUMBER(14,2), SGST NUMBER(14,2), "
                    "IGST NUMBER(14,2), UTT NUMBER(14,2))")},
    {kCollateralDays, QStringLiteral("(DT DATE, MDATE DATE, NNSETT VARCHAR2(20), BRSETT VARCHAR2(20))")},
    {kHoldings, QStringLiteral("(CLIENTCD VARCHAR2(10), SCRIPCD VARCHAR2(10), TRXDATE DATE, QTY NUMBER, UNTIL DATE)")},
    {kDayMargins, QStringLiteral("(DT DATE, CLIENTCD VARCHAR2(10), MARGIN NUMBER)")},
    // A client's margin and collateral hold from one change to the next
    // (UNTIL, the day it no longer holds).
    {kCollateral, QStringLiteral("(CODE VARCHAR2(10), BDATE DATE, UNTIL DATE, MARGIN NUMBER(14,2), "
                                 "SECURITY NUMBER(14,2), SECVALUE NUMBER(14,2))")},
    {kPosted,
     QStringLiteral("(CODE VARCHAR2(10), CLIENT_STATECD VARCHAR2(10), DEALING_STATECD VARCHAR2(10), "
                    "INTT NUMBER(14,2), STAX NUMBER(14,2), SBC NUMBER(14,2), KKC NUMBER(14,2), CGST NUMBER(14,2), "
                    "SGST NUMBER(14,2), IGST NUMBER(14,2), UTT NUMBER(14,2), TOTAL NUMBER(14,2), "
                    "CONTROLNO NUMBER(14), SERIAL NUMBER(9), GSTNO NUMBER(9), NAME VARCHAR2(100))")},
    {kUnwrittenDays, QStringLiteral("(LEFT_TO_SPANS VARCHAR2(1))")},
};

// The embedded engine meets the work tables on their codes by these
// indexes. The server joins a year of client-days by hashing instead, and
// an index on a code would cost it more to keep than it saves (each code
// compared under the database's collation): there only the days are
// indexed, for the spans that cover them. The year of client-days itself
// has no index on either engine: it is written from the spans and read
// whole (reports, the posting with collateral), its collateral met through
// the collateral's own index; on the embedded engine the index cost as
// much to keep, and to empty again, as the rows themselves.
struct WorkIndex {
    QString table, columns;
    bool onServer;
};
const WorkIndex kIndexes[] = {
    {kRunningBalances, QStringLiteral("PARTY_CODE, BDATE"), false},
    {kDays, QStringLiteral("DT"), true},
    {kCollateral, QStringLiteral("CODE, BDATE"), false},
    {kCollateralDays, QStringLiteral("DT"), true},
};

}  // namespace

void prepareWorkTables(const Session& s) {
    db::Connection& c = s.db();
    if (c.inTransaction())
        throw std::logic_error("the interest work tables are made before a transaction opens");
    for (const auto& [name, columns] : kTables) {
        try {
            c.dialect().createTempTable(c, name, db::parseColumnList(columns));
        } catch (const db::DbError& e) {
            if (!e.is(db::ora::NameInUse))  // made by an earlier run of this session
                throw;
        }
    }
    const bool server = c.engine() == db::Engine::Postgres;
    for (const WorkIndex& index : kIndexes)
        if (index.onServer || !server)
            c.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_IDX ON %1 (%2)").arg(index.table, index.columns));
}

void emptyWorkTables(const Session& s, const QString& kept) {
    db::Connection& c = s.db();
    if (c.inTransaction())
        throw std::logic_error("the interest work tables are emptied before a transaction opens");
    for (const auto& table : kTables)
        if (table.first != kept)
            c.dialect().emptyWorkTable(c, table.first);
}

void learnWorkTable(const Session& s, const QString& table) {
    s.db().dialect().refreshStatistics(s.db(), {}, table, db::Dialect::Sample::Brief);
}

}  // namespace velto::accounts::interest
