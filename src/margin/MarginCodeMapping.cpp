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

Lookup lookupOf(MapStep::Kind kind) {
    switch (kind) {
    case MapStep::FixesCpCode:
        return {tables::CUPARTYMST_FIXES, "PARTY_CD", "CPCODE", "ACTUALCODE", true};
    case MapStep::FixesShortCode:
        return {tables::CUPARTYMST_FIXES, "PARTY_CD", "SHORTCODE", "ACTUALCODE", true};
    case MapStep::TmCust:
        return {tables::TM_CUST, "CLIENTID", "CPCODE", "ACTUALCODE", true};
    case MapStep::TmMaster:
        return {tables::TMMASTER, "CLIENTID", "TMID", "TMID", true};
    default:
        return {tables::CUPARTYMST, "PAR_CODE", "PAR_CODE", "ACTUALCODE", false};
    }
}

// One look-up over the rows of the file's kind. A server fails the UPDATE
// with ORA-01427 when two master rows match; an embedded database would take
// either. Both refuse it here first, so the file rolls back on either engine.
void runLookup(const Session& s, const QString& t, const MappingScope& scope, const MapStep& step) {
    db::Connection& c = s.db();
    const Lookup l = lookupOf(step.kind);
    const QString master = s.table(l.master);
    QString rows = QStringLiteral("WDATE = ? AND EXCHANGE = ? AND FILETYPE = ?");
    if (step.onlyEmpty)
        rows += QStringLiteral(" AND CLIENTCD IS NULL");
    // Participant codes TM_CUST does not know keep what they have.
    if (step.kind == MapStep::TmCust)
        rows += QStringLiteral(" AND ACTUALCODE IN (SELECT CPCODE FROM %1)").arg(master);
    const db::Params rowParams{scope.date, scope.exchange, scope.fileType};
    const QString exchange = l.perExchange ? QStringLiteral(" AND X.EXCHANGE = ?") : QString();
    db::Params params, duplicateParams = rowParams;
    if (l.perExchange) {
        params.add(scope.exchange);
        duplicateParams.add(scope.exchange);
    }
    for (const auto& item : rowParams.items())
        params.add(item.second);
    if (c.exists(QStringLiteral("SELECT X.%1 FROM %2 X WHERE X.%1 IN (SELECT %3 FROM %4 WHERE %5)%6 "
                                "GROUP BY X.%1 HAVING COUNT(*) > 1")
                     .arg(QLatin1String(l.key), master, QLatin1String(l.rowColumn), t, rows, exchange),
                 duplicateParams))
        throw MappingRefused{duplicateEntryMessage()};
    c.execute(
        QStringLiteral("UPDATE %1 SET CLIENTCD = (SELECT X.%2 FROM %3 X WHERE X.%4 = %1.%5%6) WHERE %7")
            .arg(t, QLatin1String(l.client), master, QLatin1String(l.key), QLatin1String(l.rowColumn), exchange, rows),
        params);
}

}  // namespace

ui::Message duplicateEntryMessage() { return validate(QStringLiteral("Duplicate Entry Exist in Data!")); }

QList<MapStep> codeBasisSteps(const MarginImportRequest& request) {
    if (request.tradeImportBasis)
        return {{MapStep::TradeBasis}};
    if (request.basis == CodeBasis::Actual)
        return {{MapStep::ParCode}};
    return {{MapStep::FixesCpCode}, {MapStep::FixesShortCode, true}};
}

void mapClientCodes(const Session& s, const MappingScope& scope, const MarginImportRequest& request,
                    const QList<MapStep>& steps) {
    db::Connection& c = s.db();
    const QString t = s.table(scope.table);
    const QString day = QStringLiteral("WDATE = ? AND EXCHANGE = ?");
    const db::Params dayParams{scope.date, scope.exchange};
    for (const MapStep& step : steps) {
        switch (step.kind) {
        case MapStep::TradeBasis: {
            // The trade import names BSE's day tables apart; NSE's serves the others.
            const QString exchange = scope.exchange == QLatin1String("BSE") ? scope.exchange : QStringLiteral("NSE");
            const QString name = trades::tradeDayTable(exchange, scope.date);
            if (!c.dialect().tableExists(c, s.user, name))
                throw MappingRefused{validate(QStringLiteral("No trades imported for %1: the codes cannot be mapped "
                                                             "through the trade file.")
                                                  .arg(scope.date.toString(QStringLiteral("dd-MM-yyyy"))))};
            // A code the day gives to more than one client is left without one.
            c.execute(QStringLiteral("UPDATE %1 SET CLIENTCD = (SELECT MIN(N.CLIENTCODE) FROM %2 N "
                                     "WHERE N.ORGCLIENTID = %1.ACTUALCODE GROUP BY N.ORGCLIENTID "
                                     "HAVING COUNT(DISTINCT N.CLIENTCODE) = 1) WHERE %3")
                          .arg(t, db::qualified(s.user, name), day),
                      dayParams);
            break;
        }
        case MapStep::DropOwnMember:
            c.execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND FILETYPE = ? AND ACTUALCODE = ?").arg(t, day),
                      db::Params{scope.date, scope.exchange, scope.fileType, QString::fromLatin1(kNseMemberCode)});
            break;
        case MapStep::OwnAccount:
            c.execute(QStringLiteral("UPDATE %1 SET CLIENTCD = ? WHERE %2 AND SUBSTR(ACTUALCODE, 1, 3) = 'PRO' "
                                     "AND LENGTH(ACTUALCODE) > 3")
                          .arg(t, day),
                      db::Params{request.proCode, scope.date, scope.exchange});
            break;
        default:
            runLookup(s, t, scope, step);
        }
    }
}

}  // namespace velto::margin
