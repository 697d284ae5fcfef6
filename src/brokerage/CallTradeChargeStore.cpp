/*
 * Reads and writes the date ranges of per-order charges in CALL_TRADE_MST through bound SQL. Every
 * method trims the terminal id first, so stored and searched ids agree, while the exchange is used
 * as given. The reading methods run outside a transaction of their own; save and remove each open
 * one and commit it last. A caller would list the ranges, load one, and hand that same range back
 * to save or remove, since both find the row by its exact start and end.
 */
#include "CallTradeChargeStore.h"

#include "common/Rounding.h"

namespace velto::brokerage {

namespace {
// The four values must be bound in this order: id, start, end, exchange. In an UPDATE they follow
// the values of the SET clause.
const char* const kRow = "CTCLID = ? AND SLBFROM = ? AND SLBTO = ? AND EXCHANGE = ?";
}

QList<std::pair<QDate, QDate>> CallTradeChargeStore::ranges(const QString& exchange, const QString& ctclId) {
    QList<std::pair<QDate, QDate>> list;
    db::Query q = s_.db().query(QStringLiteral("SELECT SLBFROM, SLBTO FROM %1 WHERE CTCLID = ? AND EXCHANGE = ? "
                                               "ORDER BY SLBFROM")
                                    .arg(s_.table(tables::CALL_TRADE_MST)),
                                {ctclId.trimmed(), exchange});
    while (q.next())
        list.append({q.date(0), q.date(1)});
    return list;
}

std::optional<CallTradeCharge> CallTradeChargeStore::find(const QString& exchange, const QString& ctclId,
                                                          const QDate& from, const QDate& to) {
    const auto row = s_.db().queryRow(
        QStringLiteral("SELECT AMT, NARR FROM %1 WHERE %2").arg(s_.table(tables::CALL_TRADE_MST), QLatin1String(kRow)),
        {ctclId.trimmed(), from, to, exchange});
    if (!row)
        return std::nullopt;
    return CallTradeCharge{exchange, ctclId.trimmed(), from, to, row->number(0), row->text(1)};
}

std::optional<QDate> CallTradeChargeStore::latestEnd(const QString& exchange, const QString& ctclId) {
    const QVariant end = s_.db().scalar(QStringLiteral("SELECT MAX(SLBTO) FROM %1 WHERE CTCLID = ? AND EXCHANGE = ?")
                                            .arg(s_.table(tables::CALL_TRADE_MST)),
                                        {ctclId.trimmed(), exchange});
    // MAX over no rows still gives one row holding NULL, so a null value here means the terminal
    // id has no ranges.
    if (end.isNull())
        return std::nullopt;
    return db::toDateTime(end).date();
}

// `c.from` and `c.to` must be the range as stored, because they are the key of the row to change.
// `newTo` counts only together with `newFrom`.
CallTradeChargeStore::Saved CallTradeChargeStore::save(const CallTradeCharge& c, const std::optional<QDate>& newFrom,
                                                       const QDate& newTo) {
    const QString table = s_.table(tables::CALL_TRADE_MST);
    const QString id = c.ctclId.trimmed();
    // AMT is NUMBER(14,4): rounded here as the server rounds on store, since
    // SQLite keeps whatever it is given.
    const double amount = roundDecimal(c.amount, 4);
    const auto insert = [&](const QDate& from, const QDate& to) {
        s_.db().execute(
            QStringLiteral("INSERT INTO %1 (CTCLID, SLBFROM, SLBTO, AMT, EXCHANGE, NARR) VALUES (?, ?, ?, ?, "
                           "?, ?)")
                .arg(table),
            {id, from, to, amount, c.exchange, c.narration});
    };
    db::Transaction work(s_.db());
    Saved saved;
    if (newFrom) {
        // The old row keeps its amount and narration and only its end moves; the new amount goes
        // to the inserted row. With `newFrom` 1 April the old range ends on 31 March, so the two
        // never overlap at the join.
        s_.db().execute(QStringLiteral("UPDATE %1 SET SLBTO = ? WHERE %2").arg(table, QLatin1String(kRow)),
                        {newFrom->addDays(-1), id, c.from, c.to, c.exchange});
        insert(*newFrom, newTo);
        saved = Saved::NewRange;
    } else if (s_.db().execute(
                   QStringLiteral("UPDATE %1 SET AMT = ?, NARR = ? WHERE %2").arg(table, QLatin1String(kRow)),
                   {amount, c.narration, id, c.from, c.to, c.exchange}) > 0) {
        saved = Saved::Updated;
    } else {
        // The update touched no row, so the range is not stored yet. Testing the count saves a
        // separate look-up before writing.
        insert(c.from, c.to);
        saved = Saved::Added;
    }
    work.commit();
    return saved;
}

int CallTradeChargeStore::remove(const QString& exchange, const QString& ctclId, const QDate& from, const QDate& to) {
    db::Transaction work(s_.db());
    const int removed = s_.db().execute(
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(s_.table(tables::CALL_TRADE_MST), QLatin1String(kRow)),
        {ctclId.trimmed(), from, to, exchange});
    work.commit();
    return removed;
}

}  // namespace velto::brokerage
