/*
 * Gives the rows of an imported margin file their client codes by running a reader's list of steps
 * in order, each one working on what the steps before it left. Look-up steps share one path:
 * lookupOf() names the master and its keys, refuseDuplicates() stops on an ambiguous code, and
 * lookupValue() builds the sub-select that supplies the client. lookupOnInsert() offers the same
 * path to a caller that fills the client while inserting. Refusals are thrown as MappingRefused,
 * and the caller's transaction has to undo the steps already run.
 */
#include "MarginCodeMapping.h"

#include "MarginSite.h"
#include "platform/db/Dialect.h"
#include "trades/DayTable.h"

namespace velto::margin {

namespace {

ui::Message validate(const QString& text) {
    return {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
}

// A master that gives a row its client: the client column, the key matched
// against a column of the margin row, and whether it is kept per exchange.
struct Lookup {
    schema::Table master;
    const char* client;
    const char* key;
    const char* rowColumn;
    bool perExchange;
};

// The default serves ParCode, but any kind not listed would land there too. A new look-up kind
// therefore needs a case here and one in isLookup().
Lookup lookupOf(MapStep::Kind kind) {
    switch (kind) {
    case MapStep::FixesCpCode:
        return {tables::CUPARTYMST_FIXES, "PARTY_CD", "CPCODE", "ACTUALCODE", true};
    case MapStep::FixesShortCode:
        return {tables::CUPARTYMST_FIXES, "PARTY_CD", "SHORTCODE", "ACTUALCODE", true};
    case MapStep::FixesCpByTmid:
        return {tables::CUPARTYMST_FIXES, "PARTY_CD", "CPCODE", "TMID", true};
    case MapStep::TmCust:
        return {tables::TM_CUST, "CLIENTID", "CPCODE", "ACTUALCODE", true};
    case MapStep::TmMaster:
        return {tables::TMMASTER, "CLIENTID", "TMID", "TMID", true};
    case MapStep::TmMasterByCode:
        return {tables::TMMASTER, "CLIENTID", "TMID", "ACTUALCODE", true};
    // Key and client are the same column, so a code the master knows comes back as itself and an
    // unknown one as NULL.
    default:
        return {tables::CUPARTYMST, "PAR_CODE", "PAR_CODE", "ACTUALCODE", false};
    }
}

bool isLookup(MapStep::Kind kind) {
    switch (kind) {
    case MapStep::ParCode:
    case MapStep::FixesCpCode:
    case MapStep::FixesShortCode:
    case MapStep::TmCust:
    case MapStep::TmMaster:
    case MapStep::TmMasterByCode:
    case MapStep::FixesCpByTmid:
        return true;
    default:
        return false;
    }
}

// A server fails a look-up with ORA-01427 when two master rows match a
// code; an embedded database would take either. Both refuse it here first,
// so the file rolls back on either engine. `codes` selects the codes looked
// up, bound by `params`.
void refuseDuplicates(const Session& s, const Lookup& l, const QString& scopeExchange, const QString& codes,
                      db::Params params) {
    // Only codes present in the rows being mapped can refuse the file: two master rows for A1
    // matter when the file holds A1, and are ignored otherwise. Two rows count as duplicates even
    // if they name the same client.
    QString sql =
        QStringLiteral("SELECT X.%1 FROM %2 X WHERE X.%1 IN (%3)").arg(QLatin1String(l.key), s.table(l.master), codes);
    // The exchange is bound last because its placeholder follows those inside `codes`; `params` is
    // a copy, so the caller's list stays as it was.
    if (l.perExchange) {
        sql += QStringLiteral(" AND X.EXCHANGE = ?");
        params.add(scopeExchange);
    }
    if (s.db().exists(sql + QStringLiteral(" GROUP BY X.%1 HAVING COUNT(*) > 1").arg(QLatin1String(l.key)), params))
        throw MappingRefused{duplicateEntryMessage()};
}

// The master's client of the row `row` (a qualified table or an alias); adds
// its value to `params`.
QString lookupValue(const Session& s, const Lookup& l, const QString& row, const QString& exchange,
                    db::Params& params) {
    // A code without a master row yields NULL, so an UPDATE using this value also clears a client
    // the row already had, unless its WHERE clause leaves the row out.
    QString sql =
        QStringLiteral("(SELECT X.%1 FROM %2 X WHERE X.%3 = %4.%5")
            .arg(QLatin1String(l.client), s.table(l.master), QLatin1String(l.key), row, QLatin1String(l.rowColumn));
    if (l.perExchange) {
        sql += QStringLiteral(" AND X.EXCHANGE = ?");
        params.add(exchange);
    }
    return sql + QLatin1Char(')');
}

// One look-up over the rows of the file's kind.
void runLookup(const Session& s, const QString& t, const MappingScope& scope, const MapStep& step) {
    const Lookup l = lookupOf(step.kind);
    // Look-ups are confined to the file's own type, unlike the trade and own-code steps, which
    // cover the whole day.
    QString rows = QStringLiteral("%1 = ? AND EXCHANGE = ? AND FILETYPE = ?").arg(scope.dateColumn);
    if (step.onlyEmpty)
        rows += QStringLiteral(" AND %1 IS NULL").arg(scope.clientColumn);
    // Participant codes TM_CUST does not know keep what they have.
    if (step.kind == MapStep::TmCust)
        rows += QStringLiteral(" AND ACTUALCODE IN (SELECT CPCODE FROM %1)").arg(s.table(l.master));
    const db::Params rowParams{scope.date, scope.exchange, scope.fileType};
    refuseDuplicates(s, l, scope.exchange,
                     QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(QLatin1String(l.rowColumn), t, rows), rowParams);
    db::Params params;
    const QString value = lookupValue(s, l, t, scope.exchange, params);
    // The look-up value stands in the SET part, so its parameters come before those of the WHERE
    // clause.
    params.append(rowParams);
    s.db().execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4").arg(t, scope.clientColumn, value, rows), params);
}

// The member's own margin at BSE: what its MG01 line holds beyond the clients'
// MG13 rows, taken absolute. An earlier member row is replaced and left out
// of the clients' total; older versions counted it in and added a second.
void addMemberRow(const Session& s, const QString& t, const MappingScope& scope, const QString& member) {
    // The row is found and written by WDATE, whatever scope.dateColumn says, so this step suits
    // only tables with that column.
    db::Connection& c = s.db();
    c.execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ? AND EXCHANGE = ? AND FILETYPE = 'MG13' AND ACTUALCODE = ?")
                  .arg(t),
              db::Params{scope.date, scope.exchange, member});
    // Used twice below: F sums the member's line of the file's type, C the MG13 rows of the other
    // codes. The column summed as V is an argument because F takes MTMVALUE and C takes SPLMGN1.
    const QString sums = QStringLiteral(
        "SELECT COUNT(*) K, COALESCE(SUM(MARGIN), 0) M, COALESCE(SUM(INITMARGIN), 0) I, "
        "COALESCE(SUM(%1), 0) V, COALESCE(SUM(NET_BUY_PREMIUM), 0) N FROM %2 "
        "WHERE WDATE = ? AND EXCHANGE = ? AND FILETYPE = ?%3");
    // A member line of 1000 against clients' 700 gives a margin of 300. Sums without GROUP BY
    // return a row even over nothing, so the count condition keeps a zero row from being inserted
    // when neither side has lines. CLIENTCD is not set here; a later step has to supply it.
    c.execute(
        QStringLiteral("INSERT INTO %1 (WDATE, ACTUALCODE, TMID, FILETYPE, EXCHANGE, SPLMGN1, MARGIN, INITMARGIN, "
                       "MTMVALUE, NET_BUY_PREMIUM, SLNO) "
                       "SELECT ?, ?, ?, 'MG13', ?, 0, ABS(F.M - C.M), ABS(F.I - C.I), ABS(F.V - C.V), "
                       "ABS(F.N - C.N), %2 FROM (%3) F, (%4) C WHERE F.K + C.K > 0")
            .arg(t, c.dialect().nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), 1),
                 sums.arg(QStringLiteral("MTMVALUE"), t, QStringLiteral(" AND ACTUALCODE = ?")),
                 sums.arg(QStringLiteral("SPLMGN1"), t, QStringLiteral(" AND ACTUALCODE <> ?"))),
        db::Params{scope.date, member, member, scope.exchange, scope.date, scope.exchange, scope.fileType, member,
                   scope.date, scope.exchange, QStringLiteral("MG13"), member});
}

}  // namespace

