/*
 * Builds the report as one SQL statement with its bound values; only the server's clock is read
 * and the work tables are remade on the way. Each component becomes a SELECT with the same four
 * client columns and the same amount columns, the selects are joined by UNION ALL, and an outer
 * query adds them up per client. Marks are positional, so values must enter the parameter list in
 * the order their question marks appear in the finished text: a component's own, its filters, the
 * next component's, and last the outer exchange test.
 */
#include "PaymentControl.h"

#include "platform/db/Dialect.h"

#include "PaymentComponents.h"
#include "PaymentWorkTables.h"

namespace velto::reports::paycontrol {

namespace {

const QStringList kKeys{QStringLiteral("BRANCHIND"), QStringLiteral("GROUPCLIENT"), QStringLiteral("PARTY_CD"),
                        QStringLiteral("NAME")};

// A figure that a component does not compute is null, not 0: the report's
// sums then skip it rather than add a zero per client and figure.
QString amountsOf(const Component& c, const QStringList& amounts, const QString& prefix) {
    // Every select of the union must list the same columns in the same order, so this walks the
    // report's amounts and not the component's figures. Without a prefix the figure's own
    // expression is written; with one, the column of that name which the inner query has already
    // summed.
    QStringList columns;
    for (const QString& a : amounts) {
        QString value = QStringLiteral("CAST(NULL AS NUMERIC)");
        for (const Figure& f : c.figures)
            if (f.column == a)
                value = prefix.isEmpty() ? f.value : prefix + a;
        columns << QStringLiteral("%1 AS %2").arg(value, a);
    }
    return columns.join(QStringLiteral(", "));
}

// Applied only to a component with a single figure: with two, a first figure of 0 would drop the
// group and lose the second. A sum that is null fails the test as well, since NULL <> 0 is not
// true in SQL.
QString dropZeroGroup(const Component& c) {
    return c.dropZero && c.figures.size() == 1 ? QStringLiteral(" HAVING %1 <> 0").arg(c.figures.front().value)
                                               : QString();
}

QString select(const Component& c, const QStringList& amounts, const PaymentControlRequest& r, db::Params& params) {
    const QString client = QStringLiteral(
        "p.BRANCHIND AS BRANCHIND, p.GROUPCLIENT AS GROUPCLIENT, p.PAR_CODE AS PARTY_CD, p.PAR_NAME AS NAME");
    // The component's own values come first, as its marks stand before every filter added below.
    params.append(c.params);
    QStringList lineWhere = c.lineConditions, where = c.conditions;
    auto filter = [&](QStringList& to, const QString& column, const QString& value) {
        if (column.isEmpty() || value.isEmpty())
            return;
        // Mark and value are added together, so the calls must follow the order in which the
        // conditions appear in the text.
        to << column + QStringLiteral(" = ?");
        params.add(value);
    };
    auto whereOf = [](const QStringList& w) {
        return w.isEmpty() ? QString() : QStringLiteral(" WHERE ") + w.join(QStringLiteral(" AND "));
    };
    const bool byLines = !c.lines.isEmpty();
    // With lines, the exchange test goes inside the inner query, ahead of the client, branch and
    // group tests of the outer one. It must therefore be filtered before them. "All" is not an
    // empty text, so it needs its own test here.
    if (r.exchange != kAllExchanges)
        filter(byLines ? lineWhere : where, c.exchangeColumn, r.exchange);
    QString sql;
    if (byLines) {
        QStringList sums;
        for (const Figure& f : c.figures)
            sums << QStringLiteral("%1 AS %2").arg(f.value, f.column);
        // The inner query yields one row per line key, its sums named after the amount columns so
        // that the outer select can fetch them as x.VOUCHER and the like.
        const QString perClient =
            QStringLiteral("SELECT %1 AS LINE_KEY, %2 FROM %3%4 GROUP BY %1%5")
                .arg(c.lineKey, sums.join(QStringLiteral(", ")), c.lines, whereOf(lineWhere), dropZeroGroup(c));
        sql = QStringLiteral("SELECT %1, %2 FROM (%3) x JOIN %4 ON p.PAR_CODE = x.LINE_KEY")
                  .arg(client, amountsOf(c, amounts, QStringLiteral("x.")), perClient, c.from);
    } else {
        sql = QStringLiteral("SELECT %1, %2 FROM %3").arg(client, amountsOf(c, amounts, QString()), c.from);
    }
    filter(where, c.clientColumn, r.client);
    filter(where, c.branchColumn, r.branch);
    filter(where, c.groupColumn, r.group);
    sql += whereOf(where);
    // Line components are already summed per key in the inner query, and an ungrouped component
    // gives its rows as they are; the outer query adds both up later.
    if (c.grouped && !byLines)
        sql += QStringLiteral(" GROUP BY p.BRANCHIND, p.GROUPCLIENT, p.PAR_CODE, p.PAR_NAME") + dropZeroGroup(c);
    return sql;
}

}  // namespace

PaymentControlQuery PaymentControl::query(const Session& s, const PaymentControlRequest& r) {
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    const bool standard = r.kind == PaymentControlKind::Standard;
    refreshWorkTables(s, r);
    // Days since 1 January 1970, so 2 January 1970 is 1. The day is the server's, which keeps
    // debit days independent of the workstation's clock.
    const qint64 today = QDate(1970, 1, 1).daysTo(d.serverNow(c).date());
    const QStringList amounts = amountColumns(r.kind);

    PaymentControlQuery q;
    QStringList parts;
    for (const Component& component : paymentComponents(s, r, today))
        parts << select(component, amounts, r, q.params);

    // Clients without a branch or group fall under one label. The same expressions are repeated in
    // GROUP BY and ORDER BY, so select list, grouping and order agree.
    const QString branch = QStringLiteral("COALESCE(u.BRANCHIND, 'Not Def')");
    const QString group = QStringLiteral("COALESCE(u.GROUPCLIENT, 'Not Def')");
    QStringList columns{branch + QStringLiteral(" AS BRANCH"), group + QStringLiteral(" AS GROUPCLIENT"),
                        QStringLiteral("u.PARTY_CD AS PARTY_CD"), QStringLiteral("u.NAME AS NAME")};
    QStringList anyFigure;
    for (const QString& a : amounts) {
        const QString sum = QStringLiteral("COALESCE(SUM(u.%1), 0)").arg(a);
        // The visibility test works on the sum rounded to two places: a remainder of 0.004 counts
        // as 0 and does not keep a client in the report.
        columns << QStringLiteral("%1 AS %2").arg(sum, a);
        // A client is shown when any of his figures is not 0: figures that
        // cancel out (a debtor's vouchers against his balance) or one
        // figure without value must not hide the others. Additional margin
        // alone shows no client in Report II.
        if (a != QLatin1String("ADDMGN"))
            anyFigure << QStringLiteral("%1 <> 0").arg(d.roundSql(sum, 2));
    }
    if (standard)
        columns << QStringLiteral("0 AS ADDMARGIN");
    q.sql = QStringLiteral("SELECT %1 FROM (%2) u")
                .arg(columns.join(QStringLiteral(", ")), parts.join(QStringLiteral(" UNION ALL ")));
    if (r.exchange != kAllExchanges) {
        // NOT EXISTS drops nothing for an exchange without a clearing-member code.
        q.sql +=
            QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM %1 a WHERE a.EXCHANGE = ? AND a.COMCMID = u.PARTY_CD)")
                .arg(s.table(tables::CUPARA));
        // This mark stands after the whole union, so its value follows all the components' values.
        q.params.add(r.exchange);
    }
    q.sql += QStringLiteral(" GROUP BY %1, %2, u.PARTY_CD, u.NAME HAVING %3")
                 .arg(branch, group, anyFigure.join(QStringLiteral(" OR ")));
    // The standard report must come branch by branch, because the grid closes a branch total
    // whenever the branch changes.
    q.sql += standard        ? QStringLiteral(" ORDER BY %1, %2, u.PARTY_CD, u.NAME").arg(branch, group)
             : r.orderByName ? QStringLiteral(" ORDER BY u.NAME, u.PARTY_CD")
                             : QStringLiteral(" ORDER BY u.PARTY_CD");
    // These names must match the select list in number and order: the rows are read by position
    // and then looked up by name.
    q.columns = QStringList{QStringLiteral("BRANCH"), QStringLiteral("GROUPCLIENT"), QStringLiteral("PARTY_CD"),
                            QStringLiteral("NAME")} +
                amounts;
    if (standard)
        q.columns << QStringLiteral("ADDMARGIN");
    return q;
}

}  // namespace velto::reports::paycontrol
