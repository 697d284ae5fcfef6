/*
 * Loads the lookup tables the register names its lines from, in one forward pass over a UNION ALL
 * of five masters. The first column of each row says which master it came from, and the row is
 * filed under the code of its key. The coder passed in must be the one the register's lines are
 * read with, or their codes would point at other rows.
 */
#include "GstRegisterMasters.h"

#include "schema/Tables.h"

namespace velto::billing::taxes::gst {

namespace {

// Written into the SQL as KIND and cast back in the switch, so a row finds its table whatever
// numbers these take.
enum class Master { Client, Parameters, StateName, BranchState, Territory };

}  // namespace

void RegisterMasters::read(const Session& s, const QString& client, TextCodes& texts) {
    // One client's register reads his own row of the client master alone.
    db::Params params;
    QString oneClient;
    if (!client.isEmpty()) {
        oneClient = QStringLiteral(" WHERE PAR_CODE = ?");
        params.add(client);
    }
    // The first arg() call fills %1 to %8, the second the lowest markers left: %9, %10 and %11,
    // the last being the client filter behind the first table.
    const QString sql = QStringLiteral(
                            "SELECT %1 AS KIND, PAR_CODE AS CODE, PAR_NAME AS VALUE1, BRANCHIND AS VALUE2, "
                            "SUBBRANCHIND AS VALUE3, GSTSTATECODE AS VALUE4 FROM %2%11 "
                            "UNION ALL SELECT %3, EXCHANGE, DEF_STCODE, COMCMID, NULL, NULL FROM %4 "
                            "UNION ALL SELECT %5, CODE, NAME, NULL, NULL, NULL FROM %6 WHERE CODE IS NOT NULL "
                            "UNION ALL SELECT %7, CODE, STCODE, NULL, NULL, NULL FROM %8 WHERE CODE IS NOT NULL "
                            "UNION ALL SELECT %9, STATEID, UT, NULL, NULL, NULL FROM %10 WHERE STATEID IS NOT NULL")
                            .arg(QString::number(int(Master::Client)), s.table(tables::CUPARTYMST),
                                 QString::number(int(Master::Parameters)), s.table(tables::CUPARA),
                                 QString::number(int(Master::StateName)), s.table(tables::GSTSTATEMST),
                                 QString::number(int(Master::BranchState)), s.table(tables::BRANCHMST))
                            .arg(QString::number(int(Master::Territory)), s.table(tables::STATEMST), oneClient);
    for (db::Query q = s.db().queryTyped(sql, params); q.next();) {
        const int code = texts.of(q, 1);
        // The tables are indexed by code, so a key without one has no place in them; the client
        // and parameter parts do not filter NULL keys in SQL.
        if (code < 0)
            continue;
        switch (Master(q.integer(0))) {
        case Master::Client:
            add(clients_, code, Client{q.text(2), texts.of(q, 3), texts.of(q, 4), texts.of(q, 5)});
            break;
        case Master::Parameters:
            add(parameters_, code, Parameters{texts.of(q, 2), texts.of(q, 3)});
            break;
        case Master::StateName:
            add(names_, code, texts.of(q, 2));
            break;
        case Master::BranchState:
            add(branchStates_, code, texts.of(q, 2));
            break;
        case Master::Territory:
            add(unionTerritory_, code, q.bytes(2) == QByteArrayView("Y"));
            break;
        }
    }
}

}  // namespace velto::billing::taxes::gst
