/*
 * Reads the calculated rows of PCRTABLE, joined to the client master for the name, in one of three
 * groupings. The views differ in select list and tail but share one query and one read loop, and
 * the shortfall is worked out for each row after reading.
 */
#include "ComplianceLedger.h"

#include "platform/db/Values.h"

namespace velto::reports::compliance {

namespace {

struct ViewSql {
    const char* select;  // TRADE_DATE, CODE, FINBAL, MARGIN, PAR_NAME, CMFINBAL, SEC_VAL
    const char* tail;
};

// NULL holds the place of a column a view does not have, so the column numbers in the read loop
// fit all three views.
ViewSql viewSql(LedgerView view) {
    switch (view) {
    case LedgerView::ClientWise:
        return {"NULL, P1.CODE, SUM(P1.FINBAL), SUM(P1.MARGIN), P2.PAR_NAME, SUM(P1.CMFINBAL), SUM(P1.SEC_VAL)",
                " GROUP BY P1.CODE, P2.PAR_NAME ORDER BY P1.CODE, P2.PAR_NAME"};
    case LedgerView::DateWise:
        return {"P1.TRADE_DATE, NULL, SUM(P1.FINBAL), SUM(P1.MARGIN), NULL, SUM(P1.CMFINBAL), SUM(P1.SEC_VAL)",
                " GROUP BY P1.TRADE_DATE ORDER BY P1.TRADE_DATE"};
    case LedgerView::Detail:
        break;
    }
    return {"P1.TRADE_DATE, P1.CODE, P1.FINBAL, P1.MARGIN, P2.PAR_NAME, P1.CMFINBAL, P1.SEC_VAL",
            " ORDER BY P1.CODE, P1.TRADE_DATE"};
}

}  // namespace

QList<ComplianceLedgerRow> complianceLedger(const Session& s, const ComplianceLedgerRequest& r) {
    const ViewSql view = viewSql(r.view);
    // Values are bound by position: the range and exchange first, then one per client code, as the
    // marks stand in the statement.
    db::Params params{r.dateFrom, r.dateTo, r.exchange};
    QString clients;
    if (!r.clients.isEmpty()) {
        clients = QStringLiteral(" AND P1.CODE IN (%1)").arg(db::placeholders(r.clients.size()));
        for (const QString& code : r.clients)
            params.add(code);
    }
    auto q = s.db().query(QStringLiteral("SELECT %1 FROM %2 P1 JOIN %3 P2 ON P1.CODE = P2.PAR_CODE "
                                         "WHERE P1.TRADE_DATE >= ? AND P1.TRADE_DATE <= ? AND P1.EXCHANGE = ?%4%5")
                              .arg(QLatin1String(view.select), s.table(tables::PCRTABLE), s.table(tables::CUPARTYMST),
                                   clients, QLatin1String(view.tail)),
                          params);
    QList<ComplianceLedgerRow> rows;
    while (q.next()) {
        ComplianceLedgerRow row;
        row.day = q.date(0);
        row.code = q.text(1);
        row.financial = q.number(2);
        row.margin = q.number(3);
        row.name = q.text(4);
        // SUM passes over nulls, so in the summed views this is null only when no row of the group
        // has a capital balance.
        if (!q.value(5).isNull())
            row.capital = q.number(5);
        row.securities = q.number(6);
        // A balance of 1000 with securities of 500 against a margin of 1800 gives -300; an
        // included capital balance of 400 turns it into 100. A negative figure is therefore the
        // uncovered part.
        row.shortfall = row.financial + row.securities - row.margin + (r.includeCapital ? row.capital.value_or(0) : 0);
        rows << row;
    }
    return rows;
}

}  // namespace velto::reports::compliance
