/*
 * Looks up the control account and reversal date that the posting screens propose, reading the
 * database without changing it.
 */
#include "MarginPostingDefaults.h"

#include "common/ParameterRow.h"

namespace velto::margin {

QString MarginPostingDefaults::controlAccount(const Session& s, const QString& exchange, const QString& current) {
    const std::optional<ParameterRow> row = ParameterRow::of(s, exchange, {QStringLiteral("CODLYMARGINCONTROL")});
    return row ? row->text(QStringLiteral("CODLYMARGINCONTROL")) : current;
}

QDate MarginPostingDefaults::revMarginDate(const Session& s, const QString& exchange, const QDate& marginDate) {
    // MAX over no rows gives null, hence the invalid date. The comparison is strict: with margin
    // days 1, 2 and 5, day 5 proposes 2.
    const QVariant latest = s.db().scalar(
        QStringLiteral("SELECT MAX(WDATE) FROM %1 WHERE EXCHANGE = ? AND WDATE < ?").arg(s.table(tables::CUMARGIN)),
        db::Params{exchange, marginDate});
    return latest.isNull() ? QDate() : latest.toDate();
}

}  // namespace velto::margin
