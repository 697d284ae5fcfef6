/*
 * Adds the grouping, KYC and GST registration columns of the client master, then opens a ledger
 * account for every state and GST tax and a row for each of those accounts on every exchange. An
 * account code is a tax prefix followed by the state's code, and both kinds of step build it in
 * SQL from GSTSTATEMST. Clients and ledger heads share the table CUPARTYMST, so each query has to
 * tell them apart before it treats a code as an account.
 */
#include "Catalogue.h"

#include <stdexcept>

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

// A row of the client master that is a client, not a ledger head.
const QString kIsClient = QStringLiteral("(COALESCE(P.CONTRACT, 'N') = 'Y' OR COALESCE(P.CATG, '-') = 'CLIENT')");

// The tax's prefix of an account code, bound; typed so that both engines read
// the concatenation as text.
const QString kPrefix = QStringLiteral("CAST(? AS VARCHAR(10))");

// The GST ledger account of every state for one tax ("CGST-" followed by the
// state's code). A state whose account code a client holds gets no account,
// and the client is reported until one of the two codes changes.
Step gstAccounts(const QString& prefix) {
    // The lambdas capture by value, so each Step keeps its own copy of the prefix after the loop
    // that made it has moved on.
    Step s;
    s.statement = [=](const Context& ctx) {
        // The dots show that this is a text to read and not SQL that could run; apply builds the
        // real insert.
        return QStringLiteral("INSERT INTO %1(PAR_CODE,PAR_NAME,...) SELECT %3||CODE,%3||NAME,... FROM %2")
            .arg(ctx.table(Owner::Schema, QStringLiteral("CUPARTYMST")),
                 ctx.table(Owner::Schema, QStringLiteral("GSTSTATEMST")), shownValue(prefix));
    };
    s.needed = [=](Context& ctx) {
        // gstSteps() creates GSTSTATEMST. Until it exists there are no states to open accounts
        // for, and the query below would name a table that is not there.
        if (!ctx.hasTable(Owner::Schema, QStringLiteral("GSTSTATEMST")))
            return false;
        // Only a row that is not a client counts as the account. If a client holds CGST-27, the
        // step stays needed although the code is taken. The COALESCE calls in kIsClient matter
        // under this NOT: with CONTRACT and CATG both null, the plain comparison would be unknown
        // and a ledger head would not be recognised.
        return ctx.db().exists(QStringLiteral("SELECT 1 FROM %1 G WHERE G.CODE IS NOT NULL AND NOT EXISTS ("
                                              "SELECT 1 FROM %2 P WHERE P.PAR_CODE = %3 || G.CODE AND NOT %4)")
                                   .arg(ctx.table(Owner::Schema, QStringLiteral("GSTSTATEMST")),
                                        ctx.table(Owner::Schema, QStringLiteral("CUPARTYMST")), kPrefix, kIsClient),
                               {prefix});
    };
    s.apply = [=](Context& ctx) {
        auto& c = ctx.db();
        const QString states = ctx.table(Owner::Schema, QStringLiteral("GSTSTATEMST"));
        const QString parties = ctx.table(Owner::Schema, QStringLiteral("CUPARTYMST"));
        // This NOT EXISTS is wider than the one in needed: a row of either kind blocks the insert,
        // so a client's code is never given a second row. CONTRACT is set to 'N', which helps the
        // new row to count as a ledger head at the next test. The prefix is bound three times,
        // once for each %3.
        c.execute(QStringLiteral("INSERT INTO %2 (PAR_CODE, PAR_NAME, GROUPLEVEL1, GROUPCODE, BRANCHIND, "
                                 "WEBEXPORTCLIENT, COMMONBANK, CONTRACT) "
                                 "SELECT %3 || G.CODE, %3 || COALESCE(G.NAME, ''), 'Expenditure', 'Expenditure', "
                                 "'HO', 'N', 'N', 'N' FROM %1 G WHERE G.CODE IS NOT NULL AND NOT EXISTS ("
                                 "SELECT 1 FROM %2 P WHERE P.PAR_CODE = %3 || G.CODE)")
                      .arg(states, parties, kPrefix),
                  {prefix, prefix, prefix});
        // Collected after the insert, so one clashing code does not keep the other states from
        // being tried.
        QStringList clients;
        auto q = c.query(QStringLiteral("SELECT P.PAR_CODE FROM %2 P JOIN %1 G ON P.PAR_CODE = %3 || G.CODE "
                                        "WHERE %4 ORDER BY P.PAR_CODE")
                             .arg(states, parties, kPrefix, kIsClient),
                         {prefix});
        while (q.next())
            clients << q.text(0);
        // One exception names all the clashing codes, parted by commas, so that they can be
        // changed together.
        if (!clients.isEmpty())
            throw std::runtime_error(
                QStringLiteral("The client code %1 is the code of a GST ledger account: the account was not created. "
                               "Change the client's code to let it be created.")
                    .arg(clients.join(QStringLiteral(", ")))
                    .toStdString());
    };
    return s;
}

