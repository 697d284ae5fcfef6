/*
 * Builds one SQL statement that nets the deposited demat stock, joins a price to it and values it,
 * and wraps it as the row source of a report. linesQuery turns the window into conditions, has
 * refuseTwicePriced stop a source that would double lines, and takes the price expressions and
 * joins from priceSource. query orders those lines by client or sums them by scrip. The parameters
 * are bound by position, so each must be added in the order its question mark appears in the
 * finished text.
 */
#include "StockValuation.h"

#include "common/CollateralPrices.h"
#include "common/Dictionary.h"
#include "common/SiblingDatabases.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/files/Files.h"

namespace velto::margin {

namespace {

// After the three dates these names label the statement's columns by position, so the list must
// follow the select list of linesQuery. The statement calls the limit LIM, the report LIMIT.
const QStringList kClientScripColumns{"FDate", "TDate",      "ClosDate", "CLIENTCD", "PAR_NAME",  "SCRIPCD",
                                      "NAME",  "DRQTY",      "CRQTY",    "STOCK",    "CLOSPRICE", "STOCKVALUE",
                                      "VAR",   "VALUATION2", "ILIQUID",  "LIMIT",    "EXCH"};
// The same rule holds against the outer select list in query, which has no client columns.
const QStringList kSummaryColumns{"FDate", "TDate",      "ClosDate", "SCRIPCD",   "NAME",
                                  "DRQTY", "CRQTY",      "STOCK",    "CLOSPRICE", "STOCKVALUE",
                                  "VAR",   "VALUATION2", "ILIQUID",  "LIMIT",     "EXCH"};
constexpr int kDateTexts = 3;  // FDate, TDate and ClosDate come from the window, not the statement

struct Query {
    QString sql;
    db::Params params;
};

// An empty box is no day; a box that holds no date refuses the build.
std::optional<QDate> dayOf(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const files::Parsed<QDate> day = files::readDate(text, files::DateForm::DdMmYyyy);
    if (!day)
        throw report::ReportError(QStringLiteral("Invalid Date: %1").arg(text));
    return *day;
}

// An empty settlement box matches no rate.
QVariant boxValue(const QString& text) { return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : text; }

// The price, the value percentage before the illiquid rule, and the joins
// that bring them, of the source the firm and the window choose.
struct PriceSource {
    // The fragments refer to g, the alias linesQuery gives the grouped stock, and to aliases their
    // own joins bring in. The parameters are those of the joins, in order.
    QString price, percentage, joins;
    db::Params params;
};

// The order of the tests decides: a "TIZ" firm gets its own rates even when capital securities are
// asked for, and the "KWO" rule applies only where neither of the first two does.
PriceSource priceSource(const Session& s, const StockValuationRequest& r) {
    if (r.compPrefix.startsWith(QLatin1String("TIZ"))) {
        const QDate day = dayOf(r.closingRateDate).value_or(QDate());
        const QString rates = s.table(tables::RATEFILE);
        // The 'N' rate comes first and the 'B' rate fills in where it is missing. The percentage
        // falls back from the 'N' row to the scrip master and then to 100, which is no haircut.
        // LEFT JOIN keeps a holding without a rate in the list.
        return {QStringLiteral("COALESCE(n.CLOS, b.CLOS)"),
                QStringLiteral("COALESCE(n.RATE_VAR, g.VARIANCE, 100)"),
                QStringLiteral(" LEFT JOIN %1 n ON n.RATE_CODE = g.SCRIPCD AND n.RATE_SETTNO = 'N' AND n.WDATE = ?"
                               " LEFT JOIN %1 b ON b.RATE_CODE = g.SCRIPCD AND b.RATE_SETTNO = 'B' AND b.WDATE = ?")
                    .arg(rates),
                {day, day}};
    }
    if (r.includeCapitalSecurities) {
        const std::optional<SiblingDatabase> nse = s.siblings.of(QStringLiteral("NSE"));
        if (!nse)
            throw db::DbError(db::ora::NoSuchTable, QStringLiteral("No separate NSE database is registered: %1")
                                                        .arg(s.siblings.refusal(QStringLiteral("NSE"))));
        // Both tables are looked for up front, so a missing one is reported by name before the
        // valuation runs.
        for (const char* table : {"RATEFILE", "CLGRATE"})
            // Opens the separate database's owner where the engine needs it opened.
            if (!TableExistsForOwner(s, QLatin1String(table), nse->owner))
                throw db::DbError::missingTable(nse->table(QLatin1String(table)));
        // An empty settlement is bound as NULL, which equals nothing: that join then finds no row
        // and COALESCE moves on to the next source.
        return {QStringLiteral("COALESCE(n.CLOS, c.CLG_RATE)"),
                QStringLiteral("COALESCE(n.RATE_VAR, c.RATE_VAR, g.VARIANCE, 100)"),
                QStringLiteral(" LEFT JOIN %1 n ON n.RATE_CODE = g.SCRIPCD AND n.RATE_SETTNO = ?"
                               " LEFT JOIN %2 c ON c.CLG_SCRIPCD = g.SCRIPCD AND c.CLG_SETTNO = ?")
                    .arg(nse->table(QStringLiteral("RATEFILE")), nse->table(QStringLiteral("CLGRATE"))),
                {boxValue(r.nseSettlement), boxValue(r.bseSettlement)}};
    }
    PriceSource source{
        QStringLiteral("v.CLOSPRICE"),
        QStringLiteral("COALESCE(g.VARIANCE, 100)"),
        QStringLiteral(" LEFT JOIN %1 v ON v.SCRIPCD = g.SCRIPCD").arg(s.table(tables::SECURITYVALUEPRICE)),
        {}};
    // These firms keep dated prices: only the closing-rate day's count.
    if (r.compPrefix.startsWith(QLatin1String("KWO"))) {
        // The day belongs to the join's ON condition. In a WHERE clause it would drop the holdings
        // that have no price that day.
        source.joins += QStringLiteral(" AND v.VALUEDATE = ?");
        source.params.add(dayOf(r.closingRateDate).value_or(QDate()));
    }
    return source;
}

// A scrip with two price rows of the source would list every holding of it
// twice.
void refuseTwicePriced(const Session& s, const StockValuationRequest& r, const collateral::HeldScrips& held) {
    // The tests follow the choice of source in priceSource and must change with it. For instance,
    // a holding of 100 with two price rows would appear as two lines of 100, and the summary would
    // add them up to 200.
    const std::optional<QDate> day = dayOf(r.closingRateDate);
    QStringList twice;
    if (r.compPrefix.startsWith(QLatin1String("TIZ")))
        twice = collateral::twiceRatedScrips(s, day.value_or(QDate()), held);
    else if (!r.includeCapitalSecurities)
        twice = collateral::twiceValuedScrips(
            s, r.compPrefix.startsWith(QLatin1String("KWO")) ? std::optional(day.value_or(QDate())) : std::nullopt,
            held);
    if (!twice.isEmpty())
        throw report::ReportError(twice.join(QLatin1Char('\n')));
}

// Each client's net demat stock of each scrip and exchange in the window,
// then priced; lines whose stock nets to nothing are left out.
Query linesQuery(const Session& s, const StockValuationRequest& r, bool withClients) {
    QStringList where;
    db::Params params;
    const std::optional<QDate> from = dayOf(r.fromDate);
    // "As On" does not read the last day at all, so a faulty text left in that box cannot refuse
    // the build.
    const std::optional<QDate> to = r.asOn ? std::nullopt : dayOf(r.toDate);
    // A range needs both of its days. With one of them empty, or an empty "As On" day, the stock
    // is netted over all dates.
    if (r.asOn && from) {
        where << QStringLiteral("d.TRXDATE <= ?");
        params.add(*from);
    } else if (!r.asOn && from && to) {
        where << QStringLiteral("d.TRXDATE BETWEEN ? AND ?");
        params.add(*from);
        params.add(*to);
    }
    if (!r.fromClient.isEmpty()) {
        // An empty last code ends the range before any code.
        where << QStringLiteral("d.CLIENTCD BETWEEN ? AND ?");
        params.add(r.fromClient);
        params.add(boxValue(r.toClient));
    }
    // One of these two conditions is added in every case, so the WHERE clause is never empty.
    if (r.exchange.trimmed().isEmpty()) {
        where << QStringLiteral("d.EXCH IS NULL");
    } else {
        where << QStringLiteral("d.EXCH = ?");
        params.add(r.exchange.trimmed());
    }
    // The subquery repeats the conditions so that just the scrips in the window are tested. It
    // takes the parameters as they are here, before those of the price joins are added.
    refuseTwicePriced(s, r,
                      {QStringLiteral("SELECT d.SCRIPCD FROM %1 d WHERE %2")
                           .arg(s.table(tables::SECURITYDEPOSIT), where.join(QStringLiteral(" AND "))),
                       params});
    const PriceSource source = priceSource(s, r);
    // The stock value, percentage and valuation of a scrip marked 'Y' become 0, while its price is
    // still shown.
    const QString illiquid = QStringLiteral("CASE WHEN g.ILIQUID = 'Y' THEN 0 ELSE %1 END");
    // The percentage is the share of the value that is kept: 200 shares at 50 with 80 percent give
    // a STOCKVALUE of 10000 and a VALUATION2 of 8000. Without a price both are NULL, unless the
    // scrip is illiquid. In "%11g" the placeholder is %11, and g is the alias of the column after
    // it. Grouping comes before the price joins, so the quantities are summed over movements
    // alone.
    const QString sql =
        QStringLiteral(
            "SELECT %11g.SCRIPCD, g.NAME, g.DRQTY, g.CRQTY, g.STOCK, %1 AS CLOSPRICE, %3 AS STOCKVALUE, %4 AS VAR, "
            "%5 AS VALUATION2, g.ILIQUID, g.LIM, g.EXCH FROM (SELECT d.CLIENTCD, p.PAR_NAME, d.SCRIPCD, m.SH_NAME AS "
            "NAME, m.VARIANCE, "
            "COALESCE(m.ILIQUID, 'N') AS ILIQUID, m.%6 AS LIM, d.EXCH, SUM(COALESCE(d.DQTYDEBIT, 0)) AS DRQTY, "
            "SUM(COALESCE(d.DQTYCREDIT, 0)) AS CRQTY, SUM(COALESCE(d.DQTYCREDIT, 0) - COALESCE(d.DQTYDEBIT, 0)) AS "
            "STOCK FROM %7 d JOIN %8 m ON m.SH_CODE = d.SCRIPCD JOIN %9 p ON p.PAR_CODE = d.CLIENTCD WHERE %10 "
            "GROUP BY d.CLIENTCD, p.PAR_NAME, d.SCRIPCD, m.SH_NAME, m.VARIANCE, m.ILIQUID, m.%6, d.EXCH HAVING "
            "SUM(COALESCE(d.DQTYCREDIT, 0) - COALESCE(d.DQTYDEBIT, 0)) <> 0) g%2")
            .arg(source.price, source.joins, illiquid.arg(QStringLiteral("g.STOCK * ") + source.price),
                 illiquid.arg(source.percentage),
                 illiquid.arg(QStringLiteral("g.STOCK * %1 * %2 / 100").arg(source.price, source.percentage)),
                 db::sqlIdentifier(QStringLiteral("LIMIT")), s.table(tables::SECURITYDEPOSIT),
                 s.table(tables::SHAREMST), s.table(tables::CUPARTYMST), where.join(QStringLiteral(" AND ")),
                 withClients ? QStringLiteral("g.CLIENTCD, g.PAR_NAME, ") : QString());
    // The price source's joins follow the grouped lines in the statement.
    params.append(source.params);
    return {sql, params};
}

Query query(const Session& s, const StockValuationRequest& r) {
    if (r.layout == StockValueLayout::ClientScrip) {
        Query lines = linesQuery(s, r, true);
        lines.sql += QStringLiteral(" ORDER BY g.CLIENTCD, g.NAME");
        return lines;
    }
    Query lines = linesQuery(s, r, false);
    // The inner lines are still one per client though they no longer name him, so clients holding
    // 100 and 50 of a scrip give 150. The test for a zero net was made per client: holdings of 30
    // and -30 both pass it and leave a summary line of 0.
    lines.sql = QStringLiteral(
                    "SELECT x.SCRIPCD, x.NAME, SUM(x.DRQTY), SUM(x.CRQTY), SUM(x.STOCK), x.CLOSPRICE, "
                    "SUM(x.STOCKVALUE), x.VAR, SUM(x.VALUATION2), x.ILIQUID, x.LIM, x.EXCH FROM (%1) x "
                    "GROUP BY x.SCRIPCD, x.NAME, x.CLOSPRICE, x.VAR, x.ILIQUID, x.LIM, x.EXCH "
                    "ORDER BY x.NAME, x.EXCH")
                    .arg(lines.sql);
    return lines;
}

}  // namespace

report::RowSource stockValuationRows(const Session& s, const StockValuationRequest& r) {
    const QStringList& columns = r.layout == StockValueLayout::ClientScrip ? kClientScripColumns : kSummaryColumns;
    // The statement is built here and not when the rows are read, so a bad date, a missing rate
    // table or a scrip priced twice throws to the caller of this function.
    const Query q = query(s, r);
    const QVariantList dates{r.fromDate, r.toDate, r.closingRateDate};
    // The statement supplies 14 of the 17 client columns, or 12 of the 15 summary columns.
    const int fromStatement = int(columns.size()) - kDateTexts;
    // The query and dates are copied into the source, but the session is held by reference and
    // must outlive it. The statement runs when the source is read, handing on row by row.
    return report::RowSource(columns, [&s, q, dates, fromStatement](const report::RowSource::Sink& sink) {
        auto rows = s.db().query(q.sql, q.params);
        while (rows.next()) {
            QVariantList row = dates;
            for (int i = 0; i < fromStatement; ++i)
                row << (rows.isNull(i) ? QVariant() : rows.value(i));
            sink(row);
        }
    });
}

std::shared_ptr<report::Report> stockValuationReport(const Session& s, const StockValuationRequest& r) {
    // The layout chosen here must fit the columns stockValuationRows picks by the same test.
    auto report = std::make_shared<report::Report>(report::namedLayout(
        r.layout == StockValueLayout::ClientScrip ? QStringLiteral("stkval") : QStringLiteral("stkval_scrpsm")));
    report->setDataSource(stockValuationRows(s, r));
    return report;
}

}  // namespace velto::margin