ui::Message duplicateEntryMessage() { return validate(QStringLiteral("Duplicate Entry Exist in Data!")); }

QString lookupOnInsert(const Session& s, const MappingScope& scope, const MapStep& step, const QString& alias,
                       const QString& rows, const db::Params& rowParams, db::Params& params) {
    if (!isLookup(step.kind))
        return {};
    // TmCust needs no filter on known codes here: an unknown code gives NULL, which is what a new
    // row holds anyway.
    const Lookup l = lookupOf(step.kind);
    refuseDuplicates(s, l, scope.exchange,
                     QStringLiteral("SELECT %1.%2 %3").arg(alias, QLatin1String(l.rowColumn), rows), rowParams);
    return lookupValue(s, l, alias, scope.exchange, params);
}

// The trade basis overrides the choice between actual and participant codes.
QList<MapStep> codeBasisSteps(const MarginImportRequest& request) {
    if (request.tradeImportBasis)
        return {{MapStep::TradeBasis}};
    if (request.basis == CodeBasis::Actual)
        return {{MapStep::ParCode}};
    // The short code is tried only on rows the participant code left empty; rewriting every row
    // would replace clients already found, with NULL where the short code is unknown.
    return {{MapStep::FixesCpCode}, {MapStep::FixesShortCode, true}};
}