// The per-exchange row of every GST ledger account of one tax, for every
// exchange of the parameter table; a client holding such a code is left alone.
Step gstAccountExchanges(const QString& prefix) {
    // Shared by the test and the insert, so both look at the same pairs of state and exchange. A
    // pair is left out when its row exists or when a client holds the code. Placeholder %5 occurs
    // twice, so whoever uses this text binds the prefix twice.
    const QString missing = QStringLiteral(
        "FROM %1 A, %2 B WHERE A.CODE IS NOT NULL AND B.EXCHANGE IS NOT NULL "
        "AND NOT EXISTS (SELECT 1 FROM %3 F WHERE F.EXCHANGE = B.EXCHANGE AND F.PARTY_CD = %5 || A.CODE) "
        "AND NOT EXISTS (SELECT 1 FROM %4 P WHERE P.PAR_CODE = %5 || A.CODE AND %6)");
    // Table names depend on the context, so they are filled in when the step runs and not when it
    // is built.
    auto pairs = [=](const Context& ctx) {
        return missing.arg(ctx.table(Owner::Schema, QStringLiteral("GSTSTATEMST")),
                           ctx.table(Owner::Schema, QStringLiteral("CUPARA")),
                           ctx.table(Owner::Schema, QStringLiteral("CUPARTYMST_FIXES")),
                           ctx.table(Owner::Schema, QStringLiteral("CUPARTYMST")), kPrefix, kIsClient);
    };
    Step s;
    s.statement = [=](const Context& ctx) {
        return QStringLiteral("INSERT INTO %1(EXCHANGE,PARTY_CD,OPBAL) SELECT EXCHANGE,%2||CODE,0 FROM %3, %4")
            .arg(ctx.table(Owner::Schema, QStringLiteral("CUPARTYMST_FIXES")), shownValue(prefix),
                 ctx.table(Owner::Schema, QStringLiteral("GSTSTATEMST")),
                 ctx.table(Owner::Schema, QStringLiteral("CUPARA")));
    };
    s.needed = [=](Context& ctx) {
        // The table check comes first and && stops there, so the query is not sent while
        // GSTSTATEMST is absent.
        return ctx.hasTable(Owner::Schema, QStringLiteral("GSTSTATEMST")) &&
               ctx.db().exists(QStringLiteral("SELECT 1 ") + pairs(ctx), {prefix, prefix});
    };
    s.apply = [=](Context& ctx) {
        // DISTINCT is needed because CUPARA can hold several rows of one exchange: two NSE rows
        // and state 27 would otherwise give two CGST-27 rows for NSE. The arguments are filled in
        // before pairs(ctx) is appended, as that text has already used up its own placeholder
        // numbers. The SELECT's prefix is the first of the three bound values.
        ctx.db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, PARTY_CD, OPBAL) "
                                        "SELECT DISTINCT B.EXCHANGE, %2 || A.CODE, 0 ")
                                 .arg(ctx.table(Owner::Schema, QStringLiteral("CUPARTYMST_FIXES")), kPrefix) +
                             pairs(ctx),
                         {prefix, prefix, prefix});
    };
    return s;
}

}  // namespace

QList<Step> gstLedgerSteps() {
    QList<Step> steps = {
        addColumn(0, "CUPARTYMST", "GROUPLEVEL2 VARCHAR2(50)"),
        addColumn(0, "CUPARTYMST_LOG", "GROUPLEVEL2 VARCHAR2(50)"),
        addColumn(0, "CUPARTYMST", "GROUPLEVEL3 VARCHAR2(50)"),
        addColumn(0, "CUPARTYMST_LOG", "GROUPLEVEL3 VARCHAR2(50)"),
        addColumn(0, "CUPARTYMST", "CKYC_REFNO VARCHAR2(20)"),
        addColumn(0, "CUPARTYMST", "CKYC_DATE DATE"),
        addColumn(0, "CUPARTYMST", "FATCA_FLAG VARCHAR2(1)"),
        addColumn(0, "CUPARTYMST_LOG", "CKYC_REFNO VARCHAR2(20)"),
        addColumn(0, "CUPARTYMST_LOG", "CKYC_DATE DATE"),
        addColumn(0, "CUPARTYMST_LOG", "FATCA_FLAG VARCHAR2(1)"),
        addColumn(0, "CUPARTYMST", "GSTREGNO VARCHAR2(15)"),
        addColumn(0, "CUPARTYMST_LOG", "GSTREGNO VARCHAR2(15)"),
    };
    const QStringList prefixes = {QStringLiteral("CGST-"), QStringLiteral("SGST-"), QStringLiteral("IGST-"),
                                  QStringLiteral("UTT-")};
    // All accounts come before any exchange row. The exchange step checks for a clashing client
    // but not that the account exists, so this order is what puts the account there first.
    for (const QString& prefix : prefixes)
        steps << gstAccounts(prefix);
    for (const QString& prefix : prefixes)
        steps << gstAccountExchanges(prefix);
    return steps;
}

}  // namespace velto::upgrade
