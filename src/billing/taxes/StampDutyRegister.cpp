/*
 * Builds the register as one SQL statement: each source becomes a Part of text and values, the
 * parts are joined by UNION ALL, and an outer query sums them to one row per group and client.
 * Marks are positional, so a part's values must be added in the order its marks stand in the text.
 * The resulting row source runs the statement only when it is opened. The grid and the printed
 * report both feed on it, and the grid relies on its order by group to place the subtotals.
 */
#include "StampDutyRegister.h"

#include "common/ContractMultiplier.h"
#include "common/DecimalSums.h"
#include "platform/db/Dialect.h"

namespace velto::billing::taxes {

namespace {

// A part of the register's statement: its text and its values in the order
// of their marks.
struct Part {
    QString sql;
    db::Params params;
};

// Each term is appended with a leading AND, so the text can only follow a WHERE that already has a
// condition; parts with none of their own write WHERE 1 = 1 for this. A term without a mark is
// appended to `sql` directly, since add() would also append a value and shift the later ones.
struct PartFilters {
    QString sql;
    db::Params params;
    void add(const QString& term, const QVariant& value) {
        sql += QStringLiteral(" AND ") + term;
        params.add(value);
    }
};

// The branch and client filters every part takes, over the client alias p.
PartFilters clientFilters(const StampDutyRequest& r) {
    PartFilters f;
    // The same COALESCE stands in groupKey, so a client without a branch is found under "HO" and
    // is also listed there. The filter applies to a state-wise register too.
    if (!r.branch.isEmpty())
        f.add(QStringLiteral("COALESCE(p.BRANCHIND, 'HO') = ?"), r.branch);
    if (!r.client.isEmpty())
        f.add(QStringLiteral("p.PAR_CODE = ?"), r.client);
    return f;
}

// The match is exact: other text, even an empty one, is compared as an exchange code.
bool allExchanges(const StampDutyRequest& r) { return r.exchange == QLatin1String("All"); }

// Rows under one of the exchanges' own clearing-member codes are left out,
// unless asked for. NOT EXISTS, since NOT IN against an exchange without a
// code would drop every row.
void leaveOutOwnCodes(const Session& s, const StampDutyRequest& r, const QString& column, PartFilters& f) {
    if (r.includeOwnCodes)
        return;
    // The bracket of the subquery is left open here because the two cases below close it
    // differently. For one exchange its condition goes inside, so only that exchange's own code is
    // left out; for "All" the code of any exchange leaves the row out.
    const QString own =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 c WHERE c.COMCMID = %2").arg(s.table(tables::CUPARA), column);
    if (allExchanges(r))
        f.sql += QStringLiteral(" AND ") + own + QLatin1Char(')');
    else
        f.add(own + QStringLiteral(" AND c.EXCHANGE = ?)"), r.exchange);
}

// This expression is both the grouping column and the first sort key, so clients without a state
// code form a group of their own, 'Not Def.'.
QString groupKey(const StampDutyRequest& r) {
    return r.stateWise ? QStringLiteral("COALESCE(p.STATECODE, 'Not Def.')")
                       : QStringLiteral("COALESCE(p.BRANCHIND, 'HO')");
}

// UNION ALL matches columns by position, so every part takes its select list from here and passes
// a literal 0 for an amount it does not supply. The client master must be aliased p in each part.
QString selectList(const StampDutyRequest& r, const QString& turnover, const QString& stamp, const QString& tax) {
    return QStringLiteral(
               "SELECT %1 AS BRANCH, p.PAR_CODE AS CLIENTCODE, SUBSTR(p.PAR_NAME, 1, 35) AS NAME, "
               "%2 AS TURNOVER, %3 AS STAMPDUTY, %4 AS STAX_STAMP")
        .arg(groupKey(r), turnover, stamp, tax);
}

// The bill runs post the tax on stamp duty as a line of its own, to the
// exchange's stax-on-stamp control account, with the tax in its STAX; the
// stamp line carries none. So the tax is read from the lines of either
// account and the stamp duty from the stamp-duty account's only. The lines
// are summed per client and account before the client master is read: a
// month holds a line a client a day.
Part ledgerPart(const Session& s, const StampDutyRequest& r) {
    const QString controls = s.table(tables::CUPARA);
    const QString exchange = allExchanges(r) ? QString() : QStringLiteral(" AND c.EXCHANGE = ?");
    // The test runs on the summed rows, once per client and account. With 100 credited on the
    // stamp-duty account and a tax line with 18 in STAX on the other, the two rows give (100, 0)
    // and (0, 18) as stamp and tax, and the outer sum makes them 100 and 18.
    const QString stamp = QStringLiteral(
                              "CASE WHEN EXISTS (SELECT 1 FROM %1 c WHERE c.STAMPDUTYCONTROL = l.PARTY_CD%2) "
                              "THEN l.CREDIT ELSE 0 END")
                              .arg(controls, exchange);
    Part part{selectList(r, QStringLiteral("0"), stamp, QStringLiteral("l.STAX")) +
                  QStringLiteral(" FROM (SELECT l.ETAX_CLIENT, l.PARTY_CD, SUM(COALESCE(l.CREDIT, 0)) AS CREDIT, "
                                 "SUM(COALESCE(l.STAX, 0)) AS STAX FROM %1 l "
                                 "WHERE l.VALUE_DATE BETWEEN ? AND ? AND l.TRN_TYPE = 'F' AND EXISTS (SELECT 1 "
                                 "FROM %2 c WHERE (c.STAMPDUTYCONTROL = l.PARTY_CD OR c.STAXSTAMP_CONTROL = "
                                 "l.PARTY_CD)%3)")
                      .arg(s.table(tables::PARTYTRN), controls, exchange),
              {}};
    if (allExchanges(r)) {
        part.params.add(r.from).add(r.to);
    } else {
        part.sql += QStringLiteral(" AND l.EXCHANGE = ?");
        // The first exchange belongs to the CASE in the select list, which stands ahead of the
        // dates in the text; the other two belong to the EXISTS and to the ledger's own exchange
        // condition.
        part.params.add(r.exchange).add(r.from).add(r.to).add(r.exchange).add(r.exchange);
    }
    // This closes the inner query, and from here on l names its summed rows. The join is an inner
    // one, so lines whose ETAX_CLIENT is not in the client master drop out.
    part.sql += QStringLiteral(
                    " GROUP BY l.ETAX_CLIENT, l.PARTY_CD) l JOIN %1 p ON p.PAR_CODE = l.ETAX_CLIENT "
                    "WHERE 1 = 1")
                    .arg(s.table(tables::CUPARTYMST));
    const PartFilters f = clientFilters(r);
    part.sql += f.sql;
    part.params.append(f.params);
    return part;
}

// The trades are summed per client first, as a plain pass over the book
// would, and only the clients are then joined to the client master.
Part tradePart(const Session& s, const StampDutyRequest& r) {
    // ABS makes a sale count like a purchase: -50 at a strike of 200 gives 10000. The strike basis
    // uses neither REF_PRICE nor the multiplier, and a missing strike counts as 0. On the other
    // basis the price times REF_PRICE is rounded to 4 places before the quantity is applied.
    const QString turnover =
        r.strikePrice
            ? QStringLiteral("ABS(t.TRN_QTY) * COALESCE(t.STRIKEPRICE, 0)")
            : QStringLiteral("ABS(t.TRN_QTY) * %1 * %2")
                  .arg(s.db().dialect().roundSql(QStringLiteral("t.TRADEPRICE * COALESCE(t.REF_PRICE, 1)"), 4),
                       multiplierSql(QStringLiteral("t.MULTIPLIER")));
    PartFilters trades;
    // The client is tested here as well as in clientFilters, so that the sum runs over his trades
    // alone. The branch can only be tested after the join, as it is a column of the client master.
    if (!r.client.isEmpty())
        trades.add(QStringLiteral("t.CLIENTCODE = ?"), r.client);
    if (!r.includeCloseOuts)
        trades.sql += QStringLiteral(" AND t.TRADESTATUS <> 'CL'");
    if (r.buyTurnoverOnly)
        trades.sql += QStringLiteral(" AND t.TRN_QTY > 0");
    if (!allExchanges(r))
        trades.add(QStringLiteral("t.EXCHANGE = ?"), r.exchange);
    leaveOutOwnCodes(s, r, QStringLiteral("t.CLIENTCODE"), trades);
    const PartFilters clients = clientFilters(r);
    // The dates come first, then the values of the inner query's filters, then those behind the
    // join. Trades with a price of 0 are left out on the strike basis too.
    return {selectList(r, QStringLiteral("t.TURNOVER"), QStringLiteral("0"), QStringLiteral("0")) +
                QStringLiteral(" FROM (SELECT t.CLIENTCODE, %1 AS TURNOVER FROM %2 t WHERE t.TRADE_DATE BETWEEN ? "
                               "AND ? AND t.TRADESTATUS NOT IN ('BF', 'CF', 'EX', 'AS') AND t.TRADEPRICE <> 0")
                    .arg(decimalSumSql(s.db().dialect(), turnover), s.table(tables::CUTRNMAST)) +
                trades.sql +
                QStringLiteral(" GROUP BY t.CLIENTCODE) t JOIN %1 p ON p.PAR_CODE = t.CLIENTCODE WHERE 1 = 1")
                    .arg(s.table(tables::CUPARTYMST)) +
                clients.sql,
            db::Params{r.from, r.to}.append(trades.params).append(clients.params)};
}

Part custodialPart(const Session& s, const StampDutyRequest& r) {
    // The charges are not summed here, so a client can give several rows, which the outer query
    // adds up. All the filters follow the two dates in the text, and their values do the same.
    PartFilters f = clientFilters(r);
    if (!allExchanges(r))
        f.add(QStringLiteral("k.EXCHANGE = ?"), r.exchange);
    leaveOutOwnCodes(s, r, QStringLiteral("k.CLIENTCD"), f);
    return {selectList(r, QStringLiteral("0"), QStringLiteral("COALESCE(k.CUST_STAMP, 0)"), QStringLiteral("0")) +
                QStringLiteral(" FROM %1 k JOIN %2 p ON p.PAR_CODE = k.CLIENTCD WHERE k.TRADE_DATE BETWEEN ? AND ?")
                    .arg(s.table(tables::CUST_CUCHARGES), s.table(tables::CUPARTYMST)) +
                f.sql,
            db::Params{r.from, r.to}.append(f.params)};
}

}  // namespace

report::RowSource stampDutyRegister(const Session& s, const StampDutyRequest& r) {
    // The trades are read whatever the options, so a client who traded but has no stamp duty still
    // gets a row, with 0 as duty and tax.
    QList<Part> parts{ledgerPart(s, r), tradePart(s, r)};
    if (r.custodian)
        parts << custodialPart(s, r);
    QStringList union_;
    db::Params params;
    for (const Part& p : parts) {
        union_ << p.sql;
        params.append(p.params);
    }
    // UNION ALL and not UNION: two equal rows, such as the same custodial charge on two days, must
    // both count. Rows of (0, 100, 0), (0, 0, 18) and (50000, 0, 0) for one client come out as
    // 50000, 100 and 18.
    const QString sql = QStringLiteral(
                            "SELECT BRANCH, CLIENTCODE, NAME, SUM(TURNOVER), SUM(STAMPDUTY), SUM(STAX_STAMP) "
                            "FROM (%1) u GROUP BY BRANCH, CLIENTCODE, NAME ORDER BY BRANCH, CLIENTCODE, NAME")
                            .arg(union_.join(QStringLiteral(" UNION ALL ")));
    const QString reportType = r.stateWise ? QStringLiteral("State") : QStringLiteral("Branch");
    using Kind = db::FieldKind;
    // The session is captured by reference and must outlive each opening of the source; the
    // statement and its values are copied, so the request need not.
    return report::RowSource(
        {"REPTYPE", "BRANCH", "STATENAME", "CLIENTCODE", "NAME", "TURNOVER", "STAMPDUTY", "STAX_STAMP"},
        [&s, sql, params, reportType](const report::RowSource::Sink& sink) {
            db::Query q = s.db().query(sql, params);
            QVariantList row;
            while (q.next()) {
                // The order must follow the column names above, and stampDutyGrid reads these
                // values by index.
                row = {reportType, q.text(0), QString(), q.text(1), q.text(2), q.number(3), q.number(4), q.number(5)};
                sink(row);
            }
        },
        {Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::Number, Kind::Number, Kind::Number});
}

QList<StampGridLine> stampDutyGrid(const report::RowSource& rows, bool stateWise) {
    QList<StampGridLine> lines;
    StampGridLine subtotal{StampGridLine::Kind::Subtotal,
                           {},
                           stateWise ? QStringLiteral("StateNet:-") : QStringLiteral("BranchNet:-"),
                           {}};
    StampGridLine total{StampGridLine::Kind::Total, {}, QStringLiteral("Grand Total:-"), {}};
    // Only the amounts are reset; the label stays and the group is set by the next row.
    auto closeGroup = [&] {
        lines << subtotal;
        subtotal.turnover = subtotal.stampDuty = subtotal.tax = 0;
    };
    rows.open([&](const QVariantList& row) {
        const StampGridLine line{StampGridLine::Kind::Client, row[1].toString(), row[3].toString(), row[4].toString(),
                                 row[5].toDouble(),           row[6].toDouble(), row[7].toDouble()};
        // Before the first row there is no group to close. Rows of A 10, A 5 and B 7 give A 10, A
        // 5, subtotal 15, B 7, subtotal 7 and total 22.
        if (!lines.isEmpty() && line.group != subtotal.group)
            closeGroup();
        // Set after closeGroup, so that the subtotal just written still carries the old group.
        subtotal.group = line.group;
        lines << line;
        for (StampGridLine* sum : {&subtotal, &total}) {
            sum->turnover += line.turnover;
            sum->stampDuty += line.stampDuty;
            sum->tax += line.tax;
        }
    });
    // No further row follows the last group to close it, so it is closed here, ahead of the grand
    // total.
    if (!lines.isEmpty()) {
        closeGroup();
        lines << total;
    }
    return lines;
}

std::shared_ptr<report::Report> stampDutyReport(const Session& s, const StampDutyRequest& r) {
    auto report = std::make_shared<report::Report>(report::namedLayout(QLatin1String(kStampDutyLayout)));
    const QString form = QStringLiteral("dd-MM-yyyy");
    report->setText(QStringLiteral("period"),
                    QStringLiteral("From:") + r.from.toString(form) + QStringLiteral(" To:") + r.to.toString(form));
    report->setText(QStringLiteral("company"), s.vars.companyName);
    // The statement has not run yet at this point; the source refers to `s`, which must still
    // exist when the report reads its rows.
    report->setDataSource(stampDutyRegister(s, r));
    return report;
}

}  // namespace velto::billing::taxes
