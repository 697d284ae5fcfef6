#include "PaymentControl.h"

#include "platform/db/Dialect.h"

#include "PaymentComponents.h"
#include "PaymentWorkTables.h"

namespace velto::reports::paycontrol {

namespace {

const QStringList kKeys{QStringLiteral("BRANCHIND"), QStringLiteral("GROUPCLIENT"), QStringLiteral("PARTY_CD"),
                        QStringLiteral("NAME")};

QString select(const Component& c, const QStringList& amounts, const PaymentControlRequest& r, db::Params& params) {
    QStringList columns{QStringLiteral("p.BRANCHIND AS BRANCHIND"), QStringLiteral("p.GROUPCLIENT AS GROUPCLIENT"),
                        QStringLiteral("p.PAR_CODE AS PARTY_CD"), QStringLiteral("p.PAR_NAME AS NAME")};
    for (const QString& a : amounts) {
        QString value = QStringLiteral("0");
        for (const Figure& f : c.figures)
            if (f.column == a)
                value = f.value;
        columns << QStringLiteral("%1 AS %2").arg(value, a);
    }
    QStringList where = c.conditions;
    params.append(c.params);
    auto filter = [&](const QString& column, const QString& value) {
        if (column.isEmpty() || value.isEmpty())
            return;
        where << column + QStringLiteral(" = ?");
        params.add(value);
    };
    if (r.exchange != kAllExchanges)
        filter(c.exchangeColumn, r.exchange);
    filter(c.clientColumn, r.client);
    filter(c.branchColumn, r.branch);
    filter(c.groupColumn, r.group);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), c.from);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (c.grouped) {
        sql += QStringLiteral(" GROUP BY p.BRANCHIND, p.GROUPCLIENT, p.PAR_CODE, p.PAR_NAME");
        if (c.dropZero && c.figures.size() == 1)
            sql += QStringLiteral(" HAVING %1 <> 0").arg(c.figures.front().value);
    }
    return sql;
}

}  // namespace

PaymentControlQuery PaymentControl::query(const Session& s, const PaymentControlRequest& r) {
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    const bool standard = r.kind == PaymentControlKind::Standard;
    if (standard)
        refreshDueDates(s, r);
    const qint64 today = QDate(1970, 1, 1).daysTo(d.serverNow(c).date());
    const QStringList amounts = amountColumns(r.kind);

    PaymentControlQuery q;
    QStringList parts;
    for (const Component& component : paymentComponents(s, r, today))
        parts << select(component, amounts, r, q.params);

    const QString branch = QStringLiteral("COALESCE(u.BRANCHIND, 'Not Def')");
    const QString group = QStringLiteral("COALESCE(u.GROUPCLIENT, 'Not Def')");
    QStringList columns{branch + QStringLiteral(" AS BRANCH"), group + QStringLiteral(" AS GROUPCLIENT"),
                        QStringLiteral("u.PARTY_CD AS PARTY_CD"), QStringLiteral("u.NAME AS NAME")};
    QStringList anyFigure;
    for (const QString& a : amounts) {
        columns << QStringLiteral("SUM(u.%1) AS %1").arg(a);
        // A client is shown when any of his figures is not 0: figures that
        // cancel out (a debtor's vouchers against his balance) or one
        // figure without value must not hide the others. Additional margin
        // alone shows no client in Report II.
        if (a != QLatin1String("ADDMGN"))
            anyFigure << QStringLiteral("%1 <> 0").arg(d.roundSql(QStringLiteral("SUM(COALESCE(u.%1, 0))").arg(a), 2));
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
        q.params.add(r.exchange);
    }
    q.sql += QStringLiteral(" GROUP BY %1, %2, u.PARTY_CD, u.NAME HAVING %3")
                 .arg(branch, group, anyFigure.join(QStringLiteral(" OR ")));
    q.sql += standard        ? QStringLiteral(" ORDER BY %1, %2, u.PARTY_CD, u.NAME").arg(branch, group)
             : r.orderByName ? QStringLiteral(" ORDER BY u.NAME, u.PARTY_CD")
                             : QStringLiteral(" ORDER BY u.PARTY_CD");
    q.columns = QStringList{QStringLiteral("BRANCH"), QStringLiteral("GROUPCLIENT"), QStringLiteral("PARTY_CD"),
                            QStringLiteral("NAME")} +
                amounts;
    if (standard)
        q.columns << QStringLiteral("ADDMARGIN");
    return q;
}

}  // namespace velto::reports::paycontrol