void mapClientCodes(const Session& s, const MappingScope& scope, const MarginImportRequest& request,
                    const QList<MapStep>& steps) {
    db::Connection& c = s.db();
    const QString t = s.table(scope.table);
    const QString day = QStringLiteral("%1 = ? AND EXCHANGE = ?").arg(scope.dateColumn);
    const db::Params dayParams{scope.date, scope.exchange};
    for (const MapStep& step : steps) {
        switch (step.kind) {
        case MapStep::TradeBasis: {
            // The sub-select gives NULL for codes without trades that day as well, so this step
            // rewrites the client of every row of the day.
            const QString name = trades::tradeDayTable(scope.exchange, scope.date);
            if (!c.dialect().tableExists(c, s.user, name))
                throw MappingRefused{validate(QStringLiteral("No trades imported for %1: the codes cannot be mapped "
                                                             "through the trade file.")
                                                  .arg(scope.date.toString(QStringLiteral("dd-MM-yyyy"))))};
            // A code the day gives to more than one client is left without one.
            c.execute(QStringLiteral("UPDATE %1 SET %4 = (SELECT MIN(N.CLIENTCODE) FROM %2 N "
                                     "WHERE N.ORGCLIENTID = %1.ACTUALCODE GROUP BY N.ORGCLIENTID "
                                     "HAVING COUNT(DISTINCT N.CLIENTCODE) = 1) WHERE %3")
                          .arg(t, db::qualified(s.user, name), day, scope.clientColumn),
                      dayParams);
            break;
        }
        case MapStep::DropMember:
            // Placed ahead of a look-up, this also keeps the member's code out of that look-up's
            // duplicate check.
            c.execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND FILETYPE = ? AND ACTUALCODE = ?").arg(t, day),
                      db::Params{scope.date, scope.exchange, scope.fileType, step.code});
            break;
        case MapStep::MemberRow:
            addMemberRow(s, t, scope, step.code);
            break;
        case MapStep::OwnAccount:
            // "PRO12" gets the PRO code and a bare "PRO" does not. A later look-up that is not
            // limited to empty rows can overwrite this for the file's type. The PRO code is bound
            // first, as SET precedes WHERE.
            c.execute(QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 AND SUBSTR(ACTUALCODE, 1, 3) = 'PRO' "
                                     "AND LENGTH(ACTUALCODE) > 3")
                          .arg(t, day, scope.clientColumn),
                      db::Params{request.proCode, scope.date, scope.exchange});
            break;
        case MapStep::OwnCode:
            c.execute(
                QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 AND ACTUALCODE = ?").arg(t, day, scope.clientColumn),
                db::Params{request.proCode, scope.date, scope.exchange, step.code});
            break;
        default:
            runLookup(s, t, scope, step);
        }
    }
}

}  // namespace velto::margin
